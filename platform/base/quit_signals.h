#pragma once

#include <functional>

class QObject;

namespace platform {

/// From now on the system's requests to end (SIGTERM, SIGINT, SIGHUP) call `handler` from the event loop of `context`
/// instead of ending the process. Call it once.
void on_quit_request(QObject* context, std::function<void()> handler);

} // namespace platform
