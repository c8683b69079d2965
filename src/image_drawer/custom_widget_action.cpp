/*
 * Supplies a styled check box as the widget of a menu action. Qt calls createWidget when the
 * action is added to a menu, and the toggles of the box are passed on as the action's own signal.
 */
#include "custom_widget_action.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace {

constexpr int entry_height = 24;

constexpr char check_box_style[] = R"(
QCheckBox { padding-left: 12px; spacing: 8px; font-family: Poppins; font-size: 12px; color: #101417; }
QCheckBox:hover { color: #FF7D38; }
QCheckBox::indicator { width: 14px; height: 14px; }
QCheckBox::indicator:enabled:checked { border-image: url(:/image/icon_check.png); }
QCheckBox::indicator:enabled:unchecked { border-image: url(:/image/icon_uncheck.png); })";

} // namespace

custom_widget_action::custom_widget_action(const QString& text, QObject* parent) : QWidgetAction(parent)
{
    setText(text);
}

QWidget* custom_widget_action::createWidget(QWidget* parent)
{
    auto* check_box = new QCheckBox(text());
    // Set before the signal is connected, so that the starting state isn't reported as a change by
    // the user.
    check_box->setChecked(start_checked);
    check_box->setStyleSheet(check_box_style);
    connect(check_box, &QCheckBox::toggled, this, &custom_widget_action::sig_is_check_state);

    // The menu side owns the entry through this parent; the check box, made without one, becomes
    // the entry's child when the layout takes it.
    auto* entry = new QWidget(parent);
    entry->setFixedHeight(entry_height);
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->addWidget(check_box);
    // Takes up the spare width, which keeps the box at the left.
    layout->addStretch();
    return entry;
}
