#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AutoCloseMessageBox;
}

/// A pale green box with one line of text that closes itself after a delay.
class AutoCloseMessageBox : public QDialog
{
    Q_OBJECT

public:
    /// A delay of 0 is 2500 ms.
    AutoCloseMessageBox(QWidget* parent, int msec);
    ~AutoCloseMessageBox() override;

    /// Places a new box in `rect` (centred, or at its left edge) and shows it; with `modal` it returns once the box
    /// has closed. An `elideWidth` other than 0 cuts the text in the middle to that width.
    static void showMessage(const QString& text, const QRect& rect, QWidget* parent, int elideWidth, int msec,
                            bool alignLeft, bool modal);

private:
    std::unique_ptr<Ui::AutoCloseMessageBox> ui;
};
