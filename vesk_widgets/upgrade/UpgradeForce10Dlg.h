#pragma once

#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include <memory>

namespace Ui {
class UpgradeForce10Dlg;
}

/// Announces an update that cannot be declined: the user updates or leaves the program.
class UpgradeForce10Dlg : public ugBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeForce10Dlg(QWidget* parent = nullptr);
    ~UpgradeForce10Dlg() override;

    /// The dialog shows no version number.
    void setVersion(const QString&) {}
    void setReleaseNotes(const QString& html);

public slots:
    void onUpdateClicked();

private:
    std::unique_ptr<Ui::UpgradeForce10Dlg> ui;
};
