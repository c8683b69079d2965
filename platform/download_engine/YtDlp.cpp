/*
 * Runs yt-dlp as a child process in two stages. resolve() has it print what it knows about a page
 * as JSON, and fetch() hands one stream of that JSON back through a file, so that the page need
 * not be read again. Both go through run(), which passes the proxy and the cookies in private
 * files that must exist until the child has ended. A failed run becomes the HTTP status that its
 * error text names, or else a fallback chosen by the caller.
 */
#include "platform/download_engine/YtDlp.h"

#include "platform/download_engine/child_options.h"
#include "platform/download_engine/scratch_folder.h"
#include "platform/download_engine/veskmobileutil.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace veskmobileutil {
namespace {

// Holds for resolve() alone; the time a fetch takes depends on the size of the media, so fetch()
// sets no limit.
constexpr int resolveLimitMs = 180000;
// Prints four words for each report, which fetch() checks for. The comma makes yt-dlp take the
// estimate when the exact total is missing, and a value it does not know is printed as NA.
constexpr char progressTemplate[] = "download:progress %(progress.downloaded_bytes)s "
                                    "%(progress.total_bytes,progress.total_bytes_estimate)s %(progress.speed)s";

/// A file that only this user can read, for what must stay off the command line.
class PrivateFile
{
public:
    PrivateFile(const QString& folder, const QByteArray& content) : m_file(folder + '/' + privateFilePrefix + "XXXXXX")
    {
        // The flush is needed because the child opens the file by its path while this object still
        // holds it open.
        if (!QDir().mkpath(folder) || !m_file.open() || m_file.write(content) != content.size() || !m_file.flush())
            qWarning() << "[veskmobileutil] cannot write into" << folder;
    }

    QString path() const { return m_file.fileName(); }

private:
    // Deletes the file when destroyed, so a PrivateFile has to outlive the child that reads it.
    QTemporaryFile m_file;
};

QByteArray cookieJar(const QString& page, const QString& cookies)
{
    const QString domain = '.' + QUrl(page).host().remove(QRegularExpression("^www\\."));
    QString jar = "# Netscape HTTP Cookie File\n";
    for (QString cookie : cookies.split(';', Qt::SkipEmptyParts)) {
        // Tabs separate the fields and line breaks the entries of the jar, so one inside a cookie
        // would shift the fields or start another entry.
        cookie.remove(QRegularExpression("[\t\r\n]"));
        // Only the first "=" separates name and value: "a=b=c" gives the name "a" and the value
        // "b=c". The empty field is the expiry, as for a session cookie.
        const QStringList fields{domain, "TRUE", "/", "FALSE", "", cookie.section('=', 0, 0), cookie.section('=', 1)};
        jar += fields.join('\t') + '\n';
    }
    return jar.toUtf8();
}

QStringList formatArguments(const MediaChoice& media)
{
    if (media.audioOnly)
        return {"--format", "bestaudio/best"};
    // The largest picture within the limit, else the smallest above it; then the codecs that play everywhere.
    const QString height = media.quality > 0 ? QString("height:%1").arg(media.quality) : "height";
    // A slash separates fallbacks: separate picture and sound first, then one format with both,
    // then whatever there is. A quality of 0 or less sets no height limit.
    return {"--format", "bestvideo*+bestaudio/best/best*", "--format-sort", height + ",fps,vcodec:h264,acodec:aac"};
}

// Looks for a status in the last error that yt-dlp printed, or in its whole error output if there
// is no "ERROR:" mark. "HTTP Error 403" gives 403. A cancelled run returns the fallback without a
// log entry.
int failureStatus(const platform::program_result& result, Status fallback)
{
    if (result.how == platform::program_result::ending::cancelled)
        return fallback;
    const QString message = QString::fromUtf8(result.errors.mid(result.errors.lastIndexOf("ERROR:"))).trimmed();
    const QRegularExpressionMatch match = QRegularExpression("HTTP Error ([45]\\d\\d)").match(message);
    // Its words name the address and what the site answered, which stay out of the log.
    qWarning().noquote() << "[veskmobileutil] yt-dlp:" << result.description()
                         << (match.hasMatch() ? match.captured(0) : QString("no HTTP error"));
    return match.hasMatch() ? match.captured(1).toInt() : fallback;
}

} // namespace

