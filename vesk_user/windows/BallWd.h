#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

/// A small red ball that flies across a window and then hides itself.
class BallWd : public QWidget
{
    Q_OBJECT

public:
    explicit BallWd(QWidget* parent);
    ~BallWd() override;

    /// The widget whose point (10, 10) ends the flights that name no end.
    void setTarget(QWidget* target);

public slots:
    /// From the pointer to the target.
    void animation();
    /// From `startPt` to the target.
    void animationV2(QPoint startPt);
    /// From the pointer to `targetPt`, smaller and faster.
    void animation(QPoint targetPt);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct flight {
        QPoint from;
        QPoint to;
        int startSide;
        int endSide;
        int durationMs;
        int hideAfterMs;
    };
    void fly(const flight& path, QEasingCurve::Type curve);

    QPointer<QWidget> m_target;
    QPropertyAnimation* m_animation = nullptr;
};

/// The main window among `widget` and its ancestors, or none.
QWidget* mainWindowOf(QWidget* widget);
/// Flies a new ball to a point on the screen, over the main window of `anchor`.
void flyBallTo(QPoint globalTarget, QWidget* anchor);
/// Flies a new ball to a widget.
void flyBallToWidget(QWidget* widget);
