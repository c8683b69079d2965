#pragma once

#include <QObject>

#include <functional>

class QWebEnginePage;

/// The only object that a page can reach: it carries texts from the page's main frame to the program.
/// It has no signals, because the page could listen to them.
class web_bridge : public QObject
{
    Q_OBJECT

public:
    using receiver = std::function<void(const QString& text)>;

    /// Gives every document of the page `CefViewClient.invokeMethod(text)` or, if named, one global function
    /// instead. It can be called from the document's first script on, and ignores anything but a string.
    static void install(QWebEnginePage* page, const QString& function_name, receiver on_text);

    Q_INVOKABLE void post(const QString& text) { m_on_text(text); }

private:
    web_bridge(receiver on_text, QObject* parent);

    receiver m_on_text;
};
