#pragma once

#include <QListWidgetItem>

/// An item of the media list, ordered by the sort key in global_define.
class listwidget_item : public QListWidgetItem
{
public:
    enum role { created_role = 1006, size_role = 1007, path_role = 1008 };

    /// Takes the file's path, size and time of creation.
    void set_file(const QString& path);

    bool operator<(const QListWidgetItem& other) const override;
};
