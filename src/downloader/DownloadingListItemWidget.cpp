/*
 * Shows one unfinished download and lets the user steer it. The progress state decides what the
 * operate button offers, while the status label carries a message that takes the place of the data
 * widget. Pausing, starting and deleting go to the page as signals; the link commands and the end
 * of a live download go straight to the shared managers. A failed row can also open a report form,
 * which outlives the call that opens it and may outlive the row.
 */
#include "downloader/DownloadingListItemWidget.h"
#include "ui_DownloadingListItemWidget.h"

#include "downloader/DownloadingMenu.h"
#include "downloader/ReportAnIssue.h"
#include "downloader/core/DownloaderDataManage.h"
#include "downloader/core/Veskmobileutil.h"
#include "downloader/page_support.h"
#include "platform/base/deployment.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_core/text_format.h"

#include <QContextMenuEvent>

using namespace AVDownloader;

namespace {

// What the title's line holds besides the title and the badges: the site icon and the gaps.
constexpr int titleLineOverhead = 54;

QString reportAddress()
{
    // An unset service stays empty, so the result is never a bare path without a host.
    const QString service = platform::deployment::address("feedback_url");
    return service.isEmpty() ? service : service + "/feedback/addFeedback";
}

} // namespace

DownloadingListItemWidget::DownloadingListItemWidget(int fileId, ProgressState state, QWidget* page)
    : DownloadRow(fileId, page)
    , ui(std::make_unique<Ui::DownloadingListItemWidget>())
    , m_state(state)
{
    ui->setupUi(this);
    useLabels({ui->lab_order, ui->downloadingSnapshot, ui->downloadingDuration, ui->downloadingFavicon,
               ui->downloadingQuality});
    // Must come before updateStateView(): a row that starts in PROGRESS_WAITING replaces this text
    // with its own.
    setStatusText(tr("Stopped"));
    setHttpLive(false);
    showPercent(false);
    // Called directly, because setProgressState() with the state already stored would not touch
    // the view.
    updateStateView();

    using Row = DownloadingListItemWidget;
    connect(ui->download_end_btn, &QPushButton::clicked, this, &Row::onEndDownloadClicked);
    connect(ui->downloading_op_btn, &QPushButton::clicked, this, &Row::onOperateBtnClicked);
    connect(ui->download_erase_btn, &QPushButton::clicked, this, &Row::onEraseBtnClicked);
    connect(ui->downloadingStatus, &StdLabel::sClicked, this, &Row::onReportAnIssue);
}

DownloadingListItemWidget::~DownloadingListItemWidget() = default;

void DownloadingListItemWidget::setTitle(const QString& title)
{
    m_title = title;
    ui->downloadingTitle->setToolTip(format_tooltip_text(title));
    elideTitle();
}

void DownloadingListItemWidget::elideTitle()
{
    int room = ui->widget_4->width() - titleLineOverhead;
    // isHidden() tells whether a badge was hidden on purpose; isVisible() would be false for both
    // until the row is on screen. The size hint serves because the layout may not have placed the
    // badge yet.
    for (const QLabel* badge : {ui->downloading_live_lab, ui->downloadingQuality})
        room -= badge->isHidden() ? 0 : badge->sizeHint().width();
    ui->downloadingTitle->ensurePolished();
    // simplified() turns line breaks and runs of spaces into single spaces, so the title stays on
    // one line. m_title keeps the full text, from which a wider row can restore what was cut.
    ui->downloadingTitle->setText(
        ui->downloadingTitle->fontMetrics().elidedText(m_title.simplified(), Qt::ElideRight, room));
}

void DownloadingListItemWidget::setDuration(const QString& text)
{
    // Drops one leading zero: "01:02:03" becomes "1:02:03" and "00:45" becomes "0:45".
    showDuration(text.startsWith('0') ? text.mid(1) : text);
}

void DownloadingListItemWidget::setFormat(const QString& format)
{
    ui->downloadingFormatLabel->setText(format.toUpper());
}

void DownloadingListItemWidget::setSpeedText(const QString& text)
{
    ui->downloadingSpeedLabel->setText(text);
}

void DownloadingListItemWidget::setSizeText(const QString& text)
{
    ui->downloadingSizeLabel->setText(text);
}

