#pragma once

#include "platform/desktop/own_windows.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

/// Waits until the screen shows a colour at a point, in device pixels.
[[nodiscard]] inline bool wait_for_colour(QPoint point, QColor colour)
{
    return support::wait_until([&] { return support::similar(support::grab_screen().pixelColor(point), colour); });
}

/// A shown window of one colour that counts the presses it gets. Its place is in device pixels. It stands for another
/// program's window, which is recorded where the program's own are not.
class patch : public QWidget
{
public:
    patch(const QRect& place, QColor colour) : QWidget(nullptr, Qt::FramelessWindowHint), m_colour(colour)
    {
        setGeometry({place.topLeft() / devicePixelRatioF(), place.size() / devicePixelRatioF()});
        platform::set_window_role(this, platform::window_role::recorded);
        show();
        (void)wait_for_colour(place.bottomRight() - QPoint(20, 20), colour);
    }

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};
