#include "platform/base/folders.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

QString product_folder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/Quelmo";
}

} // namespace

QString program_folder()
{
    static const QString folder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
    return folder;
}

QString data_folder()
{
    return product_folder(QStandardPaths::GenericDataLocation);
}

QString config_folder()
{
    return product_folder(QStandardPaths::GenericConfigLocation);
}

QString cache_folder()
{
    return product_folder(QStandardPaths::GenericCacheLocation);
}

QString log_folder()
{
    return data_folder() + "/logs";
}

} // namespace platform
