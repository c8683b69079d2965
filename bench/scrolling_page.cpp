/*
 * Draws a sheet of text, rendered once, at an offset that follows from the time passed, and stamps
 * the step's number over it in binary. timerEvent turns the clock into a step and paintEvent draws
 * it; step_shown_in and is_shown_in read the same squares and margins back from a frame. Both
 * sides share the layout constants, so a frame must have the page's size.
 */
#include "bench/scrolling_page.h"

#include <QPainter>

#include <random>

namespace {

/// Well above the frame rate, so that every recorded frame should differ from the one before.
constexpr int steps_per_second = 90;
constexpr int pixels_per_step = 2;
constexpr int line_height = 24;
/// The white left and right of the text.
constexpr int margin = 20;
// Twenty bits reach 1048575, over three hours at 90 steps a second; their squares take up 640
// pixels.
constexpr int number_bits = 20;
constexpr int square_size = scrolling_page::number_height;

QRect square_of(int bit)
{
    return {bit * square_size, 0, square_size, square_size};
}

} // namespace

scrolling_page::scrolling_page(bool moving) : QWidget(nullptr, Qt::X11BypassWindowManagerHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry({{0, 0}, screen_size});
    m_clock.start();
    if (moving)
        startTimer(2, Qt::PreciseTimer);
}

QImage scrolling_page::sheet()
{
    QImage image(screen_size.width(), 2 * screen_size.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The default seed gives the same text on every run.
    std::mt19937 random;
    for (int y = 0; y < screen_size.height(); y += line_height) {
        QString text;
        while (text.size() < 200)
            text += random() % 6 ? QChar(int('a' + random() % 26)) : QChar(' ');
        painter.setPen(QColor::fromHsv(y % 360, 200, 120));
        for (const int top : {y, y + screen_size.height()})
            painter.drawText(QRect(margin, top, screen_size.width() - 2 * margin, line_height), Qt::TextSingleLine,
                             text);
    }
    return image;
}

// Wraps after 540 steps, or 6 seconds: step 541 gives 1082 % 1080 = 2. The largest offset, 1078,
// still leaves a full screen of the sheet below it.
int scrolling_page::offset_of(int step)
{
    return step * pixels_per_step % screen_size.height();
}

int scrolling_page::step_shown_in(const QImage& frame)
{
    int step = 0;
    // The leftmost square is bit 0: white, black, white reads as 5. Centres are sampled because
    // compression blurs the edges.
    for (int bit = 0; bit < number_bits; ++bit)
        step |= int(qGray(frame.pixel(square_of(bit).center())) > 127) << bit;
    return step;
}

bool scrolling_page::is_shown_in(const QImage& frame)
{
    const int right = screen_size.width() - margin / 2;
    const int bottom = screen_size.height() - 1;
    for (const QPoint point : {QPoint(margin / 2, number_height + 1), QPoint(right, number_height + 1),
                               QPoint(margin / 2, bottom), QPoint(right, bottom)}) {
        if (qGray(frame.pixel(point)) < 200)
            return false;
    }
    return true;
}

void scrolling_page::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, -offset_of(m_step), m_sheet);
    for (int bit = 0; bit < number_bits; ++bit)
        painter.fillRect(square_of(bit), m_step >> bit & 1 ? Qt::white : Qt::black);
}

void scrolling_page::timerEvent(QTimerEvent*)
{
    // Taken from the clock and not counted per tick, so a slow repaint skips steps instead of
    // slowing the scroll: 100 ms gives step 9.
    const auto step = int(m_clock.elapsed() * steps_per_second / 1000);
    if (step == m_step)
        return;
    m_step = step;
    repaint();
    QCursor::pos(); // Waits for the X server, which would otherwise still be reading while the next step is painted.
}
