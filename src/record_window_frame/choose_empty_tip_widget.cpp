/*
 * Sets up a frameless, translucent widget from its Ui form and renews its texts when the language
 * changes.
 */
#include "choose_empty_tip_widget.h"

#include "ui_choose_empty_tip_widget.h"

choose_empty_tip_widget::choose_empty_tip_widget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::choose_empty_tip_widgetClass>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

// Defaulted here, where the Ui class is complete, because the unique_ptr has to delete it.
choose_empty_tip_widget::~choose_empty_tip_widget() = default;

void choose_empty_tip_widget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
