#pragma once

#include <QApplication>

class QLocalServer;

/// The application object. While it is constructed it finds out whether this user already runs the same executable,
/// and otherwise becomes the instance that later starts find.
class single_application : public QApplication
{
    Q_OBJECT

public:
    single_application(int& argc, char** argv);

    /// Whether another instance answered.
    bool is_running() const { return m_running; }

signals:
    /// The user started the program a second time.
    void sig_started_again();

protected:
    bool event(QEvent* event) override;

private slots:
    void newLocalConnection();

private:
    void probe_instance();
    void start_server();

    bool m_running = false;
    QLocalServer* m_server = nullptr;
    QString m_server_name;
};
