#include "main/single_application.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr int connect_timeout_ms = 500;
constexpr int write_timeout_ms = 30000;
constexpr int read_timeout_ms = 1000;
constexpr int start_lock_timeout_ms = 2000;

} // namespace

single_application::single_application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationVersion(QUELMO_VERSION);
    // A bare name would lie in /tmp, where another user could take it.
    m_server_name = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
                    QFileInfo(applicationFilePath()).fileName();
    probe_instance();
}

bool single_application::event(QEvent* event)
{
    if (event->type() != QEvent::Quit)
        return QApplication::event(event);

    // The desktop login is ending. QApplication would first close the windows, and they would ask questions.
    quit();
    return true;
}

void single_application::probe_instance()
{
    // Of two starts at the same moment, one must be listening before the other asks.
    QLockFile start_lock(m_server_name + ".lock");
    start_lock.tryLock(start_lock_timeout_ms);

    QLocalSocket socket;
    socket.connectToServer(m_server_name);
    m_running = socket.waitForConnected(connect_timeout_ms);
    if (!m_running) {
        start_server();
        return;
    }

    if (const QStringList words = arguments(); words.size() > 1) {
        socket.write(words.last().toLocal8Bit());
        socket.waitForBytesWritten(write_timeout_ms);
    }
}

void single_application::start_server()
{
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &single_application::newLocalConnection);
    if (m_server->listen(m_server_name) || m_server->serverError() != QAbstractSocket::AddressInUseError)
        return;

    // Left behind by an instance that was killed.
    QLocalServer::removeServer(m_server_name);
    m_server->listen(m_server_name);
}

void single_application::newLocalConnection()
{
    const std::unique_ptr<QLocalSocket> connection(m_server->nextPendingConnection());
    if (!connection)
        return;
    connection->waitForReadyRead(read_timeout_ms);
    emit sig_started_again();
}
