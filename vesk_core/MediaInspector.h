#pragma once

#include "vesk_core/export.h"

#include <QProcess>

/// What MediaProbe and MediaCheck share: one child program at a time that looks at a file.
/// An object is used on one thread; its waits block that thread.
class VESK_CORE_EXPORT MediaInspector : public QObject
{
    Q_OBJECT

public:
    /// Starts the child; false when it cannot be started or the last one still runs.
    bool start(const QString& file);
    bool start(const char* file) { return start(QString::fromUtf8(file)); }

    /// Waits for a running child to finish; false when none runs or the time is up.
    bool wait(int ms);

    /// Starts and waits. True means that the results can be read.
    bool run(const QString& file, int ms);

    /// Kills a running child.
    void stop();

    /// Whether the last child that finished gave no result.
    bool error() const { return m_error; }

signals:
    /// After every finish, with or without a result.
    void process_finished();

protected:
    /// The file's path follows `options`. A subclass calls stop() in its destructor.
    MediaInspector(QString program, QStringList options, QObject* parent);

    /// Takes the result from a child that exited by itself; false when there is none.
    virtual bool read_result(int exit_code, QProcess& process) = 0;

private:
    void m_proc_started();
    void m_proc_finished(int exit_code, QProcess::ExitStatus status);

    const QString m_program;
    const QStringList m_options;
    QProcess m_process;
    bool m_error = false;
};
