#include "bench/process_time.h"

#include "tests/support/files.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

/// The process that listens on this local socket; 0 when none does. An abstract name starts with a zero byte.
pid_t listener_of(const QByteArray& name)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= int(sizeof address.sun_path))
        return 0;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return 0;
    pid_t found = 0;
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()));
    ucred peer = {};
    socklen_t peer_length = sizeof peer;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &peer_length) == 0)
        found = peer.pid;
    ::close(socket);
    return found;
}

} // namespace

double cpu_seconds_of_process(pid_t process)
{
    // The fields after the name in parentheses, which may itself hold blanks; utime and stime are the 12th and 13th.
    const QByteArray stat = support::read_file(QString("/proc/%1/stat").arg(process));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= 12)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

pid_t x_server_process()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] != ':')
        return 0;
    // ":0.0" is display 0, screen 0.
    const QByteArray number = QByteArray(display + 1).split('.').value(0);
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    const pid_t found = listener_of(path);
    return found != 0 ? found : listener_of('\0' + path);
}
