/*
 * Hands Chromium its switches through environment variables, then keeps the one context and the
 * profile that its pages share. The order is prepare(), the application object, the context, and
 * last the profile, which is made when the first page asks for it.
 */
#include "QCefContext.h"

#include "platform/base/deployment.h"
#include "platform/base/folders.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include <unistd.h>

namespace {

constexpr auto user_agent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                            "Chrome/127.0.0.0 Safari/537.36";
constexpr auto switches_variable = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr auto remote_debugging_port = "9000";

QCefContext* current = nullptr;

} // namespace

void QCefContext::prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(builtin_scheme));

    QByteArray switches = "--disable-logging --use-mock-keychain --renderer-process-limit=1 --disable-pinch";
    if (platform::deployment::flag("web_remote_debugging")) {
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", remote_debugging_port);
        // A space would end the switch, so "a, b" is passed as "a,b".
        switches += " --remote-allow-origins=" + platform::deployment::value("web_remote_origins").remove(' ').toUtf8();
    }
    // Switches already in the environment are kept and follow the program's own.
    qputenv(switches_variable, (switches + ' ' + qgetenv(switches_variable)).trimmed());

    if (geteuid() == 0) // Chromium refuses to start its sandbox as root
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QCefContext::QCefContext()
{
    Q_ASSERT(!current);
    current = this;
}

QCefContext::~QCefContext()
{
    // The profile still exists here, as members are destroyed after this body, so pages can be
    // deleted first.
    emit aboutToClose();
    current = nullptr;
}

QCefContext* QCefContext::instance()
{
    return current;
}

QWebEngineProfile* QCefContext::profile()
{
    if (!m_profile) {
        const QString folder = platform::data_folder() + "/Cache";
        // A profile with a name keeps its data on disk; cookies lie below the cache folder and go
        // if that is deleted.
        m_profile = std::make_unique<QWebEngineProfile>(QStringLiteral("Quelmo"));
        m_profile->setHttpUserAgent(user_agent);
        m_profile->setCachePath(folder);
        m_profile->setPersistentStoragePath(folder + "/Storage");
    }
    return m_profile.get();
}
