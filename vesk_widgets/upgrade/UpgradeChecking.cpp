#include "vesk_widgets/upgrade/UpgradeChecking.h"
#include "ui_UpgradeChecking.h"

#include "vesk_widgets/upgrade/Upgrade.h"

#include <QTimer>

UpgradeChecking::UpgradeChecking(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::UpgradeChecking>())
{
    ui->setupUi(this);
    setCard(ui->widget);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(Upgrade::instance(), &Upgrade::sOverCheckdlg, this, &QWidget::close);
    Upgrade::instance()->checkUpdate();

    // The bar measures the request's time-out, a second at a time.
    QProgressBar* bar = ui->progressBar;
    auto* timer = new QTimer(this);
    timer->callOnTimeout(bar, [bar] { bar->setValue(qMin(100, bar->value() + 100 / Upgrade::timeoutSeconds)); });
    timer->start(std::chrono::seconds(1));
}

UpgradeChecking::~UpgradeChecking() = default;

void UpgradeChecking::onCloseClicked()
{
    Upgrade::instance()->setCancelled(true);
    close();
}
