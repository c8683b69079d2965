#pragma once

#include "vesk_widgets/upgrade/CardWindow.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class UpgradeProgress10Dlg;
}

/// Downloads and starts an optional update's installer while the user goes on working. It deletes itself.
class UpgradeProgress10Dlg : public CardWindow<QMainWindow>
{
    Q_OBJECT

public:
    explicit UpgradeProgress10Dlg(QWidget* parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    /// The one that exists, or null.
    static UpgradeProgress10Dlg* currentWindow();

    void bringToFront();

public slots:
    void onCloseClicked();
    void onRetryBtnClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showState();

    std::unique_ptr<Ui::UpgradeProgress10Dlg> ui;
};
