#pragma once

#include <QPainter>
#include <QTest>
#include <QWidget>

namespace support {

/// Colours of patches, far enough apart for lossy coding.
inline const QColor sky(40, 120, 220);
inline const QColor grass(40, 180, 90);
inline const QColor alarm_red(255, 0, 0);

/// A window in one colour. Unless it is given other flags, it lies exactly where it is put, with no frame.
class patch : public QWidget
{
public:
    patch(const QRect& place, QColor colour, Qt::WindowFlags flags = Qt::X11BypassWindowManagerHint)
        : QWidget(nullptr, flags)
        , m_colour(colour)
    {
        setAttribute(Qt::WA_TranslucentBackground, colour.alpha() < 255);
        setGeometry(place);
    }

    void appear()
    {
        show();
        (void)QTest::qWaitForWindowExposed(this, 30000);
        set_colour(m_colour);
    }

    /// Returns once the X server has the new colour.
    void set_colour(QColor colour)
    {
        m_colour = colour;
        repaint();
        QCursor::pos();
    }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

    QColor m_colour;
};

} // namespace support
