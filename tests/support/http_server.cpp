/*
 * Answers HTTP and HTTPS requests with responses that a test scripts by path. The constructor
 * moves a listener to the server's thread and waits until it has a port. Each socket then gathers
 * bytes until they parse as a whole request, which is recorded and matched to a handler. The
 * answer goes out after its delay, in timed pieces, and the connection closes, unless the answer
 * is to stay silent. One mutex guards the routes and the recorded requests, which the test and the
 * server thread share.
 */
#include "tests/support/http_server.h"

#include "platform/base/child_process.h"

#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <memory>
#include <optional>

namespace support {
namespace {

constexpr int throttle_ticks_per_second = 20;

class listener : public QTcpServer
{
public:
    std::function<void(QTcpSocket*)> on_connection;
    QByteArray pem;

protected:
    // Makes every connection a QSslSocket, which behaves as plain TCP until
    // startServerEncryption() is called, so one class serves both schemes. on_connection must be
    // set before the server listens, as it is called unchecked.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (!pem.isEmpty()) {
            socket->setLocalCertificate(QSslCertificate(pem));
            socket->setPrivateKey(QSslKey(pem, QSsl::Rsa));
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->startServerEncryption();
        }
        on_connection(socket);
    }
};

// With `-keyout -` and no `-out`, openssl prints both the key and the certificate, and `-nodes`
// leaves the key without a passphrase.
QByteArray make_certificate()
{
    return platform::run_program("/usr/bin/openssl",
                                 {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "-", "-days", "2",
                                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"})
        .output;
}

/// Nothing until `data` holds a whole request.
std::optional<http_request> parse_request(const QByteArray& data)
{
    const int head_end = data.indexOf("\r\n\r\n");
    if (head_end < 0)
        return {};
    // Lines keep their \r here: trimmed() drops it from header values, and on the request line it
    // stays with the version, which is not used. "GET /a?x=1 HTTP/1.1" gives the path "/a" and the
    // query "x=1".
    QList<QByteArray> lines = data.left(head_end).split('\n');
    const QList<QByteArray> first = lines.takeFirst().split(' ');
    const QString target = first.value(1);

    http_request request{first.value(0), target.section('?', 0, 0), target.section('?', 1), {}, data.mid(head_end + 4)};
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    if (request.body.size() < request.headers.value("content-length").toInt())
        return {};
    return request;
}

// The timer is the socket's child, so a client that leaves early ends the sending too. An empty
// body still takes one tick, which closes the connection.
void send_body(QTcpSocket* socket, const QByteArray& body, int bytes_per_second)
{
    // At 1000 bytes per second each 50 ms tick sends 50 bytes; qMax keeps a rate below 20 from
    // giving empty pieces that never reach the end.
    const int chunk = bytes_per_second > 0 ? qMax(1, bytes_per_second / throttle_ticks_per_second) : body.size();
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [=, sent = 0]() mutable {
        socket->write(body.mid(sent, chunk));
        sent += chunk;
        if (sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(bytes_per_second > 0 ? 1000 / throttle_ticks_per_second : 0);
}

void send(QTcpSocket* socket, http_response response, bool head_only)
{
    // Taken before the body is cut, so a HEAD answer states the full length and a drop_after
    // answer ends short of what it promised.
    response.headers["Content-Length"] = QByteArray::number(response.body.size());
    response.headers["Connection"] = "close";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    for (auto header = response.headers.cbegin(); header != response.headers.cend(); ++header)
        head += header.key() + ": " + header.value() + "\r\n";
    socket->write(head + "\r\n");

    if (head_only)
        response.body.clear();
    else if (response.drop_after >= 0)
        response.body.truncate(response.drop_after);
    send_body(socket, response.body, response.bytes_per_second);
}

} // namespace

http_response http_response::file(const http_request& request, const QByteArray& content)
{
    http_response response(content);
    response.headers["Accept-Ranges"] = "bytes";
    const auto range = QRegularExpression("bytes=(\\d+)-(\\d*)").match(request.headers.value("range"));
    if (!range.hasMatch())
        return response;

    const int first = range.captured(1).toInt();
    if (first >= content.size())
        return {{}, 416};
    const int end = content.size() - 1;
    // Of 10 bytes, "bytes=2-5" gives 4 bytes as "bytes 2-5/10", and "bytes=7-" or "bytes=7-99"
    // gives the last 3.
    const int last = range.captured(2).isEmpty() ? end : qMin(end, range.captured(2).toInt());
    response.status = 206;
    response.body = content.mid(first, last - first + 1);
    response.headers["Content-Range"] = QString("bytes %1-%2/%3").arg(first).arg(last).arg(content.size()).toLatin1();
    return response;
}

http_server::http_server(scheme kind)
{
    if (kind == scheme::https)
        m_key_and_certificate = make_certificate();

    auto* server = new listener;
    server->pem = m_key_and_certificate;
    server->on_connection = [this](QTcpSocket* socket) { serve(socket); };
    server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
    m_thread.start();
    // listen() has to run on the thread that the listener lives on. The blocking call also means
    // that m_port is set before the constructor returns.
    QMetaObject::invokeMethod(
        server,
        [this, server] {
            if (!server->listen(QHostAddress::LocalHost))
                qFatal("the loopback server cannot listen");
            m_port = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

http_server::~http_server()
{
    m_thread.quit();
    m_thread.wait();
}

QString http_server::url(const QString& path) const
{
    return QString("%1://127.0.0.1:%2").arg(m_key_and_certificate.isEmpty() ? "http" : "https").arg(m_port) + path;
}

void http_server::route(const QString& path, handler answer)
{
    const QMutexLocker lock(&m_mutex);
    m_routes[path] = std::move(answer);
}

void http_server::route(const QString& path, const http_response& answer)
{
    route(path, handler([answer](const http_request&) { return answer; }));
}

QVector<http_request> http_server::requests(const QString& path) const
{
    const QMutexLocker lock(&m_mutex);
    QVector<http_request> found;
    std::copy_if(m_requests.begin(), m_requests.end(), std::back_inserter(found),
                 [&](const http_request& request) { return path.isEmpty() || request.path == path; });
    return found;
}

void http_server::trust_certificate() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(QSslCertificate(m_key_and_certificate));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void http_server::serve(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, data = QByteArray()]() mutable {
        data += socket->readAll();
        const auto request = parse_request(data);
        if (!request)
            return;
        data.clear();
        const http_response response = answer(*request);
        // With the socket as context, the delayed answer is dropped if the client disconnects
        // first.
        if (!response.never)
            QTimer::singleShot(response.delay_ms, socket, [=] { send(socket, response, request->method == "HEAD"); });
    });
}

http_response http_server::answer(const http_request& request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
    const handler found = m_routes.value(request.path);
    // The handler runs unlocked and from a copy, so it may itself call route() or requests(),
    // which take the same mutex.
    lock.unlock();
    return found ? found(request) : http_response("not found", 404);
}

} // namespace support
