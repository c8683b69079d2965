#include "vesk_widgets/upgrade/InstallerDownload.h"

#include "vesk_widgets/upgrade/trusted_request.h"

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

constexpr int statusOk = 200;
constexpr int statusPartialContent = 206;
constexpr int statusRangeNotSatisfiable = 416;

/// Without any data for this long, the transfer fails and can be retried.
constexpr int stallTimeoutMs = 60000;

int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

InstallerDownload::InstallerDownload(const QUrl& address, const QString& path, const QString& sha256)
    : m_address(address)
    , m_sha256(sha256)
    , m_file(path)
{
}

InstallerDownload::~InstallerDownload()
{
    if (m_reply)
        m_reply->disconnect(this);
}

void InstallerDownload::start()
{
    if (m_reply)
        return;
    if (!openFile())
        return emit failed();

    QNetworkRequest request(m_address);
    request.setTransferTimeout(stallTimeoutMs);
    // Unpacking would make lengths and ranges wrong.
    request.setRawHeader("Accept-Encoding", "identity");
    if (m_resumable && m_file.pos() > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_file.pos()) + '-');

    m_headersAccepted = false;
    m_reply = getFromTrustedSource(m_network, request);
    if (!m_reply)
        return emit failed();
    connect(m_reply, &QNetworkReply::readyRead, this, &InstallerDownload::write);
    connect(m_reply, &QNetworkReply::finished, this, &InstallerDownload::onReplyFinished);
}

/// The file stays open from attempt to attempt, so all that is in it is ours.
bool InstallerDownload::openFile()
{
    if (m_file.isOpen())
        return true;
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    m_file.remove();
    return m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered);
}

/// Whether the body is the file, or its rest. An error page is neither.
bool InstallerDownload::acceptHeaders()
{
    if (statusOf(m_reply) == statusOk) {
        m_resumable = m_reply->rawHeader("Accept-Ranges").contains("bytes");
        m_total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        return m_file.resize(0) && m_file.seek(0);
    }
    const auto range = QRegularExpression(R"(^bytes (\d+)-\d+/(\d*))").match(m_reply->rawHeader("Content-Range"));
    if (statusOf(m_reply) == statusPartialContent && range.hasMatch() &&
        range.captured(1).toLongLong() == m_file.pos()) {
        m_total = range.captured(2).isEmpty() ? m_total : range.captured(2).toLongLong();
        return true;
    }
    if (statusOf(m_reply) == statusPartialContent || statusOf(m_reply) == statusRangeNotSatisfiable)
        m_resumable = false;
    return false;
}

void InstallerDownload::write()
{
    const QByteArray chunk = m_reply->readAll();
    m_headersAccepted = m_headersAccepted || acceptHeaders();
    if (!m_headersAccepted)
        return;
    if (m_file.write(chunk) != chunk.size()) {
        m_resumable = false;
        return m_reply->abort();
    }
    emit progress(m_file.pos(), m_total);
}

void InstallerDownload::onReplyFinished()
{
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    reply->deleteLater();
    const bool arrived = reply->error() == QNetworkReply::NoError && m_headersAccepted;
    if (!arrived && m_resumable && m_file.pos() > 0)
        return emit failed();

    if (arrived && isIntact() && m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        m_file.close(); // A file that is open for writing cannot be run.
        return emit finished();
    }
    m_file.remove();
    emit failed();
}

/// The file is run next, so only a checksum that matches lets it through; without one, nothing can be trusted.
bool InstallerDownload::isIntact()
{
    if (m_sha256.isEmpty() || (m_total > 0 && m_file.size() != m_total))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return m_file.seek(0) && hash.addData(&m_file) && hash.result().toHex() == m_sha256.toLower();
}
