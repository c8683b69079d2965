#pragma once

#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QProcess>

namespace support {

/// Another X client that holds a key combination for as long as it lives. The test has `NEEDS key_holder`.
class key_holder
{
public:
    explicit key_holder(const QString& combination)
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/key_holder", {combination});
        m_holds = wait_until([this] { return read().contains("holding\n"); });
    }

    ~key_holder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool holds() const { return m_holds; }
    /// How often the combination reached it.
    int presses() { return read().count("pressed\n"); }

private:
    QString read()
    {
        m_output += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_output);
    }

    QProcess m_process;
    QByteArray m_output;
    bool m_holds = false;
};

} // namespace support
