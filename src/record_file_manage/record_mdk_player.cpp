/*
 * Plays one file at a time through libvlc and shows its frames on a display that lies in the page.
 * open_media() starts libvlc at once, while a separate probe finds the length; a failed probe
 * counts only until libvlc reports that the file plays. Three flags tie the events together:
 * m_paused is the state wanted, m_started tells that libvlc has begun the current file, and
 * m_follow_position lets the slider move with playback. Deleting, renaming and clearing all go
 * through let_go(), which stops libvlc at once and resets the controls a little later.
 */
#include "record_file_manage/record_mdk_player.h"

#include "platform/base/folders.h"
#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "ui_common_component/global_filter.h"
#include "ui_common_component/video_display.h"
#include "ui_record_mdk_player.h"
#include "utils/glog_wrapper.h"
#include "utils/media_length.h"
#include "vesk_core/MediaProbe.h"

#include <QMenu>
#include <QWidgetAction>

namespace {

constexpr int probe_timeout_ms = 3000;
constexpr int release_after_ms = 200;
constexpr int volume_reach = 80; // how far above its button the pointer keeps the volume slider open
constexpr QSize black_picture_size(900, 506);
constexpr QSize speed_item_size(55, 25);
constexpr QSize speed_menu_size(55, 115);
constexpr QPoint speed_menu_offset(0, -120);

constexpr char speed_menu_style[] =
    "QMenu { background: #F1F4F8; border: none; border-radius: 2px; padding: 8px 0 7px 0; }"
    "QLabel { background: #F1F4F8; font-family: Poppins; font-size: 14px; color: #797979; }"
    "QLabel:hover { color: #FFA271; }"
    "QLabel[current=\"true\"] { color: #FF7D38; }";

QAction* speed_action(const QString& speed, bool current, QMenu* menu)
{
    auto* label = new QLabel(speed);
    label->setFixedSize(speed_item_size);
    label->setAlignment(Qt::AlignCenter);
    // The style sheet picks the colour of the current speed by this property.
    label->setProperty("current", current);
    auto* action = new QWidgetAction(menu);
    // The action takes ownership of the label and belongs to the menu itself, so both go with the
    // menu.
    action->setDefaultWidget(label);
    action->setProperty("speed", speed);
    return action;
}

} // namespace

record_mdk_player::record_mdk_player(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::record_mdk_playerClass>())
{
    ui->setupUi(this);
    ui->btn_play->setToolTips(tr("Play"));
    ui->btn_speed->setToolTips(tr("Speed"));
    ui->btn_volume->setToolTips(tr("Volume"));
    ui->btn_capture->setToolTips(tr("Screenshot"));
    ui->btn_full->setToolTips(tr("Full screen"));
    ui->btn_crop->setToolTips(tr("Edit"));
    ui->lab_mask->hide();
    ui->lab_cover_music->hide();
    ui->lab_unplayable->hide();
    ui->btn_crop->setEnabled(false);
    set_controls_enabled(false);
    ui->widget->installEventFilter(this);

    m_display = new video_display(ui->widget);
    lay_out_picture();
    // Lowered beneath its siblings, so that it does not cover the mask and the notices.
    m_display->lower();
    m_display->hide();
    m_volume_popup = new play_volume(this);
    m_volume_popup->setVisible(false);

    // Both callbacks hold a bare pointer to this object, which is why the destructor stops the
    // player before anything is torn down.
    m_player.set_frame_callback([this](unsigned char* data, int width, int height) { on_frame(data, width, height); });
    m_player.set_event_callback([this](vlc_event event, float value) { on_player_event(event, value); });

    m_probe_timer.setSingleShot(true);
    connect(&m_probe_timer, &QTimer::timeout, this, &record_mdk_player::probe_length);
    m_probe_limit.setSingleShot(true);
    connect(&m_probe_limit, &QTimer::timeout, this, [this] {
        // The probe goes first, so an answer that comes after the limit finds no probe to match
        // and is ignored.
        stop_probe();
        take_length(false);
    });
    m_release_timer.setSingleShot(true);
    connect(&m_release_timer, &QTimer::timeout, this, [this] {
        set_controls_enabled(false);
        update_play_button(true);
        ui->slider->update_value(0);
    });
    connect_controls();
    connect_display();
}

record_mdk_player::~record_mdk_player()
{
    stop_probe(); // while its answer can still be taken
    m_capture_job.waitForFinished();
    m_player.stop_play();
}

