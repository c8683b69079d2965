/*
 * Keeps the Video and Audio lists in step with the records of DownloaderDataManage. Rows are made
 * from the stored records at start and later when a download is archived; they leave when the
 * manager reports a removal, so a delete command here goes to the manager and not to the list. Row
 * signals bring back a fileId, with which the record is looked up anew. Changes of tab, search
 * text or rows end in refreshView(), which filters both lists and picks the page to show.
 */
#include "downloader/DownloadedWd.h"
#include "ui_DownloadedWd.h"

#include "downloader/DownloadedListItemWidget.h"
#include "downloader/StdDeleteFileQuestionDialog.h"
#include "downloader/core/DownloaderDataManage.h"
#include "downloader/download_tip_widget.h"
#include "downloader/page_support.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_core/desktop.h"
#include "vesk_widgets/AutoCloseFloatTip.h"

using Row = DownloadedListItemWidget;

namespace {

constexpr int entryHeight = 115;
constexpr int missingFileTipMs = 2000;

} // namespace

DownloadedWd::DownloadedWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DownloadedWdClass>())
{
    ui->setupUi(this);
    // The braces fill Tab in its declared order. Both tabs must be set before loadItems(), which
    // puts rows into their lists.
    m_video = {ui->video_btn, ui->lab_video, ui->lab_video_cnt, ui->video_tab,
               ui->lineEdit,  ui->btn_icon,  ui->video_page,    ui->vListwidget};
    m_audio = {ui->audio_btn,  ui->lab_audio, ui->lab_audio_cnt, ui->audio_tab,
               ui->audio_edit, ui->btn_icon2, ui->audio_page,    ui->aListwidget};
    loadItems();
    switchTab(m_video);

    for (const Tab* tab : {&m_video, &m_audio}) {
        // The lambda copies the pointer, not the loop's reference to a local. It points at a
        // member, so it stays valid as long as this page.
        connect(tab->button, &QPushButton::clicked, this, [this, tab] { switchTab(*tab); });
        connect(tab->searchEdit, &QLineEdit::textChanged, this, &DownloadedWd::refreshView);
        connect(tab->searchButton, &QPushButton::clicked, tab->searchEdit, &QLineEdit::clear);
    }
    connect(ui->empy_page, &DownloadGuidePanel::sig_go_home, this, &DownloadedWd::sig_go_home);
    const DownloaderDataManage* manager = DownloaderDataManage::instance();
    connect(manager, &DownloaderDataManage::sArchivesLibraryItem, this, &DownloadedWd::onArchiveLibraryItem);
    connect(manager, &DownloaderDataManage::sRemoveLibraryItem, this, &DownloadedWd::onRemoveLibraryItem);
}

DownloadedWd::~DownloadedWd() = default;

void DownloadedWd::removeAllItems()
{
    // The loop runs over its own vector of pointers, so rows may leave the lists meanwhile through
    // onRemoveLibraryItem().
    for (const Row* row : DownloadRow::rowsOf<Row>(m_video.list) + DownloadRow::rowsOf<Row>(m_audio.list))
        DownloaderDataManage::instance()->removeLibraryItem(row->fileId(), true);
    // With a search text still set, refreshView() would have chosen the "no match" page, although
    // nothing is left to search.
    ui->stacked_wgt->setCurrentWidget(ui->empy_page);
}

int DownloadedWd::currentListCount() const
{
    return m_current->list->count();
}

void DownloadedWd::clearSearchEdits()
{
    m_video.searchEdit->clear();
    m_audio.searchEdit->clear();
}

void DownloadedWd::loadItems()
{
    const QVector<LibraryItemPtr> items = DownloaderDataManage::instance()->downloadedItems();
    // addItem() inserts at the top, so the records are walked backwards: A, B, C are added as C,
    // B, A and read A, B, C from the top.
    std::for_each(items.rbegin(), items.rend(),
                  [this](const LibraryItemPtr& item) { addItem(item)->setFileMissing(!item->downloadedFileExists()); });
    DownloadRow::renumber(m_video.list);
    DownloadRow::renumber(m_audio.list);
}

