#pragma once

#include "vesk_widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class StdMessageBox;
}

/// A yes/no box for confirming a destructive action, its confirming button in the account accent colour.
class StdMessageBox : public BaseDialog
{
    Q_OBJECT

public:
    explicit StdMessageBox(QWidget* parent);
    ~StdMessageBox() override;

    void setMessageText(const QString& text);
    void setDeleteButtonText(const QString& text);
    void setCancelButtonText(const QString& text);

    /// Asks, centred over `parent`; true when the user confirmed.
    static bool question(const QString& message, const QString& confirmText, const QString& cancelText,
                         QWidget* parent);

private:
    std::unique_ptr<Ui::StdMessageBox> ui;
};
