/*
 * Fills the panel from its form and passes a click on its button on as sig_go_home.
 */
#include "downloader/DownloadGuidePanel.h"
#include "ui_DownloadGuidePanel.h"

DownloadGuidePanel::DownloadGuidePanel(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DownloadGuidePanel>())
{
    ui->setupUi(this);
    connect(ui->btn_go_pre_record, &QPushButton::clicked, this, &DownloadGuidePanel::sig_go_home);
}

DownloadGuidePanel::~DownloadGuidePanel() = default;

void DownloadGuidePanel::changeEvent(QEvent* event)
{
    // setupUi() sets the texts once, so a language change needs them set again.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
