#include "downloader/StdDeleteFileQuestionDialog.h"
#include "ui_StdDeleteFileQuestionDialog.h"

#include "downloader/core/downloader_utils.h"
#include "platform/desktop/window_effects.h"

namespace {

constexpr int cardRadius = 16;

} // namespace

StdDeleteFileQuestionDialog::StdDeleteFileQuestionDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::StdDeleteFileQuestionDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(this, ui->frame, cardRadius);
    ui->btnClose->setStyleSheet(downloader::tooltip_button_stylesheet());

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnDelete, &QPushButton::clicked, this, &QDialog::accept);
}

StdDeleteFileQuestionDialog::~StdDeleteFileQuestionDialog() = default;

void StdDeleteFileQuestionDialog::setTitleText(const QString& text)
{
    ui->lblTitle->setText(text);
}

void StdDeleteFileQuestionDialog::setCheckBoxText(const QString& text)
{
    ui->checkBox_alsoDeleteFile->setText(text);
}

bool StdDeleteFileQuestionDialog::isCheckBoxChecked() const
{
    return ui->checkBox_alsoDeleteFile->isChecked();
}

void StdDeleteFileQuestionDialog::setCheckBoxChecked(bool checked)
{
    ui->checkBox_alsoDeleteFile->setChecked(checked);
}

void StdDeleteFileQuestionDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
}

void StdDeleteFileQuestionDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.release();
}

void StdDeleteFileQuestionDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.follow(this, event);
}

void StdDeleteFileQuestionDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
}
