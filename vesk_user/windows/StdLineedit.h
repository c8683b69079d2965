#pragma once

#include <QLineEdit>

/// The line edit of the account forms. It reports focus changes and Enter, so that a window checks a field as the
/// user leaves it and takes Enter as a press of its main button.
class StdLineedit : public QLineEdit
{
    Q_OBJECT

public:
    explicit StdLineedit(QWidget* parent = nullptr) : QLineEdit(parent) {}

signals:
    /// After the line edit has taken the focus.
    void sStdLineeditFocusIn();
    /// After it has lost the focus; also when Escape gives it up.
    void sStdLineeditFocusOut();
    /// Return or Enter, which go no further: no returnPressed(), no default button.
    void sEnter();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override { QLineEdit::keyReleaseEvent(event); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
