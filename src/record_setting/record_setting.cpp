/*
 * Runs the settings dialog as a view of the shared global_settings. The constructor sets up and
 * connects the controls; show_setting loads the settings and refresh fills the sections from them,
 * while the handlers write changes back through store_setting. Filling a control can set off its
 * handler too, so a handler with effects beyond storing may run on refresh as well. The tabs are
 * not pages but marks in one scroll area, lit according to the scroll value.
 */
#include "record_setting/record_setting.h"
#include "ui_record_setting.h"

#include "downloader/core/DownloaderStoragePath.h"
#include "main_frame/record_gmain.h"
#include "platform/desktop/shell.h"
#include "record_setting/store_setting.h"
#include "ui_common_component/custom_wgt/arrow_tip_wgt.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/file_utils.h"
#include "utils/offered_settings.h"

#include <QScrollBar>

namespace {

constexpr int drag_band_height = 365;

/// Where a tab scrolls to, and the scroll values at which it lights up. Between the first two, the highlight stays.
struct tab {
    QPushButton* Ui_record_setting::*button;
    int target;
    int first;
    int last;
};

// Each target lies in its own range, so a click lights its own tab through the scroll bar: 1221
// falls into 1217 to 1399. The open end of the last range also catches a scroll bar that stops at
// 1450, say, short of 1502.
constexpr tab tabs[] = {
    {&Ui_record_setting::btn_output, 0, 0, 99},           {&Ui_record_setting::btn_record, 570, 570, 895},
    {&Ui_record_setting::btn_hotkeys, 896, 896, 1216},    {&Ui_record_setting::btn_mouse, 1221, 1217, 1399},
    {&Ui_record_setting::btn_other, 1502, 1400, INT_MAX},
};

} // namespace

record_setting::record_setting(QWidget* parent) : BaseDialog(parent), ui(std::make_unique<Ui::record_setting>())
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(drag_band_height);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(2);
    setWindowTitle(ui->label_2->text());

    init_tabs();
    init_combo_boxes();
    init_options();
    init_hotkeys();

    ui->btn_path->setToolTips(tr("Change File Location"));
    connect(ui->btn_path, &QPushButton::clicked, this, &record_setting::on_select_record_dir);
    connect(ui->btn_close, &QPushButton::clicked, this, &QWidget::hide);
    ui->lab_hotkey_tip->installEventFilter(this);
    ui->lab_hardware_tip->installEventFilter(this);
    ui->btn_reset->installEventFilter(this);
    show_reset_hovered(false);
}

record_setting::~record_setting()
{
    // The form's widgets outlive `ui`, and get events while they are destroyed.
    for (QWidget* watched : std::initializer_list<QWidget*>{ui->lab_hotkey_tip, ui->lab_hardware_tip, ui->btn_reset})
        watched->removeEventFilter(this);
    record_gmain::instance()->update_record_path();
}

void record_setting::show_setting()
{
    global_settings::instance()->load();
    refresh();
    // Before the first showing: a window that is already up does not become modal.
    setModal(true);
    show();
}

void record_setting::refresh()
{
    refresh_output();
    refresh_hotkeys();
    refresh_options();
    ui->wgt_mouse_setting->refresh();
}

void record_setting::init_tabs()
{
    QScrollBar* scroll_bar = ui->scrollArea->verticalScrollBar();
    connect(scroll_bar, &QScrollBar::valueChanged, this, &record_setting::on_vertical_scroll_bar_changed);
    // The expression below reads as (*ui).*(entry.button), the entry's button in this form. The
    // handler holds a copy of the entry.
    for (const tab& entry : tabs)
        connect(*ui.*entry.button, &QPushButton::clicked, this, [=] { scroll_bar->setValue(entry.target); });
    ui->btn_output->setChecked(true);
}

void record_setting::on_vertical_scroll_bar_changed(int val)
{
    // The ranges do not overlap, so at most one button is checked here. setChecked sends no
    // clicked signal, so the scroll bar is not moved in return.
    for (const tab& entry : tabs) {
        if (val >= entry.first && val <= entry.last)
            (*ui.*entry.button)->setChecked(true);
    }
}

// init_options connects these pairs and refresh_options fills them, so a new box that only stores
// its state needs just a row here.
record_setting::bindings<QCheckBox, bool> record_setting::plain_check_boxes() const
{
    return {
        {ui->check_cutdow_time, &global_settings::record_is_cutdown},
        {ui->check_beep, &global_settings::record_is_beep},
        {ui->check_hide_desk_icon, &global_settings::record_is_desk_icon},
        {ui->check_hide_taskbar, &global_settings::record_is_taskbar},
        {ui->check_screenshot_hide_main, &global_settings::screenshot_is_hide},
        {ui->check_end_open_view, &global_settings::record_end_open_view},
        {ui->check_hardware, &global_settings::is_hwrdware},
    };
}

