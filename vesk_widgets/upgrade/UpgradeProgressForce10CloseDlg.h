#pragma once

#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeProgressForce10CloseDlg;
}

/// Asks whether to leave the program instead of taking a mandatory update. "Yes" quits.
class UpgradeProgressForce10CloseDlg : public ugBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeProgressForce10CloseDlg(QWidget* parent = nullptr);
    ~UpgradeProgressForce10CloseDlg() override;

    void setContent(const QString& text);

private:
    std::unique_ptr<Ui::UpgradeProgressForce10CloseDlg> ui;
};
