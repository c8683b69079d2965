/*
 * The editor window for one picture or recording: it previews the media and lets the user choose
 * the range to keep. The range lives in the two time fields, in whole seconds; the handles and the
 * preview follow them, and a dragged handle writes back to its field. Player events move the
 * marker and the time label, and playback returns to the start of the range when it reaches the
 * end. The duration must be known before positions mean anything, so it comes from a probe, or
 * else from the player.
 */
#include "record_file_manage/record_crop/record_crop.h"

#include "record_file_manage/record_crop/audio_background.h"
#include "record_file_manage/record_crop/crop_export_options.h"
#include "record_file_manage/record_crop/thumbnail_walker.h"
#include "record_file_manage/widget_helpers.h"
#include "record_task/record_task_logic.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "ui_record_crop.h"
#include "utils/media_length.h"
#include "vesk_core/MediaProbe.h"

#include <QListView>

namespace {

// Beside the timeline on the right, as on its left.
constexpr int timeline_right_margin = 35;

constexpr int probe_timeout_ms = 3000;
constexpr int restart_after_ms = 1000;
constexpr int preview_volume = 100;
constexpr int longest_seconds = 24 * 3600 - 1; // what a time field can hold
const QTime midnight(0, 0);

// Blocks timeChanged, whose slots would move the handle and the preview in their turn.
void set_quietly(QTimeEdit* field, int seconds)
{
    const QSignalBlocker blocker(field);
    field->setTime(midnight.addSecs(seconds));
}

} // namespace

record_crop::record_crop(const QString& filename, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::record_cropClass>())
    , m_file_path(filename)
    , m_type(file_utils::get_media_type(filename))
{
    ui->setupUi(this);
    setWindowIcon(QIcon(":/image/logo.png"));
    ui->btn_crop->setToolTips(tr("Crop"));
    ui->btn_crop->setVisible(!is_audio());
    ui->btn_crop->setEnabled(false);       // until there is a picture
    ui->com_ratio->setView(new QListView); // the default view ignores the style sheet's items
    ui->display->hide();
    // On a small screen the window is smaller than its form, and the picture gives up the room.
    ui->wgt_center->installEventFilter(this);
    ui->widget_2->installEventFilter(this);
    show_crop_tools(false);
    set_pause(true);
    connect_controls();

    if (is_picture())
        open_picture();
    else
        open_recording();
}

record_crop::~record_crop() = default;

void record_crop::connect_controls()
{
    connect(record_task_logic::instance(), &record_task_logic::sig_start_record_task, this,
            &record_crop::hide_for_task);
    connect(ui->titlebar, &library_title_bar::sig_back, this, &record_crop::close_editor);
    connect(ui->titlebar, &library_title_bar::sig_close, this, &record_crop::close_editor);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &record_crop::close_editor);
    connect(ui->btn_ok, &QPushButton::clicked, this, &record_crop::apply_crop);
    connect(ui->btn_crop, &QPushButton::clicked, this, &record_crop::on_click_crop);
    connect(ui->btn_export, &QPushButton::clicked, this, &record_crop::on_click_export);
    connect(ui->btn_play, &QPushButton::clicked, this, &record_crop::on_play);
    connect(ui->com_ratio, qOverload<int>(&QComboBox::activated), this, &record_crop::apply_ratio);
    connect(ui->start_time, &QTimeEdit::timeChanged, this, &record_crop::on_start_time_changed);
    connect(ui->end_time, &QTimeEdit::timeChanged, this, &record_crop::on_end_time_changed);
    connect(ui->progress_bar, &crop_progress_bar::sig_seek, this, &record_crop::on_set_seek);
    connect(ui->progress_bar, &crop_progress_bar::sig_click_seek, this, &record_crop::seek_preview);
    connect(&m_player, &vlc_player::sig_snapshot, this, &record_crop::show_still);

    m_restart_timer.setSingleShot(true);
    connect(&m_restart_timer, &QTimer::timeout, this, &record_crop::start_player);
}

