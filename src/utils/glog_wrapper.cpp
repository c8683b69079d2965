#include "utils/glog_wrapper.h"

#include "platform/base/folders.h"
#include "utils/file_utils.h"

#include <QFile>

namespace {

google::LogSeverity severity_of(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return google::GLOG_WARNING;
    case QtCriticalMsg:
        return google::GLOG_ERROR;
    case QtFatalMsg:
        return google::GLOG_FATAL;
    case QtDebugMsg:
    case QtInfoMsg:
        break;
    }
    return google::GLOG_INFO;
}

/// Qt's messages, ours and those of Qt itself, become lines of the log at their own level. A release build knows no
/// file and line of them: the category stands in their place.
void write_to_log(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const char* file = context.file ? context.file : context.category ? context.category : "qt";
    google::LogMessage(file, context.line, severity_of(type)).stream() << message.toStdString();
}

} // namespace

void init_glog()
{
    constexpr int write_at_once = -1;
    constexpr int max_file_megabytes = 100;
    // Each start writes one file, beside those of the runs before it.
    constexpr int kept_logs = 10;
    constexpr int owner_only = 0600;

    const QString folder = platform::log_folder() + "/log";
    file_utils::create_floder(folder);
    // The first to make the data folder: it is closed before anything is written into it. The settings and the
    // library name the user's files, the downloader's databases hold cookies, and an older version, or a run that was
    // killed, may have left some of it open.
    file_utils::make_private(platform::data_folder());
    file_utils::keep_newest_files(folder, {"Quelmo.*"}, kept_logs - 1);

    google::InitGoogleLogging("Quelmo");
    // The file of the lowest level has every line: the others would be copies.
    for (const google::LogSeverity level : {google::GLOG_WARNING, google::GLOG_ERROR, google::GLOG_FATAL})
        google::SetLogDestination(level, "");
    FLAGS_logfile_mode = owner_only;
    FLAGS_logbuflevel = write_at_once;
    FLAGS_log_dir = QFile::encodeName(folder).toStdString();
    FLAGS_max_log_size = max_file_megabytes;
    FLAGS_stop_logging_if_full_disk = true;
    google::SetStderrLogging(google::GLOG_INFO);
    qInstallMessageHandler(write_to_log);
    LOG(INFO) << "glog init suc !!!";
}
