#pragma once

#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeLatestVersion;
}

/// Says that there is no newer version.
class UpgradeLatestVersion : public ugBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeLatestVersion(QWidget* parent = nullptr);
    ~UpgradeLatestVersion() override;

    void setVersion(const QString& version);

private:
    std::unique_ptr<Ui::UpgradeLatestVersion> ui;
};
