#pragma once

#include "vesk_widgets/export.h"

#include <QPointer>
#include <QWidget>

/// The entry to the update checker: holds what the host tells it, and starts checks. GUI thread only.
class VESK_WIDGETS_EXPORT StdUpgradeMgr : public QObject
{
    Q_OBJECT

public:
    struct STUpgrade {
        QString ClientSingleAppName; ///< The product's name, for texts.
        QString ClientFileName;      ///< The stem of the installer's file name.
        QString ClientCurrentVersion = "0";
        QString IntallerDownloadDefaultCachePath;       ///< Put directly before a mandatory installer's file name.
        QString IntallerDownloadDefaultDownloadingPath; ///< The same for an optional one.
        QString ServerVersionJsonUrlWin;
        QString ServerVersionJsonUrlMac; ///< Like the other "Mac" fields, only stored.
        QString IntallerDownloadUrlWin;
        QString IntallerDownloadUrlMac;
        QString IntallerDownloadWebUrlWin; ///< A page for downloading by hand.
        QString IntallerDownloadWebUrlMac;
        QPointer<QWidget> ShowDialogParent; ///< Update windows open over it.
    };

    static StdUpgradeMgr* getInstance();

    /// Also removes the installer that an earlier run downloaded: that run quit to let it run.
    void setUpgradeParam(const STUpgrade& p);
    /// Where the installer is downloaded to, behind one of the two paths.
    QString installerPath(const QString& pathPrefix) const;

    /// Checks behind a waiting dialog and shows the outcome, whatever it is.
    void checkForUpdates();
    /// Checks in the background and shows only a newer version.
    void checkForUpdatesSilently();

    /// While on, even a silent check confirms that the program is up to date, and so turns it off.
    void setFirstShowUpgradeSuccessDialog(bool show) { m_firstShowUpgradeSuccessDialog = show; }
    bool getFirstShowUpgradeSuccessDialog() const { return m_firstShowUpgradeSuccessDialog; }
    void setShowDialogParent(QWidget* parent) { m_param.ShowDialogParent = parent; }
    QWidget* getShowDialogParent() { return m_param.ShowDialogParent; }

    void setServerVersionJsonUrlWin(const QString& value) { m_param.ServerVersionJsonUrlWin = value; }
    QString getServerVersionJsonUrlWin() const { return m_param.ServerVersionJsonUrlWin; }
    void setServerVersionJsonUrlMac(const QString& value) { m_param.ServerVersionJsonUrlMac = value; }
    QString getServerVersionJsonUrlMac() const { return m_param.ServerVersionJsonUrlMac; }
    void setIntallerDownloadUrlWin(const QString& value) { m_param.IntallerDownloadUrlWin = value; }
    QString getIntallerDownloadUrlWin() const { return m_param.IntallerDownloadUrlWin; }
    void setIntallerDownloadUrlMac(const QString& value) { m_param.IntallerDownloadUrlMac = value; }
    QString getIntallerDownloadUrlMac() const { return m_param.IntallerDownloadUrlMac; }
    void setIntallerDownloadWebUrlWin(const QString& value) { m_param.IntallerDownloadWebUrlWin = value; }
    QString getIntallerDownloadWebUrlWin() const { return m_param.IntallerDownloadWebUrlWin; }
    void setIntallerDownloadWebUrlMac(const QString& value) { m_param.IntallerDownloadWebUrlMac = value; }
    QString getIntallerDownloadWebUrlMac() const { return m_param.IntallerDownloadWebUrlMac; }
    void setClientCurrentVersion(const QString& value) { m_param.ClientCurrentVersion = value; }
    QString getClientCurrentVersion() const { return m_param.ClientCurrentVersion; }
    void setIntallerDownloadDefaultCachePath(const QString& value) { m_param.IntallerDownloadDefaultCachePath = value; }
    QString getIntallerDownloadDefaultCachePath() const { return m_param.IntallerDownloadDefaultCachePath; }
    void setIntallerDownloadDefaultDownloadingPath(const QString& value)
    {
        m_param.IntallerDownloadDefaultDownloadingPath = value;
    }
    QString getIntallerDownloadDefaultDownloadingPath() const { return m_param.IntallerDownloadDefaultDownloadingPath; }
    void setClientSingleAppName(const QString& value) { m_param.ClientSingleAppName = value; }
    QString getClientSingleAppName() const { return m_param.ClientSingleAppName; }
    void setClientFileName(const QString& value) { m_param.ClientFileName = value; }
    QString getClientFileName() const { return m_param.ClientFileName; }

signals:
    /// The installer is about to start, and the program to quit: the host's last chance to save its work.
    void sFirstShowUpgrade();

private:
    StdUpgradeMgr() = default;
    ~StdUpgradeMgr() override = default;

    STUpgrade m_param;
    bool m_firstShowUpgradeSuccessDialog = false;
};
