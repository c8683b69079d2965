#include "downloader/DownloadRow.h"

#include "downloader/RowMenu.h"
#include "downloader/RowPicture.h"
#include "downloader/core/LibraryItem.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int lowestBadgeQuality = 720;
constexpr QPoint menuOffset(-9, -9);
constexpr int maximizedMenuShift = 186;

} // namespace

DownloadRow::DownloadRow(int fileId, QWidget* parent) : QWidget(parent), m_fileId(fileId) {}

void DownloadRow::useLabels(const Labels& labels)
{
    m_labels = labels;
    m_labels.quality->hide();
    m_thumbnail = new RowPicture(RowPicture::Thumbnail, labels.thumbnail);
    m_siteIcon = new RowPicture(RowPicture::SiteIcon, labels.siteIcon);
}

void DownloadRow::setOrder(int number)
{
    m_labels.order->setText(QString::number(number).rightJustified(2, '0'));
}

void DownloadRow::setQuality(const LibraryItem& item)
{
    // Until the page has been parsed, "Best" is no real height.
    const bool isKnown = item.quality != AVDownloader::BEST_VIDEO_QUALITY;
    m_labels.quality->setText(QString::number(item.quality) + 'P');
    m_labels.quality->setVisible(item.isVideo() && isKnown && item.quality >= lowestBadgeQuality);
}

void DownloadRow::setThumbnail(const QString& url)
{
    m_thumbnail->setUrl(url);
}

void DownloadRow::setSiteIcon(const QString& url)
{
    m_siteIcon->setUrl(url);
}

void DownloadRow::showDuration(const QString& text)
{
    m_labels.duration->setText(text);
    m_labels.duration->setVisible(!text.isEmpty() && text != "0:00");
}

void DownloadRow::renumber(const QListWidget* list)
{
    int number = 0;
    for (DownloadRow* row : rowsOf(list))
        row->setOrder(++number);
}

void DownloadRow::insertInto(QListWidget* list, int position, int height)
{
    m_listItem = new QListWidgetItem;
    m_listItem->setSizeHint({0, height});
    list->insertItem(position, m_listItem);
    list->setItemWidget(m_listItem, this);
}

void DownloadRow::removeFromList()
{
    delete std::exchange(m_listItem, nullptr);
}

void DownloadRow::showMenu(RowMenu* menu, QPoint position)
{
    if (window()->isMaximized())
        position.rx() -= maximizedMenuShift;
    connect(menu, &RowMenu::sClose, this, &DownloadRow::onMenuClose);
    menu->popUp(position + menuOffset);
}

void DownloadRow::onMenuClose()
{
    // The pointer may have left the row while the menu lay over it.
    parentWidget()->update();
}

void DownloadRow::enterEvent(QEvent* event)
{
    showPointerDetails(true);
    QWidget::enterEvent(event);
}

void DownloadRow::leaveEvent(QEvent* event)
{
    showPointerDetails(false);
    QWidget::leaveEvent(event);
}

void DownloadRow::moveEvent(QMoveEvent* event)
{
    // A list that scrolls, or closes a gap, moves its rows under a resting pointer without telling them.
    followPointer();
    QWidget::moveEvent(event);
}

void DownloadRow::followPointer()
{
    const QWidget* underPointer = QApplication::widgetAt(QCursor::pos());
    const bool isUnder = underPointer && (underPointer == this || isAncestorOf(underPointer));
    showPointerDetails(isUnder);
    // Qt sends a leave only to the widgets that it has seen the pointer enter. Until it has seen that of a row that
    // came under a resting pointer, the row follows every enter and leave of the program itself.
    if (isUnder && !testAttribute(Qt::WA_UnderMouse))
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool DownloadRow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        followPointer();
    return QWidget::eventFilter(watched, event);
}
