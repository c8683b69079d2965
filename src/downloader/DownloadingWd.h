#pragma once

#include "downloader/core/LibraryItem.h"

#include <QMap>
#include <QWidget>

#include <memory>

class DownloadingListItemWidget;

namespace Ui {
class DownloadingWdClass;
}

/// The list of unfinished downloads, oldest first, with the folder that they are saved to.
class DownloadingWd : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadingWd(QWidget* parent = nullptr);
    ~DownloadingWd() override;

    /// Deletes every row with its record, without asking.
    void removeAllItems();
    int itemCount() const;

signals:
    void sig_go_home();
    /// After a row came or went: whether there are rows.
    void sig_enable_delete_all(bool enabel);
    void sig_downlad_finish();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct DownloadingRowEntry {
        DownloadingListItemWidget* row = nullptr;
        LibraryItemPtr record;
    };

    void onInsertLibraryBatchItems(const QVector<LibraryItemPtr>& items);
    void onInsertLibraryItem(const LibraryItemPtr& item);
    void onArchivesLibraryItem(const LibraryItemPtr& item);
    void onUpdateLibraryItem(const LibraryItemPtr& item);
    void onStoragePathChanged();
    void onSettingMaxDownloadTasksChange(int taskCount);
    void onOprateBtnClicked(int fileId, AVDownloader::ProgressState type);
    void onRemoveDowloadingItem(int fileId);
    void onEmptyall();
    void onStartall();
    void onPauseAll();
    void onSelectDownloadDir();

    void loadDownloadingItems();
    void addRow(const LibraryItemPtr& item);
    void removeRow(int fileId);
    /// The row is null when the record has none.
    DownloadingRowEntry findRow(int fileId) const;
    void showStatusLine(DownloadingListItemWidget& row, const LibraryItem& item);
    void refreshView();
    void deleteDownloadingDirIfNoItem();

    std::unique_ptr<Ui::DownloadingWdClass> ui;
    QMap<int, DownloadingRowEntry> m_rows; ///< By fileId.
};
