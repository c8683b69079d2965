/*
 * Cuts thumbnails by running the transcoder on a pool thread, and filters videos in the caller's
 * thread through a video_filter_job. cut_thumbnails() ends the previous job, renews the folder and
 * its watcher, then starts run_cut(), which reports by signals. The threads share m_cancelled, and
 * cancel_cut() waits on m_cut.
 */
#include "record_sdk/media_filter.h"

#include "platform/base/child_process.h"
#include "platform/base/folders.h"
#include "record_sdk/video_filter_job.h"
#include "utils/file_utils.h"
#include "vesk_core/media_programs.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtConcurrentRun>

#include <glog/logging.h>

media_filter::media_filter(QObject* parent) : QObject(parent) {}

media_filter::~media_filter()
{
    // The job uses this object, so it has to end before the members go.
    cancel_cut();
}

media_filter* media_filter::instance()
{
    static media_filter filter;
    return &filter;
}

QString media_filter::thumbnail_folder()
{
    return platform::cache_folder() + "/picture_cache";
}

int media_filter::cut_thumbnails(const QString& file, int interval)
{
    // The previous job writes into the same folder, so it must have ended before the folder is
    // removed.
    cancel_cut();
    const QString folder = thumbnail_folder();
    if (file_utils::dir_exists(folder))
        file_utils::remove_dir(folder);
    file_utils::create_floder(folder);

    m_watcher = std::make_unique<QFileSystemWatcher>(QStringList{folder});
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        LOG(INFO) << "dir picture change";
        emit sig_dir_picture_change();
    });

    // With an interval of 5, the first frame at or after 5 s is taken, as prev_selected_t is still
    // NaN, then each one at least 5 s after the last: about 5, 10, 15. A shorter video gives none.
    const QString filter =
        QStringLiteral(R"(select=(gte(t\,%1))*(isnan(prev_selected_t)+gte(t-prev_selected_t\,%1)),scale=120:-1)")
            .arg(interval);
    // The pattern is read like a printf format, so a percent sign in the folder's own name has to
    // be doubled.
    const QString pattern = QString(folder).replace('%', "%%") + "/%d.jpg";
    m_cut =
        QtConcurrent::run(this, &media_filter::run_cut, QStringList{"-i", file, "-vf", filter, "-vsync", "0", pattern});
    return 0;
}

void media_filter::run_cut(const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    platform::program_options options;
    options.is_cancelled = [this] { return m_cancelled.load(); };
    options.on_errors = [this](const QByteArray& output) {
        if (const std::optional<int> frame = last_reported_frame(QString::fromUtf8(output)))
            emit sig_thumbnail_index(*frame);
    };

    emit sig_cut_picture_state(cut_started);
    // A failure sends cut_failed and then cut_over as well, so cut_over alone does not mean
    // success.
    if (!platform::run_program(transcode_program(), arguments, options).succeeded())
        emit sig_cut_picture_state(cut_failed);
    emit sig_cut_picture_state(cut_over);
    qDebug() << "Elapsed time:" << timer.elapsed() << "milliseconds";
}

void media_filter::cancel_cut()
{
    m_cancelled = true;
    m_cut.waitForFinished();
    // Cleared only after the wait: any earlier, the job could miss the request. Left set, it would
    // cancel the next job.
    m_cancelled = false;
}

int media_filter::filter_video(const QString& input, const QString& output, const QString& description, qint64 start,
                               double end)
{
    return video_filter_job().run(input, output, description, start, end) ? 0 : -1;
}

std::optional<int> last_reported_frame(const QString& output)
{
    static const QRegularExpression progress(R"(frame=\s*(\d+)\s*fps)");
    QRegularExpressionMatch match;
    // Of "frame= 10 fps=25 frame= 42 fps=25" this finds 42. A count cut off before "fps" does not
    // match.
    if (output.lastIndexOf(progress, -1, &match) < 0)
        return std::nullopt;
    return match.captured(1).toInt();
}
