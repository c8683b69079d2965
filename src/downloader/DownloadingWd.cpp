#include "downloader/DownloadingWd.h"
#include "ui_DownloadingWd.h"

#include "downloader/DownloadingListItemWidget.h"
#include "downloader/core/DownloaderConfig.h"
#include "downloader/core/DownloaderDataManage.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/Veskmobileutil.h"
#include "downloader/page_support.h"
#include "utils/cwgt_utils.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_widgets/QuestionDialog.h"

#include <QDebug>
#include <QDir>

using namespace AVDownloader;
using Row = DownloadingListItemWidget;

namespace {

constexpr int parallelDownloads = 6;
constexpr int entryHeight = 127;
constexpr int pathEditPadding = 20;

void describe(Row& row, const LibraryItem& item)
{
    row.setHttpLive(item.isHttpLive());
    row.setQuality(item);
    row.setTitle(item.title);
    row.setDuration(item.duration);
    row.setFormat(item.format);
    row.setSpeedText(item.speedText());
    row.setSizeText(item.sizeText());
    row.setProgress(item.progressPercent());
    if (item.show_snapshot == 1)
        row.setThumbnail(item.snapshot);
    row.setSiteIcon(item.favicon);

    row.setSourceUrl(item.source_url);
    row.setErrorCode(item.httpCode());
    row.setReportFormat(item.isVideo() ? "MP4" : "MP3");
    row.setReportQuality(item.spec_quality);
}

} // namespace

