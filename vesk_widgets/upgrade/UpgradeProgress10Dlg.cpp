#include "vesk_widgets/upgrade/UpgradeProgress10Dlg.h"
#include "ui_UpgradeProgress10Dlg.h"

#include "vesk_widgets/upgrade/StdUpgradeMgr.h"

namespace {

QPointer<UpgradeProgress10Dlg> current;

} // namespace

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget* parent)
    : CardWindow(parent)
    , ui(std::make_unique<Ui::UpgradeProgress10Dlg>())
{
    ui->setupUi(this);
    current = this;
    setCard(ui->objectWidget);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(ui->installBtn, &QPushButton::clicked, ui->panel, &InstallerPanel::tryAgain);
    connect(ui->panel, &InstallerPanel::stateChanged, this, &UpgradeProgress10Dlg::showState);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &UpgradeProgress10Dlg::onCloseClicked);
    ui->panel->downloadInstaller(StdUpgradeMgr::getInstance()->getIntallerDownloadDefaultDownloadingPath());
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg() = default;

UpgradeProgress10Dlg* UpgradeProgress10Dlg::currentWindow()
{
    return current;
}

void UpgradeProgress10Dlg::bringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

void UpgradeProgress10Dlg::onCloseClicked()
{
    ui->panel->cancel();
    hide();
    deleteLater();
}

void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    if (ui->panel->state() == InstallerPanel::State::Failed)
        ui->panel->tryAgain();
    else
        showMinimized();
}

void UpgradeProgress10Dlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showState();
    }
    CardWindow::changeEvent(event);
}

void UpgradeProgress10Dlg::showState()
{
    const InstallerPanel::State state = ui->panel->state();
    const bool completed = state == InstallerPanel::State::Completed;
    ui->cancelBtn->setVisible(!completed);
    ui->retryBtn->setVisible(!completed);
    ui->installBtn->setVisible(completed);
    ui->retryBtn->setText(state == InstallerPanel::State::Failed ? tr("Retry") : tr("Run in Background"));
}
