/*
 * Paints a click-through countdown dial and drives it from a timer. start() resets the count and
 * starts the clock; on_tick() then works out the number and the swept angle, and paintEvent()
 * draws both. The time is read from the clock and not counted in ticks, so late ticks do not
 * lengthen the countdown.
 */
#include "record_control_bar/cutdown_animation.h"

#include "platform/desktop/window_effects.h"
#include "record_control_bar/overlay_window.h"

#include <QIcon>
#include <QPainter>

namespace {

constexpr QSize window_size(365, 365);
constexpr QRect dial(39, 39, 287, 287);
constexpr qreal background_opacity = 0.6;
constexpr int digit_pixel_size = 213; // 160 points at 96 dpi; the dial does not grow with the font resolution
constexpr int tick_ms = 10;
constexpr int ms_per_number = 1000;
constexpr int sixteenths = 16; // QPainter's unit of angles

} // namespace

cutdown_animation::cutdown_animation(QWidget* parent) : QWidget(parent)
{
    make_click_through_window(this);
    setWindowIcon(QIcon(":/image/logo.png"));
    setWindowTitle(tr("Quelmo"));
    setFixedSize(window_size);
    platform::mask_to_body(this, [] { return QRegion(dial.adjusted(1, 1, -2, -2), QRegion::Ellipse); });
    timer.callOnTimeout(this, &cutdown_animation::on_tick);
}

void cutdown_animation::start(int seconds, QPoint place)
{
    first_count = count = seconds;
    angle = 0;
    move(place);
    show();
    clock.start();
    timer.start(tick_ms);
}

QRect cutdown_animation::dial_rect()
{
    return dial;
}

void cutdown_animation::on_tick()
{
    const qint64 elapsed = clock.elapsed();
    const int passed = int(elapsed / ms_per_number);
    // At least one number runs its full second: start(0) shows 0 until 1000 ms, start(3) ends at
    // 3000 ms. The dial hides before it signals, because the receiver goes on to wait for the
    // windows to be gone.
    if (passed >= std::max(first_count, 1)) {
        hide();
        timer.stop();
        emit sig_cutdown_finish();
        return;
    }
    count = first_count - passed;
    // At 2250 ms of a count from 3 the number is 1 and the angle 250 * 360 / 1000 = 90 degrees.
    angle = int(elapsed % ms_per_number * 360 / ms_per_number);
    update();
}

void cutdown_animation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(dial);

    painter.setOpacity(background_opacity);
    QIcon(":/image/icon_open_record_bg.png").paint(&painter, rect());
    painter.setOpacity(1);

    QLinearGradient gradient(dial.topLeft(), QRectF(dial).bottomRight());
    gradient.setColorAt(0, QColor("#FF8849"));
    gradient.setColorAt(1, QColor("#FF6A1B"));
    painter.setBrush(gradient);
    // Qt measures angles anticlockwise from three o'clock, so the pie starts at the top and its
    // negative span runs clockwise.
    painter.drawPie(dial, 90 * sixteenths, -angle * sixteenths);
    QIcon(":/image/icon_ellipse_x.png").paint(&painter, rect());

    QFont font("Inter");
    font.setPixelSize(digit_pixel_size);
    font.setBold(true);
    const QString number = QString::number(count);
    if (number.size() > 1)
        font.setPixelSize(digit_pixel_size * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, number);
}
