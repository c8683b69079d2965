#include "vesk_user/windows/BallWd.h"

#include <QCursor>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

constexpr QPoint target_point(10, 10);

} // namespace

BallWd::BallWd(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("BallWd");
    resize(400, 300);
    setWindowTitle(tr("BallWd"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
}

BallWd::~BallWd()
{
    if (m_animation)
        m_animation->stop();
    delete m_animation;
}

void BallWd::setTarget(QWidget* target)
{
    setGeometry(0, 0, 0, 0);
    m_target = target;
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, "geometry");
}

void BallWd::fly(const flight& path, QEasingCurve::Type curve)
{
    if (!m_animation || !parentWidget())
        return;
    const QPoint from = parentWidget()->mapFromGlobal(path.from);
    const QPoint to = parentWidget()->mapFromGlobal(path.to);
    show();
    m_animation->stop();
    m_animation->setDuration(path.durationMs);
    m_animation->setStartValue(QRect(from, QSize(path.startSide, path.startSide)));
    m_animation->setEndValue(QRect(to, QSize(path.endSide, path.endSide)));
    m_animation->setEasingCurve(curve);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    QTimer::singleShot(path.hideAfterMs, this, &QWidget::hide);
}

void BallWd::animation()
{
    animationV2(QCursor::pos());
}

void BallWd::animationV2(QPoint startPt)
{
    // Without a target there is nowhere to fly.
    if (!m_target)
        return;
    fly({startPt, m_target->mapToGlobal(target_point), 20, 3, 1500, 2100}, QEasingCurve::OutInQuad);
}

void BallWd::animation(QPoint targetPt)
{
    if (!parentWidget())
        return;
    const QPoint start = QCursor::pos();
    const QPoint from = parentWidget()->mapFromGlobal(start);
    const QPoint to = parentWidget()->mapFromGlobal(targetPt);
    qDebug("[animation] %d, %d, %d, %d", from.x(), from.y(), to.x(), to.y());
    move(from);
    setTarget(nullptr);
    fly({start, targetPt, 15, 5, 1200, 1400}, QEasingCurve::OutInSine);
}

void BallWd::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::white), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(255, 0, 0, 255));
    painter.drawEllipse(rect().adjusted(0, 0, -2, -2));
}

QWidget* mainWindowOf(QWidget* widget)
{
    for (QWidget* each = widget; each; each = each->parentWidget()) {
        if (qobject_cast<QMainWindow*>(each))
            return each;
    }
    return nullptr;
}

void flyBallTo(QPoint globalTarget, QWidget* anchor)
{
    QWidget* window = mainWindowOf(anchor);
    if (!window)
        return;
    auto* ball = new BallWd(window);
    ball->animation(globalTarget);
}

void flyBallToWidget(QWidget* widget)
{
    if (widget)
        flyBallTo(widget->mapToGlobal(target_point), widget);
}
