/*
 * Builds a web channel with a single object for a page and injects a script that publishes a
 * function sending text to it. Texts go from that function through the channel to
 * web_bridge::post() and on to the receiver.
 */
#include "web_bridge.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

namespace {

// The channel opens asynchronously; earlier texts wait for it. %1 is the channel's library, %2 publishes `send`.
constexpr auto bridge_script = R"js((function () {
var module; // keeps the library from exporting itself
%1
var waiting = [], bridge = null;
function send(text) {
    if (typeof text !== 'string')
        return;
    if (bridge)
        bridge.post(text);
    else
        waiting.push(text);
}
%2
new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.bridge;
    waiting.splice(0).forEach(send);
});
})();)js";

QString channel_library()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

web_bridge::web_bridge(receiver on_text, QObject* parent) : QObject(parent), m_on_text(std::move(on_text)) {}

void web_bridge::install(QWebEnginePage* page, const QString& function_name, receiver on_text)
{
    // The page owns the channel and the channel owns the bridge, so the receiver lives as long as
    // the page.
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("bridge"), new web_bridge(std::move(on_text), channel));
    page->setWebChannel(channel);

    // The name enters the script unchanged and must be a JavaScript identifier: "notify" gives
    // "window.notify = send;".
    const QString publish = function_name.isEmpty() ? QStringLiteral("window.CefViewClient = {invokeMethod: send};")
                                                    : QStringLiteral("window.%1 = send;").arg(function_name);
    QWebEngineScript script;
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // Only in the main world do the page's own scripts see the published function.
    script.setWorldId(QWebEngineScript::MainWorld);
    // Both texts go in by one arg() call, so a "%2" inside the library would not be replaced.
    script.setSourceCode(QString(bridge_script).arg(channel_library(), publish));
    page->scripts().insert(script);
}