QVector<QJsonObject> Resolved::streams() const
{
    // yt-dlp fills requested_formats when it picked separate streams. For a single format the info
    // itself describes the stream, so the list has at least one entry.
    QVector<QJsonObject> streams;
    for (const QJsonValue format : info["requested_formats"].toArray())
        streams += format.toObject();
    return streams.isEmpty() ? QVector<QJsonObject>{info} : streams;
}

qint64 Resolved::expectedSize(const QJsonObject& stream) const
{
    // The rate is in kilobits per second: 800 over 60 seconds gives 800 * 1000 / 8 * 60 = 6000000
    // bytes. A missing rate or duration gives 0.
    const double fromRate = stream["tbr"].toDouble() * 1000 / 8 * info["duration"].toDouble();
    return static_cast<qint64>(stream["filesize"].toDouble(stream["filesize_approx"].toDouble(fromRate)));
}

YtDlp::YtDlp(MediaChoice media, Access access, StopCheck shouldStop)
    : m_media(std::move(media))
    , m_access(std::move(access))
    , m_shouldStop(std::move(shouldStop))
{
}

Resolved YtDlp::resolve() const
{
    platform::program_options options = childOptions(m_shouldStop);
    options.timeout_ms = resolveLimitMs;
    // The "--" keeps a page that begins with a dash from being read as an option. Taking one
    // playlist item keeps the output a single JSON document, which the parser below requires.
    const auto result = run(
        formatArguments(m_media) + QStringList{"--dump-json", "--playlist-items", "1", "--", m_media.page}, options);

    const QJsonObject info = QJsonDocument::fromJson(result.output).object();
    if (!result.succeeded() || info.isEmpty())
        return {failureStatus(result, ParseError), {}};
    return {Ok, info};
}

int YtDlp::fetch(const Resolved& resolved, const QJsonObject& stream, const QString& path,
                 const ProgressHandler& onProgress) const
{
    // Offer only this stream: its id comes from the site and must not be read as a selector.
    QJsonObject format = stream;
    // A stream that is the whole info still carries the list of all formats, which has no place
    // inside a single format.
    format.remove("formats");
    const QJsonObject info{{"id", "media"},
                           {"title", "media"},
                           {"extractor", resolved.info["extractor"]},
                           {"extractor_key", resolved.info["extractor_key"]},
                           {"formats", QJsonArray{format}}};
    const PrivateFile infoFile(m_access.scratchFolder, QJsonDocument(info).toJson(QJsonDocument::Compact));

    platform::program_options options = childOptions(m_shouldStop);
    // Other lines of output are skipped. The total and the speed may have decimals, which
    // toLongLong() would reject, so they are read as doubles; NA becomes 0.
    options.on_output = byLine([&onProgress](const QByteArray& line) {
        const QByteArrayList words = line.trimmed().split(' ');
        if (words.size() == 4 && words[0] == "progress")
            onProgress(words[1].toLongLong(), qint64(words[2].toDouble()), int(words[3].toDouble()));
    });
    // The output option is a template, so each "%" of the path is doubled to stay literal. A
    // fragment that cannot be had fails the run instead of leaving a gap, and --newline ends each
    // report with the line break that byLine() splits at.
    const auto result =
        run({"--load-info-json", infoFile.path(), "--format", "best*", "--output", QString(path).replace('%', "%%"),
             "--downloader", "native", "--fixup", "never", "--abort-on-unavailable-fragments", "--no-mtime",
             "--newline", "--progress-template", progressTemplate},
            options);
    return result.succeeded() && QFile::exists(path) ? Ok : failureStatus(result, DownloadError);
}

platform::program_result YtDlp::run(const QStringList& arguments, const platform::program_options& options) const
{
    // The configuration file is split like a shell command, so a bare single quote in the address
    // would end the quoted value early.
    const QByteArray proxy = m_access.proxy.toEncoded().replace('\'', "%27");
    const PrivateFile config(m_access.scratchFolder, "--proxy '" + proxy + "'\n");
    const PrivateFile cookies(m_access.scratchFolder, cookieJar(m_media.page, m_access.cookies));
    // --ignore-config shuts out the configuration files of the user and the system, but not the
    // one named by --config-locations.
    const QStringList common{"--ignore-config", "--no-playlist", "--config-locations",
                             config.path(),     "--cookies",     cookies.path()};
    return platform::run_program(program(), common + arguments, options);
}

QString YtDlp::program()
{
    return QStandardPaths::findExecutable("yt-dlp");
}

} // namespace veskmobileutil
