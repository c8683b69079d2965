// The player's full screen and its screenshots.

#include "record_file_manage/record_mdk_player.h"

#include "record_file_manage/music_background.h"
#include "ui_common_component/video_display.h"
#include "ui_record_mdk_player.h"

#include <QFutureWatcher>
#include <QScreen>
#include <QtConcurrentRun>

namespace {

constexpr int bar_height = 112; // what shows of the bar in full screen
constexpr int bar_slide_ms = 600;
constexpr QRect thumbnail_place(-160, -112, 110, 62); // from the display's bottom right corner
constexpr int thumbnail_stay_ms = 1000;
constexpr int thumbnail_shrink_ms = 200;

} // namespace

void record_mdk_player::connect_display()
{
    m_display->installEventFilter(this);
    connect(m_display, &video_display::sig_is_visible_player_bar, this, &record_mdk_player::show_control_bar);
    connect(m_display, &video_display::sig_click_playbtn, ui->btn_play, &QPushButton::click);
    connect(m_display, &video_display::sig_close_full_screen, this, [this](bool dclick) {
        if (dclick)
            ui->btn_play->click(); // takes back what the first of the two presses did
        if (dclick || m_full_screen)
            on_player_full();
    });

    m_full_screen_cover = new music_background(m_display);
    m_full_screen_cover->hide();

    m_bar_animation.setTargetObject(ui->ctr_bar);
    m_bar_animation.setPropertyName("pos");
    m_bar_animation.setDuration(bar_slide_ms);
    connect(&m_bar_animation, &QAbstractAnimation::finished, this, [this] { ui->ctr_bar->setVisible(m_bar_wanted); });
}

void record_mdk_player::on_player_full()
{
    m_full_screen = !m_full_screen;
    m_display->set_full_screen(m_full_screen);
    m_full_screen_cover->setVisible(m_full_screen && m_type == media_audio);
    // A press on the bar's empty parts is none on the picture.
    ui->ctr_bar->setAttribute(Qt::WA_NoMousePropagation, m_full_screen);
    if (m_full_screen)
        enter_full_screen();
    else
        leave_full_screen();
}

void record_mdk_player::enter_full_screen()
{
    const QRect area = screen()->geometry();
    m_bar_wanted = false;
    ui->ctr_bar->setParent(m_display);
    ui->ctr_bar->setGeometry(0, area.height(), area.width(), bar_height);
    m_volume_popup->setParent(m_display);
    m_volume_popup->setVisible(false);
    m_full_screen_cover->resize(area.size());

    m_display->setWindowFlags(Qt::Window);
    m_display->setGeometry(area);
    m_display->showFullScreen();
    m_display->activateWindow();
    m_display->setFocus(); // for Esc
}

void record_mdk_player::leave_full_screen()
{
    m_bar_animation.stop();
    ui->verticalLayout->addWidget(ui->ctr_bar);
    ui->ctr_bar->show();
    m_volume_popup->setParent(this);

    m_display->setWindowFlags(Qt::SubWindow);
    m_display->showNormal();
    lay_out_picture();
    m_display->lower();
    activateWindow();
}

void record_mdk_player::show_control_bar(bool visible)
{
    const bool in_use = ui->ctr_bar->underMouse() || m_volume_popup->isVisible() || QApplication::activePopupWidget();
    if (!m_full_screen || visible == m_bar_wanted || (!visible && in_use))
        return;
    m_bar_wanted = visible;
    m_bar_animation.stop();
    m_bar_animation.setStartValue(ui->ctr_bar->pos());
    m_bar_animation.setEndValue(QPoint(0, m_display->height() - (visible ? bar_height : 0)));
    ui->ctr_bar->show();
    m_bar_animation.start();
}

void record_mdk_player::on_click_capture()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (std::exchange(m_last_capture_time, now) == now || m_capture_job.isRunning())
        return;

    file_utils::check_record_dirs();
    const QString path = file_utils::new_picture_path();
    m_capture_job = QtConcurrent::run([this, path] { return m_player.snapshot(path); });

    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        if (!watcher->result())
            return;
        emit sig_add_picture(path);
        on_screenshot_animation(path);
    });
    watcher->setFuture(m_capture_job);
}

void record_mdk_player::on_screenshot_animation(const QString& path)
{
    const QPoint corner(m_display->width(), m_display->height());
    auto* thumbnail = new QLabel(m_display);
    thumbnail->setScaledContents(true);
    thumbnail->setPixmap(QPixmap(path).scaled(thumbnail_place.size() * devicePixelRatioF()));
    thumbnail->setGeometry(thumbnail_place.translated(corner));
    thumbnail->show();

    auto* shrink = new QPropertyAnimation(thumbnail, "geometry", thumbnail);
    shrink->setDuration(thumbnail_shrink_ms);
    shrink->setEndValue(QRect(corner, QSize(0, 0)));
    connect(shrink, &QAbstractAnimation::finished, thumbnail, &QObject::deleteLater);
    QTimer::singleShot(thumbnail_stay_ms, shrink, [shrink] { shrink->start(); });
}
