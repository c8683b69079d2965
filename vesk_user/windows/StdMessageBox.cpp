#include "vesk_user/windows/StdMessageBox.h"

#include "ui_StdMessageBox.h"
#include "vesk_user/ApiConfig.h"

#include <QTimer>

namespace {

// Taller than the box: a press anywhere outside the buttons moves it.
constexpr int drag_band = 500;
constexpr int corner_radius = 16;

} // namespace

StdMessageBox::StdMessageBox(QWidget* parent) : BaseDialog(parent, true), ui(std::make_unique<Ui::StdMessageBox>())
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(drag_band);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(corner_radius);

    const ApiConfig& api = ApiConfig::instance();
    ui->deleteMsgBox_deleteBtn->setStyleSheet(
        QString("QPushButton { background: %1; border-radius: 4px; font-size: 16px;  font-weight: 460; color: %3; }"
                "QPushButton:hover { background: %2; }")
            .arg(api.normal_color, api.hover_color, "white"));
    ui->cancelBtn->setStyleSheet("QPushButton { border: 1px solid rgba(239, 239, 239, 1); border-radius: 4px; "
                                 "font-size: 16px;font-weight: 460; color: rgba(156, 156, 156, 1); }QPushButton:hover "
                                 "{ color: rgba(156, 156, 156, 0.7); }");
    connect(ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

StdMessageBox::~StdMessageBox() = default;

void StdMessageBox::setMessageText(const QString& text)
{
    ui->msgText->setText(text);
}

void StdMessageBox::setDeleteButtonText(const QString& text)
{
    ui->deleteMsgBox_deleteBtn->setText(text);
}

void StdMessageBox::setCancelButtonText(const QString& text)
{
    ui->cancelBtn->setText(text);
}

bool StdMessageBox::question(const QString& message, const QString& confirmText, const QString& cancelText,
                             QWidget* parent)
{
    StdMessageBox box(parent);
    box.setMessageText(message);
    box.setDeleteButtonText(confirmText);
    box.setCancelButtonText(cancelText);
    box.centerWindow(false);
    // A window that bypasses the window manager gets the keyboard only when it asks for it.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    return box.exec() == QDialog::Accepted;
}
