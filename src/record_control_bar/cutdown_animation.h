#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

/// The countdown's dial: an arc sweeps once around each number.
class cutdown_animation : public QWidget
{
    Q_OBJECT

public:
    explicit cutdown_animation(QWidget* parent = nullptr);

    /// Shows the dial with its window's corner at `place`, in logical pixels. The first number is shown even if it is
    /// below 1.
    void start(int seconds, QPoint place);

    /// The part of the window that shows the dial; the rest is clear.
    static QRect dial_rect();

signals:
    /// The count has run out and the dial has hidden itself.
    void sig_cutdown_finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void on_tick();

    QTimer timer;
    QElapsedTimer clock;
    int first_count = 3;
    int count = first_count;
    int angle = 0; ///< Degrees swept for the current number.
};
