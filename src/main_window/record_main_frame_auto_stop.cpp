// The record page's auto-stop options. The panel holds no state: every change is saved at once.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "ui_common_component/auto_stop_form.h"
#include "ui_common_component/custom_wgt/frameless.h"
#include "vesk_core/GAnalytics.h"

#include <vector>

namespace {

// The initialisers go by position, so their order must follow auto_stop_form.
auto_stop_form form_of(const Ui::record_main_frame& ui)
{
    return {ui.check_auto_stop, ui.box_condition,    ui.stackedWidget,
            ui.spinBox,         ui.edit_record_time, ui.radio_one_time,
            ui.radio_always,    ui.box_end_doing,    {ui.wgt_one_time, ui.widget_3, ui.widget_2}};
}

} // namespace

void record_main_frame::init_auto_stop_panel()
{
    frameless::make_flat_list(ui->box_condition);
    frameless::make_flat_list(ui->box_end_doing);
    reload_auto_stop_panel();

    const auto index_changed = qOverload<int>(&QComboBox::currentIndexChanged);
    // setChecked() does not emit clicked, so reload_auto_stop_panel() needs no blocker for this
    // box.
    connect(ui->check_auto_stop, &QCheckBox::clicked, this, &record_main_frame::on_auto_stop_clicked);
    connect(ui->box_condition, index_changed, this, &record_main_frame::on_condition_changed);
    connect(ui->box_end_doing, index_changed, this, &record_main_frame::save_auto_stop);
    connect(ui->spinBox, &QSpinBox::textChanged, this, &record_main_frame::save_auto_stop);
    connect(ui->edit_record_time, &QTimeEdit::timeChanged, this, &record_main_frame::save_auto_stop);
    // toggled fires when the button goes off as well as on, so choosing radio_always saves too, as
    // long as the two exclude each other.
    connect(ui->radio_one_time, &QRadioButton::toggled, this, &record_main_frame::save_auto_stop);
}

void record_main_frame::reload_auto_stop_panel()
{
    // A change signal would save the half-loaded panel over the settings.
    std::vector<QSignalBlocker> silence;
    // The vector keeps the blockers alive until load() is done; one local to the loop body would
    // unblock its control at once.
    for (QWidget* control :
         QWidgetList{ui->box_condition, ui->box_end_doing, ui->spinBox, ui->edit_record_time, ui->radio_one_time})
        silence.emplace_back(control);
    form_of(*ui).load();
}

void record_main_frame::set_auto_stop_enabled(bool on)
{
    form_of(*ui).set_enabled(on);
}

void record_main_frame::save_auto_stop()
{
    form_of(*ui).save();
}

void record_main_frame::on_auto_stop_clicked(bool on)
{
    set_auto_stop_enabled(on);
    save_auto_stop();
    GAnalytics::instance()->sendEvent("click_global_automatic_stop");
}

void record_main_frame::on_condition_changed(int index)
{
    // The pages of stackedWidget must stand in the order of the entries in box_condition, since
    // the index is used as it is. It is compared with stop_by_time too, and any other index is
    // reported as the file size condition.
    ui->stackedWidget->setCurrentIndex(index);
    save_auto_stop();
    GAnalytics::instance()->sendEvent(index == stop_by_time ? "auto_stop_recording_time" : "auto_stop_file_size");
}
