#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QWebEngineView;

/// The settings of one view.
struct QCefSetting {
    /// If set, the page calls this global function instead of CefViewClient.invokeMethod.
    QString bridge_function;
};

/// Shows a web page. It stays an empty widget until it is given one, and without a QCefContext.
class QCefView : public QWidget
{
    Q_OBJECT

public:
    enum class CefWindowOpenDisposition { NewTab, NewWindow, NewPopup };

    /// An empty address loads nothing; a null setting means the defaults.
    QCefView(const QString& url, const QCefSetting* setting, QWidget* parent = nullptr);
    ~QCefView() override;

    void navigateToUrl(const QUrl& url);
    void navigateToString(const QString& html, const QUrl& base_url);
    /// Runs code in the main frame.
    void executeJavascript(const QString& code);

signals:
    /// The load notifications concern the main frame. A load ends in loadEnd or in loadError.
    void loadStart();
    void loadEnd();
    void loadError(QString failedUrl);
    void loadingProgressChanged(int percent);
    void addressChanged(QUrl url);
    void titleChanged(QString title);
    void faviconURLChanged(QUrl url);
    void statusMessage(QString message);
    void consoleMessage(QString message);
    void closeRequested();
    /// The page asked for an address of the built-in scheme.
    void cefUrlRequest(QUrl url);
    /// The page called the bridge.
    void invokeMethod(QString method);

protected:
    /// The page opened a window, which lies centred on this view and has no bridge. Changing `rect` moves it.
    virtual void onNewBrowser(const QUrl& url, CefWindowOpenDisposition disposition, QRect& rect);

private:
    class Page;

    QWebEngineView* view();
    QWebEngineView* make_view();
    QWebEngineView* open_popup(CefWindowOpenDisposition disposition);
    void close_pages();

    QCefSetting m_setting;
    QPointer<QWebEngineView> m_view;
};
