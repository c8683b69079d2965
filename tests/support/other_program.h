/*
 * Runs xlogo with one colour for both logo and background, and finds its window by title in the
 * list of windows.
 */
#pragma once

#include "platform/desktop/windows.h"
#include "tests/support/wait.h"

#include <QProcess>

namespace support {

/// A window of another process, in one plain colour. The test links platform_desktop.
class other_program
{
public:
    other_program(const QString& title, const QString& geometry, const QString& colour = "red")
    {
        m_process.start("xlogo", {"-title", title, "-geometry", geometry, "-bg", colour, "-fg", colour});
        (void)support::wait_until([&] {
            // The last visible match wins, so the title should be unique. `id` stays 0 when no
            // window appears in time.
            for (const platform::window_info& window : platform::list_windows())
                id = window.title == title && window.visible ? window.id : id;
            return id != 0;
        });
    }

    ~other_program() { end(); }

    void end()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    platform::window_id id = 0;

private:
    QProcess m_process;
};

} // namespace support
