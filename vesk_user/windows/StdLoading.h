#pragma once

#include <QColor>
#include <QPointF>
#include <QTimer>
#include <QVector>
#include <QWidget>

/// A spinner of eight dots in the account accent colour; the largest dot moves one place clockwise every frame.
class StdLoading : public QWidget
{
    Q_OBJECT

public:
    explicit StdLoading(QWidget* parent = nullptr);

    void start();
    void stop() { m_timer.stop(); }

public slots:
    void refresh() { repaint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutDots();

    int m_frame = 0;
    QColor m_color;
    int m_count = 8;
    float m_smallest = 3;
    float m_largest = 8;
    int m_interval = 50;
    QTimer m_timer;
    QVector<float> m_radii;
    QVector<QPointF> m_centres;
};
