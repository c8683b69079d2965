#pragma once

#include "downloader/DownloadRow.h"

#include <memory>

namespace Ui {
class DownloadedListItemWidget;
}

/// One row of the Downloaded list. Every action on it goes to the page as a signal with the record's fileId.
class DownloadedListItemWidget : public DownloadRow
{
    Q_OBJECT

public:
    DownloadedListItemWidget(int fileId, QWidget* page);
    ~DownloadedListItemWidget() override;

    /// The title is the file's name.
    void setFilePath(const QString& path);
    /// Greys the title.
    void setFileMissing(bool missing);
    void setSizeText(const QString& text);
    void setFormat(const QString& format);
    void setDateText(const QString& text);
    void setAudio(bool isMusic);
    void setDuration(const QString& text);

    /// The file's name without its last suffix.
    QString fileBaseName() const;

signals:
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showPointerDetails(bool underPointer) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onPlay();
    void onFileLocation();
    void onMoreBtnClicked();
    void onMenu(QPoint position);
    void updateTitle();

    std::unique_ptr<Ui::DownloadedListItemWidget> ui;
    QString m_filePath;
};
