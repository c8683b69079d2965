#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

/// A hint bubble in a window of its own, with an arrow that points down at what it explains.
class arrow_tip_wgt : public QWidget
{
    Q_OBJECT

public:
    explicit arrow_tip_wgt(QWidget* parent = nullptr);

    /// Sets the text and fits the bubble around it. arrow_x is the left end of the arrow's base.
    void set_tip_text(const QString& text, bool show_arrow, int arrow_x, int arrow_width, int arrow_height,
                      int h_margin, int v_margin, bool top_margin);
    void set_background_color(const QColor& color);
    void set_arrow_x(int x);
    void set_radius(int radius);

signals:
    void clicked();

protected:
    arrow_tip_wgt(const QString& label_style, QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath outline() const;

    QLabel* m_tip_label;
    int m_arrow_x = 50;
    int m_arrow_width = 15;
    int m_arrow_height = 10;
    int m_radius = 5;
    bool m_show_arrow = false;
    QColor m_bg_color{92, 92, 92};
};
