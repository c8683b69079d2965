#pragma once

#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeNetFailDlg;
}

/// Says that a version check failed, and points to the download page.
class UpgradeNetFailDlg : public ugBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeNetFailDlg(QWidget* parent = nullptr);
    ~UpgradeNetFailDlg() override;

private:
    std::unique_ptr<Ui::UpgradeNetFailDlg> ui;
};
