#pragma once

#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeProgressForce10Dlg;
}

/// Downloads and starts a mandatory update's installer. The only other way out is to leave the program.
class UpgradeProgressForce10Dlg : public ugBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeProgressForce10Dlg(QWidget* parent = nullptr);
    ~UpgradeProgressForce10Dlg() override;

private:
    void showState();

    std::unique_ptr<Ui::UpgradeProgressForce10Dlg> ui;
};
