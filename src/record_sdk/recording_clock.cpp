/*
 * Sums the stretches between pauses: 5000 ms, a pause, then 3000 ms give 8000.
 */
#include "record_sdk/recording_clock.h"

void recording_clock::start()
{
    m_banked_ms = 0;
    m_started = true;
    m_running.start();
}

void recording_clock::set_paused(bool paused)
{
    // m_running is valid exactly while the clock runs, so repeated calls end here.
    if (!m_started || paused != m_running.isValid())
        return;
    if (paused) {
        m_banked_ms += m_running.elapsed();
        m_running.invalidate();
    } else {
        m_running.start();
    }
}

void recording_clock::stop()
{
    set_paused(true);
    m_started = false;
}

qint64 recording_clock::elapsed_ms() const
{
    return m_banked_ms + (m_running.isValid() ? m_running.elapsed() : 0);
}
