#pragma once

#include <QElapsedTimer>

/// The time that a recording holds so far: from the start of its output, without its pauses. It runs on the steady
/// clock, as the output's time stamps do, so a main thread that is held up loses nothing and a change of the system's
/// time does not move it.
class recording_clock
{
public:
    /// From zero, running.
    void start();
    /// Pausing a paused clock, or resuming a running one, changes nothing.
    void set_paused(bool paused);
    /// Keeps the time reached, until the next start.
    void stop();
    qint64 elapsed_ms() const;

private:
    QElapsedTimer m_running; ///< since the last start or resume; invalid while the clock stands
    qint64 m_banked_ms = 0;  ///< before that
    bool m_started = false;
};
