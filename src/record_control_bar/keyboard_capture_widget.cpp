/*
 * Shows typed keys in a click-through box that hides itself. Each key is joined to the text still
 * shown or replaces it, the width is fitted, and the single-shot timer starts over. After
 * linger_ms without a key the box hides and clears its text, so the next key begins afresh.
 */
#include "record_control_bar/keyboard_capture_widget.h"

#include "platform/desktop/own_windows.h"
#include "platform/desktop/window_effects.h"
#include "record_control_bar/overlay_window.h"
#include "ui_keyboard_capture_widget.h"

namespace {

constexpr int min_width = 70;
constexpr int text_padding = 40;
constexpr int corner_radius = 4;
constexpr int linger_ms = 1200;

QString text_after_key(const QString& shown, const QString& key, const QString& modifiers)
{
    if (!modifiers.isEmpty())
        return modifiers.contains(key) ? modifiers : modifiers + " + " + key;
    // After "a" the key "b" gives "ab"; after a shortcut it starts a new text.
    const bool shows_shortcut = shown.contains("ctrl") || shown.contains("alt") || shown.contains("shift");
    return shows_shortcut ? key : shown + key;
}

} // namespace

keyboard_capture_widget::keyboard_capture_widget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::keyboard_capture_widgetClass>())
{
    ui->setupUi(this);
    setFixedHeight(height());
    make_click_through_window(this);
    platform::set_window_role(this, platform::window_role::recorded);
    platform::mask_to_body(this, ui->lineEdit, corner_radius);
    ui->lineEdit->ensurePolished(); // The text is measured in the style sheet's font.

    hide_timer.setSingleShot(true);
    hide_timer.callOnTimeout(this, [this] {
        hide();
        ui->lineEdit->clear();
    });
}

keyboard_capture_widget::~keyboard_capture_widget() = default;

void keyboard_capture_widget::show_key(const QString& key, const QString& modifiers)
{
    const QString text = text_after_key(ui->lineEdit->text(), key, modifiers);
    const int wanted_width = ui->lineEdit->fontMetrics().horizontalAdvance(text) + text_padding;
    // A text 20 pixels wide gets the minimum of 70, one of 100 gets 140. From max_width on, a
    // visible box keeps its width, while one just appearing starts at the minimum.
    if (wanted_width < max_width)
        setFixedWidth(std::max(wanted_width, min_width));
    else if (isHidden())
        setFixedWidth(min_width);

    ui->lineEdit->setText(text);
    show();
    raise();
    hide_timer.start(linger_ms);
}
