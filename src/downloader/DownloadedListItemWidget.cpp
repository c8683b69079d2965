/*
 * Shows one finished download and reports what the user does with it. The page fills the row
 * through the setters; clicks, double clicks and menu choices then leave as signals that carry the
 * fileId. The play button and the double click share the handler of the matching menu entry, so an
 * action has one path to the page. The title is worked out again from the stored path whenever the
 * path or the width changes.
 */
#include "downloader/DownloadedListItemWidget.h"
#include "ui_DownloadedListItemWidget.h"

#include "downloader/DownloadedMenu.h"
#include "downloader/page_support.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "vesk_core/text_format.h"

#include <QContextMenuEvent>
#include <QFileInfo>

namespace {

// The width of everything in the row but the title.
constexpr int titleOverhead = 397;

} // namespace

DownloadedListItemWidget::DownloadedListItemWidget(int fileId, QWidget* page)
    : DownloadRow(fileId, page)
    , ui(std::make_unique<Ui::DownloadedListItemWidget>())
{
    ui->setupUi(this);
    // The braces fill Labels in its declared order. The fields are all QLabel pointers, so two
    // swapped names would still compile.
    useLabels({ui->lab_order, ui->lblSnapshot, ui->lblDuration, ui->lblFavicon, ui->lblQuality});
    ui->btnPlay->hide();

    connect(ui->btnOpenFileLocation, &QPushButton::clicked, this, &DownloadedListItemWidget::onFileLocation);
    connect(ui->btnShowMenu, &QPushButton::clicked, this, &DownloadedListItemWidget::onMoreBtnClicked);
    connect(ui->btnPlay, &QPushButton::clicked, this, &DownloadedListItemWidget::onPlay);
}

// Defaulted here because the unique_ptr needs the complete Ui type, which the header only
// forward-declares.
DownloadedListItemWidget::~DownloadedListItemWidget() = default;

// The path is stored first, since the tooltip and the title both read it through fileBaseName().
void DownloadedListItemWidget::setFilePath(const QString& path)
{
    m_filePath = path;
    ui->lblFileName->setToolTip(format_tooltip_text(fileBaseName()));
    updateTitle();
}

QString DownloadedListItemWidget::fileBaseName() const
{
    // Cuts at the last dot only: "/v/clip.part1.mp4" gives "clip.part1". The page's search runs on
    // this name.
    return QFileInfo(m_filePath).completeBaseName();
}

void DownloadedListItemWidget::updateTitle()
{
    // The style sheet's font applies once the label is polished; before that the metrics would
    // measure another font.
    ui->lblFileName->ensurePolished();
    ui->lblFileName->setText(
        ui->lblFileName->fontMetrics().elidedText(fileBaseName(), Qt::ElideRight, width() - titleOverhead));
}

void DownloadedListItemWidget::setFileMissing(bool missing)
{
    set_style_state(ui->lblFileName, "missing", missing);
}

void DownloadedListItemWidget::setSizeText(const QString& text)
{
    ui->lblFileSize->setText(text);
}

void DownloadedListItemWidget::setFormat(const QString& format)
{
    ui->lblFormat->setText(format.toUpper());
}

void DownloadedListItemWidget::setDateText(const QString& text)
{
    ui->lblDate->setText(text);
}

// False leaves the present icon alone, so it does not undo an earlier true.
void DownloadedListItemWidget::setAudio(bool isMusic)
{
    if (isMusic)
        ui->lblFormatIcon->setPixmap(QPixmap(":/image/audio@2x.png"));
}

void DownloadedListItemWidget::setDuration(const QString& text)
{
    showDuration(text);
}

void DownloadedListItemWidget::onPlay()
{
    emit sPlayItem(fileId());
}

void DownloadedListItemWidget::onFileLocation()
{
    emit sOpenFileLocation(fileId());
}

void DownloadedListItemWidget::onMoreBtnClicked()
{
    onMenu(ui->btnShowMenu->mapToGlobal(ui->btnShowMenu->rect().center()));
}

void DownloadedListItemWidget::onMenu(QPoint position)
{
    auto* menu = new DownloadedMenu(this);
    connect(menu, &DownloadedMenu::sPlay, this, &DownloadedListItemWidget::onPlay);
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedListItemWidget::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, [this] { emit sCopyLink(fileId()); });
    connect(menu, &DownloadedMenu::sOpenLink, this, [this] { emit sOpenLinkInBrowser(fileId()); });
    connect(menu, &DownloadedMenu::sDelete, this, [this] { emit sRemoveItem(fileId()); });
    showMenu(menu, position);
}

void DownloadedListItemWidget::mousePressEvent(QMouseEvent* event)
{
    emit sClickedItem(fileId());
    DownloadRow::mousePressEvent(event);
}

void DownloadedListItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of the double click has already sent sClickedItem. The page receives
    // sPlayItem through a queued connection, so the row still exists for the base call below.
    onPlay();
    DownloadRow::mouseDoubleClickEvent(event);
}

void DownloadedListItemWidget::showPointerDetails(bool underPointer)
{
    ui->btnPlay->setVisible(underPointer);
}

void DownloadedListItemWidget::resizeEvent(QResizeEvent* event)
{
    DownloadRow::resizeEvent(event);
    updateTitle();
}

void DownloadedListItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    emit sRightClickedItem(fileId());
    onMenu(event->globalPos());
}

void DownloadedListItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    DownloadRow::changeEvent(event);
}
