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

/// The covers that the rows name, each in its comparable form, by the row's file.
QMultiHash<QString, QString> listed_covers(const record_db::media_rows& rows)
{
    QMultiHash<QString, QString> covers;
    for (int i = 0; i < rows.paths.size(); ++i) {
        const QString cover = json_object_from_string(rows.extends[i]).value(media_key::cover).toString();
        if (!cover.isEmpty())
            covers.insert(rows.paths[i], comparable(cover));
    }
    return covers;
}

/// Whether the picture, in its comparable form, is one that the program made for a row: a PNG in the cover folder. A
/// row may name any file as its cover; only such a picture goes with it.
bool is_made_cover(const QString& cover)
{
    const QFileInfo picture(cover);
    return picture.suffix() == "png" && picture.absolutePath() == comparable(file_utils::covers_folder());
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
        if (!watcher->result()) {
            make_next_cover(rows, next + 1, made, done);
            return;
        }
        QJsonObject extend = json_object_from_string(row.extend);
        extend.insert(media_key::cover, row.cover);
        record_db::instance()->update_media(row.path, row.extend, json_object_to_string(extend), application,
                                            [=](bool ran) { make_next_cover(rows, next + 1, made + ran, done); });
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

void update_media_length(const QString& path, const std::function<void()>& done)
{
    const auto finished = [done](bool /*ran*/) {
        if (done)
            done();
    };
    QString size_text;
    int duration = 0;
    file_utils::get_media_info(path, size_text, duration);
    if (size_text.isEmpty()) {
        finished(false);
        return;
    }
    record_db* database = record_db::instance();
    database->read_media(QCoreApplication::instance(), [=](std::optional<record_db::media_rows> rows) {
        QStringList old_extends;
        for (int i = 0; rows && i < rows->paths.size(); ++i) {
            if (rows->paths[i] == path && !old_extends.contains(rows->extends[i]))
                old_extends.append(rows->extends[i]);
        }
        if (old_extends.isEmpty()) {
            finished(false);
            return;
        }
        // The writes run in order: `done` comes with the last of them.
        for (const QString& old_extend : old_extends) {
            QJsonObject extend = json_object_from_string(old_extend);
            extend.insert(media_key::duration, duration);
            extend.insert(media_key::size, size_text);
            const bool last = &old_extend == &old_extends.constLast();
            database->update_media(path, old_extend, json_object_to_string(extend), QCoreApplication::instance(),
                                   last ? record_db::written(finished) : record_db::written());
        }
    });
}

void forget_media(const QStringList& paths)
{
    record_db* database = record_db::instance();
    // Read before the rows go, in the same line as their removal: what the covers belonged to.
    auto covers = std::make_shared<std::optional<QMultiHash<QString, QString>>>();
    database->read_media(nullptr, [covers](std::optional<record_db::media_rows> rows) {
        if (rows)
            *covers = listed_covers(*rows);
    });
    auto all_removed = std::make_shared<bool>(true);
    for (int i = 0; i < paths.size(); ++i) {
        const bool last = i == paths.size() - 1;
        database->delete_media(paths[i], nullptr, [covers, all_removed, paths, last](bool ran) {
            *all_removed = *all_removed && ran;
            if (!last || !*all_removed || !*covers)
                return;
            const QSet<QString> forgotten(paths.begin(), paths.end());
            QSet<QString> kept;
            QSet<QString> removed;
            for (auto row = (*covers)->cbegin(); row != (*covers)->cend(); ++row)
                (forgotten.contains(row.key()) ? removed : kept).insert(row.value());
            // A file renamed in the library keeps the cover of its old name, which a new file of that name takes
            // over.
            for (const QString& cover : removed - kept) {
                if (is_made_cover(cover))
                    QFile::remove(cover);
            }
        });
    }
}

void remove_unlisted_covers()
{
    record_db::instance()->read_media(nullptr, [](std::optional<record_db::media_rows> rows) {
        if (!rows)
            return;
        const QStringList listed = listed_covers(*rows).values();
        const QSet<QString> shown(listed.begin(), listed.end());
        const QDir folder(file_utils::covers_folder());
        int count = 0;
        for (const QFileInfo& file : folder.entryInfoList({"*.png"}, QDir::Files | QDir::Hidden)) {
            if (!shown.contains(comparable(file.filePath())) && QFile::remove(file.filePath()))
                ++count;
        }
        if (count > 0)
            LOG(INFO) << "removed " << count << " covers of files that are no longer listed";
    });
}

void make_missing_covers(const std::function<void(int made)>& done)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] { quitting = true; });
    record_db::instance()->read_media(application, [done](std::optional<record_db::media_rows> listed) {
        if (!listed)
            return;
        auto rows = std::make_shared<std::vector<coverless_row>>();
        for (int i = 0; i < listed->paths.size(); ++i) {
            const QString& path = listed->paths[i];
            const QJsonObject extend = json_object_from_string(listed->extends[i]);
            const QString cover = extend.value(media_key::cover).toString();
            if (extend.value(media_key::type).toInt() == media_video && QFileInfo(path).isFile() &&
                (cover.isEmpty() || !QFileInfo(cover).isFile()))
                rows->push_back({path, listed->extends[i], file_utils::cover_path(path)});
        }
        if (!rows->empty())
            LOG(INFO) << rows->size() << " videos of the library have no cover; they are made now";
        make_next_cover(rows, 0, 0, done);
    });
}
