#include "icon_text_btn.h"

#include "styled_background.h"

#include <QBoxLayout>
#include <QChildEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

icon_text_btn::icon_text_btn(const QColor& background, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_normal{background, {}, {}}
    , m_hover(m_normal)
    , m_background(background)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void icon_text_btn::set_parts(QBoxLayout* layout, QLabel* icon, QLabel* text)
{
    m_layout = layout;
    m_icon_label = icon;
    m_text_label = text;
    m_icon_label->setScaledContents(true);
}

void icon_text_btn::set_contents_margins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

void icon_text_btn::set_spacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void icon_text_btn::set_background_colors(const QColor& normal, const QColor& hover, const QColor&)
{
    m_background = m_normal.background = normal;
    m_hover.background = hover;
    update();
}

void icon_text_btn::set_radius(int radius)
{
    m_radius = radius;
    update();
}

void icon_text_btn::set_icons(const QString& normal, const QString& hover, const QString&)
{
    m_hover.icon = QPixmap(hover);
    set_icon(normal);
}

void icon_text_btn::set_icon(const QString& path)
{
    m_normal.icon = QPixmap(path);
    m_icon_label->setFixedSize(m_normal.icon.size() / 2);
    m_icon_label->setPixmap(m_normal.icon);
}

void icon_text_btn::set_text(const QString& text)
{
    m_text_label->setText(text);
}

void icon_text_btn::set_text_style_sheet(const QString& style)
{
    m_text_label->setStyleSheet(style);
}

void icon_text_btn::set_text_style(const QString& size, const QString& family, const QString& weight,
                                   const QString& color, const QString& hover_color, const QString&)
{
    const auto style = QStringLiteral("QLabel{font-family: %1;font-weight: %2;font-size: %3px;color:%4;}");
    m_normal.text_style = style.arg(family, weight, size, color);
    m_hover.text_style = style.arg(family, weight, size, hover_color);
    set_text_style_sheet(m_normal.text_style);
}

void icon_text_btn::show_hovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    show_look(hovered ? m_hover : m_normal);
}

void icon_text_btn::show_look(const Look& look)
{
    if (!m_hover_enabled)
        return;
    m_background = look.background;
    if (!look.icon.isNull())
        m_icon_label->setPixmap(look.icon);
    if (!look.text_style.isEmpty())
        set_text_style_sheet(look.text_style);
    update();
}

void icon_text_btn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        on_left_press();
    QWidget::mousePressEvent(event);
}

void icon_text_btn::mouseMoveEvent(QMouseEvent* event)
{
    // A press that hides this button's window (the tiles open windows of their own) may leave its release to another
    // program. Until the next click the toolkit then takes the button for held: it hands it every move over its window
    // and sends it no Leave, so only the moves tell whether the pointer is still on it.
    show_hovered(rect().contains(event->pos()));
    QWidget::mouseMoveEvent(event);
}

void icon_text_btn::childEvent(QChildEvent* event)
{
    // The pointer deals with the button alone, not with its icon, text or badge: a press on a label would make the
    // label the one that is held, and it drops the moves that the button needs.
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget*>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::childEvent(event);
}

void icon_text_btn::enterEvent(QEvent* event)
{
    show_hovered(true);
    QWidget::enterEvent(event);
}

void icon_text_btn::leaveEvent(QEvent* event)
{
    show_hovered(false);
    QWidget::leaveEvent(event);
}

void icon_text_btn::paintEvent(QPaintEvent*)
{
    paint_styled_background(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), m_radius, m_radius);
}
