#pragma once

#include <QMap>
#include <QMutex>
#include <QThread>
#include <QVector>

#include <functional>

class QTcpSocket;

namespace support {

struct http_request {
    QByteArray method;
    QString path;                         ///< Without the query.
    QString query;                        ///< Without the question mark, still encoded.
    QMap<QByteArray, QByteArray> headers; ///< Names in lower case.
    QByteArray body;
};

struct http_response {
    http_response(QByteArray content = {}, int status_code = 200) : body(std::move(content)), status(status_code) {}

    QByteArray body;
    int status;
    QMap<QByteArray, QByteArray> headers; ///< Content-Length is added.
    int delay_ms = 0;                     ///< Silence before the answer.
    bool never = false;                   ///< Keep the connection open and say nothing.
    int drop_after = -1;                  ///< Close the connection after this many bytes of the body.
    int bytes_per_second = 0;             ///< Throttles the body; 0 is full speed.

    /// `content` as a file server would answer it: with "Accept-Ranges", and 206 for a "Range" request.
    static http_response file(const http_request& request, const QByteArray& content);
};

/// A scriptable HTTP server on a free loopback port. It runs on a thread of its own, so it also serves a client that
/// blocks; handlers are called on that thread. A path without a route gets 404.
class http_server
{
public:
    using handler = std::function<http_response(const http_request&)>;

    /// An HTTPS server has a fresh self-signed certificate; see trust_certificate().
    enum class scheme { http, https };

    explicit http_server(scheme kind = scheme::http);
    ~http_server();

    /// "http://127.0.0.1:PORT" followed by `path`.
    QString url(const QString& path = {}) const;

    /// Sets or replaces the answer for a path.
    void route(const QString& path, handler answer);
    void route(const QString& path, const http_response& answer);

    /// The requests so far; only those for `path` when one is given.
    QVector<http_request> requests(const QString& path = {}) const;

    /// Makes this process's Qt clients accept the certificate.
    void trust_certificate() const;

private:
    void serve(QTcpSocket* socket);
    http_response answer(const http_request& request);

    QThread m_thread;
    QByteArray m_key_and_certificate;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QMap<QString, handler> m_routes;
    QVector<http_request> m_requests;
};

} // namespace support
