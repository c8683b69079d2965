#include "platform/base/quit_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>

namespace platform {
namespace {

// Stays open until the process ends: a signal can come at any time.
int wake_up_fd = -1;

void wake_up(int /*signal*/)
{
    const int interrupted_errno = errno;
    eventfd_write(wake_up_fd, 1);
    errno = interrupted_errno;
}

} // namespace

void on_quit_request(QObject* context, std::function<void()> handler)
{
    wake_up_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_up_fd < 0)
        return;

    auto* notifier = new QSocketNotifier(wake_up_fd, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
        eventfd_t count = 0;
        if (eventfd_read(wake_up_fd, &count) == 0)
            handler();
    });

    struct sigaction action = {};
    action.sa_handler = wake_up;
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Under nohup the user has asked for hang-ups to be ignored.
    struct sigaction hang_up = {};
    if (sigaction(SIGHUP, nullptr, &hang_up) == 0 && hang_up.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
}

} // namespace platform
