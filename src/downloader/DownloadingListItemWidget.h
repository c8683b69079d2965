#pragma once

#include "downloader/DownloadRow.h"
#include "downloader/core/AVDownloader.h"

#include <memory>

namespace Ui {
class DownloadingListItemWidget;
}

/// One row of the Downloading list: progress, and buttons to start, pause, end and delete.
class DownloadingListItemWidget : public DownloadRow
{
    Q_OBJECT

public:
    DownloadingListItemWidget(int fileId, AVDownloader::ProgressState state, QWidget* page);
    ~DownloadingListItemWidget() override;

    void setTitle(const QString& title);
    void setDuration(const QString& text);
    void setFormat(const QString& format);
    void setSpeedText(const QString& text);
    void setSizeText(const QString& text);
    void setProgress(int percent);
    /// A live stream can be ended but not paused.
    void setHttpLive(bool live);

    /// The status text and the line of format, speed and size take each other's place.
    void showStatus(bool on);
    void setStatusText(const QString& text);
    void setErrorText(const QString& text);

    AVDownloader::ProgressState progressState() const { return m_state; }
    void setProgressState(AVDownloader::ProgressState state);

    // What a report of this download will say.
    void setSourceUrl(const QString& url) { m_sourceUrl = url; }
    void setErrorCode(int code) { m_errorCode = code; }
    void setReportFormat(const QString& format) { m_reportFormat = format; }
    void setReportQuality(int quality) { m_reportQuality = quality; }

    /// Asks to start a resting download or to pause a running one.
    void onOperateBtnClicked();

signals:
    /// `type` is PROGRESS_WAITING to start and PROGRESS_PAUSED to pause.
    void oprateBtnClicked(int fileId, AVDownloader::ProgressState type);
    void sRemoveItem(int fileId);
    void sClearTasks();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showPointerDetails(bool underPointer) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onEraseBtnClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onEndDownloadClicked();
    void onReportAnIssue();

    void updateStateView();
    void updateToolTips();
    void showPercent(bool on);
    void elideTitle();

    std::unique_ptr<Ui::DownloadingListItemWidget> ui;
    AVDownloader::ProgressState m_state;
    QString m_title;
    QString m_sourceUrl;
    int m_errorCode = 0;
    QString m_reportFormat;
    int m_reportQuality = 0;
    bool m_failureEventSent = false;
};
