#include "utils/glog_wrapper.h"

#include "platform/base/folders.h"
#include "utils/file_utils.h"

#include <QFile>

void init_glog()
{
    constexpr int write_at_once = -1;
    constexpr int max_file_megabytes = 100;

    const QString folder = platform::log_folder() + "/log";
    file_utils::create_floder(folder);

    google::InitGoogleLogging("Quelmo");
    FLAGS_logbuflevel = write_at_once;
    FLAGS_log_dir = QFile::encodeName(folder).toStdString();
    FLAGS_max_log_size = max_file_megabytes;
    FLAGS_stop_logging_if_full_disk = true;
    google::SetStderrLogging(google::GLOG_INFO);
    LOG(INFO) << "glog init suc !!!";
}
