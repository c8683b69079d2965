#include "platform/desktop/monitor_watch.h"

#include "platform/desktop/x11/connection.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <xcb/randr.h>

namespace platform {
namespace {

constexpr int poll_interval_ms = 1000;
/// A change can come in steps, each with its notices: a settings tool or `xrandr --nograb` that moves a monitor which
/// no longer fits the screen turns it off, resizes the screen and turns it on again, and another client may ask in
/// between. A list that lacks a monitor, or holds it at another size, is told once RandR has been quiet this long...
constexpr int settle_ms = 250;
/// ...and any list once Qt's screens show it; they catch up from the same notices, 100 ms or more later on a busy
/// machine. A list that they never come to show is told after this long.
constexpr int give_up_ms = 3000;
/// How often the list is read while Qt is behind, beside the screens' own signals.
constexpr int behind_poll_ms = 50;

bool same(const monitor_info& one, const monitor_info& other)
{
    return one.index == other.index && one.identity.output == other.identity.output && one.device == other.device &&
           one.logical == other.logical && one.screen == other.screen;
}

/// Whether each monitor before is still there at its size, wherever it now stands.
bool keeps_each(const QVector<monitor_info>& now, const QVector<monitor_info>& before)
{
    return std::all_of(before.begin(), before.end(), [&](const monitor_info& monitor) {
        return std::any_of(now.begin(), now.end(), [&](const monitor_info& kept) {
            return kept.identity == monitor.identity && kept.device.size() == monitor.device.size();
        });
    });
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
        const uint8_t kind = x11::event_kind(static_cast<xcb_generic_event_t*>(message));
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
    auto* filter = new randr_filter([this] { noticed(); });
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
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &monitor_watch::look_again);
}

void monitor_watch::follow_screen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &monitor_watch::look_again);
}

void monitor_watch::noticed()
{
    m_since_notice.start();
    look_again();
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
    if (std::equal(now.begin(), now.end(), m_monitors.begin(), m_monitors.end(), same)) {
        m_since_change.invalidate();
        m_wait.stop();
        return;
    }
    // A monitor that RandR has turned off for a moment on the way, or one at a place that Qt's screens do not show
    // yet, is not gone.
    if (!m_since_change.isValid())
        m_since_change.start();
    const qint64 quiet = m_since_notice.isValid() ? m_since_notice.elapsed() : settle_ms;
    const bool over = quiet >= settle_ms || keeps_each(now, m_monitors);
    const bool settled = over && screens_show_monitors(now);
    if (!settled && m_since_change.elapsed() < give_up_ms) {
        m_wait.start(over ? behind_poll_ms : int(settle_ms - quiet));
        return;
    }
    if (!settled)
        qWarning("Qt's screens do not show the monitors as RandR has them; the list is taken as it is");
    m_since_change.invalidate();
    m_monitors = std::move(now);
    emit changed();
}

} // namespace platform