void DownloadingListItemWidget::setProgress(int percent)
{
    // Out-of-range input is pulled to the nearest end: 130 shows as 100%, -1 as 0%.
    percent = std::clamp(percent, 0, 100);
    ui->downloading_progressbar->setValue(percent);
    ui->vesk_progesstxt->setText(QString::number(percent) + '%');
}

// A live download can be ended but not paused, so the two buttons exclude each other. The badge
// takes room from the title, hence the new elision. contextMenuEvent() reads the badge as the live
// flag.
void DownloadingListItemWidget::setHttpLive(bool live)
{
    ui->downloading_live_lab->setVisible(live);
    ui->download_end_btn->setVisible(live);
    ui->downloading_op_btn->setVisible(!live);
    elideTitle();
}

void DownloadingListItemWidget::showStatus(bool on)
{
    ui->downloadingStatus->setVisible(on);
    ui->downloadingData->setVisible(!on);
}

void DownloadingListItemWidget::setStatusText(const QString& text)
{
    showStatus(true);
    ui->downloadingStatus->setText(text);
    // This and the next line undo what setErrorText() sets, so a retry does not keep the look of a
    // failure.
    ui->downloadingStatus->unsetCursor();
    set_style_state(ui->downloadingStatus, "error", false);
}

// Changes the look only. The click on the label does something only in PROGRESS_FAILED, so the
// state has to be set as well.
void DownloadingListItemWidget::setErrorText(const QString& text)
{
    showStatus(true);
    ui->downloadingStatus->setText(text + ' ' + tr("<u>Report</u>\u00a0>"));
    ui->downloadingStatus->setCursor(Qt::PointingHandCursor);
    set_style_state(ui->downloadingStatus, "error", true);
}

void DownloadingListItemWidget::setProgressState(ProgressState state)
{
    // exchange() stores the new state and returns the old one. A repeated state leaves the view
    // alone; otherwise each repeat of PROGRESS_MERGING_VIDEO would put the progress back to 0.
    if (std::exchange(m_state, state) != state)
        updateStateView();
    // The flag is never reset here, so a row that fails, is retried and fails again sends one
    // event.
    if (state == PROGRESS_FAILED && !std::exchange(m_failureEventSent, true))
        GAnalytics::instance()->sendEvent("DownloadFailed");
}

void DownloadingListItemWidget::updateStateView()
{
    const auto offer = [this](const QString& action) {
        // "wait" is the one action that disables the button; the name also selects its style.
        ui->downloading_op_btn->setEnabled(action != "wait");
        set_style_state(ui->downloading_op_btn, "action", action);
    };
    switch (m_state) {
    case PROGRESS_NONE:
    case PROGRESS_PAUSED:
    case PROGRESS_FAILED:
        offer("start");
        break;
    case PROGRESS_DOWNLOADING:
        offer("pause");
        break;
    case PROGRESS_WAITING:
        offer("wait");
        setStatusText(tr("Waiting in queue"));
        break;
    case PROGRESS_CONVERTING_MUSIC:
    case PROGRESS_MERGING_VIDEO:
        offer("wait");
        // Converting and merging count their progress from the start again, after the download's
        // own.
        setProgress(0);
        break;
    // Other states leave the button as it was; only the tooltips are renewed.
    default:
        break;
    }
    updateToolTips();
}

void DownloadingListItemWidget::updateToolTips()
{
    // Built on each call so that tr() uses the current language. States without an entry fall back
    // to "Download".
    const QMap<ProgressState, QString> operateTexts{{PROGRESS_WAITING, tr("Waiting in queue")},
                                                    {PROGRESS_DOWNLOADING, tr("Pause")},
                                                    {PROGRESS_CONVERTING_MUSIC, tr("Converting music")},
                                                    {PROGRESS_MERGING_VIDEO, tr("Mergeing video")}};
    ui->downloading_op_btn->setToolTip(format_tooltip_text(operateTexts.value(m_state, tr("Download"))));
    ui->download_erase_btn->setToolTip(format_tooltip_text(tr("Delete")));
    ui->download_end_btn->setToolTip(format_tooltip_text(tr("End Download")));
}