void record_mdk_player::connect_controls()
{
    connect(ui->btn_play, &QPushButton::clicked, this, &record_mdk_player::on_click_play);
    connect(ui->btn_crop, &QPushButton::clicked, this, &record_mdk_player::on_click_crop);
    connect(ui->btn_speed, &QPushButton::clicked, this, &record_mdk_player::on_click_speed);
    connect(ui->btn_capture, &QPushButton::clicked, this, &record_mdk_player::on_click_capture);
    connect(ui->btn_volume, &QPushButton::clicked, this, &record_mdk_player::on_click_volume);
    connect(ui->btn_full, &QPushButton::clicked, this, &record_mdk_player::on_player_full);
    // Seeking has a signal of its own because the slider also moves with playback; a plain change
    // of value only rewrites the time label.
    connect(ui->slider, &custom_slider::sig_seek_pos, &m_player, &vlc_player::set_seek);
    connect(ui->slider, &QSlider::valueChanged, this, &record_mdk_player::on_play_progress_change);
    connect(m_volume_popup, &play_volume::sig_volume_change, this, &record_mdk_player::on_play_volume_change);
    connect(global_filter::instance(), &global_filter::sig_mouse_position, this,
            &record_mdk_player::on_global_mouse_pos);
}

void record_mdk_player::open_media(const QString& path, bool pause, bool show_display)
{
    // A reset still pending from let_go() would disable the controls of the file being opened.
    m_release_timer.stop();
    m_current_path = path;
    m_type = file_utils::get_media_type(path);
    // Libvlc starts playing even when the file is to open paused, and is paused only in
    // on_playing(). Until the user presses play, the positions it reports are ignored, so the
    // slider stays at 0.
    m_follow_position = !pause;
    // Cleared before start_play(), so that the first playing event of this file finds it false.
    m_started = false;
    ui->lab_unplayable->hide();

    // A device or a pipe under a media file's name would be read without end.
    if (!platform::is_regular_file(path)) {
        LOG(INFO) << "not a file that plays: " << path;
        stop_probe();
        m_player.stop_play();
        if (show_display)
            m_display->show();
        set_length(0);
        show_unplayable();
        return;
    }
    m_player.start_play(playable_path(path));
    // The speed lives in the button's text and carries over from file to file, so it is set again
    // for each.
    apply_speed();
    if (show_display)
        m_display->show();
    ui->slider->update_value(0);
    show_kind();
    // A picture counts as paused, so on_playing() holds it still.
    update_play_button(pause || m_type == media_picture);
    // Runs from the event loop. Opening several files in quick succession restarts this one timer,
    // so just the last of them is probed.
    m_probe_timer.start(0);
    LOG(INFO) << "playing started";
}

/// libvlc cannot be relied on for TIFF and BMP, so it gets a PNG copy of those.
QString record_mdk_player::playable_path(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "tiff" && suffix != "bmp")
        return path;
    m_converted_pictures.emplace(); // takes the previous copy away
    const QString copy = m_converted_pictures->filePath("picture.png");
    // If the folder or the copy cannot be made, libvlc gets the original after all. m_current_path
    // keeps the original path either way.
    return m_converted_pictures->isValid() && QImage(path).save(copy) ? copy : path;
}

void record_mdk_player::probe_length()
{
    stop_probe();
    // One for each file, so that what an earlier one finds is never taken for this file.
    m_probe = std::make_unique<MediaProbe>();
    MediaProbe* probe = m_probe.get();
    connect(probe, &MediaInspector::process_finished, this, [this, probe] {
        // The captured pointer is only compared until it proves to be the current probe.
        if (probe == m_probe.get())
            take_length(!probe->error());
    });
    if (!probe->start(m_current_path)) {
        take_length(false);
        return;
    }
    m_probe_limit.start(probe_timeout_ms);
}

// Can run inside a signal of the probe, so it must not destroy m_probe. With readable false, the
// length becomes 0 unless libvlc has already started the file; in that case the length it gave
// stays.
void record_mdk_player::take_length(bool readable)
{
    m_probe_limit.stop();
    if (!readable && m_started)
        return;
    // The probe gives seconds: 12.3456 becomes 12346 ms.
    set_length(readable && m_probe ? qRound64(m_probe->getMediaInfo().duration * 1000) : 0);
    if (!readable)
        show_unplayable(); // until libvlc proves the probe wrong
}

void record_mdk_player::stop_probe()
{
    m_probe_timer.stop();
    m_probe_limit.stop();
    m_probe.reset();
}

void record_mdk_player::set_length(qint64 milliseconds)
{
    // The slider counts in int, so a length is capped at 2147483647 ms, almost 25 days; a negative
    // one becomes 0.
    m_length_ms = qBound<qint64>(0, milliseconds, std::numeric_limits<int>::max());
    ui->slider->setRange(0, int(m_length_ms));
    // A new range need not change the slider's value, and then no valueChanged comes. At 0 with a
    // new length of 90000 the label would keep the old total.
    on_play_progress_change(ui->slider->value());
}

