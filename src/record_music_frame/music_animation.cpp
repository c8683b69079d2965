#include "music_animation.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr QSize card_size(384, 166);
constexpr int corner_radius = 8;
constexpr int square = 6;
constexpr int pitch = 8;
constexpr int left_margin = 12;
constexpr int reset_db = -93;
const QColor square_colour(0xFF7D38);

} // namespace

music_animation::music_animation(QWidget* parent) : base_wgt(parent), title_label(new QLabel(this))
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(card_size);
    title_label->setAlignment(Qt::AlignHCenter);
    title_label->setGeometry(0, 8, card_size.width(), 16);
    title_label->setStyleSheet("font-family: 'Poppins';font-style: normal;font-weight: 500;font-size: 14px;"
                               "line-height: 21px;color: #101417;");
    title_label->setText(tr("Audio Display"));
}

void music_animation::set_levels(audio_levels::level_batch& levels, bool no_jitter)
{
    for (int& level : levels)
        level = audio_levels::column_height(level);
    m_columns = audio_levels::spread(levels, !no_jitter);
    QMetaObject::invokeMethod(this, "on_update", Qt::QueuedConnection);
}

void music_animation::reset_levels()
{
    audio_levels::level_batch quiet;
    quiet.fill(reset_db);
    set_levels(quiet, true);
    update();
}

void music_animation::on_update()
{
    update();
}

void music_animation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, height());
    painter.scale(1, -1);
    painter.setPen(Qt::transparent);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), corner_radius, corner_radius);

    painter.setBrush(square_colour);
    for (int i = 0; i < audio_levels::animation_columns; ++i) {
        for (int j = 0; j < m_columns[static_cast<size_t>(i)]; ++j)
            painter.drawRect(left_margin + pitch * i, pitch * j, square, square);
    }
}

void music_animation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        title_label->setText(tr("Audio Display"));
    base_wgt::changeEvent(event);
}
