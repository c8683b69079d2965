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

/// Whether the picture, in its comparable form, is one that the program made for a row: a PNG in the cover folder,
/// marked as made. A row may name any file as its cover, and the record folder may be the user's own, with pictures
/// of theirs in a folder of that name: only a cover that the program made goes.
bool is_made_cover(const QString& cover)
{
    const QFileInfo picture(cover);
    return picture.suffix() == "png" && picture.absolutePath() == comparable(file_utils::covers_folder()) &&
           file_utils::is_made_cover(cover);
}

/// Off the interface's thread there is time for a busy machine.
constexpr int background_cover_timeout_ms = 60000;

/// The files whose covers are being made: a second maker of the same picture would write it beside the first.
QSet<QString>& covers_under_way()
{
    static QSet<QString> paths;
    return paths;
}

/// Set when the program quits: a cover that is still to be made waits for the next start.
std::atomic<bool> quitting{false};

/// Gives every row of the file what `change` makes of its EXTEND object, and leaves the rest of each as it is.
/// `done` is called on the interface thread with the last row's new text once the rows are written, or with none
/// when the file has no row or the rows cannot be written.
void change_rows(const QString& path, const std::function<void(QJsonObject&)>& change,
                 const std::function<void(const std::optional<QString>&)>& done)
{
    record_db* database = record_db::instance();
    database->read_media(QCoreApplication::instance(), [=](std::optional<record_db::media_rows> rows) {
        QStringList old_extends;
        for (int i = 0; rows && i < rows->paths.size(); ++i) {
            if (rows->paths[i] == path && !old_extends.contains(rows->extends[i]))
                old_extends.append(rows->extends[i]);
        }
        if (old_extends.isEmpty()) {
            done(std::nullopt);
            return;
        }
        // The writes run in order: `done` comes with the last of them.
        for (const QString& old_extend : old_extends) {
            QJsonObject extend = json_object_from_string(old_extend);
            change(extend);
            const QString text = json_object_to_string(extend);
            const bool last = &old_extend == &old_extends.constLast();
            database->update_media(
                path, old_extend, text, QCoreApplication::instance(),
                last ? record_db::written([done, text](bool ran) { done(ran ? std::optional(text) : std::nullopt); })
                     : record_db::written());
        }
    });
}

/// Makes the cover of a video off the interface's thread and enters it into the file's rows, which the library is
/// told of; `done` is called on this thread with whether a row got it.
void make_cover(const QString& path, const std::function<void(bool made)>& done)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || covers_under_way().contains(path)) {
        done(false);
        return;
    }
    QObject::connect(
        application, &QCoreApplication::aboutToQuit, application, [] { quitting = true; }, Qt::UniqueConnection);
    covers_under_way().insert(path);
    const auto finished = [path, done](bool made) {
        covers_under_way().remove(path);
        done(made);
    };
    const QString cover = file_utils::cover_path(path);
    auto* watcher = new QFutureWatcher<bool>(application);
    QObject::connect(watcher, &QFutureWatcherBase::finished, application, [=] {
        watcher->deleteLater();
        if (!watcher->result()) {
            finished(false);
            return;
        }
        change_rows(
            path, [cover](QJsonObject& extend) { extend.insert(media_key::cover, cover); },
            [path, finished](const std::optional<QString>& extend) {
                if (extend)
                    emit media_rows_notice::instance()->sig_row_changed(path, *extend);
                finished(extend.has_value());
            });
    });
    watcher->setFuture(QtConcurrent::run(
        [path, cover] { return !quitting && file_utils::get_video_cover(path, cover, background_cover_timeout_ms); }));
}

/// Works through the files one at a time, so that the machine that was too busy for them has no more to bear.
void make_next_cover(const std::shared_ptr<QStringList>& paths, int next, int made,
                     const std::function<void(int)>& done)
{
    if (next == paths->size() || !QCoreApplication::instance()) {
        if (made > 0)
            LOG(INFO) << "made " << made << " covers that the library lacked";
        if (done)
            done(made);
        return;
    }
    make_cover(paths->at(next), [=](bool ran) { make_next_cover(paths, next + 1, made + int(ran), done); });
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

    // Until it has one the library shows the placeholder.
    if (type == media_video)
        extend.insert(media_key::cover, QString());
    return extend;
}

QJsonObject register_media(const QString& path, media_type type)
{
    return register_described_media(path, type, describe_media(path, type));
}

QJsonObject register_described_media(const QString& path, media_type type, const QJsonObject& description)
{
    const QString extend = json_object_to_string(description);
    record_db::instance()->insert_media(path, extend);
    // A cover can take longer than the interface may wait on a busy machine.
    if (type == media_video)
        make_cover(path, [](bool /*made*/) {});
    return {{"record_path", path}, {"extend", extend}};
}

media_rows_notice* media_rows_notice::instance()
{
    static media_rows_notice notice;
    return &notice;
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
    change_rows(
        path,
        [=](QJsonObject& extend) {
            extend.insert(media_key::duration, duration);
            extend.insert(media_key::size, size_text);
        },
        [finished](const std::optional<QString>& extend) { finished(extend.has_value()); });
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
            const QString cover = comparable(file.filePath());
            if (!shown.contains(cover) && is_made_cover(cover) && QFile::remove(cover))
                ++count;
        }
        if (count > 0)
            LOG(INFO) << "removed " << count << " covers of files that are no longer listed";
    });
}

void make_missing_covers(const std::function<void(int made)>& done)
{
    if (!QCoreApplication::instance())
        return;
    record_db::instance()->read_media(
        QCoreApplication::instance(), [done](std::optional<record_db::media_rows> listed) {
            if (!listed)
                return;
            auto paths = std::make_shared<QStringList>();
            for (int i = 0; i < listed->paths.size(); ++i) {
                const QString& path = listed->paths[i];
                const QJsonObject extend = json_object_from_string(listed->extends[i]);
                const QString cover = extend.value(media_key::cover).toString();
                if (extend.value(media_key::type).toInt() == media_video && QFileInfo(path).isFile() &&
                    (cover.isEmpty() || !QFileInfo(cover).isFile()) && !paths->contains(path))
                    paths->append(path);
            }
            if (!paths->isEmpty())
                LOG(INFO) << paths->size() << " videos of the library have no cover; they are made now";
            make_next_cover(paths, 0, 0, done);
        });
}
