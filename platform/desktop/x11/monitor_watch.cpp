#include "platform/desktop/monitor_watch.h"

#include "platform/desktop/x11/connection.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <functional>

#include <xcb/randr.h>

namespace platform {
namespace {

constexpr int poll_interval_ms = 1000;

bool same(const monitor_info& one, const monitor_info& other)
{
    return one.index == other.index && one.identity.output == other.identity.output && one.device == other.device &&
           one.logical == other.logical && one.screen == other.screen;
}

/// Passes on the X server's RandR notices of outputs, CRTCs and the screen's size.
class randr_filter : public QAbstractNativeEventFilter
{
public:
    explicit randr_filter(std::function<void()> noticed) : m_noticed(std::move(noticed))
    {
        x11::connection& x = x11::connection::gui();
        const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x, &xcb_randr_id);
        if (!randr || !randr->present)
            return;
        // Qt asks for them on the connection that we share, and a choice of ours would replace its own.
        m_first_event = randr->first_event;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, long* /*result*/) override
    {
        if (type != "xcb_generic_event_t" || !m_first_event)
            return false;
        const uint8_t kind = static_cast<xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (kind == m_first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY || kind == m_first_event + XCB_RANDR_NOTIFY)
            m_noticed();
        return false;
    }

private:
    std::function<void()> m_noticed;
    uint8_t m_first_event = 0;
};

} // namespace

monitor_watch* monitor_watch::instance()
{
    static monitor_watch* watch = new monitor_watch(QCoreApplication::instance());
    return watch;
}

monitor_watch::monitor_watch(QObject* parent) : QObject(parent), m_monitors(recordable_monitors())
{
    auto* filter = new randr_filter([this] { look_again(); });
    QCoreApplication::instance()->installNativeEventFilter(filter);
    // The watch goes with the application, which by then may be gone itself, and its filters with it.
    connect(this, &QObject::destroyed, [filter] {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(filter);
        delete filter;
    });
    auto* application = static_cast<QGuiApplication*>(QCoreApplication::instance());
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        follow_screen(screen);
        look_again();
    });
    connect(application, &QGuiApplication::screenRemoved, this, &monitor_watch::look_again);
    connect(application, &QGuiApplication::primaryScreenChanged, this, &monitor_watch::look_again);
    for (QScreen* screen : QGuiApplication::screens())
        follow_screen(screen);
    // The X server sends no notice when a monitor is defined on outputs (`xrandr --setmonitor`) or removed: the
    // list is read again now and then, a single request.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &monitor_watch::look_again);
    poll->start(poll_interval_ms);
}

void monitor_watch::follow_screen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &monitor_watch::look_again);
}

void monitor_watch::look_again()
{
    if (std::exchange(m_look_pending, true))
        return;
    QTimer::singleShot(0, this, &monitor_watch::compare);
}

void monitor_watch::compare()
{
    m_look_pending = false;
    QVector<monitor_info> now = recordable_monitors();
    if (std::equal(now.begin(), now.end(), m_monitors.begin(), m_monitors.end(), same))
        return;
    m_monitors = std::move(now);
    emit changed();
}

} // namespace platform