// Leaves the order numbers and the missing-file mark to the caller. The list owns the returned
// row.
Row* DownloadedWd::addItem(const LibraryItemPtr& item)
{
    auto* row = new Row(item->fileId, this);
    row->setFilePath(item->downloaded_path);
    row->setDateText(item->createtm);
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    row->setAudio(item->isMusic());
    row->setQuality(*item);
    row->setDuration(item->duration);
    if (item->show_snapshot == 1)
        row->setThumbnail(item->snapshot);
    row->setSiteIcon(item->favicon);
    row->insertInto(tabOf(*item).list, 0, entryHeight);

    // These three may run a modal window, during which the row can be deleted: they wait until it has left the stack.
    connect(row, &Row::sPlayItem, this, &DownloadedWd::onPlayItem, Qt::QueuedConnection);
    connect(row, &Row::sOpenFileLocation, this, &DownloadedWd::onOpenFileLocation, Qt::QueuedConnection);
    connect(row, &Row::sRemoveItem, this, &DownloadedWd::onOperateWdRemoveItem, Qt::QueuedConnection);
    // These slots run inside the row's own event handler, so they must not open a modal window or
    // delete the row at once.
    connect(row, &Row::sCopyLink, this, &DownloadedWd::onCopyLink);
    connect(row, &Row::sOpenLinkInBrowser, this, &DownloadedWd::onOpenLinkInBrowser);
    connect(row, &Row::sClickedItem, this, &DownloadedWd::onClickedItem);
    connect(row, &Row::sRightClickedItem, this, &DownloadedWd::onClickedItem);
    return row;
}

const DownloadedWd::Tab& DownloadedWd::tabOf(const LibraryItem& item) const
{
    return item.isVideo() ? m_video : m_audio;
}

void DownloadedWd::onArchiveLibraryItem(const LibraryItemPtr& item)
{
    addItem(item);
    DownloadRow::renumber(tabOf(*item).list);
    // Brings the list of the new row to the front and refreshes the counts. A search text in that
    // tab still applies, so the new row can start out hidden.
    switchTab(tabOf(*item));
    download_tip_widget::show_at_corner();
    GAnalytics::instance()->sendEvent("streaming_download_success");
}

void DownloadedWd::onRemoveLibraryItem(const LibraryItemPtr& item)
{
    if (item->isDownloading())
        return;
    // The tab is worked out from the record again, so isVideo() must answer as it did when the row
    // was added. The copied vector allows removal inside the loop.
    for (DownloadRow* row : DownloadRow::rowsOf(tabOf(*item).list)) {
        if (row->fileId() == item->fileId)
            row->removeFromList();
    }
    refreshView();
}

void DownloadedWd::switchTab(const Tab& tab)
{
    // Set before the loop and refreshView(), which both read it. The address is kept, so `tab`
    // must be one of the two members.
    m_current = &tab;
    ui->seach_stack_wgt->setCurrentWidget(tab.searchBox);
    for (const Tab* each : {&m_video, &m_audio}) {
        set_style_state(each->icon, "current", each == m_current);
        set_style_state(each->caption, "current", each == m_current);
    }
    refreshView();
}

