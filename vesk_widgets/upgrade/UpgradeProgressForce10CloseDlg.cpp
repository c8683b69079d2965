#include "vesk_widgets/upgrade/UpgradeProgressForce10CloseDlg.h"
#include "ui_UpgradeProgressForce10CloseDlg.h"

#include "vesk_widgets/upgrade/StdUpgradeMgr.h"

UpgradeProgressForce10CloseDlg::UpgradeProgressForce10CloseDlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(std::make_unique<Ui::UpgradeProgressForce10CloseDlg>())
{
    ui->setupUi(this);
    setCard(ui->widget);
    setContent(tr("Exit will close %1 and stop update. \nAre you sure you want to exit?")
                   .arg(StdUpgradeMgr::getInstance()->getClientSingleAppName()));
    connect(ui->closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->noBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->okBtn, &QPushButton::clicked, this, &QCoreApplication::quit);
}

UpgradeProgressForce10CloseDlg::~UpgradeProgressForce10CloseDlg() = default;

void UpgradeProgressForce10CloseDlg::setContent(const QString& text)
{
    ui->labContent->setText(text);
}
