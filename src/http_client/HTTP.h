#pragma once

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QSharedPointer>

#include <functional>

/// A small HTTP client. It belongs to the thread that made it, follows no redirect and logs nothing.
/// Time-outs are in milliseconds; 0 is none.
class HTTP
{
public:
    using Headers = QList<QNetworkReply::RawHeaderPair>;
    using MultiPart = QSharedPointer<QHttpMultiPart>;
    using Finished = std::function<void(const Headers&, const QByteArray&)>;
    using Error = std::function<void(const Headers&, QNetworkReply::NetworkError, const QByteArray&)>;
    /// Success, and the answer's bytes.
    using Result = QPair<bool, QByteArray>;

    // These wait in a nested event loop. `target` gets the answer, also that of an HTTP error status.
    bool get(const QNetworkRequest& request, QByteArray& target, int timeout);
    bool remove(const QNetworkRequest& request, QByteArray& target, int timeout);
    bool post(const QNetworkRequest& request, const QByteArray& body, Headers& headers, QByteArray& target,
              int timeout);
    bool post(const QNetworkRequest& request, const MultiPart& body, QByteArray& target, int timeout);
    bool put(const QNetworkRequest& request, const QByteArray& body, QByteArray& target, int timeout);
    bool put(const QNetworkRequest& request, const MultiPart& body, QByteArray& target, int timeout);
    bool patch(const QNetworkRequest& request, const QByteArray& body, QByteArray& target, int timeout);

    // These return at once. Exactly one callback runs, unless the client is destroyed first.
    void get(const QNetworkRequest& request, Finished finished, Error error, int timeout);
    void remove(const QNetworkRequest& request, Finished finished, Error error, int timeout);
    void post(const QNetworkRequest& request, const QByteArray& body, Finished finished, Error error, int timeout);
    void put(const QNetworkRequest& request, const QByteArray& body, Finished finished, Error error, int timeout);
    void patch(const QNetworkRequest& request, const QByteArray& body, Finished finished, Error error, int timeout);

    // These wait for one request on a fresh client. Only getWithToken() sends its token.
    static Result getWithToken(const QString& address, const QString& token, int timeout);
    static Result get(const QNetworkRequest& request, int timeout);
    static Result remove(const QString& address, int timeout);
    static Result remove(const QNetworkRequest& request, int timeout);
    static Result postJson(const QString& address, const QString& body, const QString& token, int timeout);
    static Result postFormData(const QString& address, const QString& body, const QString& token, int timeout);
    static Result post(const QNetworkRequest& request, const QByteArray& body, int timeout);
    static Result post(const QNetworkRequest& request, const MultiPart& body, int timeout);
    static Result putForm(const QString& address, const QByteArray& body, int timeout);
    static Result put(const QNetworkRequest& request, const QByteArray& body, int timeout);
    static Result put(const QNetworkRequest& request, const MultiPart& body, int timeout);
    static Result patchForm(const QString& address, const QByteArray& body, int timeout);
    static Result patch(const QNetworkRequest& request, const QByteArray& body, int timeout);

private:
    /// Calls one of the two, once. Deleting the object that it answers calls the whole thing off.
    static QObject* handle(QNetworkReply* reply, int timeout, Finished finished, Error error);
    static bool wait(QNetworkReply* reply, int timeout, QByteArray& target, Headers* headers = nullptr);

    /// Runs `send` with the shared cookies in the jar, and shares what the jar holds for `url` afterwards.
    bool withSharedCookies(const QUrl& url, const std::function<bool()>& send);

    static QList<QNetworkCookie> sharedCookies;

    QNetworkAccessManager m_manager;
};
