#include "CefViewWidget.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Half a second of an all but invisible animation, which makes the page repaint at its new size.
constexpr auto loader_script = R"js((function () {
var loader = document.createElement('div');
loader.id = 'customLoader';
loader.style.cssText = 'position: fixed; top: 50%; left: 50%; transform: translate(-50%, -50%); width: 1px;'
    + 'height: 1px; border: 1px solid #f3f3f3; border-radius: 50%; animation: spin 1s linear infinite; z-index: 9999';
var style = document.createElement('style');
style.textContent = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';
document.head.appendChild(style);
document.body.appendChild(loader);
setTimeout(function () { loader.remove(); style.remove(); }, 500);
})();)js";

} // namespace

CefViewWidget::CefViewWidget(QWidget* parent) : CefViewWidget({}, nullptr, no_id, parent) {}

CefViewWidget::CefViewWidget(const QString& url, const QCefSetting* setting, QWidget* parent)
    : CefViewWidget(url, setting, no_id, parent)
{
}

CefViewWidget::CefViewWidget(const QString& url, const QCefSetting* setting, int viewId, QWidget* parent)
    : QCefView(url, setting, parent)
    , view_id(viewId)
{
    // The addresses are the user's, and what the pages say is theirs: neither is logged.
    connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart);
    connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd);
    connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged);
    connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged);
    connect(this, &QCefView::faviconURLChanged, this, &CefViewWidget::onFaviconURLChanged);
    connect(this, &QCefView::invokeMethod, this, &CefViewWidget::onInvokeMethod);
    connect(this, &QCefView::loadingProgressChanged, this, &CefViewWidget::sLoadProgress);
    connect(this, &QCefView::closeRequested, this, &CefViewWidget::sWindowCloseRequested);
    connect_log();
}

CefViewWidget::~CefViewWidget()
{
    qDebug() << "~CefViewWidget :" << this;
}

void CefViewWidget::connect_log()
{
    connect(this, &QCefView::loadError, this,
            [this](const QString&) { qWarning() << "a page of web view" << view_id << "did not load"; });
}

void CefViewWidget::onLoadStart()
{
    m_loaded = false;
    emit sLoadStarted();
}

void CefViewWidget::onLoadEnd()
{
    m_loaded = true;
    emit sLoadFinished(true);
}

void CefViewWidget::onAddressChanged(const QUrl& url)
{
    m_url = url.toString();
    emit sUrlChanged(url);
}

void CefViewWidget::onTitleChanged(const QString& title)
{
    m_title = title;
    emit sTitleChanged(title);
}

void CefViewWidget::onFaviconURLChanged(const QUrl& url)
{
    if (url.isEmpty())
        return;
    auto* network = new QNetworkAccessManager(this);
    network->setTransferTimeout();
    QNetworkReply* reply = network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, network, reply] {
        network->deleteLater();
        QPixmap picture;
        if (reply->error() == QNetworkReply::NoError)
            picture.loadFromData(reply->readAll());
        emit sIconChanged(QIcon(picture));
    });
}

void CefViewWidget::onInvokeMethod(const QString& method)
{
    emit sWebCall(method, view_id, page_id);
}

void CefViewWidget::onNewBrowser(const QUrl& url, CefWindowOpenDisposition disposition, QRect& rect)
{
    QCefSetting settings;
    emit sNewBrowser({}, url.toString(), {}, disposition, rect, settings);
}

void CefViewWidget::resizeEvent(QResizeEvent* event)
{
    QCefView::resizeEvent(event);
    if (isLoaded())
        runJavascript(loader_script);
}
