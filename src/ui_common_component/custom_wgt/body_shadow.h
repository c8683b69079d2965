#pragma once

#include <QWidget>

/// The soft shadow around the opaque body of a translucent window: a sibling that lies under the body and follows it.
/// A QGraphicsDropShadowEffect on the body would freeze web and OpenGL views inside it, and blur the whole window
/// again whenever anything in it changes. Where translucency cannot be shown, it is a grey edge instead, of which the
/// window's mask keeps `edge_width` pixels around the body.
class body_shadow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int edge_width = 1;

    /// `radius` is that of the body's corners, `alpha` the opacity of the black that is blurred (0 to 255).
    body_shadow(QWidget* body, int radius, int alpha);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(const QWidget* body);

    int m_radius;
    int m_alpha;
};
