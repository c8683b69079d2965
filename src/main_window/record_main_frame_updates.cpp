// The window's side of the update checker.

#include "main_window/record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "main_window/product_info.h"
#include "platform/base/folders.h"
#include "vesk_widgets/upgrade/StdUpgradeMgr.h"

void record_main_frame::start_update_checker()
{
    using product_info::service_url;
    const QString folder = platform::cache_folder() + '/';
    const QString description = service_url("update_url", "/download-software/updates/quelmo-win.json");

    StdUpgradeMgr* updates = StdUpgradeMgr::getInstance();
    updates->setUpgradeParam({product_info::name, product_info::file_name, product_info::version(), folder, folder,
                              description, description,
                              service_url("installer_url", "/download-software/quelmo-win.exe"),
                              service_url("installer_url", "/download-software/quelmo-mac.dmg"),
                              service_url("website_url", "/screen-recorder/download-win.html"),
                              service_url("website_url", "/screen-recorder/download-mac/"), this});
    // A download in the background may end in the middle of a recording.
    connect(updates, &StdUpgradeMgr::sFirstShowUpgrade, this, [] { record_gmain::instance()->finish_recording(); });
    updates->setFirstShowUpgradeSuccessDialog(product_info::note_version_run());
    updates->checkForUpdatesSilently();
}

void record_main_frame::on_check_update()
{
    StdUpgradeMgr* updates = StdUpgradeMgr::getInstance();
    if (updates->getServerVersionJsonUrlWin().isEmpty())
        product_info::say_not_available(this);
    else
        updates->checkForUpdates();
}
