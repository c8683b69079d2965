#include "record_desktop_frame.h"

#include "area_geometry.h"
#include "capture_range_box.h"
#include "dotted_range_box.h"
#include "floating_webcam.h"
#include "main_frame/record_gmain.h"
#include "platform/desktop/monitor_watch.h"
#include "record_common/record_start.h"
#include "record_control_bar/keyboard_capture_widget.h"
#include "record_sdk/device_config.h"
#include "record_sdk/obs_manage.h"
#include "ui_common_component/custom_wgt/select_dev_menu.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_record_desktop_frame.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"
#include "vesk_core/GAnalytics.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

constexpr QPoint size_menu_offset(95, 68);

/// Tells when one of our dialogs shows, moves or goes, or when the frame shows: a notice comes up without the focus,
/// and the frame, above every window, must not cover it.
class dialog_watch : public QObject
{
public:
    dialog_watch(QWidget* frame, std::function<void()> changed, QObject* parent)
        : QObject(parent)
        , m_frame(frame)
        , m_changed(std::move(changed))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move) {
            const bool dialog = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
                                qobject_cast<QDialog*>(watched);
            if (dialog || (watched == m_frame && type == QEvent::Show))
                m_changed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* const m_frame;
    const std::function<void()> m_changed;
};

} // namespace

record_desktop_frame::record_desktop_frame(QWidget* parent)
    : record_base_frame(parent)
    , ui(std::make_unique<Ui::record_desktop_frameClass>())
    , m_frame(std::make_unique<dotted_range_box>())
    , m_webcam(std::make_unique<floating_webcam>())
{
    ui->setupUi(this);
    m_sound = {ui->mic_box, ui->sound_box};
    m_frame->set_area(cwgt_utils::get_screen_rect(true));
    ui->desktop_box->set_selected(true);
    source_card::select_on_click({ui->desktop_box, ui->webcam_box, ui->sound_box, ui->mic_box});

    connect(ui->btn_back, &QPushButton::clicked, this, [this] {
        set_idle(true);
        emit sig_go_home_page();
    });
    connect_area_controls();
    connect_device_cards();
    // The frame stays above every window, so it steps aside while one of our dialogs is in front of the page.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &record_desktop_frame::follow_dialogs);
    new dialog_watch(
        m_frame.get(),
        [this] {
            // Once the window that shows or goes has settled, and once for all that change together.
            if (!std::exchange(m_dialogs_checked_later, true))
                QTimer::singleShot(0, this, [this] {
                    m_dialogs_checked_later = false;
                    follow_dialogs();
                });
        },
        this);
    connect(record_gmain::instance(), &record_gmain::sig_screenshot_open, this,
            &record_desktop_frame::follow_screenshot);
    connect(platform::monitor_watch::instance(), &platform::monitor_watch::changed, this,
            &record_desktop_frame::follow_monitors);
}

record_desktop_frame::~record_desktop_frame()
{
    // A size field that has the focus reports once more as it goes.
    ui->desktop_box->disconnect();
    obs_manage* engine = obs_manage::instance();
    engine->remove_microphone(true);
    engine->close_camera();
    engine->remove_monitor_item();
}

void record_desktop_frame::connect_area_controls()
{
    record_desktop_box* card = ui->desktop_box;
    dotted_range_box* frame = m_frame.get();
    connect(card, &record_desktop_box::sig_click_record_type, this, &record_desktop_frame::on_click_record_type);
    connect(card, &record_desktop_box::sig_change_dotted_size, frame, [this](int width, int height) {
        if (!m_overlays)
            m_frame->resize_keep_origin(width, height);
    });
    connect(card, &record_desktop_box::sig_enable_record_desktop, this, [this](bool open) {
        set_dotted_visible(open);
        update_enable_record();
    });
    connect(card, &record_desktop_box::sig_screen_chosen, this,
            [this](const platform::monitor_info& monitor) { set_area(monitor.device); });
    connect(frame, &dotted_range_box::sig_size_or_place_change, card, [this, card](const QRect& rect) {
        card->set_area_size(rect);
        note_area_monitor();
    });
    connect(frame, &dotted_range_box::sig_reset_capture, this, [this] { on_custom_select_area(false, 0, 0); });
    connect(frame, &dotted_range_box::sig_recording_move, this, &record_desktop_frame::place_keystroke_overlay);
}

