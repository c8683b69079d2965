#include "utils/media_row.h"

#include "utils/glog_wrapper.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrent>

#include <atomic>
#include <memory>

namespace {

/// One form for each path of a file, that the stored paths and those found in a folder compare in.
QString comparable(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

/// The covers that the rows name, each in its comparable form, by the row's file; no value when the library cannot be
/// read.
std::optional<QMultiHash<QString, QString>> listed_covers()
{
    QStringList paths;
    QStringList extends;
    if (!record_db::instance()->get_all_media(paths, extends))
        return std::nullopt;
    QMultiHash<QString, QString> covers;
    for (int i = 0; i < paths.size(); ++i) {
        const QString cover = json_object_from_string(extends[i]).value(media_key::cover).toString();
        if (!cover.isEmpty())
            covers.insert(paths[i], comparable(cover));
    }
    return covers;
}

/// Off the interface's thread there is time for a busy machine.
constexpr int background_cover_timeout_ms = 60000;

/// A row that lacks its cover, and the cover it is to have.
struct coverless_row {
    QString path;
    QString extend;
    QString cover;
};

/// Set when the program quits: a cover that is still to be made waits for the next start.
std::atomic<bool> quitting{false};

/// Works through the rows one at a time, so that the machine that was too busy for them has no more to bear.
void make_next_cover(std::shared_ptr<std::vector<coverless_row>> rows, size_t next, int made,
                     std::function<void(int)> done)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (next == rows->size() || !application) {
        if (made > 0)
            LOG(INFO) << "made " << made << " covers that the library lacked";
        if (done)
            done(made);
        return;
    }
    const coverless_row& row = (*rows)[next];
    auto* watcher = new QFutureWatcher<bool>(application);
    QObject::connect(watcher, &QFutureWatcherBase::finished, application, [=] {
        watcher->deleteLater();
        int count = made;
        if (watcher->result()) {
            QJsonObject extend = json_object_from_string(row.extend);
            extend.insert(media_key::cover, row.cover);
            count += record_db::instance()->update_media(row.path, row.extend, json_object_to_string(extend));
        }
        make_next_cover(rows, next + 1, count, done);
    });
    watcher->setFuture(QtConcurrent::run([media = row.path, cover = row.cover] {
        return !quitting && file_utils::get_video_cover(media, cover, background_cover_timeout_ms);
    }));
}

} // namespace

QJsonObject describe_media(const QString& path, media_type type)
{
    QJsonObject extend{{media_key::type, type}};
    QString size_text;
    if (type == media_picture) {
        file_utils::get_file_size_text(path, size_text);
    } else {
        int duration = 0;
        file_utils::get_media_info(path, size_text, duration);
        extend.insert(media_key::duration, duration);
    }
    extend.insert(media_key::size, size_text);

    if (type == media_video) {
        // Without a cover the library shows the placeholder.
        const QString cover = file_utils::cover_path(path);
        extend.insert(media_key::cover, file_utils::get_video_cover(path, cover) ? cover : QString());
    }
    return extend;
}

QJsonObject register_media(const QString& path, media_type type)
{
    const QString extend = json_object_to_string(describe_media(path, type));
    record_db::instance()->insert_media(path, extend);
    return {{"record_path", path}, {"extend", extend}};
}

void forget_media(const QStringList& paths)
{
    const std::optional<QMultiHash<QString, QString>> covers = listed_covers();
    record_db* database = record_db::instance();
    for (const QString& path : paths)
        database->delete_media(path);
    if (!covers || database->has_waiting_writes())
        return;

    const QSet<QString> forgotten(paths.begin(), paths.end());
    QSet<QString> kept;
    QSet<QString> removed;
    for (auto row = covers->cbegin(); row != covers->cend(); ++row)
        (forgotten.contains(row.key()) ? removed : kept).insert(row.value());
    // A file renamed in the library keeps the cover of its old name, which a new file of that name takes over.
    for (const QString& cover : removed - kept)
        QFile::remove(cover);
}

void remove_unlisted_covers()
{
    const std::optional<QMultiHash<QString, QString>> covers = listed_covers();
    if (!covers)
        return;
    const QStringList listed = covers->values();
    const QSet<QString> shown(listed.begin(), listed.end());
    const QDir folder(file_utils::covers_folder());
    int count = 0;
    for (const QFileInfo& file : folder.entryInfoList({"*.png"}, QDir::Files | QDir::Hidden)) {
        if (!shown.contains(comparable(file.filePath())) && QFile::remove(file.filePath()))
            ++count;
    }
    if (count > 0)
        LOG(INFO) << "removed " << count << " covers of files that are no longer listed";
}

void make_missing_covers(const std::function<void(int made)>& done)
{
    QStringList paths;
    QStringList extends;
    if (!record_db::instance()->get_all_media(paths, extends, false))
        return;
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] { quitting = true; });
    auto rows = std::make_shared<std::vector<coverless_row>>();
    for (int i = 0; i < paths.size(); ++i) {
        const QJsonObject extend = json_object_from_string(extends[i]);
        const QString cover = extend.value(media_key::cover).toString();
        if (extend.value(media_key::type).toInt() == media_video && QFileInfo(paths[i]).isFile() &&
            (cover.isEmpty() || !QFileInfo(cover).isFile()))
            rows->push_back({paths[i], extends[i], file_utils::cover_path(paths[i])});
    }
    if (!rows->empty())
        LOG(INFO) << rows->size() << " videos of the library have no cover; they are made now";
    make_next_cover(rows, 0, 0, done);
}
