#include "vesk_widgets/upgrade/UpgradeLatestVersion.h"
#include "ui_UpgradeLatestVersion.h"

#include "vesk_widgets/upgrade/StdUpgradeMgr.h"

UpgradeLatestVersion::UpgradeLatestVersion(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(std::make_unique<Ui::UpgradeLatestVersion>())
{
    ui->setupUi(this);
    setCard(ui->widget);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->okBtn, &QPushButton::clicked, this, &QWidget::close);
    setVersion(StdUpgradeMgr::getInstance()->getClientCurrentVersion());
}

UpgradeLatestVersion::~UpgradeLatestVersion() = default;

void UpgradeLatestVersion::setVersion(const QString& version)
{
    ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}
