// The window's side of the update checker.

#include "main_window/record_main_frame.h"

#include "main_window/product_info.h"

void record_main_frame::start_update_checker()
{
    using product_info::service_url;
    [[maybe_unused]] const QString description =
        service_url("update_url", "/download-software/updates/quelmo-win.json");
    [[maybe_unused]] const QString installer_win = service_url("installer_url", "/download-software/quelmo-win.exe");
    [[maybe_unused]] const QString installer_mac = service_url("installer_url", "/download-software/quelmo-mac.dmg");
    [[maybe_unused]] const QString page_win = service_url("website_url", "/screen-recorder/download-win.html");
    [[maybe_unused]] const QString page_mac = service_url("website_url", "/screen-recorder/download-mac/");
    [[maybe_unused]] const bool just_upgraded = product_info::note_version_run();
    // WIRE(StdUpgradeMgr): setUpgradeParam({product_info::name, file_name, version(), platform::cache_folder() twice,
    // description twice, the four above, this}); setFirstShowUpgradeSuccessDialog(just_upgraded); check silently
}

void record_main_frame::on_check_update()
{
    // WIRE(StdUpgradeMgr): StdUpgradeMgr::getInstance()->checkForUpdates();
}