void DownloadedWd::refreshView()
{
    int shown = 0;
    // Both lists are filtered, because both captions show a count even when only one list is in
    // view.
    for (const Tab* tab : {&m_video, &m_audio}) {
        const QString text = tab->searchEdit->text();
        const int matches = filterList(text, tab->list);
        tab->caption->setText((tab == &m_video ? tr("Video (%1)") : tr("Audio (%1)")).arg(matches));
        // A button does not grow with the layout inside it.
        tab->button->setMinimumWidth(std::max(tab->button->minimumWidth(), tab->button->layout()->sizeHint().width()));
        tab->searchButton->setToolTip(text.isEmpty() ? tr("search") : tr("clear"));
        // The button clears the text in either state; only its look and tooltip change.
        set_style_state(tab->searchButton, "name", text.isEmpty() ? "search" : "clear");
        if (tab == m_current)
            shown = matches;
    }

    // The label gets markup for the colour, so the typed text is escaped: a typed "<b>" appears as
    // written instead of acting as a tag.
    const QString text = m_current->searchEdit->text();
    ui->lab_search_result->setText(
        tr("We couldn't find a match for \"%1\"").arg("<font color='#FF7D38'>" + text.toHtmlEscaped() + "</font>"));
    // For the current tab, 3 matches show its list; 0 matches for "abc" show the "no match" page;
    // 0 rows without a search text show the empty page.
    QWidget* withoutRows = text.isEmpty() ? ui->empy_page : ui->search_guid_page;
    ui->stacked_wgt->setCurrentWidget(shown > 0 ? m_current->page : withoutRows);

    emit sEnableDeleteBtn(shown > 0);
    emit sVisibleSearchCtl(shown > 0);
}

int DownloadedWd::filterList(const QString& text, QListWidget* list)
{
    int matches = 0;
    for (const Row* row : DownloadRow::rowsOf<Row>(list)) {
        // An empty text is contained in every name, so it shows all rows. The suffix is not
        // searched: for "Cat.mp4" and "dog.mp4", "ca" matches one row and "mp4" none.
        const bool isMatch = row->fileBaseName().contains(text, Qt::CaseInsensitive);
        row->listItem()->setHidden(!isMatch);
        matches += isMatch;
    }
    return matches;
}

// The record can be gone by the time a queued row signal arrives, so callers must expect null.
LibraryItemPtr DownloadedWd::onClickedItem(int fileId)
{
    LibraryItemPtr item = DownloaderDataManage::instance()->libraryItem(fileId, false);
    if (item && item->isNew())
        item->markSeen();
    return item;
}

// Also marks the record seen, through onClickedItem(). A lost record gives an empty path silently;
// a lost file gives one after the tip.
QString DownloadedWd::existingFile(int fileId)
{
    const LibraryItemPtr item = onClickedItem(fileId);
    if (!item)
        return {};
    if (item->downloadedFileExists())
        return item->downloaded_path;
    AutoCloseFloatTip::message(window(), tr("The file has been deleted!"), true, missingFileTipMs);
    return {};
}

void DownloadedWd::onPlayItem(int fileId)
{
    // When the file cannot be opened, its folder is shown with the file selected instead.
    if (const QString path = existingFile(fileId); !path.isEmpty() && !open_file(path))
        open_file_folder_and_select_file(path);
}

void DownloadedWd::onOpenFileLocation(int fileId)
{
    if (const QString path = existingFile(fileId); !path.isEmpty())
        open_file_folder_and_select_file(path);
}

void DownloadedWd::onCopyLink(int fileId)
{
    onClickedItem(fileId);
    DownloaderDataManage::instance()->copySourceUrl(fileId);
}

void DownloadedWd::onOpenLinkInBrowser(int fileId)
{
    onClickedItem(fileId);
    DownloaderDataManage::instance()->openSourceUrlInBrowser(fileId);
}

void DownloadedWd::onOperateWdRemoveItem(int fileId)
{
    QWidget* body = downloader::window_body(this);
    // Held in a local so that the window stays dimmed until the dialog has closed and this
    // function ends.
    const auto mask = downloader::dim(body);
    StdDeleteFileQuestionDialog question(body);
    question.setCheckBoxText(tr("Also delete the downloaded file"));
    // Any other way of closing the dialog changes nothing. The row itself goes when the manager
    // reports the removal.
    if (question.exec() == QDialog::Accepted)
        DownloaderDataManage::instance()->removeLibraryItem(fileId, question.isCheckBoxChecked());
}

void DownloadedWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The captions, the search tooltips and the "no match" text are set in code, so they are
        // built again in the new language.
        refreshView();
    }
    QWidget::changeEvent(event);
}
