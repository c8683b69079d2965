// The editor's preview picture, and cropping it.

#include "record_file_manage/record_crop/record_crop.h"

#include "record_file_manage/record_crop/ResizableWidgetContainer.h"
#include "record_file_manage/record_crop/crop_geometry.h"
#include "ui_record_crop.h"
#include "vesk_core/GAnalytics.h"

namespace {
// Rows of the video shown below a confirmed crop, in the preview alone; the rectangle that is
// exported does not have them.
constexpr int extra_preview_rows = 4;
}

void record_crop::open_picture()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->progress_bar, ui->btn_play, ui->start_time, ui->end_time})
        control->setEnabled(false);

    // on_player_frame() reads four bytes per pixel, so the file is converted first. An unreadable
    // file gives a null image, which show_still() drops.
    m_picture = QImage(m_file_path).convertToFormat(QImage::Format_RGB32);
    const QImage small = m_picture.scaledToHeight(2 * ui->progress_bar->height(), Qt::SmoothTransformation);
    for (int i = 0; i < crop_progress_bar::cell_count; ++i)
        ui->progress_bar->set_thumbnail(i, small, false);
    show_still(m_picture);
}

void record_crop::show_still(const QImage& frame)
{
    if (!frame.isNull())
        on_player_frame(frame.constBits(), frame.width(), frame.height());
}

/// Runs on the player's thread, and for a still on the GUI thread.
void record_crop::on_player_frame(const uchar* pixels, int width, int height)
{
    // Held until the frame is handed over, so no frame cut to the old crop can follow once
    // set_video_crop() has stored a new one.
    const QMutexLocker lock(&m_frame_lock);
    // The first frame alone gets here. From the player's thread the call is queued, but for a
    // still it runs at once under this lock, so on_show_display() must not lock m_frame_lock.
    if (!std::exchange(m_display_shown, true))
        QMetaObject::invokeMethod(this, [this, width, height] { on_show_display({width, height}); });
    if (m_video_crop_rect.isEmpty()) {
        ui->display->set_frame(pixels, width, height);
        return;
    }

    const QImage frame(pixels, width, height, QImage::Format_RGB32);
    // A crop 200 rows high shows 204, or fewer where the frame ends sooner.
    const QRect shown = m_video_crop_rect.adjusted(0, 0, 0, extra_preview_rows) & frame.rect();
    // The wrapper above does not own the pixels. The copy packs the cropped rows together, as
    // set_frame() is given no line length.
    const QImage part = frame.copy(shown);
    ui->display->set_frame(part.constBits(), part.width(), part.height());
}

void record_crop::on_show_display(const QSize& frame_size)
{
    if (m_video_size.isEmpty())
        m_video_size = frame_size;
    on_resize(m_video_size);
    ui->display->show();
    ui->btn_crop->setEnabled(true);
}

void record_crop::on_resize(const QSize& shape)
{
    ui->display->setGeometry(centred_fit(shape, ui->wgt_center->size()));
}

/// Entering and leaving crop mode by the button both drop a confirmed crop.
void record_crop::on_click_crop()
{
    // The crop frame is measured against the whole video, so the whole picture has to be on
    // display while it is drawn.
    set_video_crop({});
    show_crop_tools(ui->btn_crop->isChecked());
    if (ui->btn_crop->isChecked())
        GAnalytics::instance()->sendEvent("click_files_resize");
}

void record_crop::show_crop_tools(bool show)
{
    if (show && !m_crop_container) {
        // Made on first use and kept. apply_ratio() and apply_crop() use it without a check, so
        // they may run only after the tools have been shown once.
        m_crop_container = new ResizableWidgetContainer(ui->display);
        m_crop_container->resize(ui->display->size());
    }
    if (m_crop_container)
        m_crop_container->setVisible(show);
    if (show)
        m_crop_container->setFocus();

    // Needed when apply_crop() leaves crop mode, as the button has not been clicked then.
    ui->btn_crop->setChecked(show);
    ui->com_ratio->setVisible(show);
    ui->btn_ok->setVisible(show);
    ui->start_time->setVisible(!show);
    ui->end_time->setVisible(!show);
    ui->widget_3->setVisible(!show);
}

void record_crop::apply_ratio(int index)
{
    m_crop_container->setCropRect(preset_rect(aspect_preset(index), m_crop_container->size()));
}

void record_crop::apply_crop()
{
    // The container covers the display: at 640 x 360 over a 1920 x 1080 video, one pixel on screen
    // stands for three of the video.
    set_video_crop(to_video_pixels(m_crop_container->cropRect(), m_crop_container->size(), m_video_size));
    show_crop_tools(false);
}

void record_crop::set_video_crop(const QRect& rect)
{
    QMutexLocker lock(&m_frame_lock);
    m_video_crop_rect = rect;
    // show_still() leads to on_player_frame() on this same thread, which takes the lock again;
    // holding it here would deadlock.
    lock.unlock();

    on_resize(rect.isEmpty() ? m_video_size : rect.size());
    // No new frame may be on its way.
    if (is_picture())
        show_still(m_picture);
    else
        m_player.request_snapshot();
}
