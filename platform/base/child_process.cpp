/*
 * Runs a child program to its end on the calling thread, polling QProcess so that no event loop is
 * needed. Each round hands on what the child wrote, then asks for cancellation and checks the
 * deadline. A bound child gets its own process group, so that it can be killed together with its
 * descendants in that group.
 */
#include "platform/base/child_process.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int poll_interval_ms = 50;

class child : public QProcess
{
public:
    explicit child(const program_options& options) : m_bound(options.ends_with_program)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (auto variable = options.environment.begin(); variable != options.environment.end(); ++variable)
            variables.insert(variable.key(), variable.value());
        setProcessEnvironment(variables);
    }

    /// A bound child leads a process group, so that its own children go with it.
    void end()
    {
        // A negative pid addresses the whole group. processId() is 0 when nothing runs, and
        // kill(0) would hit this program's own group.
        if (m_bound && processId() > 0)
            ::kill(-static_cast<pid_t>(processId()), SIGKILL);
        kill();
        waitForFinished();
    }

protected:
    void setupChildProcess() override
    {
        if (!m_bound)
            return;
        // Runs in the child before the program is loaded. The new group is numbered like the
        // child's pid, which end() relies on.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }

private:
    bool m_bound;
};

} // namespace

QString program_result::description() const
{
    switch (how) {
    case ending::exited:
        return QStringLiteral("exit code %1").arg(exit_code);
    case ending::not_started:
        return QStringLiteral("could not be started");
    case ending::crashed:
        return QStringLiteral("crashed");
    case ending::timed_out:
        return QStringLiteral("timed out");
    case ending::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

program_result run_program(const QString& path, const QStringList& arguments, const program_options& options)
{
    using ending = program_result::ending;
    program_result result;

    child process(options);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(path, arguments);
    if (!process.waitForStarted())
        return result;
    if (options.on_started)
        options.on_started(process.processId());

    const auto collect = [&] {
        const QByteArray output = process.readAllStandardOutput();
        if (!options.on_output)
            result.output += output;
        else if (!output.isEmpty())
            options.on_output(output);
        const QByteArray errors = process.readAllStandardError();
        result.errors += errors;
        if (options.on_errors && !errors.isEmpty())
            options.on_errors(errors);
    };

    // QDeadlineTimer takes only -1 for no limit, so -5 becomes -1, while 0 expires at the first
    // check.
    const QDeadlineTimer deadline(options.timeout_ms < 0 ? -1 : options.timeout_ms);
    // The state is asked first because waitForFinished() also returns false for a process that has
    // already ended, as a quick one may have during waitForStarted().
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(poll_interval_ms)) {
        collect();
        const bool cancelled = options.is_cancelled && options.is_cancelled();
        if (cancelled || deadline.hasExpired()) {
            process.end();
            result.how = cancelled ? ending::cancelled : ending::timed_out;
            return result;
        }
    }
    // Picks up what arrived after the last round; a child that ends within the first wait is read
    // only here.
    collect();
    result.how = process.exitStatus() == QProcess::NormalExit ? ending::exited : ending::crashed;
    result.exit_code = process.exitCode();
    return result;
}

} // namespace platform
