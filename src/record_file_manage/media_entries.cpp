#include "record_file_manage/media_entries.h"

#include "utils/json_utils.h"
#include "utils/media_row.h"
#include "utils/record_db.h"

#include <QSet>

std::optional<QVector<media_entry>> read_media_entries(bool wait)
{
    QStringList all_paths;
    QStringList all_extends;
    if (!record_db::instance()->get_all_media(all_paths, all_extends, wait))
        return std::nullopt;

    QVector<media_entry> entries;
    QSet<QString> seen;
    for (int i = all_paths.size() - 1; i >= 0; --i) {
        if (seen.contains(all_paths[i]))
            continue;
        seen.insert(all_paths[i]);
        const int type = json_object_from_string(all_extends[i]).value(media_key::type).toInt();
        entries.append({all_paths[i], all_extends[i], type});
    }
    return entries;
}

bool rename_media_file(const QString& from, const QString& to)
{
    if (file_utils::rename_file(from, to) != file_utils::rename_done)
        return false;
    if (record_db::instance()->rename_media(from, to))
        return true;
    file_utils::rename_file(to, from);
    return false;
}
