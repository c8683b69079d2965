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
#include <QPushButton>
#include <QTemporaryDir>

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
constexpr double sync_limit_s = 0.06;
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

    bool open_screen_page() { return program.open({{"record_end_open_view", false}}); }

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

    /// Three flashes of the desktop, each with a beep.
    void flash_and_beep()
    {
        for (int i = 0; i < 3; ++i) {
            support::beep([this] { set_wallpaper(Qt::white); });
            set_wallpaper(wallpaper_colour);
        }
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

/// One long recording, with flashes and beeps at its end to judge sound against picture.
bool run_long(endurance& bench, int minutes)
{
    std::printf("one recording of %d min\n", minutes);
    // A running recording holds its buffers and threads: judge the end of it against its first minute. Sound and
    // picture are marked there too, so that a drift tells itself from an offset that was there from the start.
    constexpr int early_seconds = 60;
    constexpr size_t marks = 3;
    sample early;
    sample late;
    const bool recorded = bench.record([&] {
        support::run_events_for(early_seconds * 1000);
        early = bench.sample_now();
        bench.flash_and_beep();
        support::run_events_for(std::max(0, minutes * 60 - early_seconds) * 1000);
        late = bench.sample_now();
        bench.flash_and_beep();
    });
    if (!recorded) {
        std::printf("the long recording did not complete\n");
        return false;
    }
    print("after its first minute", early);
    print("at its end", late);
    print("after it", bench.sample_now());

    std::vector<double> flashes;
    bool was_white = false;
    const support::media recording = support::read_media(bench.newest_video(), [&](const QImage& frame, double at) {
        const bool is_white = similar(frame.pixelColor(probe), Qt::white);
        if (!std::exchange(was_white, is_white) && is_white)
            flashes.push_back(at);
    });
    const std::vector<double> beeps = support::beep_times(recording);
    std::printf("file: %.1f s, %zu frames, %zu flashes, %zu beeps\n", recording.duration, recording.frame_times.size(),
                flashes.size(), beeps.size());
    if (flashes.size() != 2 * marks || beeps.size() != 2 * marks)
        return false;
    const auto offset_of = [&](size_t first) {
        std::vector<double> offsets;
        for (size_t i = first; i < first + marks; ++i)
            offsets.push_back(flashes[i] - beeps[i]);
        return support::median(offsets);
    };
    const double at_start = offset_of(0);
    const double at_end = offset_of(marks);
    std::printf("picture minus sound after the first minute: %+.0f ms, at the end: %+.0f ms\n", at_start * 1000,
                at_end * 1000);
    return std::abs(at_end) <= sync_limit_s && stays_level(early, late);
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
    parser.addOptions({count, seconds, minutes});
    parser.process(application);

    endurance bench;
    if (!bench.open_screen_page()) {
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
