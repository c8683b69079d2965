#pragma once

#include "downloader/RowMenu.h"

/// The pop-up menu of an unfinished download.
class DownloadingMenu : public RowMenu
{
    Q_OBJECT

public:
    explicit DownloadingMenu(QWidget* row);

    /// The entry for live streams. Set it before popUp().
    void setEndDownloadVisible(bool visible);

signals:
    void sCopyLink();
    void sOpenLink();
    void sEndClicked();
    void sClearTasks();

private:
    QPushButton* m_endDownload;
};
