#pragma once

#include "platform/webview/QCefView.h"

#include <QIcon>

/// A web page inside one of our windows. The page talks to the program through CefViewClient.invokeMethod(text).
class CefViewWidget : public QCefView
{
    Q_OBJECT

public:
    static constexpr int no_id = -1;

    explicit CefViewWidget(QWidget* parent = nullptr);
    CefViewWidget(const QString& url, const QCefSetting* setting, QWidget* parent = nullptr);
    CefViewWidget(const QString& url, const QCefSetting* setting, int viewId, QWidget* parent = nullptr);
    ~CefViewWidget() override;

    void runJavascript(const QString& code) { executeJavascript(code); }

    int viewId() const { return view_id; }
    void setViewId(int id) { view_id = id; }
    int pageId() const { return page_id; }
    void setPageId(int id) { page_id = id; }
    QString currentUrl() const { return m_url; }
    QString currentTitle() const { return m_title; }
    bool isLoaded() const { return m_loaded; }

signals:
    /// Always true: a failed load is only logged.
    void sLoadFinished(bool ok);
    void sLoadProgress(int progress);
    void sLoadStarted();
    /// The icon is empty when it could not be fetched.
    void sIconChanged(QIcon icon);
    void sTitleChanged(QString title);
    void sUrlChanged(QUrl url);
    void sWindowCloseRequested();
    void sContentsSizeChanged(QSizeF size);
    /// The page opened a window. WebEngine tells neither the frame nor the window's name.
    void sNewBrowser(QString sourceFrameId, QString url, QString name,
                     QCefView::CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings);
    void sGetUrlCookiesComplete(QString url, QString Cookies);
    void sWebCall(QString data, int viewid, int pageid);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void onNewBrowser(const QUrl& url, CefWindowOpenDisposition disposition, QRect& rect) override;

private:
    void connect_log();
    void onLoadStart();
    void onLoadEnd();
    void onAddressChanged(const QUrl& url);
    void onTitleChanged(const QString& title);
    void onFaviconURLChanged(const QUrl& url);
    void onInvokeMethod(const QString& method);

    int view_id;
    int page_id = no_id;
    QString m_url;
    QString m_title;
    bool m_loaded = false;
};
