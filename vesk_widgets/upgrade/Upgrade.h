#pragma once

#include <QNetworkAccessManager>

class QPushButton;

/// Fetches the description of the newest version, and opens the window that the outcome calls for.
class Upgrade : public QObject
{
    Q_OBJECT

public:
    static constexpr int timeoutSeconds = 10;

    static Upgrade* instance();

    /// Sends the request; the outcome always comes later, from the event loop.
    void checkUpdate();
    bool isChecking() const { return m_checking; }

    /// Both marks hold for the next outcome.
    void setSilent(bool silent) { m_silent = silent; }
    void setCancelled(bool cancelled) { m_cancelled = cancelled; }

    // The last description that was read.
    bool isForceUpdate() const { return m_forceUpdate; }
    QString getVersion() const { return m_version; }
    QString getRemark() const { return m_remark; }
    /// The installer's checksum in hexadecimal; empty when the server gives none.
    QString getSha256() const { return m_sha256; }
    bool isNewerVersion(const QString& current) const;

    static void centerOnDialogParent(QWidget* window);
    /// Shows the link to the page for downloading by hand where the installation has one; a click opens it.
    static void offerDownloadPage(QPushButton* link);

signals:
    void sNeedUpgrade();
    void sNotNeedUpgrade();
    /// The check has an outcome.
    void sOverCheckdlg();

private:
    explicit Upgrade(QObject* parent);

    void onNetworkFinished(QNetworkReply* reply);
    void onCheckFailed();
    void onNeedUpgrade();
    void onNotNeedUpgrade();

    QNetworkAccessManager m_network;
    bool m_checking = false;
    bool m_silent = false;
    bool m_cancelled = false;
    bool m_forceUpdate = false;
    QString m_version;
    QString m_remark;
    QString m_sha256;
};
