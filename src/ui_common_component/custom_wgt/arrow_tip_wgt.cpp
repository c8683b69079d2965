#include "arrow_tip_wgt.h"

#include "platform/desktop/window_effects.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

arrow_tip_wgt::arrow_tip_wgt(QWidget* parent)
    : arrow_tip_wgt("font-family:Segoe UI;font-weight: 400;font-size: 12px;color: #FFFFFF;", parent)
{
}

arrow_tip_wgt::arrow_tip_wgt(const QString& label_style, QWidget* parent)
    // A tool tip to the window manager: it neither takes the focus nor gets a task-bar button.
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_tip_label(new QLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating); // a hint must not take the focus from what it explains
    setFixedSize(150, 200);
    m_tip_label->setStyleSheet(label_style + "background: transparent;border: none;");
    m_tip_label->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(this))->addWidget(m_tip_label);
    platform::mask_to_body(this, [this] { return QRegion(outline().simplified().toFillPolygon().toPolygon()); });
}

void arrow_tip_wgt::set_tip_text(const QString& text, bool show_arrow, int arrow_x, int arrow_width, int arrow_height,
                                 int h_margin, int v_margin, bool top_margin)
{
    m_show_arrow = show_arrow;
    m_arrow_x = arrow_x;
    m_arrow_width = arrow_width;
    m_arrow_height = arrow_height;
    m_tip_label->setText(text);
    m_tip_label->ensurePolished();
    layout()->setContentsMargins(h_margin, top_margin ? v_margin : 0, h_margin, arrow_height + v_margin);
    setFixedSize(m_tip_label->sizeHint() + QSize(2 * h_margin, arrow_height + 2 * v_margin));
    update();
}

void arrow_tip_wgt::set_background_color(const QColor& color)
{
    m_bg_color = color;
    update();
}

void arrow_tip_wgt::set_arrow_x(int x)
{
    m_arrow_x = x;
    update();
}

void arrow_tip_wgt::set_radius(int radius)
{
    m_radius = radius;
    update();
}

QPainterPath arrow_tip_wgt::outline() const
{
    const int bubble_height = height() - m_arrow_height;
    QPainterPath path;
    path.addRoundedRect(0, 0, width(), bubble_height, m_radius, m_radius);
    if (m_show_arrow) {
        path.moveTo(m_arrow_x, bubble_height);
        path.lineTo(m_arrow_x + m_arrow_width / 2, height());
        path.lineTo(m_arrow_x + m_arrow_width, bubble_height);
        path.closeSubpath();
    }
    return path;
}

void arrow_tip_wgt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline(), m_bg_color);
}

void arrow_tip_wgt::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
