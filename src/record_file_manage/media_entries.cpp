/*
 * Turns library rows into a list without duplicates, and renames a file together with its row. A
 * rename goes to the disk first and then to the database; if the row does not follow, the file is
 * moved back.
 */
#include "record_file_manage/media_entries.h"

#include "utils/json_utils.h"
#include "utils/media_row.h"
#include "utils/record_db.h"

#include <QSet>

namespace {

QVector<media_entry> entries_of(const record_db::media_rows& rows)
{
    QVector<media_entry> entries;
    QSet<QString> seen;
    // The newest row is the last, so the walk runs backwards and keeps the first row it meets for
    // a path: a, b, a gives the later a, then b.
    for (int i = rows.paths.size() - 1; i >= 0; --i) {
        if (seen.contains(rows.paths[i]))
            continue;
        seen.insert(rows.paths[i]);
        const int type = json_object_from_string(rows.extends[i]).value(media_key::type).toInt();
        entries.append({rows.paths[i], rows.extends[i], type});
    }
    return entries;
}

} // namespace

void read_media_entries(QObject* context, std::function<void(std::optional<QVector<media_entry>>)> done)
{
    record_db::instance()->read_media(context, [done](std::optional<record_db::media_rows> rows) {
        done(rows ? std::optional(entries_of(*rows)) : std::nullopt);
    });
}

bool rename_media_file(const QString& from, const QString& to, QObject* context, std::function<void()> undone)
{
    if (file_utils::rename_file(from, to) != file_utils::rename_done)
        return false;
    // Failure can show in two places: at once in `moved`, or later as `ran` being false.
    const auto moved = record_db::instance()->rename_media(from, to, context, [from, to, undone](bool ran) {
        if (ran)
            return;
        file_utils::rename_file(to, from);
        undone();
    });
    if (moved)
        return true;
    file_utils::rename_file(to, from);
    return false;
}
