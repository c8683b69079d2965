#pragma once

#include "record_task_item.h"
#include "vesk_widgets/BaseDialog.h"

#include <QPointer>

#include <memory>

class capture_range_box;
class dotted_range_box;
class record_task_item;
class QComboBox;

namespace Ui {
class record_task_settingClass;
}

/// Creates or edits one scheduled task. It is shown without modality; it ends by emitting clicked(true), after a
/// stored OK, Cancel or the close button alike, and refuses entries with a message while it stays open.
class record_task_setting : public BaseDialog
{
    Q_OBJECT

public:
    explicit record_task_setting(QWidget* parent);
    ~record_task_setting() override;

    /// A task of the store, or a new one that is not yet in it.
    void set_task(record_task_item* task);
    /// The area picker's windows, when a task starts while the dialog is open.
    void set_area_widgets_visible(bool visible);

signals:
    void clicked(bool yes);

public slots:
    void on_click_ok();
    void on_checkbox(bool check);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fill_microphone_list();
    void fill_sound_list();
    void fill_device_list(QComboBox* box, const char* source_id);
    void style_combo_boxes();
    void pick_custom_area();
    void on_area_confirmed(bool ok);
    void update_area_rect();
    void update_time_format();
    /// Why the chosen area cannot be recorded, in the user's words; empty when it can.
    QString missing_area() const;
    bool check_task_name(QString& message) const;
    void sync_end_time();
    /// True when no other task records at the same time.
    bool check_overlap(const QDateTime& start, const QDateTime& end, bool repeating) const;
    bool store_task();
    void show_message(const QString& message);
    void show_custom_area_text();
    QList<class QCheckBox*> repeat_boxes() const;

    std::unique_ptr<Ui::record_task_settingClass> ui;
    QPointer<dotted_range_box> area_box;
    QPointer<capture_range_box> area_picker;
    bool page_frame_visible = false;
    record_task_item* edited_task = nullptr;
    QRect area_rect; ///< Device pixels, relative to the primary screen.
    /// Where the Custom area was chosen; empty for one of a task stored without it.
    std::optional<task_monitor> area_monitor;
};
