#include "vesk_widgets/ToastWidget.h"

#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int toast_height = 42;
constexpr int corner_radius = 4;
constexpr int side_margin = 24;
constexpr int icon_side = 32;
constexpr int icon_gap = 6;

} // namespace

ToastWidget::ToastWidget(const QString& text, const Look& look, int ms, QWidget* parent) : QDialog(parent), m_look(look)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setStyleSheet("background: transparent; border: 0;"); // Whatever the parent's sheet gives its descendants.

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(side_margin, 0, side_margin, 0);
    row->setSpacing(icon_gap);
    const QPixmap icon(look.icon);
    if (!icon.isNull()) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setFixedSize(icon_side, icon_side);
        iconLabel->setScaledContents(true);
        iconLabel->setPixmap(icon);
        row->addWidget(iconLabel);
    }
    auto* textLabel = new QLabel(text, this);
    textLabel->setStyleSheet(QString("font-size: 14px; color:%1;").arg(look.text.name()));
    textLabel->setAlignment(icon.isNull() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(textLabel, 1);

    // A text too long for its window takes two lines, which still fit the height.
    const QRect area = surroundingArea();
    ensurePolished();
    const int wanted = sizeHint().width();
    textLabel->setWordWrap(wanted > area.width());
    setFixedSize(std::min(wanted, area.width()), toast_height);
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);

    if (isWindow())
        platform::mask_to_body(this, this, corner_radius);
    QTimer::singleShot(ms, Qt::PreciseTimer, this, &QWidget::close);
}

/// The parent's window in the parent's coordinates, or the screen under the pointer.
QRect ToastWidget::surroundingArea() const
{
    if (const QWidget* parent = parentWidget())
        return {parent->mapFrom(parent->window(), QPoint()), parent->window()->size()};
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    return platform::available_area(underPointer ? underPointer : QGuiApplication::primaryScreen());
}

void ToastWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        close();
}

void ToastWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_look.border);
    painter.setBrush(m_look.background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner_radius, corner_radius);
}
