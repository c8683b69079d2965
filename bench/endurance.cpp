// Whether the real program stays level through many recordings and through a long one; see the script
// bench/endurance.

#include "bench/screen_page_driver.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/sync_marks.h"
#include "tests/support/wait.h"
#include "utils/cwgt_utils.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using support::similar;
using sample = screen_page_driver::sample;

const QColor wallpaper_colour("#20A060");
constexpr QPoint probe(300, 300);
constexpr int warm_up_recordings = 6;
constexpr int judged_recordings = 5;
// What "level" forgives: allocator slack and the odd worker thread that libobs or Qt keeps for a while.
constexpr double rss_growth_limit_mb = 40;
constexpr int thread_growth_limit = 3;
constexpr int descriptor_growth_limit = 4;
constexpr double sync_limit_s = 0.03;
constexpr int mark_every_ms = 10000;
constexpr double tone_amplitude = 0.1;
/// A stop that takes longer shows where its time went.
constexpr double slow_stop_s = 2;

class endurance
{
public:
    endurance()
    {
        wallpaper.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        set_wallpaper(wallpaper_colour);
        wallpaper.setGeometry(cwgt_utils::get_screen_rect(false));
        wallpaper.show();
        // A quiet tone, so that the beeps stand out of it.
        support::write_tone(folder.filePath("tone.wav"), 60, 440, tone_amplitude);
        tone.start("sh", {"-c", "while paplay -d speaker \"$0\"; do :; done", folder.filePath("tone.wav")});
    }

    ~endurance()
    {
        tone.kill();
        tone.waitForFinished();
    }

    bool open_screen_page(const QString& format)
    {
        return program.open({{"record_end_open_view", false}, {"video_format", format}});
    }

    /// Records by hot key while `recording` runs, and waits until the file is in the library.
    bool record(const std::function<void()>& recording)
    {
        if (!program.start_recording())
            return false;
        recording();
        const double closing = program.stop_recording();
        std::printf("stop to the row        %.2f s\n", closing);
        if (closing > slow_stop_s)
            program.print_stop_log();
        return closing >= 0;
    }

    /// A flash of the desktop with a beep.
    void flash_and_beep()
    {
        support::beep([this] { set_wallpaper(Qt::white); });
        set_wallpaper(wallpaper_colour);
    }

    sample sample_now() const { return program.sample_now(); }
    QString newest_video() const { return program.newest_video(); }

private:
    void set_wallpaper(const QColor& colour)
    {
        wallpaper.setStyleSheet(QString("background: %1; border: none;").arg(colour.name()));
        wallpaper.repaint();
    }

    screen_page_driver program;
    QPushButton wallpaper;
    QTemporaryDir folder;
    QProcess tone;
};

void print(const char* label, const sample& taken)
{
    std::printf("%-22s rss %7.1f MB   threads %3d   descriptors %3d\n", label, taken.rss_mb, taken.threads,
                taken.descriptors);
}

bool stays_level(const sample& first, const sample& last)
{
    return last.rss_mb - first.rss_mb <= rss_growth_limit_mb && last.threads - first.threads <= thread_growth_limit &&
           last.descriptors - first.descriptors <= descriptor_growth_limit;
}

sample mean_of(const std::vector<sample>& samples, size_t from, size_t count)
{
    sample mean;
    for (size_t i = from; i < from + count; ++i) {
        mean.rss_mb += samples[i].rss_mb / double(count);
        mean.threads = std::max(mean.threads, samples[i].threads);
        mean.descriptors = std::max(mean.descriptors, samples[i].descriptors);
    }
    return mean;
}

/// Many short recordings in one run. Memory is judged by the mean of a few recordings, after a warm-up in which the
/// allocator and the caches grow to their working size.
bool run_many(endurance& bench, int count, int seconds)
{
    std::printf("%d recordings of %d s\n", count, seconds);
    std::vector<sample> samples;
    for (int i = 1; i <= count; ++i) {
        if (!bench.record([seconds] { support::run_events_for(seconds * 1000); })) {
            std::printf("recording %d did not complete\n", i);
            return false;
        }
        samples.push_back(bench.sample_now());
        const QByteArray label = QByteArray("after recording ") + QByteArray::number(i);
        print(label.constData(), samples.back());
    }
    if (samples.size() < size_t(warm_up_recordings + 2 * judged_recordings)) {
        std::printf("too few recordings to judge\n");
        return true;
    }
    const sample early = mean_of(samples, warm_up_recordings, judged_recordings);
    const sample late = mean_of(samples, samples.size() - judged_recordings, judged_recordings);
    print("early (mean, max)", early);
    print("late (mean, max)", late);
    const bool level = stays_level(early, late);
    std::printf("level: %s\n", level ? "yes" : "NO");
    return level;
}

/// The moments at which the probe turns white, each with the frame before it: the flash happened between the two.
struct flash {
    double before = 0;
    double at = 0;
};

