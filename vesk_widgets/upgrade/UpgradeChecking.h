#pragma once

#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeChecking;
}

/// Starts a version check, and is up until it has an outcome. Escape hides it without cancelling the check.
class UpgradeChecking : public ugBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeChecking(QWidget* parent = nullptr);
    ~UpgradeChecking() override;

public slots:
    void onCloseClicked();

private:
    std::unique_ptr<Ui::UpgradeChecking> ui;
};
