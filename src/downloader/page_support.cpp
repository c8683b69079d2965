#include "downloader/page_support.h"

#include "downloader/core/DownloaderStoragePath.h"
#include "ui_common_component/custom_wgt/folder_chooser.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "utils/global_settings.h"

namespace downloader {

QWidget* window_body(QWidget* page)
{
    // The body is the window's child that holds the pages; around it lies only the shadow.
    QWidget* body = page;
    while (!body->isWindow() && !body->parentWidget()->isWindow())
        body = body->parentWidget();
    return body;
}

std::unique_ptr<QWidget> dim(QWidget* body)
{
    return std::make_unique<mask_wgt>(QStringList{"record_main_frame"}, body);
}

void choose_record_folder()
{
    global_settings* settings = global_settings::instance();
    const QString folder = folder_chooser::choose(nullptr, settings->record_path);
    if (folder.isEmpty())
        return;
    settings->record_path = folder;
    settings->save();
    set_download_storage_path(folder);
}

} // namespace downloader
