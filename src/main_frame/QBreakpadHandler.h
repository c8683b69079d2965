#pragma once

#include <QObject>

#include <functional>

/// Writes a dump when the program crashes, and then runs one callback.
class QBreakpadHandler : public QObject
{
public:
    static QBreakpadHandler* instance();
    ~QBreakpadHandler() override;

    /// Creates the folder and starts catching crashes. A relative path starts at the program folder.
    void setDumpPath(const QString& path);
    /// The callback runs in the crashed process: see platform::crash_callback for what it may do.
    void setDumpCallback(std::function<void()> callback) { m_callback = std::move(callback); }

private:
    QBreakpadHandler() = default;

    void minidump_callback(bool written) const;

    std::function<void()> m_callback;
    QByteArray m_dump_stem; ///< The folder and the id that this run's dump would get.
};
