#include "record_control_bar/record_task_bar.h"

#include "platform/desktop/window_effects.h"
#include "record_control_bar/overlay_window.h"
#include "ui_record_task_bar.h"
#include "utils/global_settings.h"

#include <QListView>

namespace {
constexpr int corner_radius = 16;
constexpr int seconds_per_day = 24 * 60 * 60;
enum condition_page { page_time = 0, page_size = 1 };
} // namespace

record_task_bar::record_task_bar(QWidget* parent) : base_wgt(parent), ui(std::make_unique<Ui::record_task_barClass>())
{
    ui->setupUi(this);
    // It is modal, so it must never end up beneath a full-screen program.
    make_overlay_window(this);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    platform::exclude_from_capture(this);
    setWindowModality(Qt::ApplicationModal);
    set_shadow_effect(ui->main_wgt, corner_radius);
    set_movable(true);

    for (QComboBox* box : {ui->box_condition, ui->box_end_doing}) {
        box->setView(new QListView);
        QWidget* list = box->view()->window();
        list->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        platform::exclude_from_capture(list);
    }
    load_auto_stop();

    connect(ui->box_condition, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &record_task_bar::on_condition_changed);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &record_task_bar::on_click_cancel);
    connect(ui->btn_close, &QPushButton::clicked, this, &record_task_bar::on_click_cancel);
    connect(ui->btn_ok, &QPushButton::clicked, this, &record_task_bar::on_click_ok);
    connect(ui->check_auto_stop, &QCheckBox::toggled, this, &record_task_bar::set_auto_stop_enabled);
}

record_task_bar::~record_task_bar() = default;

void record_task_bar::on_click_ok()
{
    save_auto_stop();
    hide();
}

void record_task_bar::on_click_cancel()
{
    hide();
}

void record_task_bar::load_auto_stop()
{
    const global_settings* settings = global_settings::instance();
    set_auto_stop_enabled(settings->is_auto_stop);
    ui->box_condition->setCurrentIndex(settings->record_time_condition ? page_time : page_size);
    on_condition_changed(ui->box_condition->currentIndex());
    ui->spinBox->setValue(int(std::clamp<qint64>(settings->record_size, 0, ui->spinBox->maximum())));
    if (settings->record_duration >= 0 && settings->record_duration < seconds_per_day)
        ui->edit_record_time->setTime(QTime(0, 0).addSecs(int(settings->record_duration)));
    (settings->record_is_one_time ? ui->radio_one_time : ui->radio_always)->setChecked(true);
    ui->box_end_doing->setCurrentIndex(settings->record_end_dothing);
}

void record_task_bar::save_auto_stop()
{
    global_settings* settings = global_settings::instance();
    settings->is_auto_stop = ui->check_auto_stop->isChecked();
    settings->record_is_one_time = ui->radio_one_time->isChecked();
    settings->record_duration = QTime(0, 0).secsTo(ui->edit_record_time->time());
    settings->record_time_condition = ui->stackedWidget->currentIndex() == page_time;
    settings->record_size = ui->spinBox->value();
    settings->record_end_dothing = ui->box_end_doing->currentIndex();
    settings->save_auto_stop();
}

void record_task_bar::set_auto_stop_enabled(bool on)
{
    ui->check_auto_stop->setChecked(on);
    for (QWidget* row : {ui->wgt_one_time, ui->widget_6, ui->widget_7})
        row->setEnabled(on);
}

void record_task_bar::on_condition_changed(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
}
