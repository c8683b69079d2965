#pragma once

#include <QFile>
#include <QNetworkAccessManager>
#include <QUrl>

/// Fetches an installer into a file, and checks it before making it executable. Destroying it ends the transfer.
class InstallerDownload : public QObject
{
    Q_OBJECT

public:
    /// `sha256` is in hexadecimal, or empty when none is known; a file without a checksum is never finished.
    InstallerDownload(const QUrl& address, const QString& path, const QString& sha256);
    ~InstallerDownload() override;

    /// Ends with finished() or failed(). After a failure it goes on from the bytes that this object fetched, if the
    /// server allows; a file that was there before is never used.
    void start();
    QString path() const { return m_file.fileName(); }

signals:
    /// `total` is 0 when the server announced no length.
    void progress(qint64 received, qint64 total);
    void finished();
    void failed();

private:
    bool openFile();
    bool acceptHeaders();
    void write();
    void onReplyFinished();
    bool isIntact();

    const QUrl m_address;
    const QString m_sha256;
    QFile m_file;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr;
    bool m_headersAccepted = false;
    bool m_resumable = false;
    qint64 m_total = 0;
};
