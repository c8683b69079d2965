#include "downloader/core/start_download_engine.h"

#include "downloader/core/StoragePath.h"
#include "downloader/core/Veskmobileutil.h"
#include "platform/base/folders.h"
#include "vesk_core/system_proxy.h"

void start_download_engine()
{
    app_vesk_dir();

    // Never deleted: the engine's threads may call back until the process ends.
    auto* bridge = new Veskmobileutil;
    bridge->checkUpdateYoutbueDl(app_data_dir() + '"' + platform::program_folder() + "/python3.zip");

    QString server;
    QString credentials;
    if (system_proxy_server(server, credentials))
        bridge->setProxyServer(server, credentials);
}
