#include "downloader/RowMenu.h"

#include "platform/desktop/windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int cornerRadius = 6;
constexpr char entryStyle[] = "QPushButton { border: none; text-align: left; padding-left: 22px; margin-right: 14px;"
                              " color: #101417; font-family: Poppins; font-size: 12px; }"
                              "QPushButton:hover { color: #FF7D38; }";

} // namespace

RowMenu::RowMenu(QWidget* row) : BaseDialog(row, true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    showCaption(false);
    setCaptionHeight(0);
}

void RowMenu::styleForm()
{
    m_mainFrame->setStyleSheet(entryStyle);
    setBorderRadius(cornerRadius);
}

void RowMenu::popUp(QPoint position)
{
    adjustSize();
    const QScreen* pointed = QGuiApplication::screenAt(QCursor::pos());
    const QRect area = platform::available_area(pointed ? pointed : screen());
    position.setX(std::max(area.left(), std::min(position.x(), area.right() - width())));
    position.setY(std::max(area.top(), std::min(position.y(), area.bottom() - height())));

    move(position);
    show();
    activateWindow();
    setFocus();
}

void RowMenu::focusOutEvent(QFocusEvent* event)
{
    BaseDialog::focusOutEvent(event);
    // A hidden menu is delivering its entry, and closes after that.
    if (isVisible())
        close();
}

void RowMenu::closeEvent(QCloseEvent* event)
{
    emit sClose();
    BaseDialog::closeEvent(event);
}
