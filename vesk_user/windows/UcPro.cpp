#include "vesk_user/windows/UcPro.h"

#include "ui_UcPro.h"
#include "vesk_core/text_metrics.h"
#include "vesk_user/UserManager.h"

namespace {

constexpr int plan_line_width = 205;
constexpr int plan_line_height = 26;

} // namespace

UcPro::UcPro(QWidget* parent) : AccountPopup(parent), ui(std::make_unique<Ui::UcPro>())
{
    ui->setupUi(m_mainFrame);
    // Each opening makes a new pop-up; a closed one has no use.
    setAttribute(Qt::WA_DeleteOnClose);
    finishPopup(ui->frame, ui->changePwdBtn, ui->logoutBtn, ui->ucProNameLabel, ui->ucProEmailLabel);
    ui->ucProPackageLabel->setText(UserManager::Instance()->getUserPackage());
    ui->label_5->setPixmap(QIcon(":/image/uc_pro.png").pixmap(ui->label_5->size()));
    ui->label_5->setScaledContents(true);

    ui->ucProPackageLabel->ensurePolished(); // The font comes from the style sheet.
    const int planWidth = format_text_width(ui->ucProPackageLabel->text(), ui->ucProPackageLabel->font());
    if (planWidth > plan_line_width)
        setFixedHeight(height() + static_cast<int>(double(planWidth) / plan_line_width * plan_line_height));
}

UcPro::~UcPro() = default;
