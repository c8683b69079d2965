#include "record_file_manage/record_crop/crop_progress_bar.h"

#include "record_file_manage/record_crop/crop_slider.h"
#include "record_file_manage/record_crop/crop_thumbnail.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// The strip lies between the handles' places of rest.
constexpr int bar_height = 52;
constexpr int handle_width = 16;
constexpr int strip_width = 1106;
constexpr int right_rest = handle_width + strip_width;
constexpr int marker_width = 2;
constexpr int left_snap = 5;
constexpr int right_snap = 7;
constexpr float nearly_the_end = 0.99f;

QLabel* make_patch(const char* colour, QWidget* parent)
{
    auto* patch = new QLabel(parent);
    patch->setStyleSheet(QString("background: %1;").arg(colour));
    return patch;
}

} // namespace

crop_progress_bar::crop_progress_bar(QWidget* parent) : QWidget(parent)
{
    setFixedSize(right_rest + handle_width, bar_height);
    auto* strip = new QWidget(this);
    strip->setObjectName("center");
    strip->setStyleSheet("#center { border: 1px solid #FF7D38; background: white; }");
    strip->setGeometry(handle_width, 0, strip_width, bar_height);
    for (int i = 0; i < cell_count; ++i) {
        m_thumbnails.push_back(new crop_thumbnail(strip));
        m_thumbnails.back()->move(i * crop_thumbnail::cell_size.width(), 1);
    }

    m_left_shade = make_patch("rgba(0, 0, 0, 0.6)", strip);
    m_right_shade = make_patch("rgba(0, 0, 0, 0.6)", strip);
    m_left_handle = make_handle(":/image/crop/icon_right_slider.png");
    m_right_handle = make_handle(":/image/crop/icon_left_slider.png");
    connect(m_left_handle, &crop_slider::sig_pos_offset, this, &crop_progress_bar::drag_left);
    connect(m_right_handle, &crop_slider::sig_pos_offset, this, &crop_progress_bar::drag_right);
    place_left(0);
    place_right(right_rest);

    m_marker = make_patch("red", this);
    m_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_marker->setGeometry(handle_width, 0, marker_width, bar_height);
    m_marker->hide();
}

crop_slider* crop_progress_bar::make_handle(const char* picture)
{
    auto* handle = new crop_slider(this);
    handle->setStyleSheet(QString("border-image: url(%1);").arg(picture));
    handle->resize(handle_width, bar_height);
    return handle;
}

void crop_progress_bar::set_thumbnail(int index, const QImage& image, bool half_size)
{
    if (index >= 0 && index < cell_count)
        m_thumbnails[index]->set_image(image, half_size);
}

float crop_progress_bar::left_value() const
{
    return float(m_left_handle->x()) / strip_width;
}

float crop_progress_bar::right_value() const
{
    return float(m_right_handle->x()) / strip_width;
}

void crop_progress_bar::set_left(float fraction)
{
    place_left(int(strip_width * fraction));
}

void crop_progress_bar::set_right(float fraction)
{
    place_right(fraction >= nearly_the_end ? right_rest : int(strip_width * fraction) + handle_width);
}

void crop_progress_bar::set_play_pos(float fraction, bool visible, bool after_left)
{
    const int x = qMin(int(strip_width * fraction), m_right_handle->x());
    m_marker->move(after_left ? x + handle_width : x, 0);
    m_marker->setVisible(visible);
}

void crop_progress_bar::place_left(int x)
{
    m_left_handle->move(x, 0);
    m_left_shade->setGeometry(0, 0, x, bar_height);
}

void crop_progress_bar::place_right(int x)
{
    m_right_handle->move(x, 0);
    m_right_shade->setGeometry(x, 0, right_rest - x, bar_height);
}

void crop_progress_bar::drag_left(QPoint offset)
{
    if (m_duration <= 0)
        return;
    const float second = float(strip_width) / float(m_duration);
    const int x = qMin(m_left_handle->x() + offset.x(), int(float(m_right_handle->x() - handle_width) - second));
    // The handle follows offsets, so snapping it does not hold it back once the pointer has moved on.
    place_left(x <= left_snap ? 0 : x);
    emit sig_seek(left_value(), true);
}

void crop_progress_bar::drag_right(QPoint offset)
{
    if (m_duration <= 0)
        return;
    const float second = float(strip_width) / float(m_duration);
    const int x = qMax(m_right_handle->x() + offset.x(), int(float(m_left_handle->x() + handle_width) + second));
    place_right(x >= right_rest - right_snap ? right_rest : x);
    emit sig_seek(float(m_right_handle->x() - handle_width) / strip_width, false);
}

void crop_progress_bar::mousePressEvent(QMouseEvent* event)
{
    const int x = event->x();
    if (x >= m_left_handle->x() + handle_width && x <= m_right_handle->x()) {
        emit sig_click_seek(float(x - handle_width) / strip_width);
        m_marker->move(x, 0);
        m_marker->show();
    }
    QWidget::mousePressEvent(event);
}
