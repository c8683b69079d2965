#pragma once

#include "downloader/RowMenu.h"

/// The pop-up menu of a finished download.
class DownloadedMenu : public RowMenu
{
    Q_OBJECT

public:
    explicit DownloadedMenu(QWidget* row);

signals:
    void sPlay();
    void sFileLocation();
    void sCopyLink();
    void sOpenLink();
    void sDelete();
};
