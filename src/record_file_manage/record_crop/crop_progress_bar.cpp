/*
 * Shows the media as a strip of thumbnails, with two handles, shades over the parts left out and a
 * play marker. The selection is stored nowhere but in the handles' positions. The strip begins one
 * handle's width into the bar, so the left handle's x is already its place on the strip, while the
 * right handle's x is its place plus handle_width. Setters move the handles silently; a drag also
 * emits sig_seek.
 */
#include "record_file_manage/record_crop/crop_progress_bar.h"

#include "record_file_manage/record_crop/crop_slider.h"
#include "record_file_manage/record_crop/crop_thumbnail.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// The strip lies between the handles' places of rest.
constexpr int bar_height = 52;
constexpr int handle_width = 16;
constexpr int full_strip_width = 1106;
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

crop_progress_bar::crop_progress_bar(QWidget* parent) : QWidget(parent), m_strip_width(full_strip_width)
{
    setFixedSize(full_width(), bar_height);
    m_strip = new QWidget(this);
    // Style sheets reach child widgets too; the name keeps the border and background off the
    // thumbnails and shades.
    m_strip->setObjectName("center");
    m_strip->setStyleSheet("#center { border: 1px solid #FF7D38; background: white; }");
    m_strip->setGeometry(handle_width, 0, m_strip_width, bar_height);
    for (int i = 0; i < cell_count; ++i) {
        m_thumbnails.push_back(new crop_thumbnail(m_strip));
        m_thumbnails.back()->move(i * crop_thumbnail::cell_size.width(), 1);
    }

    m_left_shade = make_patch("rgba(0, 0, 0, 0.6)", m_strip);
    m_right_shade = make_patch("rgba(0, 0, 0, 0.6)", m_strip);
    m_left_handle = make_handle(":/image/crop/icon_right_slider.png");
    m_right_handle = make_handle(":/image/crop/icon_left_slider.png");
    connect(m_left_handle, &crop_slider::sig_pos_offset, this, &crop_progress_bar::drag_left);
    connect(m_right_handle, &crop_slider::sig_pos_offset, this, &crop_progress_bar::drag_right);
    // Handles and shades must all exist by now, since placing a handle also sizes its shade.
    place_left(0);
    place_right(right_rest());

    m_marker = make_patch("red", this);
    // The marker is created last and lies on top, so presses have to pass through it to the handle
    // or bar below.
    m_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_marker->setGeometry(handle_width, 0, marker_width, bar_height);
    m_marker->hide();
}

int crop_progress_bar::full_width()
{
    return full_strip_width + 2 * handle_width;
}

// The x of the right handle when nothing is cut at the end: 16 + 1106 = 1122 at full width.
int crop_progress_bar::right_rest() const
{
    return handle_width + m_strip_width;
}

void crop_progress_bar::set_width(int width)
{
    // Leaves each cell at least a pixel, and never grows beyond the full strip.
    const int strip_width = qBound(cell_count, width - 2 * handle_width, full_strip_width);
    if (strip_width == m_strip_width)
        return;
    // The positions are pixels of the old strip, so they must become fractions before
    // m_strip_width changes.
    const float left = left_value();
    // Remembered separately, because a fraction cut to whole pixels might put the handle just
    // short of its rest.
    const bool right_at_rest = m_right_handle->x() >= right_rest();
    const float right = float(m_right_handle->x() - handle_width) / float(m_strip_width);
    const float marker = float(m_marker->x() - handle_width) / float(m_strip_width);

    m_strip_width = strip_width;
    setFixedSize(strip_width + 2 * handle_width, bar_height);
    m_strip->resize(strip_width, bar_height);
    // The cells share the strip; each keeps its picture of its part of the media.
    for (int i = 0; i < cell_count; ++i) {
        // Multiplying before dividing shares out the remainder: 100 pixels for 3 cells would give
        // borders at 0, 33, 66 and 100, without gaps.
        const int begin = i * strip_width / cell_count;
        const int end = (i + 1) * strip_width / cell_count;
        m_thumbnails[size_t(i)]->setGeometry(begin, 1, end - begin, crop_thumbnail::cell_size.height());
    }
    place_left(int(float(strip_width) * left));
    place_right(right_at_rest ? right_rest() : int(float(strip_width) * right) + handle_width);
    m_marker->move(int(float(strip_width) * marker) + handle_width, 0);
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
    return float(m_left_handle->x()) / float(m_strip_width);
}

