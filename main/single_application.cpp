#include "main/single_application.h"

#include "platform/base/folders.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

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

single_application::~single_application() = default;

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
        if (take_data_folder())
            start_server();
        return;
    }

    if (const QStringList words = arguments(); words.size() > 1) {
        socket.write(words.last().toLocal8Bit());
        socket.waitForBytesWritten(write_timeout_ms);
    }
}

bool single_application::take_data_folder()
{
    // The recording under way, its note and the library are the running instance's: another would take them for
    // what a crash left.
    switch (platform::lock_data_folder()) {
    case platform::held_lock::state::held:
        return true;
    case platform::held_lock::state::taken:
        m_runs_elsewhere = true;
        return false;
    case platform::held_lock::state::failed:
        // Whatever else runs, this instance can use the folder, only not what a crash of another seems to have left.
        qWarning("the data folder %s cannot be locked", qPrintable(platform::data_folder()));
        return true;
    }
    return true;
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
