#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

/// A full-screen page of text that scrolls without end. Its top left corner shows the number of the step in black and
/// white squares, so that a recording tells which steps it caught.
class scrolling_page : public QWidget
{
public:
    static constexpr QSize screen_size = {1920, 1080};
    /// The rows at the top that show the step's number.
    static constexpr int number_height = 32;

    /// A still page stays at its first step.
    explicit scrolling_page(bool moving = true);

    /// The page twice, one below the other: every step shows a screenful of it.
    static QImage sheet();

    /// The first row of the sheet that a step shows.
    static int offset_of(int step);

    static int step_shown_in(const QImage& frame);
    /// Whether a frame shows the page at all: its white margins, which a desktop of another colour does not have.
    static bool is_shown_in(const QImage& frame);

private:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent*) override;

    const QImage m_sheet = sheet();
    QElapsedTimer m_clock;
    int m_step = 0;
};