void record_crop::open_recording()
{
    MediaProbe probe;
    if (probe.run(m_file_path, probe_timeout_ms))
        m_video_size = {probe.videoWidth(), probe.videoHeight()};
    // A length of 0 changes nothing here; on_playing() and on_set_slider() then ask the player for
    // it.
    set_duration(qRound64(probe.mediaDuration() * 1000));

    if (is_audio()) {
        auto* background = new audio_background(ui->wgt_center);
        background->resize(ui->wgt_center->size());
        const QImage icon = QIcon(":/image/icon_music_n.png").pixmap(ui->progress_bar->height()).toImage();
        for (int i = 0; i < crop_progress_bar::cell_count; ++i)
            ui->progress_bar->set_thumbnail(i, icon, true);
    } else {
        auto* walker = new thumbnail_walker(m_file_path, crop_progress_bar::cell_count, this);
        connect(walker, &thumbnail_walker::sig_thumbnail, ui->progress_bar,
                [this](int index, const QImage& image) { ui->progress_bar->set_thumbnail(index, image, false); });
        m_player.set_frame_callback(
            [this](uchar* data, int width, int height) { on_player_frame(data, width, height); });
    }
    // Set before the player starts, so that its first events are not missed.
    m_player.set_event_callback([this](vlc_event event, float value) { on_player_event(event, value); });
    start_player();
}

void record_crop::close_editor()
{
    // A restart still pending would start the player again after it has been stopped.
    m_restart_timer.stop();
    m_player.stop_play();
    emit sig_close();
}

// However the window is closed, the player stops and sig_close is emitted.
void record_crop::closeEvent(QCloseEvent*)
{
    close_editor();
}

bool record_crop::eventFilter(QObject* watched, QEvent* event)
{
    // The bar gets what is left between its own left edge and the right margin.
    if (watched == ui->widget_2 && event->type() == QEvent::Resize)
        ui->progress_bar->set_width(ui->widget_2->width() - ui->progress_bar->x() - timeline_right_margin);
    if (watched == ui->wgt_center && event->type() == QEvent::Resize) {
        for (auto* background : ui->wgt_center->findChildren<audio_background*>(QString(), Qt::FindDirectChildrenOnly))
            background->resize(ui->wgt_center->size());
        // With a crop applied, the picture shown has the crop's size and not the video's.
        if (ui->display->isVisible())
            on_resize(m_video_crop_rect.isEmpty() ? m_video_size : m_video_crop_rect.size());
    }
    return QWidget::eventFilter(watched, event);
}

// Hides without closing, so the chosen range is still there when the window is shown again.
void record_crop::hide_for_task()
{
    set_pause(true);
    if (m_export_options)
        m_export_options->reject();
    hide();
}

void record_crop::start_player()
{
    m_wait_first_playing = true;
    // Tells whether the user has played or sought since this start. The opening seek in
    // on_playing() goes straight to the player and leaves it false, which on_play_finish() relies
    // on.
    m_moved = false;
    m_player.start_play(m_file_path);
}

void record_crop::on_player_event(vlc_event event, float value)
{
    // Only the first playing event after a start sets the preview up; a later one, as after a
    // pause, must not jump back to the start. Positions that arrive while paused are dropped, or
    // they would pull the marker off the point it was set to.
    if (event == vlc_event::playing && std::exchange(m_wait_first_playing, false))
        on_playing();
    else if (event == vlc_event::position_changed && !m_paused)
        on_set_slider(value);
    else if (event == vlc_event::end_reached)
        on_play_finish();
}

void record_crop::on_playing()
{
    set_pause(true);
    // The probe gave no length, but the player may know it now that it is playing.
    if (m_duration_ms == 0)
        set_duration(m_player.get_length());
    // Also at the start: the pause can come before the first picture, and a seek shows one while paused.
    m_player.set_seek(fraction_at(start_seconds()));
    ui->progress_bar->set_play_pos(ui->progress_bar->left_value(), true, true);
    show_play_time(fraction_at(start_seconds()));
}

void record_crop::on_set_slider(float value)
{
    if (m_duration_ms == 0)
        set_duration(m_player.get_length());
    // Without a duration fraction_at() gives 0, and every position would count as past the end.
    // With a range of 10 to 20 s in a clip of 40 s, playback runs to 0.5, then pauses and returns
    // to 0.25.
    if (m_duration_ms > 0 && value >= fraction_at(end_seconds())) {
        show_trim_point(fraction_at(start_seconds()), true);
        return;
    }
    show_play_time(value);
    ui->progress_bar->set_play_pos(value, true, true);
}

void record_crop::on_play_finish()
{
    // A file that ends by itself, unplayed, is damaged: starting it again would go on for ever.
    if (m_moved)
        m_restart_timer.start(restart_after_ms);
}

void record_crop::on_play()
{
    // The preview rests on the end of the range after the right handle was moved. Playing from
    // there would stop at once, so it goes back to the start first.
    if (std::exchange(m_seek_to_start, false))
        seek_preview(fraction_at(start_seconds()));
    m_moved = true;
    m_player.set_volume(preview_volume);
    set_pause(!m_paused);
}

