#pragma once

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

/// The busy indicator: dots of decreasing size that circle clockwise, or a turning picture.
class StdLoading : public QWidget
{
    Q_OBJECT

public:
    explicit StdLoading(QWidget* parent = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    void set_use_image() { m_use_image = true; }
    void set_color(const QColor& color) { m_color = color; }
    /// Diameters; they take effect at the next resize.
    void set_max_dot_size(float size) { m_max_dot_size = size; }
    void set_min_dot_size(float size) { m_min_dot_size = size; }

public slots:
    void refresh() { repaint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int dot_count = 8;

    void paint_dots(QPainter& painter);
    void paint_image(QPainter& painter);

    int m_index = 0; // place of the largest dot, or the picture's angle
    QColor m_color{0xFF, 0x7D, 0x38};
    float m_min_dot_size = 3;
    float m_max_dot_size = 8;
    QTimer m_timer;
    std::array<qreal, dot_count> m_dot_radii{}; // largest first
    std::array<QPointF, dot_count> m_dot_centres;
    QPixmap m_image;
    bool m_use_image = false;
};
