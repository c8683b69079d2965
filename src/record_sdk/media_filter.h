#pragma once

#include <QFileSystemWatcher>
#include <QFuture>
#include <QObject>

#include <atomic>
#include <memory>
#include <optional>

/// Cuts thumbnails out of a video, and re-encodes a video's pictures through a filter.
class media_filter : public QObject
{
    Q_OBJECT

public:
    enum cut_state { cut_started = 0, cut_over = 1, cut_failed = 2 };

    explicit media_filter(QObject* parent = nullptr);
    ~media_filter() override;
    static media_filter* instance();

    /// Where cut_thumbnails() puts 1.jpg, 2.jpg and so on.
    static QString thumbnail_folder();

    /// Replaces the thumbnails by one for every `interval` seconds, in the background. A job still running is
    /// cancelled. Answers 0.
    int cut_thumbnails(const QString& file, int interval);

    /// Writes the pictures from the key frame before `start` until `end` (seconds) through a libavfilter description
    /// as 25 fps H.264, without sound. Blocks; answers 0, or -1 with the reason logged.
    int filter_video(const QString& input, const QString& output, const QString& description, qint64 start, double end);

signals:
    /// These two are emitted on a pool thread. The state is a cut_state; cut_over always comes last.
    void sig_thumbnail_index(int index);
    void sig_cut_picture_state(int state);
    void sig_dir_picture_change();

private:
    void run_cut(const QStringList& arguments);
    void cancel_cut();

    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::atomic_bool m_cancelled = false;
    QFuture<void> m_cut;
};

/// The frame count in the last progress line of a piece of the transcoder's output.
std::optional<int> last_reported_frame(const QString& output);
