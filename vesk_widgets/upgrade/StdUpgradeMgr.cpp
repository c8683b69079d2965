#include "vesk_widgets/upgrade/StdUpgradeMgr.h"

#include "vesk_widgets/upgrade/Upgrade.h"
#include "vesk_widgets/upgrade/UpgradeChecking.h"
#include "vesk_widgets/upgrade/UpgradeProgress10Dlg.h"

#include <QFile>

StdUpgradeMgr* StdUpgradeMgr::getInstance()
{
    static StdUpgradeMgr manager;
    return &manager;
}

void StdUpgradeMgr::setUpgradeParam(const STUpgrade& p)
{
    m_param = p;
    // An installer may read itself while it runs, so it is not removed as it starts. A new download starts afresh.
    for (const QString& prefix : {p.IntallerDownloadDefaultCachePath, p.IntallerDownloadDefaultDownloadingPath}) {
        if (!prefix.isEmpty())
            QFile::remove(installerPath(prefix));
    }
}

QString StdUpgradeMgr::installerPath(const QString& pathPrefix) const
{
    return pathPrefix + m_param.ClientFileName + "-win.exe";
}

void StdUpgradeMgr::checkForUpdates()
{
    // A request that is still under way now answers this check.
    Upgrade* upgrade = Upgrade::instance();
    upgrade->setSilent(false);
    upgrade->setCancelled(false);

    if (UpgradeProgress10Dlg* download = UpgradeProgress10Dlg::currentWindow())
        download->bringToFront();
    else if (!upgrade->isChecking())
        UpgradeChecking().exec();
}

void StdUpgradeMgr::checkForUpdatesSilently()
{
    Upgrade::instance()->setSilent(true);
    Upgrade::instance()->checkUpdate();
}
