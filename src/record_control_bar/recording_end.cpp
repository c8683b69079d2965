#include "record_control_bar/recording_end.h"

#include "platform/desktop/power.h"
#include "record_sdk/obs_manage.h"
#include "utils/flac_repair.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "utils/media_row.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Closing an MP4 copies the whole file, which takes minutes for a long recording on a slow disk.
constexpr std::chrono::minutes closing_limit(30);

/// False when the file is still open after the limit.
bool stop_engine(bool quitting)
{
    obs_manage* engine = obs_manage::instance();
    engine->stop_record();
    if (!quitting && engine->is_recording()) {
        QEventLoop loop;
        bool timed_out = false;
        QObject::connect(engine, &obs_manage::sig_record_stopped, &loop, &QEventLoop::quit);
        QTimer::singleShot(closing_limit, &loop, [&] {
            timed_out = true;
            loop.quit();
        });
        loop.exec();
        if (timed_out)
            return false;
    }
    // A quit ends the loop early, too.
    engine->finish_record();
    return true;
}

void register_recording(const QString& path, media_type type)
{
    if (file_utils::file_exists(path))
        register_media(path, type);
    else
        LOG(INFO) << "the recording left no file:" << path;
}

} // namespace

void close_recording(const QString& path, media_type type, bool quitting)
{
    if (stop_engine(quitting))
        repair_flac(path);
    else
        LOG(INFO) << "gave up waiting for the recording to be closed:" << path;
    register_recording(path, type);
}

QString duration_event(qint64 seconds)
{
    if (seconds < 180)
        return "recording_time_1_180";
    if (seconds < 300)
        return "recording_time_180_300";
    if (seconds < 600)
        return "recording_time_300_600";
    if (seconds < 1800)
        return "recording_time_600_1800";
    return "recording_time_1800_more";
}

void run_end_action(int action)
{
    if (action == end_action_quit)
        QCoreApplication::quit();
    else if (action == end_action_shut_down)
        file_utils::shutdown_system();
    else if (action == end_action_sleep && !platform::suspend_computer())
        LOG(INFO) << "system join sleep";
}
