#include "record_control_bar/recording_end.h"

#include "platform/base/folders.h"
#include "platform/desktop/power.h"
#include "record_sdk/container_repair.h"
#include "record_sdk/obs_manage.h"
#include "utils/flac_repair.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "utils/media_row.h"
#include "utils/record_db.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>
#include <memory>

namespace {

constexpr char begun_path_key[] = "recording/unfinished_path";
constexpr char begun_type_key[] = "recording/unfinished_type";
/// platform::file_identity() of the file when the recording had made it: what the next start acts on is that file,
/// and nothing that has taken its name.
constexpr char begun_identity_key[] = "recording/unfinished_identity";

/// The recording that has begun and is not yet in the library, in "recording.ini" (not "config.ini", which stays
/// empty). None while something that is no file of ours lies under that name.
std::unique_ptr<QSettings> open_state()
{
    const QString path = platform::data_folder() + "/recording.ini";
    if (!platform::claim_stored_file(path))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

/// Only while it is that file's: a new recording may have begun meanwhile.
void forget_begun_recording(const QString& path)
{
    const std::unique_ptr<QSettings> state = open_state();
    if (!state || state->value(begun_path_key).toString() != path)
        return;
    state->remove(begun_path_key);
    state->remove(begun_type_key);
    state->remove(begun_identity_key);
}

/// After the file has been replaced by a copy of our own, the note names the copy.
void note_replaced_recording(const QString& path)
{
    const std::unique_ptr<QSettings> state = open_state();
    if (state && state->value(begun_path_key).toString() == path)
        state->setValue(begun_identity_key, platform::file_identity(path));
}

/// No value while the library cannot be read. `wait` as for record_db::get_all_media().
std::optional<bool> is_registered(const QString& path, bool wait)
{
    QStringList paths;
    QStringList extends;
    if (!record_db::instance()->get_all_media(paths, extends, wait))
        return std::nullopt;
    return paths.contains(path);
}

/// How often the library is read again while another program holds record.db.
constexpr int read_again_ms = 1000;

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

/// Answers what a job answers, which runs off the interface's thread while that goes on with its events: each probe
/// of a file runs a program, which takes a good part of a second on a busy machine.
template <typename Job>
auto answer_of(Job job)
{
    QFutureWatcher<decltype(job())> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(std::move(job)));
    // While the program quits, the loop does not run and the result is waited for.
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

/// False when the recording left nothing that plays: no file, or an empty one, or a video without a picture that
/// decodes, which are removed. A video file with only its sound would be listed as a video that shows nothing.
bool register_recording(const QString& path, media_type type)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        LOG(INFO) << "the recording left no file:" << path;
        return false;
    }
    if (file.size() == 0) {
        LOG(INFO) << "the recording left an empty file:" << path;
        QFile::remove(path);
        return false;
    }
    const std::optional<QJsonObject> description = answer_of([path, type]() -> std::optional<QJsonObject> {
        if (!file_utils::holds_recorded_kind(path, type))
            return std::nullopt;
        return describe_media(path, type);
    });
    if (!description) {
        LOG(INFO) << "the recording left a file without " << (type == media_audio ? "sound" : "a picture") << ":"
                  << path;
        QFile::remove(path);
        return false;
    }
    register_described_media(path, type, *description);
    return true;
}

/// Set when the program quits: a rewrite that is under way is given up, and the next start makes it again.
std::atomic<bool> quitting{false};

/// Rewrites, off the interface's thread, a recording whose container tells its length only once it is closed. The
/// note of the recording stays until that is done, so that a start after a quit or a kill meanwhile does it again.
void rewrite_unclosed(const QString& path)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        forget_begun_recording(path);
        return;
    }
    QObject::connect(
        application, &QCoreApplication::aboutToQuit, application, [] { quitting = true; }, Qt::UniqueConnection);
    auto* watcher = new QFutureWatcher<container_rewrite>(application);
    QObject::connect(watcher, &QFutureWatcherBase::finished, application, [watcher, path] {
        watcher->deleteLater();
        const container_rewrite result = watcher->result();
        if (result == container_rewrite::cancelled)
            return;
        if (result != container_rewrite::rewritten) {
            forget_begun_recording(path);
            return;
        }
        note_replaced_recording(path);
        LOG(INFO) << "the last recording now tells its length:" << path;
        // The row was entered with the length that the file told before.
        update_media_length(path, [path] { forget_begun_recording(path); });
    });
    watcher->setFuture(
        QtConcurrent::run([path] { return rewrite_unclosed_container(path, [] { return quitting.load(); }); }));
}

} // namespace

