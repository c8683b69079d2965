/*
 * Shows the percentage it is handed and turns a rejection of the dialog, by the button or
 * otherwise, into one signal. Hiding it is no rejection, so its owner can put it away without
 * cancelling anything.
 */
#include "record_file_manage/record_crop/crop_wait_widget.h"

#include "ui_crop_wait_widget.h"

namespace {
constexpr int panel_radius = 8;
}

crop_wait_widget::crop_wait_widget(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(std::make_unique<Ui::crop_wait_widgetClass>())
{
    showCaption(false);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(panel_radius);
    ui->lab_gif->set_picture(":/image/crop/icon_wait.png");
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &crop_wait_widget::sig_cancel_crop);
}

crop_wait_widget::~crop_wait_widget() = default;

void crop_wait_widget::on_set_progress(int progress)
{
    // The time reached can pass the planned length: 61 s of 60 comes in as 101.
    ui->lab_progress->setText(QString::number(qMin(progress, 100)) + '%');
}
