#include "vesk_user/windows/UcNormalLicense.h"

#include "ui_UcNormalLicense.h"

UcNormalLicense::UcNormalLicense(QWidget* parent) : AccountPopup(parent), ui(std::make_unique<Ui::UcNormalLicense>())
{
    ui->setupUi(m_mainFrame);
    finishPopup(ui->frame, ui->changePwdBtn, ui->logoutBtn, ui->ucNormalNameLabel, ui->ucNormalEmailLabel);
}

UcNormalLicense::~UcNormalLicense() = default;

void UcNormalLicense::closeEvent(QCloseEvent* event)
{
    emit sCLose();
    AccountPopup::closeEvent(event);
}
