#include "vesk_user/windows/StdLineedit.h"

#include <QKeyEvent>

void StdLineedit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit sEnter();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        clearFocus();
    QLineEdit::keyPressEvent(event);
}

void StdLineedit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit sStdLineeditFocusIn();
}

void StdLineedit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit sStdLineeditFocusOut();
}