DownloadingWd::DownloadingWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DownloadingWdClass>())
{
    ui->setupUi(this);
    loadDownloadingItems();
    onStoragePathChanged();

    const DownloaderDataManage* manager = DownloaderDataManage::instance();
    connect(manager, &DownloaderDataManage::sInsertLibraryBatchItems, this, &DownloadingWd::onInsertLibraryBatchItems);
    connect(manager, &DownloaderDataManage::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(manager, &DownloaderDataManage::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(manager, &DownloaderDataManage::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(DownloaderStoragePath::instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &DownloadingWd::onStoragePathChanged);
    connect(ui->downloading_guide_page, &DownloadGuidePanel::sig_go_home, this, &DownloadingWd::sig_go_home);
    connect(ui->downloading_pauseallBtn, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(ui->downloading_startallBtn, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(ui->downloading_changeBtn, &QPushButton::clicked, this, &DownloadingWd::onSelectDownloadDir);

    DownloaderConfig* config = DownloaderConfig::instance();
    connect(config, &DownloaderConfig::sSettingMaxDownloadTasksChange, this,
            &DownloadingWd::onSettingMaxDownloadTasksChange);
    config->setSettingsMaxDownloadTasks(parallelDownloads);
}

DownloadingWd::~DownloadingWd() = default;

int DownloadingWd::itemCount() const
{
    return m_rows.size();
}

void DownloadingWd::removeAllItems()
{
    for (const int fileId : m_rows.keys())
        DownloaderDataManage::instance()->removeLibraryItem(fileId, true);
    m_rows.clear();
    ui->downloading_tab->clear();
    refreshView();
    deleteDownloadingDirIfNoItem();
}

void DownloadingWd::loadDownloadingItems()
{
    QVector<LibraryItemPtr> items = DownloaderDataManage::instance()->downloadingItems();
    std::reverse(items.begin(), items.end());
    onInsertLibraryBatchItems(items);
}

void DownloadingWd::onInsertLibraryBatchItems(const QVector<LibraryItemPtr>& items)
{
    for (const LibraryItemPtr& item : items)
        addRow(item);
    refreshView();
}

void DownloadingWd::onInsertLibraryItem(const LibraryItemPtr& item)
{
    onInsertLibraryBatchItems({item});
}

void DownloadingWd::addRow(const LibraryItemPtr& item)
{
    GAnalytics::instance()->sendEvent("streaming_download");
    if (!item->isDownloading() || item->isDownloadingPhoto() || findRow(item->fileId).row)
        return;
    DownloaderDataManage::instance()->cacheLibraryItem(item);

    auto* row = new Row(item->fileId, item->progressState(), this);
    describe(*row, *item);
    row->insertInto(ui->downloading_tab, itemCount(), entryHeight);
    m_rows[item->fileId] = {row, item};
    row->setOrder(itemCount());

    connect(row, &Row::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &Row::sRemoveItem, this, &DownloadingWd::onRemoveDowloadingItem);
    // Queued, because the row may finish and be deleted while the question is open.
    connect(row, &Row::sClearTasks, this, &DownloadingWd::onEmptyall, Qt::QueuedConnection);
    emit sig_enable_delete_all(true);
}

DownloadingWd::DownloadingRowEntry DownloadingWd::findRow(int fileId) const
{
    return m_rows.value(fileId);
}

void DownloadingWd::removeRow(int fileId)
{
    m_rows.take(fileId).row->removeFromList();
    DownloadRow::renumber(ui->downloading_tab);
    refreshView();
    deleteDownloadingDirIfNoItem();
    emit sig_enable_delete_all(itemCount() > 0);
}

void DownloadingWd::onUpdateLibraryItem(const LibraryItemPtr& item)
{
    Row* row = findRow(item->fileId).row;
    if (!row || !item->isDownloading())
        return;
    describe(*row, *item);
    row->setProgressState(item->progressState());
    showStatusLine(*row, *item);
}

void DownloadingWd::showStatusLine(Row& row, const LibraryItem& item)
{
    switch (item.progressState()) {
    case PROGRESS_PAUSED:
        return row.setStatusText(tr("Paused"));
    case PROGRESS_WAITING:
        return row.setStatusText(tr("Waiting in queue"));
    case PROGRESS_CONVERTING_MUSIC:
        return row.setStatusText(tr("Converting music..."));
    case PROGRESS_MERGING_VIDEO:
        return row.setStatusText(tr("Merging video..."));
    default:
        return item.isHttpOk() ? row.showStatus(false) : row.setErrorText(item.statusText());
    }
}

void DownloadingWd::onArchivesLibraryItem(const LibraryItemPtr& item)
{
    emit sig_downlad_finish();
    if (findRow(item->fileId).row)
        removeRow(item->fileId);
}

void DownloadingWd::onRemoveDowloadingItem(int fileId)
{
    if (!findRow(fileId).row)
        return;
    DownloaderDataManage::instance()->removeLibraryItem(fileId, true);
    removeRow(fileId);
    GAnalytics::instance()->sendEvent("Download_cancel");
}

void DownloadingWd::onEmptyall()
{
    if (itemCount() == 0 ||
        QuestionDialog(tr("Do you really want to delete the list?"), window()).exec() != QDialog::Accepted)
        return;
    for (const int fileId : m_rows.keys())
        onRemoveDowloadingItem(fileId);
}

void DownloadingWd::onOprateBtnClicked(int fileId, ProgressState type)
{
    const LibraryItemPtr record = findRow(fileId).record;
    if (type == PROGRESS_PAUSED)
        DownloaderDataManage::instance()->pauseDownload(record);
    else if (type == PROGRESS_WAITING)
        DownloaderDataManage::instance()->startDownload(record);
}

void DownloadingWd::onStartall()
{
    for (Row* row : DownloadRow::rowsOf<Row>(ui->downloading_tab)) {
        if (row->progressState() != PROGRESS_DOWNLOADING)
            row->onOperateBtnClicked();
    }
}

void DownloadingWd::onPauseAll()
{
    // From the bottom, so that no waiting download takes the place of one that has just been paused.
    const QList<int> fileIds = m_rows.keys();
    std::for_each(fileIds.rbegin(), fileIds.rend(),
                  [this](int fileId) { onOprateBtnClicked(fileId, PROGRESS_PAUSED); });
}

void DownloadingWd::onSelectDownloadDir()
{
    downloader::choose_record_folder();
    onStoragePathChanged();
}

void DownloadingWd::onStoragePathChanged()
{
    ui->path_edit->ensurePolished();
    ui->path_edit->setText(cwgt_utils::elided_text(global_settings::instance()->record_path, ui->path_edit->font(),
                                                   ui->path_edit->width() - pathEditPadding));
}

void DownloadingWd::onSettingMaxDownloadTasksChange(int taskCount)
{
    if (Veskmobileutil* bridge = Veskmobileutil::instance())
        bridge->setDownloadTask(taskCount);
}

void DownloadingWd::refreshView()
{
    const bool hasRows = itemCount() > 0;
    ui->stackedWidget->setCurrentWidget(hasRows ? ui->downloading_list_page : ui->downloading_guide_page);
    ui->downloading_startallBtn->setEnabled(hasRows);
    ui->downloading_pauseallBtn->setEnabled(hasRows);
}

void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    if (itemCount() > 0)
        return;
    file_utils::remove_dir(downloading_dir());
    qDebug("deleteDownloadingDirIfNoItem()");
}

void DownloadingWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        for (const DownloadingRowEntry& entry : qAsConst(m_rows)) {
            if (entry.record->progressState() != PROGRESS_NONE)
                showStatusLine(*entry.row, *entry.record);
        }
    }
    QWidget::changeEvent(event);
}
