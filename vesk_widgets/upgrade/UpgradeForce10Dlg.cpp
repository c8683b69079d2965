#include "vesk_widgets/upgrade/UpgradeForce10Dlg.h"
#include "ui_UpgradeForce10Dlg.h"

#include "vesk_widgets/upgrade/UpgradeProgressForce10CloseDlg.h"
#include "vesk_widgets/upgrade/UpgradeProgressForce10Dlg.h"

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(std::make_unique<Ui::UpgradeForce10Dlg>())
{
    ui->setupUi(this);
    setDismissal(Dismissal::Never);
    setCard(ui->widget);
    connect(ui->updateBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, [this] { UpgradeProgressForce10CloseDlg(this).exec(); });
}

UpgradeForce10Dlg::~UpgradeForce10Dlg() = default;

void UpgradeForce10Dlg::setReleaseNotes(const QString& html)
{
    showReleaseNotes(ui->releaseNotesText, html);
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    hide();
    UpgradeProgressForce10Dlg(this).exec();
}
