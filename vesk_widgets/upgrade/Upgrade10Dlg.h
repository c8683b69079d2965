#pragma once

#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include <memory>

namespace Ui {
class Upgrade10Dlg;
}

/// Offers an update that the user may decline.
class Upgrade10Dlg : public ugBaseDialog
{
    Q_OBJECT

public:
    explicit Upgrade10Dlg(QWidget* parent = nullptr);
    ~Upgrade10Dlg() override;

    void setVersion(const QString& version);
    void setReleaseNotes(const QString& html);

public slots:
    void onUpdateClicked();

private:
    std::unique_ptr<Ui::Upgrade10Dlg> ui;
};