void record_mdk_player::set_pause(bool pause)
{
    m_player.set_pause(pause);
    update_play_button(pause);
}

void record_mdk_player::stop_media()
{
    stop_probe();
    m_player.stop_play();
    // Unlike let_go(), this forgets the path: later deletions and renames no longer match, and a
    // paused request for the same file opens it again.
    m_current_path.clear();
    if (m_full_screen)
        on_player_full();
}

// Stops libvlc at once, so that the file can be deleted or renamed as soon as this returns, but
// keeps m_current_path. The controls are reset 200 ms later, unless another file is opened by
// then.
void record_mdk_player::let_go()
{
    stop_probe();
    m_player.stop_play();
    m_release_timer.start(release_after_ms);
}

void record_mdk_player::on_delete_media(const QString& path)
{
    if (path != m_current_path)
        return;
    let_go();
    set_length(0);
    ui->btn_crop->setEnabled(false);
}

void record_mdk_player::on_rename_media(const QString& path, bool finish)
{
    // The path is the new one here, so it is opened without being compared with m_current_path,
    // and paused.
    if (finish)
        open_media(path, true, true);
    else if (path == m_current_path)
        let_go();
}

void record_mdk_player::on_clear_playlist()
{
    let_go();
    show_idle();
}

void record_mdk_player::show_unplayable()
{
    // Has to come first, as show_idle() hides the very label shown next.
    show_idle();
    ui->lab_unplayable->show();
}

void record_mdk_player::show_idle()
{
    set_controls_enabled(false);
    ui->btn_crop->setEnabled(false);
    ui->lab_mask->hide();
    ui->lab_cover_music->hide();
    ui->lab_unplayable->hide();
    QImage black(black_picture_size, QImage::Format_RGBA8888);
    black.fill(Qt::black);
    m_display->set_frame(black.constBits(), black.width(), black.height(), true);
}

void record_mdk_player::show_kind()
{
    ui->lab_unplayable->hide();
    // Sets all the controls alike; the lines after it make the exceptions, so it must stay first.
    // A picture ends up with full screen alone, a sound file with everything but the screenshot.
    set_controls_enabled(m_type != media_picture);
    ui->btn_full->setEnabled(true);
    ui->btn_crop->setEnabled(m_type != media_picture);
    ui->btn_capture->setEnabled(m_type == media_video);
    ui->lab_mask->setVisible(m_type == media_audio);
    ui->lab_cover_music->setVisible(m_type == media_audio);
}

/// The picture and what lies over it take the whole of the place above the bar, whatever size the window leaves it:
/// the form's own size is only where it begins.
void record_mdk_player::lay_out_picture()
{
    const QRect place = ui->widget->rect();
    // In full screen the display is out of the page and keeps its own geometry.
    if (!m_full_screen)
        m_display->setGeometry(place);
    ui->lab_mask->setGeometry(place);
    ui->lab_unplayable->setGeometry(place);
    // The cover keeps its size and is only centred.
    QRect cover = ui->lab_cover_music->geometry();
    cover.moveCenter(place.center());
    ui->lab_cover_music->setGeometry(cover);
}

void record_mdk_player::set_controls_enabled(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{ui->slider, ui->btn_play, ui->btn_volume, ui->btn_capture,
                                                            ui->btn_speed, ui->lab_progress, ui->btn_full})
        control->setEnabled(on);
}

void record_mdk_player::update_play_button(bool paused)
{
    // This is the state asked for, not what libvlc reports; on_playing() reads it to decide
    // whether to pause.
    m_paused = paused;
    set_style_state(ui->btn_play, "playing", !paused);
    ui->btn_play->setToolTips(paused ? tr("Play") : tr("Pause"));
}

/// Runs on a thread of libvlc.
void record_mdk_player::on_frame(unsigned char* rgb32, int width, int height)
{
    m_display->set_frame(rgb32, width, height, false);
}

// What the value means depends on the event: a length in milliseconds for playing, a fraction of
// the whole for position_changed.
void record_mdk_player::on_player_event(vlc_event event, float value)
{
    if (event == vlc_event::playing)
        on_playing(qint64(value));
    else if (event == vlc_event::position_changed)
        on_set_slider(value);
    else if (event == vlc_event::end_reached)
        on_play_finish();
}

