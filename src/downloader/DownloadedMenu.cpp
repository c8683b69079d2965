/*
 * Pairs the form's five buttons with the signals that the row listens to.
 */
#include "downloader/DownloadedMenu.h"
#include "ui_DownloadedMenu.h"

DownloadedMenu::DownloadedMenu(QWidget* row) : RowMenu(row)
{
    // A local is enough: the created widgets belong to the frame, not to this object.
    Ui::DownloadedMenu ui;
    ui.setupUi(m_mainFrame);
    styleForm();

    addEntry(ui.downloadedMenuPlayBtn, &DownloadedMenu::sPlay);
    addEntry(ui.downloadedMenuCopyLinkBtn, &DownloadedMenu::sCopyLink);
    addEntry(ui.downloadedMenuOpenLinkBtn, &DownloadedMenu::sOpenLink);
    addEntry(ui.downloadedMenuDeleteBtn, &DownloadedMenu::sDelete);
    addEntry(ui.downloadedMenuFileLocationBtn, &DownloadedMenu::sFileLocation);
}