void DownloadingListItemWidget::showPercent(bool on)
{
    ui->vesk_progesstxt->setVisible(on);
    ui->vesk_progesstxt_2->setVisible(!on);
}

void DownloadingListItemWidget::onOperateBtnClicked()
{
    const bool isResting = m_state == PROGRESS_NONE || m_state == PROGRESS_PAUSED || m_state == PROGRESS_FAILED ||
                           m_state == PROGRESS_ENGINE_IDLE;
    // Waiting, converting and merging cannot be interrupted from this button.
    if (!isResting && m_state != PROGRESS_DOWNLOADING)
        return;
    // The state changes before the signal, so the page receives the wanted state: a paused row
    // sends PROGRESS_WAITING, a downloading one PROGRESS_PAUSED. A second click on a waiting row
    // is then ignored.
    setProgressState(isResting ? PROGRESS_WAITING : PROGRESS_PAUSED);
    emit oprateBtnClicked(fileId(), m_state);
}

void DownloadingListItemWidget::onEraseBtnClicked()
{
    emit sRemoveItem(fileId());
}

void DownloadingListItemWidget::onCopyLink()
{
    DownloaderDataManage::instance()->copySourceUrl(fileId());
}

void DownloadingListItemWidget::onOpenLinkInBrowser()
{
    DownloaderDataManage::instance()->openSourceUrlInBrowser(fileId());
}

void DownloadingListItemWidget::onEndDownloadClicked()
{
    // The task id is read from the record at the click; without a record nothing happens.
    if (const LibraryItemPtr item = DownloaderDataManage::instance()->libraryItem(fileId(), false))
        Veskmobileutil::instance()->stopDownload(item->taskId());
}

void DownloadingListItemWidget::onReportAnIssue()
{
    // The label sends clicks in every state, also when it shows a plain status.
    if (m_state != PROGRESS_FAILED)
        return;
    GAnalytics::instance()->sendEvent("streaming_download_failed");

    // The form runs no event loop of its own: this row may be deleted while it is open.
    QWidget* body = downloader::window_body(this);
    // release() gives up the automatic deletion, which would end the dimming as soon as this
    // function returns. The form's finished signal deletes the mask instead.
    QWidget* mask = downloader::dim(body).release();
    auto* form = new ReportAnIssue(body);
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &QDialog::finished, mask, &QObject::deleteLater);

    form->setUrl(reportAddress());
    form->setProductInfo(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(), "linux");
    form->setIssueInfo(m_errorCode, m_sourceUrl, m_reportFormat, m_reportQuality);
    // Centres the form over the body in screen coordinates: a body centre at (500, 400) and a 300
    // x 200 form, whose centre is (149, 99), put its corner at (351, 301).
    form->move(body->mapToGlobal(body->rect().center()) - form->rect().center());
    form->setModal(true);
    form->show();
}

void DownloadingListItemWidget::keyPressEvent(QKeyEvent* event)
{
    // Delete acts like the erase button when the row receives the key; other keys keep their usual
    // handling.
    if (event->key() == Qt::Key_Delete)
        onEraseBtnClicked();
    else
        DownloadRow::keyPressEvent(event);
}

void DownloadingListItemWidget::showPointerDetails(bool underPointer)
{
    showPercent(underPointer);
}

void DownloadingListItemWidget::resizeEvent(QResizeEvent* event)
{
    DownloadRow::resizeEvent(event);
    elideTitle();
}

void DownloadingListItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    using Row = DownloadingListItemWidget;
    auto* menu = new DownloadingMenu(this);
    // Offers the end of the download under the same condition as the row's own End button.
    menu->setEndDownloadVisible(!ui->downloading_live_lab->isHidden());
    connect(menu, &DownloadingMenu::sCopyLink, this, &Row::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &Row::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sEndClicked, this, &Row::onEndDownloadClicked);
    connect(menu, &DownloadingMenu::sClearTasks, this, &Row::sClearTasks);
    showMenu(menu, event->globalPos());
}

void DownloadingListItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        updateToolTips();
        // Renews the one status text that belongs to this state. Other states may show a text
        // passed in from outside, which the row cannot translate.
        if (m_state == PROGRESS_NONE)
            setStatusText(tr("Stopped"));
    }
    DownloadRow::changeEvent(event);
}
