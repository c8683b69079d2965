/*
 * Gives the recording pages' cards their border and their reactions to pointer, click and language
 * change. Every change of look goes through set_border(), which rebuilds the body's style sheet
 * around one of three colours. A derived card calls set_body() first, since set_border() uses
 * m_body, which is null until then.
 */
#include "source_card.h"

#include "ui_common_component/custom_wgt/frameless.h"

#include <QComboBox>

namespace {

constexpr char selected_border[] = "#FF7D38";
constexpr char hovered_border[] = "#FFBE9C";
constexpr char plain_border[] = "white";

// set_border() puts the colour in place of %1. The selectors match object names, so the forms must
// keep main_wgt, lab_title and btn_open for these rules to apply.
constexpr char body_style[] = R"(
QWidget#main_wgt { background: #FFFFFF; border: 1px solid %1; border-radius: 8px; }
QLabel { font-family: Poppins; font-weight: 400; font-size: 12px; color: #797979; }
QLabel#lab_title { font-weight: 500; font-size: 14px; color: #101417; }
QPushButton#btn_open { border: 0px; outline: none; })";

} // namespace

source_card::source_card(QWidget* parent) : base_wgt(parent) {}

void source_card::select_on_click(const QList<source_card*>& cards)
{
    // Each card's connection keeps its own copy of the list. With cards A, B and C, a press on B
    // sets false, true, false, so exactly one stays selected. The listed cards must live as long
    // as any of them can be clicked.
    for (source_card* chosen : cards) {
        connect(chosen, &base_wgt::clicked, chosen, [cards, chosen] {
            for (source_card* card : cards)
                card->set_selected(card == chosen);
        });
    }
}

void source_card::set_selected(bool selected)
{
    m_selected = selected;
    set_border(selected ? selected_border : plain_border);
}

void source_card::set_body(QWidget* body)
{
    m_body = body;
    set_border(plain_border);
}

void source_card::style_list(QComboBox* list)
{
    list->setProperty("combox", "white");
    frameless::make_flat_list(list);
}

void source_card::set_border(const char* colour)
{
    m_body->setStyleSheet(QString(body_style).arg(colour));
}

void source_card::enterEvent(QEvent* event)
{
    // Selection outranks hovering: a selected card keeps its border while the pointer enters and
    // leaves.
    if (!m_selected)
        set_border(hovered_border);
    base_wgt::enterEvent(event);
}

void source_card::leaveEvent(QEvent* event)
{
    if (!m_selected)
        set_border(plain_border);
    base_wgt::leaveEvent(event);
}

void source_card::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; the derived card then sets
    // its texts again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    base_wgt::changeEvent(event);
}