float crop_progress_bar::right_value() const
{
    return float(m_right_handle->x()) / float(m_strip_width);
}

void crop_progress_bar::set_left(float fraction)
{
    place_left(int(float(m_strip_width) * fraction));
}

void crop_progress_bar::set_right(float fraction)
{
    // Fractions from 0.99 up count as the end, so the handle goes fully to its rest.
    place_right(fraction >= nearly_the_end ? right_rest() : int(float(m_strip_width) * fraction) + handle_width);
}

void crop_progress_bar::set_play_pos(float fraction, bool visible, bool after_left)
{
    const int x = qMin(int(float(m_strip_width) * fraction), m_right_handle->x());
    m_marker->move(after_left ? x + handle_width : x, 0);
    m_marker->setVisible(visible);
}

// Moves handle and shade together; moving the handle alone would leave the shade behind. The shade
// is a child of the strip, so its width is simply x.
void crop_progress_bar::place_left(int x)
{
    m_left_handle->move(x, 0);
    m_left_shade->setGeometry(0, 0, x, bar_height);
}

void crop_progress_bar::place_right(int x)
{
    m_right_handle->move(x, 0);
    // In the strip's coordinates x lies one handle's width further right than in the bar, so the
    // shade starts just behind the handle. The strip clips what reaches past its end.
    m_right_shade->setGeometry(x, 0, right_rest() - x, bar_height);
}

void crop_progress_bar::drag_left(QPoint offset)
{
    // Without a duration there is no scale for the least distance, and the division below would
    // fail.
    if (m_duration <= 0)
        return;
    const float second = float(m_strip_width) / float(m_duration);
    // Keeps the handles one unit of m_duration apart. With 1106 pixels for a duration of 553 that
    // is 2 pixels: a right handle at x = 516, which is 500 on the strip, stops the left one at
    // 498.
    const int x = qMin(m_left_handle->x() + offset.x(), int(float(m_right_handle->x() - handle_width) - second));
    // The handle follows offsets, so snapping it does not hold it back once the pointer has moved on.
    place_left(x <= left_snap ? 0 : x);
    emit sig_seek(left_value(), true);
}

void crop_progress_bar::drag_right(QPoint offset)
{
    if (m_duration <= 0)
        return;
    const float second = float(m_strip_width) / float(m_duration);
    // The mirror of drag_left(): with the same 2 pixels, a left handle at 100 holds the right one
    // at 118 or more.
    const int x = qMax(m_right_handle->x() + offset.x(), int(float(m_left_handle->x() + handle_width) + second));
    // At full width, 1115 and above snap to 1122.
    place_right(x >= right_rest() - right_snap ? right_rest() : x);
    // Taking off the handle's width makes the place of rest exactly 1.
    emit sig_seek(float(m_right_handle->x() - handle_width) / float(m_strip_width), false);
}

void crop_progress_bar::mousePressEvent(QMouseEvent* event)
{
    const int x = event->x();
    // Only the selected part between the handles can be sought by a press.
    if (x >= m_left_handle->x() + handle_width && x <= m_right_handle->x()) {
        emit sig_click_seek(float(x - handle_width) / float(m_strip_width));
        // Placed after the signal, so the marker ends up under the pointer even if a directly
        // connected slot has moved it.
        m_marker->move(x, 0);
        m_marker->show();
    }
    QWidget::mousePressEvent(event);
}
