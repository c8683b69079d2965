#include "vesk_widgets/upgrade/StdUpgradeMgr.h"

#include "vesk_widgets/upgrade/Upgrade.h"
#include "vesk_widgets/upgrade/UpgradeChecking.h"
#include "vesk_widgets/upgrade/UpgradeProgress10Dlg.h"

StdUpgradeMgr* StdUpgradeMgr::getInstance()
{
    static StdUpgradeMgr manager;
    return &manager;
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
