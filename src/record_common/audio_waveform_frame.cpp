/*
 * Paints a level as a grid of small squares: set_level() stores the count and asks for a repaint,
 * and paintEvent() draws the whole grid faintly, then the lit columns over it.
 */
#include "audio_waveform_frame.h"

#include <QPainter>

namespace {

// Must match the grid: 56 columns of 4 + 1 px make 280, and 4 rows of 4 + 1 px make 20.
constexpr QSize strip_size(280, 20);
const QColor faint(255, 125, 56, 76);
const QColor lit(255, 125, 56, 255);

} // namespace

audio_waveform_frame::audio_waveform_frame(QWidget* parent) : QWidget(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(strip_size);
}

void audio_waveform_frame::set_level(int count)
{
    m_lit = count;
    update();
}

void audio_waveform_frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto fill = [&](int columns, const QColor& colour) {
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < m_rows; ++r) {
                painter.fillRect(c * (m_cell_width + m_gap), r * (m_cell_height + m_gap), m_cell_width, m_cell_height,
                                 colour);
            }
        }
    };
    fill(m_columns, faint);
    // A count above 56 is cut to the grid, and a negative one never enters the loop. The lit
    // colour is opaque, so it hides the faint squares beneath.
    fill(qMin(m_lit, m_columns), lit);
}
