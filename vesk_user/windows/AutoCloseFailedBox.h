#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AutoCloseFailedBox;
}

/// A pale red box with one line of text that closes itself after 2500 ms.
class AutoCloseFailedBox : public QDialog
{
    Q_OBJECT

public:
    explicit AutoCloseFailedBox(QWidget* parent);
    ~AutoCloseFailedBox() override;

    /// Centres a new box in `rect` and shows it; with `modal` it returns once the box has closed.
    static void showFailed(const QString& text, const QRect& rect, QWidget* parent, bool modal);

private:
    std::unique_ptr<Ui::AutoCloseFailedBox> ui;
};
