#include "video_display.h"

#include "utils/cwgt_utils.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <libyuv/scale_argb.h>

namespace {

constexpr int bytes_per_pixel = 4;
constexpr int thinnest_band = 5;
constexpr int player_bar_zone = 120; // physical pixels
constexpr int hide_bar_after_ms = 3000;

struct Span {
    int offset;
    int length;
};

Span center_span(int length, int available)
{
    const int offset = available / 2 - length / 2;
    return offset <= thinnest_band ? Span{0, available & ~1} : Span{offset, length & ~1};
}

} // namespace

QRect fit_frame(const QSize& frame, const QSize& area)
{
    if (frame.isEmpty() || area.isEmpty())
        return {};
    const QSize fitted = frame.scaled(area, Qt::KeepAspectRatio);
    const Span x = center_span(fitted.width(), area.width());
    const Span y = center_span(fitted.height(), area.height());
    return {x.offset, y.offset, x.length, y.length};
}

video_display::video_display(QWidget* parent) : QWidget(parent), area(size())
{
    setMouseTracking(true);
    hide_timer.setInterval(hide_bar_after_ms);
    connect(&hide_timer, &QTimer::timeout, this, [this] { emit sig_is_visible_player_bar(false); });
}

void video_display::set_background(const QColor& color)
{
    background = color;
    update();
}

void video_display::set_frame(const uchar* pixels, int width, int height, bool rgba)
{
    if (!pixels || width <= 0 || height <= 0)
        return;
    QMutexLocker lock(&frame_mutex);
    source_size = {width, height};
    const QSize fitted = fit_frame(source_size, area).size();
    const QImage::Format format = rgba ? QImage::Format_RGBA8888 : QImage::Format_RGB32;
    if (frame_image.size() != fitted || frame_image.format() != format)
        frame_image = QImage(fitted, format);
    if (!frame_image.isNull()) {
        libyuv::ARGBScale(pixels, width * bytes_per_pixel, width, height, frame_image.bits(),
                          frame_image.bytesPerLine(), fitted.width(), fitted.height(), libyuv::kFilterBilinear);
    }
    lock.unlock();
    QMetaObject::invokeMethod(this, &video_display::on_update, Qt::QueuedConnection);
}

void video_display::set_full_screen(bool on)
{
    is_full_screen = on;
    if (!on)
        hide_timer.stop();
}

void video_display::on_update()
{
    update();
}

void video_display::resizeEvent(QResizeEvent*)
{
    const QMutexLocker lock(&frame_mutex);
    area = size() * devicePixelRatioF();
}

void video_display::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background);
    const QMutexLocker lock(&frame_mutex);
    if (frame_image.isNull())
        return;
    // Normally pixel for pixel. Only a paused picture, which gets no new frame after a resize, is scaled here.
    const QRect place = fit_frame(source_size, area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, place.size() != frame_image.size());
    painter.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    painter.drawImage(place, frame_image);
}

void video_display::mouseMoveEvent(QMouseEvent* event)
{
    if (is_full_screen) {
        const qreal y = event->y() * QGuiApplication::primaryScreen()->devicePixelRatio();
        if (y > cwgt_utils::get_screen_rect(true).height() - player_bar_zone)
            hide_timer.stop();
        else
            hide_timer.start();
        emit sig_is_visible_player_bar(true);
    }
    QWidget::mouseMoveEvent(event);
}

void video_display::mousePressEvent(QMouseEvent* event)
{
    if (is_full_screen)
        emit sig_click_playbtn();
    QWidget::mousePressEvent(event);
}

void video_display::mouseDoubleClickEvent(QMouseEvent*)
{
    emit sig_close_full_screen(true);
}

void video_display::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit sig_close_full_screen(false);
}