void record_crop::set_pause(bool pause)
{
    m_paused = pause;
    m_player.set_pause(pause);
    set_style_state(ui->btn_play, "playing", !pause);
    ui->btn_play->setToolTips(pause ? tr("Play") : tr("Pause"));
}

void record_crop::seek_preview(float value)
{
    m_moved = true;
    // An explicit seek settles where playback goes on from, so a pending return to the start is
    // dropped.
    m_seek_to_start = false;
    m_player.set_seek(value);
    show_play_time(value);
}

void record_crop::show_play_time(float value)
{
    const qint64 elapsed_ms = qRound64(double(m_duration_ms) * value);
    ui->lab_play_time->setText(length_text(elapsed_ms) + '/' + length_text(m_duration_ms));
}

void record_crop::set_duration(qint64 milliseconds)
{
    if (milliseconds <= 0)
        return;
    m_duration_ms = milliseconds;
    // The fields round the length as the label beside them does. A clip of less than a second still needs a range
    // that holds it.
    const int seconds = int(qBound<qint64>(1, whole_seconds(milliseconds), longest_seconds));
    // The time is set before the maximum. The other way round, lowering the maximum could change
    // the time itself and emit timeChanged outside the blocker.
    set_quietly(ui->end_time, seconds);
    ui->end_time->setMaximumTime(midnight.addSecs(seconds));
    // Needs the new end time, from which the latest start follows.
    update_time_limits();
    ui->progress_bar->set_duration(seconds);
    show_play_time(0);
}

void record_crop::on_set_seek(float val, bool left_slider)
{
    // The fields' limits keep the two a second apart.
    QTimeEdit* field = left_slider ? ui->start_time : ui->end_time;
    // A handle at 0.25 of 60000 ms gives 15 s.
    const int seconds = int(whole_seconds(qRound64(double(m_duration_ms) * val)));
    // The field is set quietly, since its slot would snap the handle being dragged to a whole
    // second.
    set_quietly(field, qBound(midnight.secsTo(field->minimumTime()), seconds, midnight.secsTo(field->maximumTime())));
    update_time_limits();
    // The preview takes the handle's exact place, not the rounded second in the field.
    show_trim_point(val, left_slider);
}

// The opposite way to on_set_seek(): the field leads and the handle follows. set_left() emits
// nothing, so the change does not come back.
void record_crop::on_start_time_changed()
{
    update_time_limits();
    ui->progress_bar->set_left(fraction_at(start_seconds()));
    show_trim_point(fraction_at(start_seconds()), true);
}

void record_crop::on_end_time_changed()
{
    update_time_limits();
    ui->progress_bar->set_right(fraction_at(end_seconds()));
    show_trim_point(fraction_at(end_seconds()), false);
}

/// Rests the preview on one end of the range.
void record_crop::show_trim_point(float value, bool left_slider)
{
    crop_progress_bar* bar = ui->progress_bar;
    // The marker takes the bar's own value, which on the right includes a handle's width; the
    // player takes the plain fraction of the media.
    bar->set_play_pos(left_slider ? bar->left_value() : bar->right_value(), true, left_slider);
    if (!m_paused)
        set_pause(true);
    seek_preview(value);
    // Must come after seek_preview(), which clears it.
    m_seek_to_start = !left_slider;
}

// Keeps the start at least a second before the end. For 0:10 and 0:20 the start may go up to 0:19
// and the end down to 0:11. Has to run after each change of either field, as each one's limit
// comes from the other.
void record_crop::update_time_limits()
{
    if (m_duration_ms == 0)
        return;
    // A new limit can shift a field's time, and the slot for that would call this method again.
    const QSignalBlocker start_blocker(ui->start_time);
    const QSignalBlocker end_blocker(ui->end_time);
    ui->start_time->setMaximumTime(ui->end_time->time().addSecs(-1));
    ui->end_time->setMinimumTime(ui->start_time->time().addSecs(1));
}

int record_crop::start_seconds() const
{
    return midnight.secsTo(ui->start_time->time());
}

int record_crop::end_seconds() const
{
    return midnight.secsTo(ui->end_time->time());
}

// Gives 0 while the duration is unknown. A clip of 1600 ms shown as 2 s would give 1.25 for its
// end, which is cut to 1.
float record_crop::fraction_at(int seconds) const
{
    // The rounded length can lie a little past the clip's end.
    return m_duration_ms > 0 ? float(qMin(1.0, seconds * 1000.0 / double(m_duration_ms))) : 0;
}
