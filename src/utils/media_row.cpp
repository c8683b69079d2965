#include "utils/media_row.h"

#include "utils/glog_wrapper.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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
            for (const QString& cover : removed - kept)
                QFile::remove(cover);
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
