/*
 * Shows the auto-stop settings in a modal form above all other windows. The constructor builds the
 * window, lets m_form fill the widgets and only then connects the signals; OK has m_form save
 * them. Closing the form merely hides it, so its deletion is left to whoever opened it.
 */
#include "record_control_bar/record_task_bar.h"

#include "record_control_bar/overlay_window.h"
#include "ui_common_component/custom_wgt/frameless.h"
#include "ui_record_task_bar.h"

#include <QListView>

namespace {
constexpr int corner_radius = 16;
} // namespace

record_task_bar::record_task_bar(QWidget* parent) : base_wgt(parent), ui(std::make_unique<Ui::record_task_barClass>())
{
    ui->setupUi(this);
    m_form = {ui->check_auto_stop, ui->box_condition,    ui->stackedWidget,
              ui->spinBox,         ui->edit_record_time, ui->radio_one_time,
              ui->radio_always,    ui->box_end_doing,    {ui->wgt_one_time, ui->widget_6, ui->widget_7}};
    // It is modal, so it must never end up beneath a full-screen program.
    make_overlay_window(this);
    // Must follow make_overlay_window(), which keeps the keyboard away: the number and time fields
    // here need typing.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    setWindowModality(Qt::ApplicationModal);
    set_shadow_effect(ui->main_wgt, corner_radius);
    set_movable(true);

    for (QComboBox* box : {ui->box_condition, ui->box_end_doing}) {
        frameless::make_flat_list(box);
    }
    // Loaded before the connections are made, or filling the condition box would call
    // on_condition_changed() and save a half-filled form.
    m_form.load();

    connect(ui->box_condition, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &record_task_bar::on_condition_changed);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &record_task_bar::on_click_cancel);
    connect(ui->btn_close, &QPushButton::clicked, this, &record_task_bar::on_click_cancel);
    connect(ui->btn_ok, &QPushButton::clicked, this, &record_task_bar::on_click_ok);
    connect(ui->check_auto_stop, &QCheckBox::toggled, this, [this](bool on) { m_form.set_enabled(on); });
}

record_task_bar::~record_task_bar() = default;

void record_task_bar::on_click_ok()
{
    m_form.save();
    hide();
}

void record_task_bar::on_click_cancel()
{
    hide();
}

void record_task_bar::on_condition_changed(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
    m_form.save();
}