/// One long recording with a flash and its beep every ten seconds from its first seconds to its last, so that sound
/// is judged against picture all along: a drift and a jump show where they begin.
bool run_long(endurance& bench, int minutes)
{
    std::printf("one recording of %d min, a flash and a beep every %d s\n", minutes, mark_every_ms / 1000);
    // A running recording holds its buffers and threads: judge the end of it against its first minute, or its first
    // half when it is short.
    const qint64 length_ms = minutes * 60000LL;
    const qint64 early_ms = std::min<qint64>(60000, length_ms / 2);
    sample early;
    sample late;
    const bool recorded = bench.record([&] {
        QElapsedTimer clock;
        clock.start();
        bool sampled = false;
        for (qint64 next = 2000; next + 2000 < length_ms; next += mark_every_ms) {
            support::run_events_for(int(std::max<qint64>(0, next - clock.elapsed())));
            if (!sampled && clock.elapsed() >= early_ms) {
                early = bench.sample_now();
                sampled = true;
            }
            bench.flash_and_beep();
        }
        support::run_events_for(int(std::max<qint64>(0, length_ms - clock.elapsed())));
        late = bench.sample_now();
    });
    if (!recorded) {
        std::printf("the long recording did not complete\n");
        return false;
    }
    print("after its first minute", early);
    print("at its end", late);
    print("after it", bench.sample_now());

    std::vector<flash> flashes;
    bool was_white = false;
    double previous_frame = 0;
    const support::media recording = support::read_media(bench.newest_video(), [&](const QImage& frame, double at) {
        const bool is_white = similar(frame.pixelColor(probe), Qt::white);
        if (!std::exchange(was_white, is_white) && is_white)
            flashes.push_back({previous_frame, at});
        previous_frame = at;
    });
    const std::vector<double> beeps = support::beep_times(recording);
    std::printf("file: %.1f s, %zu frames, %zu flashes, %zu beeps\n", recording.duration, recording.frame_times.size(),
                flashes.size(), beeps.size());
    if (flashes.size() != beeps.size() || beeps.size() < 2)
        return false;

    // Picture and sound are together when the flash came within the limit of its beep: the picture of the flash is
    // the first frame taken after it, so the flash itself lies between that frame and the one before.
    std::vector<double> offsets;
    int apart = 0;
    for (size_t i = 0; i < beeps.size(); ++i) {
        offsets.push_back(flashes[i].at - beeps[i]);
        if (flashes[i].at < beeps[i] - sync_limit_s || flashes[i].before > beeps[i] + sync_limit_s) {
            ++apart;
            std::printf("mark %zu at %.2f s: the flash came %+.0f to %+.0f ms after its beep\n", i + 1, beeps[i],
                        (flashes[i].before - beeps[i]) * 1000, (flashes[i].at - beeps[i]) * 1000);
        }
    }
    const auto median_of = [&](size_t from, size_t count) {
        return support::median({offsets.begin() + long(from), offsets.begin() + long(from + count)});
    };
    const size_t few = std::min<size_t>(30, offsets.size());
    std::vector<double> spacings;
    for (size_t i = 1; i < beeps.size(); ++i)
        spacings.push_back(beeps[i] - beeps[i - 1]);
    std::printf("first frame of a flash minus its beep: %+.1f ms over the first %zu marks, %+.1f ms over the last %zu, "
                "%+.1f to %+.1f ms in all; beeps %.5f s apart (median)\n",
                median_of(0, few) * 1000, few, median_of(offsets.size() - few, few) * 1000, few,
                *std::min_element(offsets.begin(), offsets.end()) * 1000,
                *std::max_element(offsets.begin(), offsets.end()) * 1000, support::median(spacings));
    std::printf("marks whose flash and beep lie more than %.0f ms apart: %d of %zu\n", sync_limit_s * 1000, apart,
                beeps.size());
    return apart == 0 && stays_level(early, late);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Each figure as soon as it is known, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption count({"c", "count"}, "Short recordings to make.", "N", "30");
    const QCommandLineOption seconds({"s", "seconds"}, "Length of each short recording.", "S", "4");
    const QCommandLineOption minutes({"l", "long"}, "Length of the long recording; 0 leaves it out.", "MINUTES", "20");
    const QCommandLineOption format({"f", "format"}, "The video format to record in.", "FORMAT", "MP4");
    parser.addOptions({count, seconds, minutes, format});
    parser.process(application);

    endurance bench;
    if (!bench.open_screen_page(parser.value(format))) {
        std::printf("the screen recording page did not open\n");
        return 1;
    }
    print("at the start", bench.sample_now());
    bool passed = run_many(bench, parser.value(count).toInt(), parser.value(seconds).toInt());
    if (parser.value(minutes).toInt() > 0)
        passed = run_long(bench, parser.value(minutes).toInt()) && passed;
    std::printf("%s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
