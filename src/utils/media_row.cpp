#include "utils/media_row.h"

#include "utils/glog_wrapper.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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
