#include "vesk_user/windows/UcNormal.h"

#include "ui_UcNormal.h"

#include <QDebug>

UcNormal::UcNormal(QWidget* parent) : AccountPopup(parent), ui(std::make_unique<Ui::UcNormal>())
{
    ui->setupUi(m_mainFrame);
    setAttribute(Qt::WA_DeleteOnClose);
    finishPopup(ui->frame, ui->changePwdBtn, ui->logoutBtn, ui->ucNormalNameLabel, ui->ucNormalEmailLabel);
    ui->label_5->setPixmap(QIcon(":/image/uc_normal.png").pixmap(ui->label_5->size()));
    ui->label_5->setScaledContents(true);
}

UcNormal::~UcNormal()
{
    qDebug() << "~UcNormal()";
}
