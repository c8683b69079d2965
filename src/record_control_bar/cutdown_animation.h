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

    /// Shows the dial in the middle of the primary screen. The first number is shown even if it is below 1.
    /// In the middle of `screen`, in logical pixels.
    void start(int seconds, const QRect& screen);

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
