#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

#include <memory>

class QJsonObject;

namespace Ui {
class record_file_itemClass;
}

/// One row of the media list: cover, name, length and size, and the field in which the file is renamed.
class record_file_item : public base_wgt
{
    Q_OBJECT

public:
    explicit record_file_item(QWidget* parent = nullptr);
    ~record_file_item() override;

    /// The item has "record_path" and "extend", as register_media() answers them.
    void set_media_item(const QJsonObject& item, bool selected);
    void set_selected(bool selected);
    bool is_selected() const;
    /// True starts a rename; false drops one.
    void set_edit_mode(bool edit);

    QString get_record_path() const { return m_record_path; }
    int get_media_type() const { return m_media_type; }

signals:
    void sigclicked(QString path);
    void dclicked(QString path);
    void sig_popup_menu(QPoint point);
    /// A rename has ended, whether or not the name has changed.
    void sig_raname(bool finish);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void show_name();
    void set_cover(const QString& image_path, int type);
    void show_kind_icon(const char* picture, int side);
    void finish_rename();
    void rename_to(const QString& name);

    std::unique_ptr<Ui::record_file_itemClass> ui;
    QString m_record_path;
    QString m_offered_name; ///< What the field held when the rename began.
    int m_media_type = 0;
};