void note_recording_begun(const QString& path, media_type type)
{
    // A copy that shares the folder unbeknown would take the file for what a crash left.
    if (platform::data_folder_lock_failed()) {
        LOG(INFO) << "the data folder is not locked, so no note of the recording is kept: " << path;
        return;
    }
    // It names the user's recording.
    const std::unique_ptr<QSettings> state = open_state();
    if (!state) {
        LOG(WARNING) << "the recording cannot be noted, so a start after a crash will not find it: " << path;
        return;
    }
    state->setValue(begun_path_key, path);
    state->setValue(begun_type_key, int(type));
    // The engine has made the file by now.
    state->setValue(begun_identity_key, platform::file_identity(path));
    state->sync();
}

namespace {

/// Enters the file once the library tells that it is not there yet; the note of it stays until then, also for the
/// next start.
void register_once_readable(const QString& path, media_type type, bool wait, const std::function<void()>& nothing_kept)
{
    const std::optional<bool> registered = is_registered(path, wait);
    if (!registered) {
        if (wait)
            LOG(WARNING) << "the media library cannot be read now, the last recording is entered once it can";
        if (QCoreApplication::instance()) {
            QTimer::singleShot(read_again_ms, QCoreApplication::instance(),
                               [path, type, nothing_kept] { register_once_readable(path, type, false, nothing_kept); });
        }
        return;
    }
    // A FLAC file is not repaired here: that would hold up the start for as long as the recording is long.
    const bool kept = *registered || register_recording(path, type);
    // Also when it is listed: the last run may have ended during the rewrite.
    if (kept && states_length_when_closed(path)) {
        rewrite_unclosed(path);
        return;
    }
    forget_begun_recording(path);
    if (!kept && nothing_kept)
        nothing_kept();
}

} // namespace

void register_interrupted_recording(std::function<void()> nothing_kept)
{
    const std::unique_ptr<const QSettings> state = open_state();
    if (!state)
        return;
    const QString path = state->value(begun_path_key).toString();
    const auto type = media_type(state->value(begun_type_key, media_video).toInt());
    if (path.isEmpty())
        return;
    // It may be the recording under way of another copy, which this one cannot tell from one that a crash cut off.
    if (platform::data_folder_lock_failed()) {
        LOG(INFO) << "the data folder is not locked, so the note of a recording is left for a start that locks it: "
                  << path;
        return;
    }
    // The name and place are the program's own, so that no note, whatever it says, leads to a file of the user's:
    // one that it made elsewhere, or reached through a link, or under another name.
    if (!file_utils::is_recording_path(path, type)) {
        LOG(INFO) << "the note of the last recording names no place where recordings are made; it is left alone:"
                  << path;
        forget_begun_recording(path);
        return;
    }
    // The note may be damaged, or come from elsewhere, or from an older version that did not say which file it
    // made: then the file that now has the name may be anything of the user's, or a recording that was moved away
    // and replaced, and nothing is done to it or beside it.
    const QString made = state->value(begun_identity_key).toString();
    if (made.isEmpty() || platform::file_identity(path) != made) {
        LOG(INFO) << "the note of the last recording does not name a file that the recording made; it is left alone:"
                  << path;
        forget_begun_recording(path);
        return;
    }
    LOG(INFO) << "the last run ended during a recording:" << path;
    // The file itself plays; a copy that was being made of it did not get finished: the index-first copy that closing
    // an MP4 makes, or the rewrite of a container that was never closed.
    QFile::remove(unclosed_copy_path(path));
    // The recording kept room on the disk beyond its end for its closing.
    platform::release_space_beyond_end(path);
    register_once_readable(path, type, true, nothing_kept);
}

bool close_recording(const QString& path, media_type type, bool quitting)
{
    if (stop_engine(quitting))
        answer_of([path] { return repair_flac(path); });
    else
        LOG(INFO) << "gave up waiting for the recording to be closed:" << path;
    // Closing an MP4 and repairing a FLAC put a copy in the file's place: a kill from here on leaves that.
    note_replaced_recording(path);
    const bool kept = register_recording(path, type);
    forget_begun_recording(path);
    return kept;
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
