/*
 * Shows a page in a web view that is made only when there is something to load, and turns the
 * page's events into signals of the widget. The navigate methods go through view(), which builds
 * the main page, its bridge and its connections once. Windows that a page opens come through
 * Page::createWindow() to open_popup(); they use the same Page class but get neither the bridge
 * nor the main page's load signals. Main view and popups are direct children of the widget, which
 * lets close_pages() find them all.
 */
#include "QCefView.h"

#include "QCefContext.h"
#include "web_bridge.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

constexpr QSize default_popup_size(800, 600);

void center_over(QWidget* popup, const QWidget* widget)
{
    // A popup of 800x600 over a widget of 1000x700 leaves 200x100, so it starts at (100, 50). A
    // larger popup gets a negative offset and juts out evenly.
    const QSize room = widget->size() - popup->size();
    popup->move(widget->mapToGlobal(QPoint(room.width() / 2, room.height() / 2)));
}

} // namespace

// Passes on to the view what WebEngine reports only through virtual functions.
class QCefView::Page : public QWebEnginePage
{
public:
    // Needs a living context. view() checks for one, and open_popup() is reached only from a page
    // that already exists.
    Page(QCefView* owner, QObject* parent) : QWebEnginePage(QCefContext::instance()->profile(), parent), m_owner(owner)
    {
    }

protected:
    QWebEnginePage* createWindow(WebWindowType type) override
    {
        const auto disposition = type == WebDialog          ? CefWindowOpenDisposition::NewPopup
                                 : type == WebBrowserWindow ? CefWindowOpenDisposition::NewWindow
                                                            : CefWindowOpenDisposition::NewTab;
        // Chromium loads the new window's address into the page returned here.
        return m_owner->open_popup(disposition)->page();
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (url.scheme() != QLatin1String(QCefContext::builtin_scheme))
            return true;
        emit m_owner->cefUrlRequest(url);
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override
    {
        emit m_owner->consoleMessage(message);
    }

private:
    QCefView* m_owner;
};

QCefView::QCefView(const QString& url, const QCefSetting* setting, QWidget* parent)
    : QWidget(parent)
    , m_setting(setting ? *setting : QCefSetting())
{
    (new QVBoxLayout(this))->setContentsMargins({});
    if (QCefContext* context = QCefContext::instance())
        connect(context, &QCefContext::aboutToClose, this, &QCefView::close_pages);
    if (!url.isEmpty()) // queued, so that a subclass has connected before the first notification
        QMetaObject::invokeMethod(
            this, [this, url] { navigateToUrl(QUrl::fromUserInput(url)); }, Qt::QueuedConnection);
}

QCefView::~QCefView()
{
    // Deleting pages may still emit signals, which receivers should not get from a half-destroyed
    // view. The pages go now, not in ~QWidget(), because they call back into this class.
    blockSignals(true);
    close_pages();
}

void QCefView::navigateToUrl(const QUrl& url)
{
    if (view())
        m_view->load(url);
}

void QCefView::navigateToString(const QString& html, const QUrl& base_url)
{
    if (view())
        m_view->setHtml(html, base_url);
}

void QCefView::executeJavascript(const QString& code)
{
    // Uses m_view and not view(): without a page the code is dropped, and Chromium is not started
    // for it.
    if (m_view)
        m_view->page()->runJavaScript(code);
}

void QCefView::onNewBrowser(const QUrl&, CefWindowOpenDisposition, QRect&) {}

QWebEngineView* QCefView::make_view()
{
    auto* view = new QWebEngineView(this);
    view->setPage(new Page(this, view));
    return view;
}

QWebEngineView* QCefView::view()
{
    if (m_view || !QCefContext::instance())
        return m_view;
    m_view = make_view();
    layout()->addWidget(m_view);

    // The bridge is installed before the caller loads anything, since its script is run when a
    // document is created.
    QWebEnginePage* page = m_view->page();
    // Queued: a receiver may run a dialog or delete this view, which Chromium does not survive inside its own call.
    web_bridge::install(page, m_setting.bridge_function, [this](const QString& text) {
        QMetaObject::invokeMethod(
            this, [this, text] { emit invokeMethod(text); }, Qt::QueuedConnection);
    });
    connect(page, &QWebEnginePage::loadStarted, this, &QCefView::loadStart);
    connect(page, &QWebEnginePage::loadProgress, this, &QCefView::loadingProgressChanged);
    connect(page, &QWebEnginePage::urlChanged, this, &QCefView::addressChanged);
    connect(page, &QWebEnginePage::titleChanged, this, &QCefView::titleChanged);
    connect(page, &QWebEnginePage::iconUrlChanged, this, &QCefView::faviconURLChanged);
    connect(page, &QWebEnginePage::linkHovered, this, &QCefView::statusMessage);
    connect(page, &QWebEnginePage::windowCloseRequested, this, &QCefView::closeRequested);
    // requestedUrl() names the address that failed, while url() may still be that of the page
    // before.
    connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) {
        if (ok)
            emit loadEnd();
        else
            emit loadError(page->requestedUrl().toString());
    });
    return m_view;
}

QWebEngineView* QCefView::open_popup(CefWindowOpenDisposition disposition)
{
    QWebEngineView* popup = make_view();
    popup->setWindowFlags(Qt::Window);
    // Closing deletes the popup and its page; otherwise both would stay until the owner closes its
    // pages.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->resize(default_popup_size);
    center_over(popup, this);
    popup->show();

    QWebEnginePage* page = popup->page();
    connect(page, &QWebEnginePage::titleChanged, popup, &QWidget::setWindowTitle);
    connect(page, &QWebEnginePage::windowCloseRequested, popup, &QWidget::close);
    // Only the size is granted: a wish for 400x300 at any position gives a centred 400x300 window.
    // An empty rectangle keeps the present size.
    connect(page, &QWebEnginePage::geometryChangeRequested, popup, [this, popup](const QRect& wanted) {
        if (!wanted.isEmpty())
            popup->resize(wanted.size());
        center_over(popup, this);
    });
    // The address is not known until the window starts to load it.
    connect(page, &QWebEnginePage::urlChanged, this, [this, popup, disposition](const QUrl& url) {
        // Disconnected before the callback, so that only the first address is reported and later
        // navigation in the popup is not.
        disconnect(popup->page(), &QWebEnginePage::urlChanged, this, nullptr);
        QRect rect = popup->geometry();
        onNewBrowser(url, disposition, rect);
        if (rect != popup->geometry())
            popup->setGeometry(rect);
    });
    return popup;
}

void QCefView::close_pages()
{
    qDeleteAll(findChildren<QWebEngineView*>(QString(), Qt::FindDirectChildrenOnly));
}
