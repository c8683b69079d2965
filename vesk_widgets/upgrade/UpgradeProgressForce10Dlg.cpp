#include "vesk_widgets/upgrade/UpgradeProgressForce10Dlg.h"
#include "ui_UpgradeProgressForce10Dlg.h"

#include "vesk_widgets/upgrade/StdUpgradeMgr.h"
#include "vesk_widgets/upgrade/UpgradeProgressForce10CloseDlg.h"

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(std::make_unique<Ui::UpgradeProgressForce10Dlg>())
{
    ui->setupUi(this);
    setDismissal(Dismissal::Never);
    setCard(ui->widget);
    connect(ui->closeBtn, &QPushButton::clicked, this, [this] { UpgradeProgressForce10CloseDlg(this).exec(); });
    connect(ui->retryBtn, &QPushButton::clicked, ui->panel, &InstallerPanel::tryAgain);
    connect(ui->panel, &InstallerPanel::stateChanged, this, &UpgradeProgressForce10Dlg::showState);
    ui->panel->downloadInstaller(StdUpgradeMgr::getInstance()->getIntallerDownloadDefaultCachePath());
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg() = default;

void UpgradeProgressForce10Dlg::showState()
{
    const InstallerPanel::State state = ui->panel->state();
    ui->retryBtn->setVisible(state != InstallerPanel::State::Downloading);
    ui->retryBtn->setText(state == InstallerPanel::State::Completed ? tr("Install") : tr("Retry"));
}