void record_setting::init_options()
{
    // A structured binding cannot be captured directly before C++20, hence field = field.
    for (const auto& [box, field] : plain_check_boxes())
        connect(box, &QCheckBox::toggled, this, [field = field](bool checked) { store_setting(field, checked); });
    connect(ui->check_os_open, &QCheckBox::toggled, this, &record_setting::on_auto_start_toggled);
    ui->spin_cutdown->setRange(offered::shortest_countdown, offered::longest_countdown);
    connect(ui->spin_cutdown, qOverload<int>(&QSpinBox::valueChanged), this,
            [](int seconds) { store_setting(&global_settings::record_cutdown_time, seconds); });

    // toggled also comes from the button that goes off, and only the one going on may store its
    // action.
    const auto connect_radio = [this](QRadioButton* radio, close_action action) {
        connect(radio, &QRadioButton::toggled, this, [action](bool checked) {
            if (checked)
                store_setting(&global_settings::click_close_state, action);
        });
    };
    connect_radio(ui->radio_min_tray, close_action_tray);
    connect_radio(ui->radio_quit, close_action_exit);
    platform::when_system_tray_changes(this, [this] { refresh_close_action(); });
}

void record_setting::refresh_options()
{
    const global_settings* settings = global_settings::instance();
    for (const auto& [box, field] : plain_check_boxes())
        box->setChecked(settings->*field);
    // If this changes the box, on_auto_start_toggled runs and calls set_auto_start, so a reset
    // goes beyond the stored setting.
    ui->check_os_open->setChecked(settings->os_open_is_runnig);
    ui->spin_cutdown->setValue(settings->record_cutdown_time);
    refresh_close_action();
}

/// Hiding to the tray is offered only while there is one; a remembered one is asked again meanwhile.
void record_setting::refresh_close_action()
{
    // With the tray remembered but none present, radio_none is checked. It has no storing handler,
    // so the remembered choice returns along with the tray.
    const bool tray = platform::has_system_tray();
    ui->radio_min_tray->setEnabled(tray);
    // The hidden third button stands for "ask".
    const int action = global_settings::instance()->click_close_state;
    (action == close_action_exit           ? ui->radio_quit
     : action == close_action_tray && tray ? ui->radio_min_tray
                                           : ui->radio_none)
        ->setChecked(true);
}

void record_setting::on_auto_start_toggled(bool checked)
{
    // After a failure the box and the setting fall back to the opposite of what was asked: a
    // failed switching on ends as off.
    const bool enabled = file_utils::set_auto_start(checked) ? checked : !checked;
    // Without the blocker, putting the box back would send toggled and call set_auto_start again
    // with the opposite value.
    const QSignalBlocker quiet(ui->check_os_open);
    ui->check_os_open->setChecked(enabled);
    store_setting(&global_settings::os_open_is_runnig, enabled);
}

// Watches btn_reset and the two tip icons. Events are acted on but not consumed here, as the
// answer is the base class's.
bool record_setting::eventFilter(QObject* watched, QEvent* event)
{
    const bool entered = event->type() == QEvent::Enter;
    const bool left = event->type() == QEvent::Leave;
    if (watched == ui->btn_reset) {
        if (entered || left)
            show_reset_hovered(entered);
        else if (event->type() == QEvent::MouseButtonPress)
            reset();
    } else if (entered && watched == ui->lab_hotkey_tip) {
        show_tip(ui->lab_hotkey_tip, tr("Tweak your shortcuts via keyboard and they'll be autosaved."));
    } else if (entered && watched == ui->lab_hardware_tip) {
        show_tip(ui->lab_hardware_tip,
                 tr("If your device lacks hardware acceleration support,\nthis option won't be available."));
    } else if (left && m_tip) {
        m_tip->hide();
    }
    return BaseDialog::eventFilter(watched, event);
}

void record_setting::show_reset_hovered(bool hovered)
{
    ui->lab_icon->setStyleSheet(hovered ? "image:url(:/image/icon_reset_p.png)"
                                        : "image:url(:/image/icon_reset_n.png)");
    ui->lab_text->setStyleSheet(QString("font-size:12px;color:%1").arg(hovered ? "#FF7D38" : "#9C9C9C"));
}

void record_setting::reset()
{
    // The settings are reset first, as the path below is read from them, and refresh goes last so
    // that the controls show the outcome.
    global_settings* settings = global_settings::instance();
    settings->reset();
    set_download_storage_path(settings->record_path);
    // One action may hold another's default key.
    hotkey_mng::instance()->release_all();
    refresh();
}

void record_setting::show_tip(const QWidget* icon, const QString& text)
{
    constexpr int arrow_width = 8;
    // Made on first use and then kept, with the dialog as its parent. eventFilter therefore has to
    // check for null.
    if (!m_tip)
        m_tip = new arrow_tip_wgt(this);
    m_tip->set_tip_text(text, true, 0, arrow_width, 4, 4, 2, false);
    // Centres the arrow and puts the tip right above the icon: a 200x40 tip over an icon 16 wide
    // has its arrow at 96 and its corner 92 left of and 40 above the icon's.
    m_tip->set_arrow_x((m_tip->width() - arrow_width) / 2);
    m_tip->move(icon->mapToGlobal({(icon->width() - m_tip->width()) / 2, -m_tip->height()}));
    m_tip->show();
}

void record_setting::show_notice(const QString& text)
{
    // exec returns only once the notice is closed, so it can live on the stack although it has a
    // parent.
    custom_question_dialog notice(text, this);
    notice.set_single_button_text(tr("OK"));
    notice.setFixedHeight(200);
    notice.setBorderRadius(16);
    notice.exec();
}