void record_desktop_frame::connect_device_cards()
{
    connect(ui->webcam_box, &record_webcam_box::sig_open_webcam, this,
            [this](bool open, const QString& webcam) { on_open_webcam(open, webcam, true); });
    connect(device_config::instance(), &device_config::sig_open_webcam, this,
            [this](bool open, const QString& webcam) { on_open_webcam(open, webcam, false); });

    connect(ui->sound_box, &record_sound_box::sig_speaker_is_open, this, &record_desktop_frame::update_enable_record);
    connect(ui->mic_box, &record_microphone_box::sig_microphone_is_open, this,
            &record_desktop_frame::update_enable_record);
    for (audio_source_card* card : std::initializer_list<audio_source_card*>{ui->sound_box, ui->mic_box})
        connect(card, &audio_source_card::sig_audio_more_option, this,
                [this] { m_sound.open_more_options(this, [this] { update_enable_record(); }); });
}

void record_desktop_frame::set_idle(bool idle)
{
    if (idle) {
        obs_manage::instance()->remove_monitor_item();
    } else {
        ui->webcam_box->load_devices();
        ui->mic_box->load_devices();
        ui->desktop_box->set_open(true);
    }
    ui->sound_box->set_open(!idle);
    ui->mic_box->set_open(false);
    ui->webcam_box->set_open(false);
    ui->desktop_box->watch_global_clicks(!idle);
    set_dotted_visible(!idle);
    emit sig_is_enable_record(true);
}

void record_desktop_frame::bind_hotkeys(bool bind)
{
    hotkey_mng::instance()->bind(bind, this, &record_desktop_frame::on_hotkey);
}

void record_desktop_frame::on_hotkey(const QString& action)
{
    if (action == hotkey_action::start_or_stop) {
        start_record();
    } else if (action == hotkey_action::screenshot) {
        record_gmain::instance()->take_screenshot();
    } else if (action == hotkey_action::webcam) {
        toggle_webcam();
    }
}

void record_desktop_frame::set_dotted_visible(bool visible)
{
    m_frame->setVisible(visible);
}

void record_desktop_frame::bring_frame_back()
{
    // The frame stays above every window: without its window it would outline an area for a page that is gone.
    m_frame->setVisible(isVisible() && !window()->isMinimized() && is_desktop_open());
}

bool record_desktop_frame::dialog_over_frame() const
{
    const QRect frame = m_frame->frameGeometry();
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&](const QWidget* window) {
        return qobject_cast<const QDialog*>(window) && window->isVisible() && window->frameGeometry().intersects(frame);
    });
}

void record_desktop_frame::follow_dialogs()
{
    if (m_overlays)
        return;
    const QWidget* active = QApplication::activeWindow();
    const bool focused =
        QApplication::activeModalWidget() || (qobject_cast<const QDialog*>(active) && active->isVisible());
    // Also for one without the focus, as a notice that comes up when a recording stops by itself.
    if (focused || dialog_over_frame()) {
        if (m_frame->isVisible()) {
            m_frame->hide();
            m_frame_under_dialog = true;
        }
        return;
    }
    if (!m_frame_under_dialog)
        return;
    // Back in the main window or in none of ours, not on the way to a picker of the dialog's own.
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus == window()->windowHandle() || !focus) {
        m_frame_under_dialog = false;
        bring_frame_back();
    }
}

void record_desktop_frame::follow_screenshot(bool open)
{
    // The webcam's picture is for recordings, which take it from the screen; a screenshot is not one.
    m_webcam->step_aside(open);
    // The frame stays above every window, the screenshot's own among them, and would take its clicks.
    if (open && m_frame->isVisible() && !m_overlays) {
        m_frame->hide();
        m_frame_under_screenshot = true;
    } else if (!open && std::exchange(m_frame_under_screenshot, false)) {
        bring_frame_back();
    }
}

bool record_desktop_frame::is_dotted_visible() const
{
    return m_frame->isVisible();
}

bool record_desktop_frame::is_desktop_open() const
{
    return ui->desktop_box->is_open();
}

void record_desktop_frame::toggle_webcam()
{
    // The control bar's device pop-up switches the preview without the card.
    ui->webcam_box->set_open(!device_config::instance()->webcam_on);
}

bool record_desktop_frame::update_enable_record()
{
    const bool enabled = is_desktop_open() || ui->webcam_box->is_open() || m_sound.any_open();
    emit sig_is_enable_record(enabled);
    return enabled;
}

void record_desktop_frame::follow_monitors()
{
    // A recording follows on its own, from the moment that the engine has its monitor.
    if (m_overlays || m_prepared)
        return;
    if (m_chosen) {
        follow_chosen_monitor();
        return;
    }
    const QRect area = m_frame->get_area(true);
    const std::optional<platform::monitor_info> holder = platform::monitor_under(area.center());
    if (!holder) {
        // The frame shows what will be recorded, so it comes to the primary monitor, as large as it fits there.
        const QRect primary = cwgt_utils::get_screen_rect(true);
        set_area(area.size() == m_monitor_of_area.size()
                     ? primary
                     : centred_area(area.size().boundedTo(primary.size()), primary));
    } else if (holder->device != m_monitor_of_area && area == m_monitor_of_area) {
        set_area(holder->device); // a whole monitor stays whole as it changes
    } else {
        set_area(kept_inside(area, holder->device) & holder->device);
    }
}

