// Started after a crash: packs the logs, uploads them and tells the chat bot. Its starter waits 30 s at most.

#include "http_client/HTTP.h"
#include "http_client/chat_bot.h"
#include "platform/base/deployment.h"
#include "platform/base/folders.h"

#include <QCoreApplication>
#include <QDir>

#include <QDirIterator>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <sys/stat.h>

namespace {

constexpr int upload_timeout_ms = 15000;

/// As browsers write a file name into a form's header.
QByteArray quoted_file_name(const QString& path)
{
    return '"' + path.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

/// Packs the files below a folder, with their paths from there. Links are left out: the logging library's link to
/// the current log would be packed as a second copy of it, which unzip cannot make a link of.
bool pack_folder(const QString& zip_path, const QString& folder)
{
    QuaZip zip(zip_path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool packed = true;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (packed && files.hasNext()) {
        const QString path = files.next();
        QFile source(path);
        QuaZipFile entry(&zip);
        packed = source.open(QIODevice::ReadOnly) &&
                 entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QDir(folder).relativeFilePath(path), path)) &&
                 entry.write(source.readAll()) >= 0;
    }
    zip.close();
    return packed && zip.getZipError() == 0;
}

/// Answers what the server said, also with an error status.
QString upload_crash_archive(const QString& zip_path)
{
    const QString address = platform::deployment::address("crash_upload_url");
    const auto form = HTTP::MultiPart::create(QHttpMultiPart::FormDataType);
    auto* zip = new QFile(zip_path, form.data());
    if (address.isEmpty() || !zip->open(QIODevice::ReadOnly))
        return {};

    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=" + quoted_file_name(zip_path));
    part.setBodyDevice(zip);
    form->append(part);
    return QString::fromUtf8(HTTP::post(QNetworkRequest(address), form, upload_timeout_ms).second);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    umask(S_IRWXG | S_IRWXO); // The archive holds crash dumps.

    const QDateTime instant = chat_bot_time();
    const QString zip_path =
        platform::data_folder() + '/' + QLocale::c().toString(instant, "yyyy_MM_dd_hh_mm_ss") + ".zip";
    const bool packed = QDir(platform::log_folder()).exists() && pack_folder(zip_path, platform::log_folder());
    const QString answer = packed ? upload_crash_archive(zip_path) : QString();

    post_to_chat_bot("quelmo crash \n" + current_time_line(instant) + "logs path:" + answer);
    return 0;
}
