#pragma once

#include "platform/desktop/windows.h"

#include <QObject>

#include <memory>

namespace platform {

namespace x11 {
class connection;
}

/// Follows one window of any program for as long as the watcher lives.
class window_watcher : public QObject
{
    Q_OBJECT

public:
    explicit window_watcher(window_id window, QObject* parent = nullptr);
    ~window_watcher() override;

signals:
    /// The window was moved or resized; `frame` is window_frame_rect().
    void moved(QRect frame);
    /// It was minimised or hidden, or its workspace was left.
    void hidden();
    void closed();

private:
    enum class state { shown, unseen, gone };

    void read_events();

    window_id m_window;
    state m_state = state::shown;
    QRect m_frame;
    std::unique_ptr<x11::connection> m_connection;
};

} // namespace platform