void record_desktop_frame::follow_chosen_monitor()
{
    // One that has gone fails the start, which says why; the frame comes back to a monitor with the page.
    const std::optional<platform::monitor_info> now = platform::monitor_with_identity(m_chosen->identity);
    if (!now)
        return;
    const QRect before = std::exchange(m_chosen, now)->device;
    const QRect area = m_frame->get_area(true);
    if (now->device != before) {
        // The same part of it, or the whole of it, at its new place and size.
        set_area(area == before ? now->device
                                : kept_inside(area.translated(now->device.topLeft() - before.topLeft()), now->device) &
                                      now->device);
    }
    // What the webcam shows belongs in the file.
    m_webcam->keep_on(now->logical);
}

void record_desktop_frame::on_click_record_type(bool is_full_record)
{
    if (is_full_record) {
        // The whole of the monitor that the frame is on, the one chosen in the list.
        const std::optional<platform::monitor_info> monitor = platform::monitor_at(m_frame->get_area(true).center());
        set_area(monitor ? monitor->device : cwgt_utils::get_screen_rect(true));
        return;
    }
    if (!m_size_menu) {
        m_size_menu = new select_dev_menu(this);
        connect(m_size_menu, &select_dev_menu::sig_custom_select, this, &record_desktop_frame::on_custom_select_area);
    }
    m_size_menu->move(ui->desktop_box->mapToGlobal(size_menu_offset));
    m_size_menu->show();
}

void record_desktop_frame::on_custom_select_area(bool is_fixed_size, int width, int height)
{
    if (is_fixed_size) {
        // On the monitor that the frame is on, which the user chose in the list.
        const std::optional<platform::monitor_info> monitor = platform::monitor_at(m_frame->get_area(true).center());
        set_area(centred_area({width, height}, monitor ? monitor->device : cwgt_utils::get_screen_rect(true)));
        GAnalytics::instance()->sendEvent(QStringLiteral("screen_size_custom_fixed_%1_%2").arg(width).arg(height));
        return;
    }

    record_gmain::instance()->show_main_frame(false);
    m_frame->hide();
    if (!m_picker) {
        m_picker = std::make_unique<capture_range_box>();
        connect(m_picker.get(), &capture_range_box::sig_capture_size, this, &record_desktop_frame::on_region_picked);
    }
    m_picker->start_select();
    GAnalytics::instance()->sendEvent("screen_size_custom_select");
}

void record_desktop_frame::on_region_picked(const QRect& rect, bool is_capture)
{
    set_area(is_capture ? rect : m_frame->get_area(true));
    record_gmain::instance()->show_main_frame(true);
    m_frame->show();
}

void record_desktop_frame::set_area(const QRect& area)
{
    m_frame->set_area(area);
    ui->desktop_box->set_area_size(area);
    note_area_monitor();
}

void record_desktop_frame::note_area_monitor()
{
    const QRect area = m_frame->get_area(true);
    const std::optional<platform::monitor_info> monitor = platform::monitor_under(area.center());
    m_monitor_of_area = monitor ? monitor->device : QRect();
    ui->desktop_box->load_screens(area);
}

void record_desktop_frame::on_open_webcam(bool open, const QString& webcam, bool is_tip_text)
{
    device_config* config = device_config::instance();
    config->webcam_on = open;
    config->webcam_id = webcam;
    update_enable_record();
    if (open)
        m_webcam->open(webcam, is_tip_text ? std::optional(m_frame->get_area(false)) : std::nullopt);
    else
        m_webcam->close();
}

void record_desktop_frame::showEvent(QShowEvent* event)
{
    if (is_desktop_open() && record_gmain::instance()->current_kind() == frame_screen)
        m_frame->show();
    window()->installEventFilter(this);
    keep_size_bar_clear();
    record_base_frame::showEvent(event);
}

void record_desktop_frame::hideEvent(QHideEvent* event)
{
    // Whatever hides or minimises the window, the frame goes with it; during a recording it marks what is recorded.
    if (!global_settings::instance()->is_recording)
        m_frame->hide();
    record_base_frame::hideEvent(event);
}

bool record_desktop_frame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            keep_size_bar_clear();
            break;
        default:
            break;
        }
    }
    return record_base_frame::eventFilter(watched, event);
}

void record_desktop_frame::keep_size_bar_clear()
{
    // The frame stays above every window, so its size bar and grip would cover the page's own buttons and take their
    // clicks.
    m_frame->keep_bar_clear_of(window()->isVisible() ? window()->frameGeometry() : QRect());
}

void record_desktop_frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_webcam->retranslate();
    record_base_frame::changeEvent(event);
}
