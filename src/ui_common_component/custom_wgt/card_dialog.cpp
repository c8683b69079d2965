/*
 * Sets up the shared look and placement of the card dialogs. A subclass fills m_mainFrame with its
 * form and then calls fit_to_form(), which rounds the corners and records the resulting geometry
 * in m_centred. Each show compares the dialog with that record, so a dialog that the opener has
 * moved stays where it was put.
 */
#include "card_dialog.h"

#include <QLayout>
#include <QPushButton>

namespace {

constexpr int card_radius = 16;

constexpr auto button_style = "QPushButton { border-radius: 20px; padding: 0 12px; outline: none;"
                              " font-family: Poppins; font-weight: 500; font-size: 14px; }";
constexpr auto primary_colors = "QPushButton { background: #FF7D38; border: none; color: #FFFFFF; }"
                                "QPushButton:hover { background: rgba(255, 125, 56, 0.8); }"
                                "QPushButton:pressed { background: #E46D2E; }";
constexpr auto secondary_colors =
    "QPushButton { background: #FFFFFF; border: 1px solid #EFEFEF; color: #9C9C9C; }"
    "QPushButton:hover { background: rgba(255, 125, 56, 0.05); border-color: rgba(255, 125, 56, 0.2); }"
    "QPushButton:pressed { background: #FFFFFF; border-color: #FF7D38; color: #FF7D38; }";

} // namespace

card_dialog::card_dialog(int drag_height, QWidget* parent) : BaseDialog(parent, true)
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(drag_height);
}

void card_dialog::fit_to_form()
{
    useFrameSize();
    setBorderRadius(card_radius);
    m_centred = geometry();
}

void card_dialog::style_as_primary(QPushButton* button)
{
    button->setStyleSheet(QString(button_style) + primary_colors);
}

void card_dialog::style_as_secondary(QPushButton* button)
{
    button->setStyleSheet(QString(button_style) + secondary_colors);
}

void card_dialog::showEvent(QShowEvent* event)
{
    // Only buttons with a text get a new minimum width, and one that already has a larger minimum
    // keeps it.
    for (QPushButton* button : m_mainFrame->findChildren<QPushButton*>()) {
        if (!button->text().isEmpty())
            button->setMinimumWidth(qMax(button->minimumWidth(), button->sizeHint().width()));
    }
    // Takes in the minimum widths just set, so that the size asked for next already includes them.
    layout()->activate();
    const QSize needed = size().expandedTo(layout()->totalMinimumSize());
    if (needed != size())
        setFixedSize(needed);
    // A card at x 100 that grew from 200 to 300 wide moves to 50, that is 199 - 149.
    if (pos() == m_centred.topLeft()) // not placed by the opener
        move(m_centred.center() - rect().center());
    BaseDialog::showEvent(event);
}
