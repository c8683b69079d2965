/*
 * Runs a child program on a file and turns its exit into a result or an error. start() and wait()
 * block on the process, whose signals arrive during these waits or from the event loop. Each
 * finish goes through m_proc_finished(), which lets the subclass read the output.
 */
#include "vesk_core/MediaInspector.h"

#include <sys/resource.h>

namespace {

constexpr int start_limit_ms = 3000;
constexpr int high_priority = -10;

} // namespace

MediaInspector::MediaInspector(QString program, QStringList options, QObject* parent)
    : QObject(parent)
    , m_program(std::move(program))
    , m_options(std::move(options))
    , m_process(this)
{
    m_process.setStandardInputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::started, this, &MediaInspector::m_proc_started);
    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &MediaInspector::m_proc_finished);
}

bool MediaInspector::start(const QString& file)
{
    if (m_process.state() != QProcess::NotRunning)
        return false;
    m_process.start(m_program, m_options + QStringList(file));
    return m_process.waitForStarted(start_limit_ms);
}

bool MediaInspector::wait(int ms)
{
    return m_process.state() == QProcess::Running && m_process.waitForFinished(ms);
}

bool MediaInspector::run(const QString& file, int ms)
{
    // Once wait() succeeds, the finish handler has already set the error. After a timeout the
    // child still runs, and start() refuses another until it ends.
    return start(file) && wait(ms) && !error();
}

void MediaInspector::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(-1);
}

void MediaInspector::m_proc_started()
{
    // The caller is blocked meanwhile. Most users may not raise a priority, and then nothing is lost.
    setpriority(PRIO_PROCESS, id_t(m_process.processId()), high_priority);
}

void MediaInspector::m_proc_finished(int exit_code, QProcess::ExitStatus status)
{
    // Output of a crashed child is not read. The result is stored before the signal, so slots see
    // the new one.
    m_error = status != QProcess::NormalExit || !read_result(exit_code, m_process);
    emit process_finished();
}
