/*
 * Copies a file's path, size and time into the item's data roles, so that sorting compares stored
 * values and does not go back to the disk.
 */
#include "record_file_manage/listwidget_item.h"

#include "utils/global_define.h"

#include <QDateTime>
#include <QFileInfo>

void listwidget_item::set_file(const QString& path)
{
    const QFileInfo file(path);
    setData(path_role, path);
    setData(size_role, file.size());
    // Not every file system knows when a file was made.
    const QDateTime created = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    // For a missing file the role stays as it was; one never set reads as 0 in a comparison.
    if (file.exists())
        setData(created_role, created.toSecsSinceEpoch());
}

bool listwidget_item::operator<(const QListWidgetItem& other) const
{
    // The key is read at each comparison, so items must be sorted again after it changes.
    switch (global_define::instance()->file_sort_type) {
    case sort_by_date:
        return data(created_role).toLongLong() < other.data(created_role).toLongLong();
    case sort_by_name:
        return data(path_role).toString() < other.data(path_role).toString();
    case sort_by_size:
        return data(size_role).toLongLong() < other.data(size_role).toLongLong();
    default:
        return QListWidgetItem::operator<(other);
    }
}
