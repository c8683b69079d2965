#include "vesk_widgets/upgrade/UpgradeNetFailDlg.h"
#include "ui_UpgradeNetFailDlg.h"

#include "vesk_widgets/upgrade/Upgrade.h"

UpgradeNetFailDlg::UpgradeNetFailDlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(std::make_unique<Ui::UpgradeNetFailDlg>())
{
    ui->setupUi(this);
    setDismissal(Dismissal::NotByKeys);
    setCard(ui->widget);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->retryBtn, &QPushButton::clicked, this, &QWidget::close);
    Upgrade::offerDownloadPage(ui->clickHereDownloadBtn);
}

UpgradeNetFailDlg::~UpgradeNetFailDlg() = default;
