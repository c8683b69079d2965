/*
 * Shows a short text as a styled label in a frame of its own. Each show function builds the frame
 * with make_tip, places it, and passes it to show_fading, which shows it and has it deleted when
 * the animation ends. Callers keep no pointer and need no tip_message object.
 */
#include "tip_message.h"

#include "vesk_widgets/owner_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

constexpr QSize window_padding(60, 30);
constexpr QPoint center_tip_shift(60, 10);
// Qt::Dialog makes the tip a window even when it has a parent, so it is placed in screen
// coordinates.
constexpr Qt::WindowFlags own_window = Qt::FramelessWindowHint | Qt::Dialog;

QString plate_style(const QString& family, const QString& font_size, const QString& color, const QString& background)
{
    // One arg call fills all four places at once, so a percent sign within a value is not taken
    // for a placeholder.
    return QStringLiteral("QLabel{background:%1;color:%2;font-size:%3 ;border-radius:5px;font-family:%4}")
        .arg(background, color, font_size, family);
}

QFrame* make_tip(QWidget* parent, Qt::WindowFlags flags, const QString& text, const QString& style, QSize padding)
{
    auto* frame = new QFrame(parent, flags);
    frame->setAttribute(Qt::WA_TranslucentBackground);
    auto* label = new QLabel(text, frame);
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    // The padding is the total per direction: with (60, 30) the centred text gets 30 pixels left
    // and right and 15 above and below.
    label->resize(label->size() + padding);
    frame->resize(label->size());
    return frame;
}

QRect area_on_screen(const QWidget* parent)
{
    return parent ? QRect(parent->mapToGlobal(QPoint()), parent->size()) : owner_screen::of(nullptr)->geometry();
}

void center_in(QWidget* tip, const QRect& area, QPoint offset)
{
    // In an area 800 wide, a tip 200 wide starts 300 from the left edge, plus the offset.
    tip->move(area.topLeft() + offset + QPoint((area.width() - tip->width()) / 2, (area.height() - tip->height()) / 2));
}

void show_fading(QFrame* tip, int duration)
{
    tip->show();
    // Being a child of the tip, the animation is deleted with it, also when the parent destroys
    // the tip early.
    auto* fade = new QPropertyAnimation(tip, "windowOpacity", tip);
    fade->setDuration(duration);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, tip, &QObject::deleteLater);
    fade->start();
}

} // namespace

tip_message::tip_message(QWidget* parent) : QWidget(parent) {}

void tip_message::show_tip(QWidget* parent, const QString& text, const QString& font_size, const QString& color,
                           const QString& background, int dx, int dy, int duration, const QSize& extra_size)
{
    QFrame* tip = make_tip(parent, Qt::FramelessWindowHint, text, plate_style("Poppins", font_size, color, background),
                           extra_size);
    move_to_center(tip, dx, dy, parent);
    show_fading(tip, duration);
}

void tip_message::show_center_tip(QWidget* parent, const QString& text, const QString& font_size, const QString& color,
                                  const QString& background, int, int, int duration)
{
    QFrame* tip =
        make_tip(parent, own_window, text, plate_style("PingFang SC", font_size, color, background), window_padding);
    // The shift is fixed, so the tip's top left corner lies 60 left of and 10 above the centre
    // whatever the text's length.
    tip->move(area_on_screen(parent).center() - center_tip_shift);
    show_fading(tip, duration);
}

void tip_message::show_offset_tip(QWidget* parent, const QString& text, const QString& font_size, const QString& color,
                                  const QString& background, int dx, int dy, int duration)
{
    QFrame* tip =
        make_tip(parent, own_window, text, plate_style("PingFang SC", font_size, color, background), window_padding);
    center_in(tip, area_on_screen(parent), {dx, dy});
    show_fading(tip, duration);
}

void tip_message::move_to_center(QWidget* tip, int dx, int dy, QWidget* parent)
{
    // With a parent the area starts at (0, 0), in the coordinates that a child is moved in;
    // without one, the screen's geometry is used.
    center_in(tip, parent ? parent->rect() : area_on_screen(nullptr), {dx, dy});
}
