// The record page's auto-stop options. The panel holds no state: every change is saved at once.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "utils/global_settings.h"
#include "vesk_core/GAnalytics.h"

#include <QListView>

#include <vector>

namespace {

/// The entries of the condition box, and the pages of the limit beside it.
enum stop_condition { stop_by_time = 0, stop_by_size = 1 };

constexpr qint64 longest_duration_s = 24 * 60 * 60 - 1;

void use_flat_list(QComboBox* box)
{
    box->setView(new QListView); // the default view ignores the style sheet's item rules
    box->view()->window()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

} // namespace

void record_main_frame::init_auto_stop_panel()
{
    use_flat_list(ui->box_condition);
    use_flat_list(ui->box_end_doing);
    reload_auto_stop_panel();

    const auto index_changed = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui->check_auto_stop, &QCheckBox::clicked, this, &record_main_frame::on_auto_stop_clicked);
    connect(ui->box_condition, index_changed, this, &record_main_frame::on_condition_changed);
    connect(ui->box_end_doing, index_changed, this, &record_main_frame::save_auto_stop);
    connect(ui->spinBox, &QSpinBox::textChanged, this, &record_main_frame::save_auto_stop);
    connect(ui->edit_record_time, &QTimeEdit::timeChanged, this, &record_main_frame::save_auto_stop);
    connect(ui->radio_one_time, &QRadioButton::toggled, this, &record_main_frame::save_auto_stop);
}

void record_main_frame::reload_auto_stop_panel()
{
    // A change signal would save the half-loaded panel over the settings.
    std::vector<QSignalBlocker> silence;
    for (QWidget* control :
         QWidgetList{ui->box_condition, ui->box_end_doing, ui->spinBox, ui->edit_record_time, ui->radio_one_time})
        silence.emplace_back(control);

    const global_settings* settings = global_settings::instance();
    const stop_condition condition = settings->record_time_condition ? stop_by_time : stop_by_size;
    set_auto_stop_enabled(settings->is_auto_stop);
    ui->box_condition->setCurrentIndex(condition);
    ui->stackedWidget->setCurrentIndex(condition);
    ui->spinBox->setValue(static_cast<int>(std::clamp<qint64>(settings->record_size, 0, ui->spinBox->maximum())));
    const qint64 seconds = std::clamp<qint64>(settings->record_duration, 0, longest_duration_s);
    ui->edit_record_time->setTime(QTime(0, 0).addSecs(static_cast<int>(seconds)));
    (settings->record_is_one_time ? ui->radio_one_time : ui->radio_always)->setChecked(true);
    ui->box_end_doing->setCurrentIndex(settings->record_end_dothing);
}

void record_main_frame::set_auto_stop_enabled(bool on)
{
    ui->check_auto_stop->setChecked(on);
    for (QWidget* row : {ui->wgt_one_time, ui->widget_3, ui->widget_2})
        row->setEnabled(on);
}

void record_main_frame::save_auto_stop()
{
    global_settings* settings = global_settings::instance();
    settings->is_auto_stop = ui->check_auto_stop->isChecked();
    settings->record_is_one_time = ui->radio_one_time->isChecked();
    settings->record_duration = QTime(0, 0).secsTo(ui->edit_record_time->time());
    settings->record_time_condition = ui->stackedWidget->currentIndex() == stop_by_time;
    settings->record_size = ui->spinBox->value();
    settings->record_end_dothing = ui->box_end_doing->currentIndex();
    settings->save_auto_stop();
}

void record_main_frame::on_auto_stop_clicked(bool on)
{
    set_auto_stop_enabled(on);
    save_auto_stop();
    GAnalytics::instance()->sendEvent("click_global_automatic_stop");
}

void record_main_frame::on_condition_changed(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
    save_auto_stop();
    GAnalytics::instance()->sendEvent(index == stop_by_time ? "auto_stop_recording_time" : "auto_stop_file_size");
}
