#include "vesk_widgets/upgrade/Upgrade10Dlg.h"
#include "ui_Upgrade10Dlg.h"

#include "vesk_widgets/upgrade/UpgradeProgress10Dlg.h"

Upgrade10Dlg::Upgrade10Dlg(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::Upgrade10Dlg>())
{
    ui->setupUi(this);
    setCard(ui->widget);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->updateBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onUpdateClicked);
}

Upgrade10Dlg::~Upgrade10Dlg() = default;

void Upgrade10Dlg::setVersion(const QString& version)
{
    ui->versionText->setTextFormat(Qt::PlainText);
    ui->versionText->setText(tr("A new version %1 is available.").arg(version));
}

void Upgrade10Dlg::setReleaseNotes(const QString& html)
{
    showReleaseNotes(ui->releaseNotesText, html);
}

void Upgrade10Dlg::onUpdateClicked()
{
    close();
    (new UpgradeProgress10Dlg)->bringToFront();
}
