#pragma once

#include <QApplication>

class QLocalServer;

/// The application object. While it is constructed it finds out whether this user already runs the same executable,
/// and otherwise becomes the instance that later starts find. One instance at a time uses the data folder, also where
/// starts come with other runtime folders (another login, `su`, a timer or a HOME shared between machines): those find
/// no instance to answer them, and are told that the folder is in use.
class single_application : public QApplication
{
    Q_OBJECT

public:
    single_application(int& argc, char** argv);
    ~single_application() override;

    /// Whether another instance answered.
    bool is_running() const { return m_running; }
    /// Whether an instance that did not answer, of another login or machine, uses the data folder.
    bool runs_elsewhere() const { return m_runs_elsewhere; }

signals:
    /// The user started the program a second time.
    void sig_started_again();

protected:
    bool event(QEvent* event) override;

private slots:
    void newLocalConnection();

private:
    void probe_instance();
    /// False when another instance holds the data folder.
    bool take_data_folder();
    void start_server();

    bool m_running = false;
    bool m_runs_elsewhere = false;
    QLocalServer* m_server = nullptr;
    QString m_server_name;
};
