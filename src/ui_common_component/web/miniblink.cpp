#include "miniblink.h"

#include "platform/desktop/shell.h"
#include "platform/webview/QCefView.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "utils/global_define.h"
#include "utils/json_utils.h"

#include <QApplication>
#include <QDebug>
#include <QJsonObject>

miniblink::miniblink(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(global_define::instance(), &global_define::sig_receive_webview_data, this, &miniblink::onRevice);
}

void miniblink::initView(int width, int height)
{
    setFixedSize(width, height);
    if (!m_view) {
        const QCefSetting setting{QStringLiteral("objName_receiveData")};
        m_view = new QCefView({}, &setting, this);
        connect(m_view, &QCefView::loadEnd, this, [this] { emit loadFinished(true); });
        connect(m_view, &QCefView::loadError, this, [this] { emit loadFinished(false); });
        connect(m_view, &QCefView::invokeMethod, global_define::instance(), &global_define::sig_receive_webview_data);
    }
    m_view->resize(width, height);
}

void miniblink::showView()
{
    if (m_view)
        m_view->show();
}

void miniblink::load(const QString& url, bool file)
{
    if (m_view)
        m_view->navigateToUrl(file ? QUrl::fromLocalFile(url) : QUrl(url));
}

void miniblink::setHtml(const QString& html, const QString& baseUrl)
{
    if (m_view)
        m_view->navigateToString(html, QUrl(baseUrl));
}

void miniblink::runJs(const QString& js)
{
    if (m_view)
        m_view->executeJavascript(js);
}

void miniblink::onRevice(const QString& message)
{
    const QJsonObject request = json_object_from_string(message);
    const QString type = request["type"].toString();
    qDebug() << "page message:" << type;
    if (type == "closePage") {
        accept();
        QApplication::setActiveWindow(parentWidget());
    } else if (type == "openUrl") {
        platform::open_web_address(QUrl(request["url"].toString()));
    }
}

void miniblink::paintEvent(QPaintEvent*)
{
    paint_styled_background(this);
}
