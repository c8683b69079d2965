#include "downloader/DownloadingMenu.h"
#include "ui_DownloadingMenu.h"

DownloadingMenu::DownloadingMenu(QWidget* row) : RowMenu(row)
{
    Ui::DownloadingMenu ui;
    ui.setupUi(m_mainFrame);
    styleForm();
    m_endDownload = ui.btnEndDownload;

    addEntry(ui.btnEndDownload, &DownloadingMenu::sEndClicked);
    addEntry(ui.btnOpenLinkInBrowser, &DownloadingMenu::sOpenLink);
    addEntry(ui.btnCopyLink, &DownloadingMenu::sCopyLink);
    addEntry(ui.btnClearTask, &DownloadingMenu::sClearTasks);
}

void DownloadingMenu::setEndDownloadVisible(bool visible)
{
    m_endDownload->setVisible(visible);
}