void record_mdk_player::on_playing(qint64 length_ms)
{
    // Only the first playing event of a file gets here, not a resume. It takes back the unplayable
    // notice that a failed probe may have put up.
    if (!std::exchange(m_started, true))
        show_kind();
    // Libvlc's length serves only where none is known yet; a later answer from a probe that
    // succeeds replaces it.
    if (m_length_ms == 0 && m_type != media_picture)
        set_length(length_ms);

    if (m_paused) {
        m_player.set_pause(true);
        LOG(INFO) << "on_playing,but pause";
    } else {
        // The volume is set only when the file really plays; one opened paused gets it in
        // on_click_play().
        m_player.set_volume(m_volume);
        LOG(INFO) << "on_playing,set_volume:" << m_volume;
    }
}

void record_mdk_player::on_set_slider(float value)
{
    if (m_follow_position)
        ui->slider->update_value(int(double(ui->slider->maximum()) * value));
}

void record_mdk_player::on_play_finish()
{
    // A file that ends without being played or sought is damaged: opening it again would go on for ever.
    if (m_follow_position || ui->slider->value() > 0) {
        // Puts the finished file back at its start, paused, ready to be played again. That clears
        // m_follow_position and the slider, so if it ends once more untouched, the test above
        // fails and the file is shown as unplayable.
        open_media(m_current_path, true, false);
        return;
    }
    let_go();
    show_unplayable();
}

void record_mdk_player::on_play_progress_change(int val)
{
    ui->lab_progress->setText(length_text(val) + '/' + length_text(m_length_ms));
}

void record_mdk_player::on_click_play()
{
    m_player.set_volume(m_volume);
    set_pause(!m_paused);
    m_follow_position = true;
}

void record_mdk_player::on_click_speed()
{
    auto* menu = new QMenu(ui->btn_speed);
    // A menu is made for each click, so it has to free itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setWindowFlag(Qt::NoDropShadowWindowHint);
    menu->setFixedSize(speed_menu_size);
    menu->setStyleSheet(speed_menu_style);
    for (const char* speed : {"2.0x", "1.5x", "1.25x", "1.0x"})
        menu->addAction(speed_action(speed, speed == ui->btn_speed->text(), menu));
    connect(menu, &QMenu::triggered, this, [this](const QAction* action) {
        ui->btn_speed->setText(action->property("speed").toString());
        apply_speed();
    });
    menu->popup(ui->btn_speed->mapToGlobal(speed_menu_offset));
}

void record_mdk_player::apply_speed()
{
    // "1.25x" gives 1.25. text() returns a copy, so the button keeps its x.
    m_player.set_rate(ui->btn_speed->text().remove('x').toFloat());
}

void record_mdk_player::on_click_crop()
{
    // Handling sig_crop hides the window under the pointer, so the button is told that the pointer
    // has left; otherwise it could keep its hover look.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui->btn_crop, &leave);
    set_pause(true);
    if (m_full_screen)
        on_player_full();
    emit sig_crop(m_current_path);
}

void record_mdk_player::on_click_volume()
{
    // At 60 a click remembers 60 and sets the popup to 0; at 0 the next click puts 60 back. The
    // popup's change signal then updates m_volume and the player.
    if (m_volume > 0)
        m_volume_before_mute = m_volume;
    m_volume_popup->set_value(m_volume > 0 ? 0 : m_volume_before_mute);
}

void record_mdk_player::on_play_volume_change(int val)
{
    m_volume = val;
    m_player.set_volume(val);
    set_style_state(ui->btn_volume, "muted", val == 0);
}

void record_mdk_player::on_global_mouse_pos(QPoint point)
{
    // The speed button stands for the whole bar: it is disabled for pictures and while nothing
    // plays.
    if (!ui->btn_speed->isEnabled() || !ui->btn_volume->isVisible())
        return;
    const QRect button(ui->btn_volume->mapToGlobal({}), ui->btn_volume->size());
    if (button.contains(point)) {
        const QPoint above = button.topLeft() - QPoint(0, m_volume_popup->height());
        m_volume_popup->move(m_volume_popup->parentWidget()->mapFromGlobal(above));
        m_volume_popup->show();
        m_volume_popup->raise();
    } else if (!button.adjusted(0, -volume_reach, 0, 0).contains(point) && !QGuiApplication::mouseButtons()) {
        m_volume_popup->setVisible(false);
    }
}

bool record_mdk_player::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_display && event->type() == QEvent::Close && m_full_screen) {
        event->ignore(); // the window manager asks: the display goes back into the page instead
        // Put off to the event loop, so that the display is not moved while its own close event is
        // being handled.
        QTimer::singleShot(0, this, &record_mdk_player::on_player_full);
        return true;
    }
    if (watched == ui->widget && event->type() == QEvent::Resize)
        lay_out_picture();
    // click() does nothing on a disabled button, so a press on a picture or an idle page has no
    // effect.
    if (watched != m_display && event->type() == QEvent::MouseButtonPress)
        ui->btn_play->click();
    return false;
}
