/*
 * Paints a picture turned in 18 steps of 20 degrees, driven by a looping animation that runs
 * between the widget's show and hide events.
 */
#include "record_file_manage/record_crop/spinner.h"

#include <QPainter>

namespace {
constexpr int steps_per_turn = 18;
constexpr int turn_ms = 720;
} // namespace

spinner::spinner(QWidget* parent) : QWidget(parent)
{
    m_angle.setStartValue(0);
    m_angle.setEndValue(steps_per_turn);
    m_angle.setDuration(turn_ms);
    m_angle.setLoopCount(-1);
    connect(&m_angle, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void spinner::paintEvent(QPaintEvent*)
{
    const QPointF centre = QRectF(rect()).center();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    // Step 5 gives 100 degrees. Step 18 looks like step 0, so the loop closes without a jump.
    painter.rotate(360.0 * m_angle.currentValue().toInt() / steps_per_turn);
    painter.translate(-centre);
    m_picture.paint(&painter, rect());
}
