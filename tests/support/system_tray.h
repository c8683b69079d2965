#pragma once

#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QProcess>

namespace support {

/// A system tray at the bottom right of the screen while the object lives, or until end().
class system_tray
{
public:
    system_tray()
    {
        m_process.start("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "64"});
        (void)wait_until([] { return !xdotool({"search", "--class", "trayer"}).isEmpty(); });
    }

    ~system_tray() { end(); }

    void end()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool is_running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

} // namespace support
