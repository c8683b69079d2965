#include "vesk_widgets/upgrade/ugBaseDialog.h"

#include "platform/desktop/shell.h"

#include <QTextBrowser>

ugBaseDialog::ugBaseDialog(QWidget* parent) : CardWindow(parent)
{
    setModal(true);
}

void ugBaseDialog::setNoUseMaskLayer(bool on)
{
    m_bNoUseMaskLayer = on;
    emit myNoUseMaskLayerChanged();
}

void ugBaseDialog::setDismissal(Dismissal dismissal)
{
    m_dismissal = dismissal;
    if (dismissal != Dismissal::AsUsual)
        setWindowFlags(windowFlags() | Qt::Tool);
}

void ugBaseDialog::showReleaseNotes(QTextBrowser* browser, const QString& html)
{
    browser->document()->setDocumentMargin(0);
    browser->setHtml(html);
    connect(browser, &QTextBrowser::anchorClicked, browser, &platform::open_web_address);
}

void ugBaseDialog::showEvent(QShowEvent* event)
{
    CardWindow::showEvent(event);
    // A window manager may leave a tool window behind the others.
    raise();
    activateWindow();
}

void ugBaseDialog::keyPressEvent(QKeyEvent* event)
{
    if (m_dismissal == Dismissal::AsUsual)
        CardWindow::keyPressEvent(event);
}

void ugBaseDialog::closeEvent(QCloseEvent* event)
{
    if (m_dismissal == Dismissal::Never)
        event->ignore();
    else
        CardWindow::closeEvent(event);
}
