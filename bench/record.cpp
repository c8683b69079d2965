// What a recording costs; see the script bench/record.

#include "bench/capture_floor.h"
#include "bench/process_time.h"
#include "bench/screen_page_driver.h"
#include "bench/scrolling_page.h"
#include "platform/deskmedia/output/picture_feed.h"
#include "platform/deskmedia/video_encoder.h"
#include "record_sdk/camera_capture.h"
#include "record_sdk/obs_manage.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/global_settings.h"

#include <glog/logging.h>
#include <obs.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include <sys/resource.h>

namespace {

constexpr int frames_per_second = 30;
constexpr int quality_1080p = 2;
constexpr int audio_kbps = 128;
constexpr char x264_options_1080p[] = "profile=high bf=0 crf=20";
constexpr char page_argument[] = "--page";
const QColor wallpaper_colour("#20A060");

rusage usage()
{
    rusage used = {};
    getrusage(RUSAGE_SELF, &used);
    return used;
}

/// The processor time that this process spends while it does something.
double cpu_seconds_of(const std::function<void()>& work)
{
    const std::clock_t before = std::clock();
    work();
    return double(std::clock() - before) / CLOCKS_PER_SEC;
}

/// Processor time of this process and of the X server, whose work for the screen source is part of what a recording
/// costs.
struct cpu_time {
    double ours = 0;
    double x_server = 0;

    static cpu_time now()
    {
        static const pid_t x_server_pid = x_server_process();
        return {double(std::clock()) / CLOCKS_PER_SEC, cpu_seconds_of_process(x_server_pid)};
    }
    cpu_time operator-(const cpu_time& earlier) const { return {ours - earlier.ours, x_server - earlier.x_server}; }
    cpu_time operator/(double seconds) const { return {ours / seconds, x_server / seconds}; }
};

/// Lets the engine run as a program's event loop does, asleep until an event comes: a loop that looks for events
/// every few milliseconds would add its own processor time to what is measured.
void let_run_for(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

cpu_time cores_used_for(int seconds)
{
    const cpu_time before = cpu_time::now();
    let_run_for(seconds * 1000);
    return (cpu_time::now() - before) / seconds;
}

/// Answers how many seconds it took until the file was closed.
double stop(obs_manage* engine)
{
    QElapsedTimer clock;
    clock.start();
    engine->stop_record();
    if (!support::wait_until([engine] { return !engine->is_recording(); }))
        qFatal("the recording does not stop");
    return double(clock.elapsed()) / 1000;
}

/// The steps of the page in the frames that libobs renders.
struct rendered_steps {
    std::mutex mutex;
    std::set<int> steps;
};

/// Also notes the step that each frame shows, which costs next to nothing: what the page and the screen source
/// deliver on this machine, without any output.
cpu_time cores_of_libobs_alone(int seconds, rendered_steps& rendered)
{
    const auto note_step = [](void* param, video_data* frame) {
        auto* seen = static_cast<rendered_steps*>(param);
        const QImage corner(frame->data[0], scrolling_page::screen_size.width(), scrolling_page::number_height,
                            int(frame->linesize[0]), QImage::Format_Grayscale8);
        const std::lock_guard lock(seen->mutex);
        seen->steps.insert(scrolling_page::step_shown_in(corner));
    };
    obs_add_raw_video_callback(nullptr, note_step, &rendered);
    const cpu_time cores = cores_used_for(seconds);
    obs_remove_raw_video_callback(note_step, &rendered);
    return cores;
}

/// Encodes these steps of the page, each a view into one converted sheet, so that nothing but x264 is measured.
double cpu_seconds_of_x264_alone(const std::vector<int>& steps)
{
    using namespace deskmedia;
    const QImage sheet = scrolling_page::sheet();
    const FramePtr converted(av_frame_alloc());
    converted->format = AV_PIX_FMT_YUV420P;
    converted->width = sheet.width();
    converted->height = sheet.height();
    av_frame_get_buffer(converted.get(), 0);
    const ScalerPtr scaler(sws_getContext(sheet.width(), sheet.height(), AV_PIX_FMT_RGB32, sheet.width(),
                                          sheet.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const uint8_t* planes[4] = {sheet.constBits()};
    const int strides[4] = {sheet.bytesPerLine()};
    sws_scale(scaler.get(), planes, strides, 0, sheet.height(), converted->data, converted->linesize);

    VideoEncoder::Settings settings;
    settings.codec = avcodec_find_encoder_by_name("libx264");
    settings.width = scrolling_page::screen_size.width();
    settings.height = scrolling_page::screen_size.height();
    settings.frame_rate = {frames_per_second, 1};
    settings.options = x264_options_1080p;
    VideoEncoder encoder;
    if (encoder.open(settings) < 0)
        qFatal("x264 does not open");

    const PacketSink discard = [](AVPacket*) { return 0; };
    return cpu_seconds_of([&] {
        for (size_t i = 0; i < steps.size(); ++i) {
            const FramePtr frame(av_frame_clone(converted.get()));
            frame->crop_top = scrolling_page::offset_of(steps[i]);
            frame->crop_bottom = sheet.height() - settings.height - frame->crop_top;
            av_frame_apply_cropping(frame.get(), 0);
            frame->pts = int64_t(i);
            encoder.encode(frame.get(), discard);
        }
        encoder.drain(discard);
    });
}

/// A recording's file in the folder, named for its format, as the program names its own.
QString file_in(const QTemporaryDir& folder, const QString& format)
{
    return folder.filePath("bench." + format.toLower());
}

/// Copies a recording to be looked at, where a place is given.
void keep_copy(const QString& path, const QString& keep_as)
{
    if (keep_as.isEmpty())
        return;
    QFile::remove(keep_as);
    QFile::copy(path, keep_as);
}

/// What a second of a recording takes on the disk.
double kilobits_a_second(const QString& path, double seconds)
{
    return seconds > 0 ? double(QFileInfo(path).size()) * 8 / 1000 / seconds : 0;
}

/// Prints figures, and remembers whether all of them met their targets.
struct report {
    bool passed = true;

    static void figure(const char* name, double value) { printf("%-28s %8.2f\n", name, value); }
    void at_most(const char* name, double value, double limit) { judge(name, value, "at most", limit, value <= limit); }
    void at_least(const char* name, double value, double limit)
    {
        judge(name, value, "at least", limit, value >= limit);
    }

    void judge(const char* name, double value, const char* relation, double limit, bool met)
    {
        printf("%-28s %8.2f   %s %g%s\n", name, value, relation, limit, met ? "" : "   MISSED");
        passed = passed && met;
    }
};

/// The frames that libobs's rendering missed since the meter was made, in % of those that it rendered. libobs repeats
/// the last picture for each.
class lag_meter
{
public:
    double percent() const
    {
        return 100.0 * (obs_get_lagged_frames() - m_lagged) / std::max(1U, obs_get_total_frames() - m_rendered);
    }

private:
    uint32_t m_lagged = obs_get_lagged_frames();
    uint32_t m_rendered = obs_get_total_frames();
};

/// Answers whether the targets were met, and the cores that libobs alone takes.
/// Copies the recordings into `keep_in` where that is given.
bool measure(obs_manage* engine, int seconds, const QTemporaryDir& folder, cpu_time& libobs_cores,
             const QString& keep_in)
{
    const global_settings* settings = global_settings::instance();
    const QString path = file_in(folder, settings->video_format);
    const QString audio_path = file_in(folder, settings->audio_format);
    engine->set_speaker_device("default", false);
    engine->set_monitor_source(0, 0, {{0, 0}, scrolling_page::screen_size});
    support::run_events_for(1000);

    const lag_meter lag;
    if (!engine->start_record(quality_1080p, audio_kbps, path))
        qFatal("the recording does not start");
    const cpu_time started = cpu_time::now();
    let_run_for(seconds * 1000);
    const double lagged_percent = lag.percent();
    // The picture on the screen as the stop is given must still be in the file.
    const int step_at_stop = scrolling_page::step_shown_in(support::grab_screen());
    const double stop_seconds = stop(engine);
    const cpu_time cores = (cpu_time::now() - started) / seconds;
    const double peak_mb = double(usage().ru_maxrss) / 1024;

    rendered_steps rendered;
    libobs_cores = cores_of_libobs_alone(seconds, rendered);
    engine->remove_monitor_item();

    if (!engine->start_audio_record(audio_path, 48000, audio_kbps))
        qFatal("the audio recording does not start");
    const double audio_cores = cores_used_for(seconds / 2).ours;
    stop(engine);
    engine->shutdown();

    std::vector<int> steps;
    const support::media recording = support::read_media(
        path, [&](const QImage& frame, double) { steps.push_back(scrolling_page::step_shown_in(frame)); });
    const double x264_cores = cpu_seconds_of_x264_alone(steps) / seconds;
    const double frames_due = recording.audio_seconds() * frames_per_second;
    const double audio_seconds = support::read_media(audio_path).audio_seconds();

    report result;
    result.at_least("seconds recorded", recording.audio_seconds(), seconds - 0.1);
    result.at_least("level of the tone", recording.rms(), 0.3);
    report::figure("frames in the file, %", 100 * double(steps.size()) / frames_due);
    result.at_least("frames kept (distinct), %", 100 * double(std::set(steps.begin(), steps.end()).size()) / frames_due,
                    99);
    report::figure("render lagged, %", lagged_percent);
    report::figure("distinct, libobs alone, %", 100.0 * double(rendered.steps.size()) / (seconds * frames_per_second));
    const int last_step = steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end());
    result.at_least("last frame past the stop, steps", last_step - step_at_stop, 0);
    report::figure("cores, recording", cores.ours);
    report::figure("cores, X server, recording", cores.x_server);
    report::figure("cores, libobs alone", libobs_cores.ours);
    report::figure("cores, X server, libobs alone", libobs_cores.x_server);
    report::figure("cores, x264 alone", x264_cores);
    result.at_most("recording / floor", cores.ours / (libobs_cores.ours + x264_cores), 1.15);
    result.at_most("peak memory, MB", peak_mb, 650);
    result.at_most("stop to closed file, s", stop_seconds, 1);
    result.at_most("cores, audio only", audio_cores, 0.25);
    report::figure("file, kbit/s", kilobits_a_second(path, recording.audio_seconds()));
    report::figure("audio only file, kbit/s", kilobits_a_second(audio_path, audio_seconds));
    if (!keep_in.isEmpty()) {
        keep_copy(path, keep_in + "/engine." + QFileInfo(path).suffix());
        keep_copy(audio_path, keep_in + "/sound." + QFileInfo(audio_path).suffix());
    }
    return result.passed;
}

/// The page's steps in the frames of a file that show it, and the frames that its time there holds at the frame rate.
struct steps_in_file {
    std::vector<int> steps;
    double frames_due = 0;
};

steps_in_file steps_of_page_in(const QString& path, int fps = frames_per_second)
{
    steps_in_file found;
    double first = -1;
    double last = -1;
    support::read_media(path, [&](const QImage& frame, double at) {
        if (!scrolling_page::is_shown_in(frame))
            return;
        found.steps.push_back(scrolling_page::step_shown_in(frame));
        if (first < 0)
            first = at;
        last = at;
    });
    if (!found.steps.empty())
        found.frames_due = (last - first) * fps + 1;
    return found;
}

/// What the program's recording of the page cost while it ran.
struct program_recording {
    bool started = false;
    screen_page_driver::sample during;
    double cores = 0;
    double x_server_cores = 0;
};

/// Starts the program's recording from its screen page by hot key, then the page, which comes over the control bar,
/// and lets it record for these seconds.
program_recording record_page(screen_page_driver& program, QProcess& page, int fps, int seconds, const QString& format)
{
    program_recording recording;
    if (!program.open(
            {{"video_fps", QString("%1fps").arg(fps)}, {"video_format", format}, {"video_quality", "1080P"}}) ||
        !program.start_recording()) {
        std::printf("the program did not start recording\n");
        return recording;
    }
    page.start(QApplication::applicationFilePath(), {page_argument});
    if (!support::wait_until([] { return scrolling_page::is_shown_in(support::grab_screen()); }))
        qFatal("the page does not show");
    support::run_events_for(1000);

    QElapsedTimer clock;
    clock.start();
    const screen_page_driver::sample before = program.sample_now();
    const cpu_time started = cpu_time::now();
    support::run_events_for(seconds * 1000);
    recording.during = program.sample_now();
    const double elapsed_seconds = double(clock.elapsed()) / 1000;
    recording.cores = (recording.during.cpu_seconds - before.cpu_seconds) / elapsed_seconds;
    recording.x_server_cores = (cpu_time::now() - started).x_server / elapsed_seconds;
    recording.started = true;
    return recording;
}

/// The same recording made by the real program from its screen page, by hot key, over the same page. Its processor
/// time is judged against the floor, and so is the time from the stop until the file is in the library.
bool measure_program(int seconds, double libobs_cores, const QString& format, const QString& keep_in)
{
    std::printf("\nthe program, %d s from its screen page\n", seconds);
    screen_page_driver program;
    QProcess page;
    const program_recording recording = record_page(program, page, frames_per_second, seconds, format);
    if (!recording.started)
        return false;
    const double cores = recording.cores;
    const int step_at_stop = scrolling_page::step_shown_in(support::grab_screen());
    const double closing_seconds = program.stop_recording();
    const double library_seconds = program.wait_for_library_window();
    page.kill();
    page.waitForFinished();
    const QString path = program.newest_video();
    (void)program.app.quit();

    report result;
    const steps_in_file found = steps_of_page_in(path);
    const double x264_cores =
        cpu_seconds_of_x264_alone(found.steps) * frames_per_second / std::max<double>(1, double(found.steps.size()));
    const std::set<int> distinct(found.steps.begin(), found.steps.end());
    result.at_least("seconds of the page", found.frames_due / frames_per_second, seconds);
    report::figure("frames in the file, %", 100 * double(found.steps.size()) / std::max(1.0, found.frames_due));
    result.at_least("frames kept (distinct), %", 100 * double(distinct.size()) / std::max(1.0, found.frames_due), 99);
    const int last_step = found.steps.empty() ? 0 : *std::max_element(found.steps.begin(), found.steps.end());
    result.at_least("last frame past the stop, steps", last_step - step_at_stop, 0);
    report::figure("cores, the program", cores);
    report::figure("cores, X server", recording.x_server_cores);
    report::figure("cores, x264 alone", x264_cores);
    result.at_most("program / floor", cores / (libobs_cores + x264_cores), 1.25);
    report::figure("memory recording, MB", recording.during.rss_mb);
    // A negative time is one that never ended.
    result.at_most("stop to the row, s", closing_seconds < 0 ? INFINITY : closing_seconds, 2);
    result.at_most("stop to the library shown, s", library_seconds < 0 ? INFINITY : library_seconds, 2);
    report::figure("file, kbit/s", kilobits_a_second(path, support::read_media(path).audio_seconds()));
    if (!keep_in.isEmpty())
        keep_copy(path, keep_in + "/program." + QFileInfo(path).suffix());
    program.print_stop_log();
    return result.passed;
}

/// The recordings that the thread table compares: what is recorded, and at which frame rate.
enum class scene { screen, window, webcam, program };
struct table_case {
    const char* key;
    const char* name;
    scene what;
    int fps;
};
constexpr table_case table_cases[] = {
    {"screen30", "screen 1080p30", scene::screen, 30},
    {"screen60", "screen 1080p60", scene::screen, 60},
    {"window30", "window canvas 1080p30", scene::window, 30},
    {"webcam30", "webcam 1080p30", scene::webcam, 30},
    // The real program from its screen page, where "default" is what it chooses itself.
    {"program30", "program screen 1080p30", scene::program, 30},
    {"program60", "program screen 1080p60", scene::program, 60},
};
constexpr char one_argument[] = "--one";
constexpr char camera_name[] = "Numbered Camera";
constexpr char page_title[] = "scrolling page";
/// LP_NUM_THREADS left as it is.
constexpr char default_threads[] = "default";

/// A camera that shows the step's number as the page does, in the same squares, over a moving picture at 1080p.
void declare_numbered_camera()
{
    support::set_deployment("camera1_name", camera_name);
    support::set_deployment("camera1_format", "lavfi");
    support::set_deployment(
        "camera1_input", "testsrc2=size={size}:rate={rate}[picture];"
                         "nullsrc=size=640x32:rate={rate},format=gray,geq=lum='255*mod(floor(N/pow(2,floor(X/32))),2)'"
                         "[number];[picture][number]overlay,realtime");
    support::set_deployment("camera1_sizes", "1920x1080@30");
}

/// One measured recording of the table.
struct table_row {
    double ours = 0;     ///< cores
    double x_server = 0; ///< cores
    double distinct = 0; ///< % of the frames due
    double in_file = 0;  ///< % of the frames due
    double lagged = 0;   ///< % of the frames rendered
    int threads = 0;     ///< of llvmpipe, in each context
    double kbps = 0;     ///< of the file, over the time that its sound lasts
};

/// The engine of this process, set up for a recording at `fps` with system sound.
obs_manage* start_engine(int fps, const QString& format = "MP4")
{
    global_settings* settings = global_settings::instance();
    settings->video_fps = QString("%1fps").arg(fps);
    settings->video_format = format;
    settings->is_hwrdware = false;
    obs_manage* engine = obs_manage::instance();
    engine->init();
    engine->set_speaker_device("default", false);
    return engine;
}

/// Records to `path` for `seconds`, notes the lag in `row`, calls `before_stop` at the end of the recording, and
/// answers the cores that it took; the engine is shut down afterwards.
cpu_time record_for(obs_manage* engine, const QString& path, int seconds, table_row& row,
                    const std::function<void()>& before_stop)
{
    const lag_meter lag;
    if (!engine->start_record(quality_1080p, audio_kbps, path))
        qFatal("the recording does not start");
    const cpu_time started = cpu_time::now();
    let_run_for(seconds * 1000);
    before_stop();
    row.lagged = lag.percent();
    stop(engine);
    const cpu_time cores = (cpu_time::now() - started) / seconds;
    engine->shutdown();
    return cores;
}

/// Records one case in this process, whose llvmpipe threads are those of its environment, and prints its row.
int measure_one(const table_case& measured, int seconds, const QString& format)
{
    obs_manage* engine = start_engine(measured.fps, format);
    if (measured.what == scene::screen) {
        engine->set_monitor_source(0, 0, {{0, 0}, scrolling_page::screen_size});
    } else if (measured.what == scene::window) {
        // The engine names windows in hexadecimal.
        const QString found = support::xdotool({"search", "--name", QString("^%1$").arg(page_title)});
        engine->add_window_source(QString::number(found.trimmed().toUInt(), 16), false, 0, false);
    } else if (!engine->open_camera(camera_name, "1920x1080", measured.fps)) {
        qFatal("the camera does not open");
    }
    support::run_events_for(1000);

    const QTemporaryDir folder;
    const QString path = file_in(folder, format);
    table_row row;
    const cpu_time cores =
        record_for(engine, path, seconds, row, [&row] { row.threads = support::llvmpipe_threads().per_context; });

    std::vector<int> steps;
    const support::media recording = support::read_media(
        path, [&](const QImage& frame, double) { steps.push_back(scrolling_page::step_shown_in(frame)); });
    const double frames_due = std::max(1.0, recording.audio_seconds() * measured.fps);
    row.ours = cores.ours;
    row.x_server = cores.x_server;
    row.in_file = 100 * double(steps.size()) / frames_due;
    row.distinct = 100 * double(std::set(steps.begin(), steps.end()).size()) / frames_due;
    row.kbps = kilobits_a_second(path, recording.audio_seconds());
    std::printf("row %g %g %g %g %g %d %g\n", row.ours, row.x_server, row.distinct, row.in_file, row.lagged,
                row.threads, row.kbps);
    return 0;
}

/// The real program's recording of the screen, started by hot key before the page shows, as in measure_program().
table_row program_row(const table_case& measured, const QString& threads, int seconds, const QString& format,
                      QProcess& page)
{
    page.kill();
    page.waitForFinished();
    const auto show_page = qScopeGuard([&page] {
        if (page.state() == QProcess::NotRunning)
            page.start(QApplication::applicationFilePath(), {page_argument});
        if (!support::wait_until([] { return scrolling_page::is_shown_in(support::grab_screen()); }))
            qFatal("the page does not show");
    });
    // The program takes the environment that this process has as it is made.
    const QByteArray ours = qgetenv("LP_NUM_THREADS");
    const bool ours_set = qEnvironmentVariableIsSet("LP_NUM_THREADS");
    threads == default_threads ? qunsetenv("LP_NUM_THREADS") : qputenv("LP_NUM_THREADS", threads.toUtf8());
    screen_page_driver program;
    ours_set ? qputenv("LP_NUM_THREADS", ours) : qunsetenv("LP_NUM_THREADS");
    const program_recording recording = record_page(program, page, measured.fps, seconds, format);
    if (!recording.started)
        return {};
    table_row row;
    row.x_server = recording.x_server_cores;
    row.ours = recording.cores;
    row.threads = support::llvmpipe_threads(QString::number(program.app.process_id())).per_context;
    program.stop_recording();
    static const QRegularExpression lagged(R"(lagged frames due to rendering lag/stalls: \d+ \(([\d.]+)%\))");
    row.lagged = lagged.match(program.app.output()).captured(1).toDouble();
    (void)program.app.quit();

    const QString path = program.newest_video();
    const steps_in_file found = steps_of_page_in(path, measured.fps);
    const double frames_due = std::max(1.0, found.frames_due);
    row.in_file = 100 * double(found.steps.size()) / frames_due;
    row.distinct = 100 * double(std::set(found.steps.begin(), found.steps.end()).size()) / frames_due;
    row.kbps = kilobits_a_second(path, support::read_media(path).audio_seconds());
    return row;
}

/// Plays a tone into the speaker for as long as it lives.
class playing_tone
{
public:
    explicit playing_tone(const QString& file) { m_player.start("paplay", {"-d", "speaker", file}); }
    ~playing_tone()
    {
        m_player.kill();
        m_player.waitForFinished();
    }
    playing_tone(const playing_tone&) = delete;
    playing_tone& operator=(const playing_tone&) = delete;

private:
    QProcess m_player;
};

table_row run_one(const table_case& measured, const QString& threads, int seconds, const QString& format,
                  const QString& tone_file)
{
    // Each recording has its own tone, which lasts longer than the recording.
    const playing_tone tone(tone_file);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (threads == default_threads)
        environment.remove("LP_NUM_THREADS");
    else
        environment.insert("LP_NUM_THREADS", threads);
    QProcess one;
    one.setProcessEnvironment(environment);
    one.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    one.start(QApplication::applicationFilePath(),
              {one_argument, QString::number(&measured - table_cases), QString::number(seconds), format});
    one.waitForFinished(-1);
    table_row row;
    for (const QByteArray& line : one.readAllStandardOutput().split('\n')) {
        if (line.startsWith("row ") &&
            std::sscanf(line.constData(), "row %lf %lf %lf %lf %lf %d %lf", &row.ours, &row.x_server, &row.distinct,
                        &row.in_file, &row.lagged, &row.threads, &row.kbps) == 7)
            return row;
    }
    std::printf("  %s with %s threads gave no figures\n", measured.name, qUtf8Printable(threads));
    return {};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Each case with each thread count, several times, interleaved so that the machine's load falls on all alike; then
/// the medians, and each count's processor time (ours and the X server's) against the default's.
void thread_table(const QStringList& counts, const QStringList& keys, int rounds, int seconds, const QString& format,
                  const QString& tone_file, QProcess& page)
{
    std::vector<const table_case*> chosen;
    for (const table_case& measured : table_cases) {
        if (keys.contains(measured.key))
            chosen.push_back(&measured);
    }
    std::map<std::pair<int, QString>, std::vector<table_row>> rows;
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %d, load %s", round + 1, support::read_file("/proc/loadavg").constData());
        for (int i = 0; i < counts.size(); ++i) {
            // Each round starts with another count.
            const QString& threads = counts[(i + round) % counts.size()];
            for (const table_case* one : chosen) {
                const table_case& measured = *one;
                const table_row row = measured.what == scene::program
                                          ? program_row(measured, threads, seconds, format, page)
                                          : run_one(measured, threads, seconds, format, tone_file);
                std::printf("  %-22s %-8s %5.2f + %4.2f cores, %5.1f%% distinct, %5.1f%% in the file, %4.1f%% lagged,"
                            " %d threads, %.0f kbit/s\n",
                            measured.name, qUtf8Printable(threads), row.ours, row.x_server, row.distinct, row.in_file,
                            row.lagged, row.threads, row.kbps);
                rows[{int(&measured - table_cases), threads}].push_back(row);
            }
        }
    }
    std::printf("\nmedians of %d rounds of %d s; load at the end %s", rounds, seconds,
                support::read_file("/proc/loadavg").constData());
    for (const table_case* one : chosen) {
        const table_case& measured = *one;
        const int index = int(&measured - table_cases);
        std::printf("\n%-22s %8s %8s %8s %8s %10s %10s %8s %8s %8s\n", measured.name, "threads", "ours", "X server",
                    "sum", "/ default", "distinct%", "in file%", "lagged%", "kbit/s");
        const auto figure = [&](const QString& threads, double table_row::*field) {
            std::vector<double> values;
            for (const table_row& row : rows[{index, threads}])
                values.push_back(row.*field);
            return median(values);
        };
        const auto sum = [&](const QString& threads) {
            std::vector<double> values;
            for (const table_row& row : rows[{index, threads}])
                values.push_back(row.ours + row.x_server);
            return median(values);
        };
        const double default_sum = counts.contains(default_threads) ? sum(default_threads) : 0;
        for (const QString& threads : counts) {
            std::vector<double> distinct;
            for (const table_row& row : rows[{index, threads}])
                distinct.push_back(row.distinct);
            const int used = rows[{index, threads}].empty() ? 0 : rows[{index, threads}].front().threads;
            std::printf("%-22s %8s %8.2f %8.2f %8.2f %10.2f %10.1f %8.1f %8.1f %8.0f   (%d llvmpipe threads; least "
                        "distinct %.1f%%)\n",
                        "", qUtf8Printable(threads), figure(threads, &table_row::ours),
                        figure(threads, &table_row::x_server), sum(threads),
                        default_sum > 0 ? sum(threads) / default_sum : 0, figure(threads, &table_row::distinct),
                        figure(threads, &table_row::in_file), figure(threads, &table_row::lagged),
                        figure(threads, &table_row::kbps), used, *std::min_element(distinct.begin(), distinct.end()));
        }
    }
}

/// The recordings that the path table compares, each through libobs's canvas and with the screen's pixels straight.
struct path_case {
    const char* key;
    const char* name;
    int fps;
    QRect area; ///< Begins at the corner, where the page shows its step.
    QSize output;
    bool webcam = false;
};
constexpr path_case path_cases[] = {
    {"full24", "full screen 1080p24", 24, {0, 0, 1920, 1080}, {1920, 1080}},
    {"full30", "full screen 1080p30", 30, {0, 0, 1920, 1080}, {1920, 1080}},
    {"full60", "full screen 1080p60", 60, {0, 0, 1920, 1080}, {1920, 1080}},
    {"area30", "custom area 1280x720 30", 30, {0, 0, 1280, 720}, {1280, 720}},
    {"scaled30", "screen to 1280x720 30", 30, {0, 0, 1920, 1080}, {1280, 720}},
    {"webcam30", "screen+webcam preview 30", 30, {0, 0, 1920, 1080}, {1920, 1080}, true},
};
constexpr char path_argument[] = "--path-case";
constexpr char still_argument[] = "still";
constexpr char preview_camera[] = "Preview Camera";
/// The two paths, by the value of the variable that keeps recordings on the canvas.
const QStringList path_names = {"canvas", "straight"};

/// A camera at a webcam's size, shown in its own window as the program's webcam preview is.
void declare_preview_camera()
{
    support::set_deployment("camera1_name", preview_camera);
    support::set_deployment("camera1_format", "lavfi");
    support::set_deployment("camera1_input", "testsrc2=size={size}:rate={rate},realtime");
    support::set_deployment("camera1_sizes", "640x480@30");
}

/// The webcam's picture in a window in the screen's corner, painted as the camera delivers it.
class webcam_preview : public QWidget
{
public:
    webcam_preview() : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry({scrolling_page::screen_size.width() - 500, scrolling_page::screen_size.height() - 400, 480, 360});
        m_camera.set_frame_callback([this](uchar* rgba, int width, int height) {
            const QImage picture = QImage(rgba, width, height, QImage::Format_RGBA8888).copy();
            QMetaObject::invokeMethod(this, [this, picture] {
                m_picture = picture;
                update();
            });
        });
        show();
        if (!m_camera.open_webcam(preview_camera, "640x480", 30))
            qFatal("the preview camera does not open");
    }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(rect(), m_picture); }

    camera_capture m_camera;
    QImage m_picture;
};

/// The weights of red, green and blue in the luma of a colour matrix.
struct luma_weights {
    double red;
    double green;
    double blue;
};
constexpr luma_weights bt709 = {0.2126, 0.7152, 0.0722};
constexpr luma_weights bt601 = {0.299, 0.587, 0.114};

/// The mean square errors of a picture against another of its size, over RGB and over the luma of the matrix that the
/// file was coded with.
std::pair<double, double> square_errors(const QImage& picture, const QImage& reference, const luma_weights& weights)
{
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    const auto luma = [&](QRgb p) {
        return weights.red * qRed(p) + weights.green * qGreen(p) + weights.blue * qBlue(p);
    };
    double rgb = 0;
    double luma_error = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* row_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* row_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = row_a[x];
            const QRgb q = row_b[x];
            const int red = qRed(p) - qRed(q);
            const int green = qGreen(p) - qGreen(q);
            const int blue = qBlue(p) - qBlue(q);
            rgb += red * red + green * green + blue * blue;
            const double y_error = luma(p) - luma(q);
            luma_error += y_error * y_error;
        }
    }
    const double pixels = double(a.width()) * a.height();
    return {rgb / (3 * pixels), luma_error / pixels};
}

double decibels(double mean_square_error)
{
    return 10 * std::log10(255.0 * 255.0 / std::max(mean_square_error, 1e-9));
}

/// Records one case in this process, on the path that its environment asks for, and prints its row. On a still page
/// it prints the PSNR of the last frame against a screenshot instead.
int measure_path(const path_case& measured, int seconds, bool still)
{
    obs_manage* engine = start_engine(measured.fps);
    engine->set_monitor_source(0, 0, measured.area);
    if (measured.output != measured.area.size())
        engine->reset_video(measured.output.width(), measured.output.height(), measured.area.width(),
                            measured.area.height());
    std::optional<webcam_preview> preview;
    if (measured.webcam)
        preview.emplace();
    support::run_events_for(1000);

    const QTemporaryDir folder;
    const QString path = folder.filePath("bench.mp4");
    table_row row;
    QImage screenshot;
    const cpu_time cores = record_for(engine, path, seconds, row, [&] {
        if (still)
            screenshot = support::grab_screen().copy(measured.area);
    });
    preview.reset();

    std::vector<int> steps;
    // Over the still page's frames after the first second, whose quality the encoder has settled.
    double rgb_errors = 0;
    double luma_errors = 0;
    int compared = 0;
    const support::media recording = support::read_media(path, [&](const QImage& frame, double at) {
        if (still) {
            if (at >= 1 && frame.size() == screenshot.size()) {
                const bool canvas = qEnvironmentVariableIsSet(deskmedia::canvas_only_variable);
                const auto [rgb, luma] = square_errors(frame, screenshot, canvas ? bt709 : bt601);
                rgb_errors += rgb;
                luma_errors += luma;
                ++compared;
            }
            return;
        }
        // The page's step is read at the size of the area, which begins at the corner.
        const bool scaled = frame.size() != measured.area.size();
        steps.push_back(scrolling_page::step_shown_in(scaled ? frame.scaled(measured.area.size()) : frame));
    });
    if (still) {
        const bool comparable = compared > 0;
        std::printf("psnr %g %g\n", comparable ? decibels(rgb_errors / compared) : 0.0,
                    comparable ? decibels(luma_errors / compared) : 0.0);
        return 0;
    }
    const double frames_due = std::max(1.0, recording.audio_seconds() * measured.fps);
    row.ours = cores.ours;
    row.x_server = cores.x_server;
    row.in_file = 100 * double(steps.size()) / frames_due;
    row.distinct = 100 * double(std::set(steps.begin(), steps.end()).size()) / frames_due;
    row.kbps = kilobits_a_second(path, recording.audio_seconds());
    std::printf("row %g %g %g %g %g %d %g\n", row.ours, row.x_server, row.distinct, row.in_file, row.lagged, 0,
                row.kbps);
    return 0;
}

/// Runs this program in a child process with these arguments, through libobs's canvas where the path is "canvas" and
/// on the one that the engine chooses otherwise, and answers the lines that it printed.
QList<QByteArray> run_child(const QStringList& arguments, const QString& path_name)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (path_name == "canvas")
        environment.insert(deskmedia::canvas_only_variable, "1");
    else
        environment.remove(deskmedia::canvas_only_variable);
    QProcess one;
    one.setProcessEnvironment(environment);
    one.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    one.start(QApplication::applicationFilePath(), arguments);
    one.waitForFinished(-1);
    return one.readAllStandardOutput().split('\n');
}

/// Runs one case in a child process on one path, and answers the lines that it printed.
QList<QByteArray> run_path(const path_case& measured, const QString& path_name, int seconds, bool still,
                           const QString& tone_file)
{
    const playing_tone tone(tone_file);
    QStringList arguments = {path_argument, QString::number(&measured - path_cases), QString::number(seconds)};
    if (still)
        arguments.append(still_argument);
    return run_child(arguments, path_name);
}

/// Each case on both paths, several times, interleaved so that the machine's load falls on both alike; then the
/// PSNR of a still page on each; then the medians, and the straight path's cost against the canvas's.
void path_table(const QStringList& keys, int rounds, int seconds, const QString& tone_file, QProcess& page)
{
    std::vector<const path_case*> chosen;
    for (const path_case& measured : path_cases) {
        if (keys.contains(measured.key))
            chosen.push_back(&measured);
    }
    std::map<std::pair<const path_case*, QString>, std::vector<table_row>> rows;
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %d, load %s", round + 1, support::read_file("/proc/loadavg").constData());
        for (const path_case* measured : chosen) {
            for (int i = 0; i < path_names.size(); ++i) {
                // Each round starts with the other path.
                const QString& path_name = path_names[(i + round) % path_names.size()];
                table_row row;
                for (const QByteArray& line : run_path(*measured, path_name, seconds, false, tone_file)) {
                    if (line.startsWith("row "))
                        std::sscanf(line.constData(), "row %lf %lf %lf %lf %lf %d %lf", &row.ours, &row.x_server,
                                    &row.distinct, &row.in_file, &row.lagged, &row.threads, &row.kbps);
                }
                std::printf("  %-26s %-8s %5.2f + %4.2f cores, %5.1f%% distinct, %5.1f%% in the file, %4.1f%% lagged, "
                            "%.0f kbit/s\n",
                            measured->name, qUtf8Printable(path_name), row.ours, row.x_server, row.distinct,
                            row.in_file, row.lagged, row.kbps);
                rows[{measured, path_name}].push_back(row);
            }
        }
    }

    page.kill();
    page.waitForFinished();
    page.start(QApplication::applicationFilePath(), {page_argument, still_argument});
    if (!support::wait_until([] { return scrolling_page::is_shown_in(support::grab_screen()); }))
        qFatal("the still page does not show");
    support::run_events_for(1000);
    std::map<std::pair<const path_case*, QString>, std::pair<double, double>> psnrs;
    for (const path_case* measured : chosen) {
        for (const QString& path_name : path_names) {
            for (const QByteArray& line : run_path(*measured, path_name, 4, true, tone_file)) {
                double rgb = 0;
                double luma = 0;
                if (std::sscanf(line.constData(), "psnr %lf %lf", &rgb, &luma) == 2)
                    psnrs[{measured, path_name}] = {rgb, luma};
            }
        }
    }

    std::printf("\nmedians of %d rounds of %d s; load at the end %s", rounds, seconds,
                support::read_file("/proc/loadavg").constData());
    std::printf("%-26s %-8s %9s %9s %7s %7s %9s %8s %8s %10s %10s %8s\n", "case", "path", "ms/frame", "X ms/fr",
                "ours/", "sum/", "distinct%", "in file%", "lagged%", "PSNR RGB", "PSNR Y", "kbit/s");
    std::printf("%-26s %-8s %9s %9s %7s %7s %9s %8s %8s %10s %10s\n", "", "", "ours", "server", "canvas", "canvas", "",
                "", "", "", "own matrix");
    for (const path_case* measured : chosen) {
        const auto figure = [&](const QString& path_name, const std::function<double(const table_row&)>& of) {
            std::vector<double> values;
            for (const table_row& row : rows[{measured, path_name}])
                values.push_back(of(row));
            return median(values);
        };
        const auto ours = [](const table_row& row) { return row.ours; };
        const auto sum = [](const table_row& row) { return row.ours + row.x_server; };
        for (const QString& path_name : path_names) {
            const double ms_per_frame = 1000.0 / measured->fps;
            const std::pair<double, double> quality = psnrs[{measured, path_name}];
            std::printf("%-26s %-8s %9.2f %9.2f %7.2f %7.2f %9.1f %8.1f %8.1f %10.2f %10.2f %8.0f\n", measured->name,
                        qUtf8Printable(path_name), figure(path_name, ours) * ms_per_frame,
                        figure(path_name, [](const table_row& row) { return row.x_server; }) * ms_per_frame,
                        figure(path_name, ours) / std::max(1e-9, figure("canvas", ours)),
                        figure(path_name, sum) / std::max(1e-9, figure("canvas", sum)),
                        figure(path_name, [](const table_row& row) { return row.distinct; }),
                        figure(path_name, [](const table_row& row) { return row.in_file; }),
                        figure(path_name, [](const table_row& row) { return row.lagged; }), quality.first,
                        quality.second, figure(path_name, [](const table_row& row) { return row.kbps; }));
        }
    }
}

/// A terminal that prints without end, over the whole screen unless given a place and a title. As fast as it can, which
/// keeps the X server busy with its requests, or a few lines at a time at a pace: enough for a new picture every frame,
/// while the X server has time left for what a recording asks of it.
class busy_terminal
{
public:
    explicit busy_terminal(const QString& folder, const QString& geometry = "238x80+0+0", const QString& title = "busy",
                           int lines_per_second = 0)
    {
        QFile text(QString("%1/%2.txt").arg(folder, title));
        if (!text.open(QIODevice::WriteOnly))
            qFatal("the terminal's text cannot be written");
        // Every line as long as the next, so that the page gives the encoder as much to do all through the text and
        // recordings made at different places of it compare.
        for (int line = 0; line < 200000; ++line)
            text.write(QString("%1 the quick brown fox jumps over the lazy dog %2\n")
                           .arg(line, 6, 10, QChar('0'))
                           .arg(qint64(line) * 7919, 10, 10, QChar('0'))
                           .toUtf8());
        text.close();
        constexpr int lines_a_time = 4;
        const QString printing = lines_per_second <= 0 ? QString("while :; do cat '%1'; done").arg(text.fileName())
                                                       : QString("python3 -c \"import sys, time\n"
                                                                 "lines = open('%1').readlines()\n"
                                                                 "i = 0\n"
                                                                 "while True:\n"
                                                                 "    sys.stdout.write(''.join(lines[i:i + %2]))\n"
                                                                 "    sys.stdout.flush()\n"
                                                                 "    i = (i + %2) % len(lines)\n"
                                                                 "    time.sleep(%3)\"")
                                                             .arg(text.fileName())
                                                             .arg(lines_a_time)
                                                             .arg(double(lines_a_time) / lines_per_second);
        m_terminal.start("xterm", {"-geometry", geometry, "-T", title, "-fa", "Monospace", "-fs", "9", "-e", printing});
        if (!m_terminal.waitForStarted())
            qFatal("xterm does not start");
        support::run_events_for(2000);
    }
    ~busy_terminal()
    {
        m_terminal.kill();
        m_terminal.waitForFinished();
    }
    busy_terminal(const busy_terminal&) = delete;
    busy_terminal& operator=(const busy_terminal&) = delete;

private:
    QProcess m_terminal;
};

constexpr char busy_argument[] = "--busy-case";
const QStringList busy_paths = {"canvas", "straight", "floor"};

/// Whether two decoded frames show different pictures: more than a few pixels differ by more than coding does.
bool differ(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return true;
    int differing = 0;
    for (int y = 0; y < a.height(); y += 2) {
        const auto* row_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* row_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); x += 2) {
            const int difference =
                std::max({std::abs(qRed(row_a[x]) - qRed(row_b[x])), std::abs(qGreen(row_a[x]) - qGreen(row_b[x])),
                          std::abs(qBlue(row_a[x]) - qBlue(row_b[x]))});
            differing += difference > 48;
        }
    }
    return differing > 8;
}

/// What a recording in this process cost and holds, measured as the floors are: over its frames, without the stop,
/// which drains the encoders and completes the file once, and without the first second, in which the recording
/// settles (the canvas rests only after it), as an hour-long recording is all but that second.
struct settled_recording {
    cpu_time cores;
    double seconds = 0; ///< The recording's own time, from its start to its stop.
    double audio_seconds = 0;
    int frames = 0;            ///< in the file
    int new_pictures = 0;      ///< frames that differ from the one before
    double frames_seconds = 0; ///< from the first frame's start to the last one's end
    bool constant = true;      ///< every frame lasts one interval
};

/// Records what the engine has set up for a settling second and `seconds` more, and decodes the file, which is also
/// copied to `keep_as` where that is given; the engine is shut down afterwards.
settled_recording record_settled(obs_manage* engine, int fps, int seconds, const QString& keep_as = {})
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("settled.mp4");
    if (!engine->start_record(quality_1080p, audio_kbps, path))
        qFatal("the recording does not start");
    support::run_events_for(1000);
    settled_recording recording;
    const cpu_time started = cpu_time::now();
    let_run_for(seconds * 1000);
    recording.cores = (cpu_time::now() - started) / seconds;
    stop(engine);
    recording.seconds = double(engine->get_recorded_ms()) / 1000;
    engine->shutdown();
    QImage previous;
    double first_time = -1;
    double last_time = -1;
    const support::media decoded = support::read_media(path, [&](const QImage& frame, double at) {
        recording.new_pictures += !previous.isNull() && differ(frame, previous);
        previous = frame;
        recording.constant = recording.constant && (last_time < 0 || std::abs(at - last_time - 1.0 / fps) < 0.001);
        if (first_time < 0)
            first_time = at;
        last_time = at;
        ++recording.frames;
    });
    recording.audio_seconds = decoded.audio_seconds();
    keep_copy(path, keep_as);
    recording.frames_seconds = std::max(1.0 / fps, last_time - first_time + 1.0 / fps);
    return recording;
}

/// One recording of the busy screen, or the floor, in this process; prints its row: cores (ours, X server), frames
/// and new pictures a second, and whether every frame lasts one interval.
int measure_busy(int fps, const QString& path_name, int seconds)
{
    if (path_name == "floor") {
        const cpu_time before = cpu_time::now();
        const capture_floor floor = measure_capture_floor(fps, seconds, x264_options_1080p);
        const double x_server = (cpu_time::now() - before).x_server / seconds;
        std::printf("busy %g %g %g %g %d\n", floor.cores, x_server, floor.frames, floor.new_pictures, 1);
        return 0;
    }
    obs_manage* engine = start_engine(fps);
    engine->set_monitor_source(0, 0, {{0, 0}, scrolling_page::screen_size});
    support::run_events_for(1000);
    const settled_recording recording = record_settled(engine, fps, seconds);
    const double length = std::max(0.1, recording.audio_seconds);
    std::printf("busy %g %g %g %g %d\n", recording.cores.ours, recording.cores.x_server, recording.frames / length,
                recording.new_pictures / length, int(recording.constant));
    return 0;
}

struct busy_row {
    double ours = 0;     ///< cores
    double x_server = 0; ///< cores, beyond what the page alone costs it
    double frames = 0;   ///< a second, in the file
    double new_pictures = 0;
    bool constant = false;
};

/// The busy screen at each rate, on both paths and as the floor, interleaved for several rounds; then the medians.
void busy_table(const QStringList& rates, int rounds, int seconds, const QString& folder)
{
    support::write_tone(folder + "/tone.wav", seconds + 30.0);
    const busy_terminal terminal(folder);
    std::map<std::pair<int, QString>, std::vector<busy_row>> rows;
    for (int round = 0; round < rounds; ++round) {
        const double page_alone = cores_used_for(5).x_server;
        std::printf("round %d, the X server for the page alone %.2f cores, load %s", round + 1, page_alone,
                    support::read_file("/proc/loadavg").constData());
        for (const QString& rate : rates) {
            const int fps = rate.toInt();
            for (int i = 0; i < busy_paths.size(); ++i) {
                const QString& path_name = busy_paths[(i + round) % busy_paths.size()];
                const playing_tone tone(folder + "/tone.wav");
                busy_row row;
                for (const QByteArray& line :
                     run_child({busy_argument, QString::number(fps), path_name, QString::number(seconds)}, path_name)) {
                    int constant = 0;
                    if (std::sscanf(line.constData(), "busy %lf %lf %lf %lf %d", &row.ours, &row.x_server, &row.frames,
                                    &row.new_pictures, &constant) == 5)
                        row.constant = constant != 0;
                }
                row.x_server = std::max(0.0, row.x_server - page_alone);
                std::printf("  %2d fps %-8s %5.2f + %4.2f cores, %5.1f frames/s, %5.1f new/s, %s\n", fps,
                            qUtf8Printable(path_name), row.ours, row.x_server, row.frames, row.new_pictures,
                            row.constant ? "constant" : "VARIABLE");
                rows[{fps, path_name}].push_back(row);
            }
        }
    }
    std::printf("\nmedians of %d rounds of %d s; load at the end %s", rounds, seconds,
                support::read_file("/proc/loadavg").constData());
    std::printf("%4s %-8s %9s %9s %9s %7s %7s %9s %9s %8s %s\n", "fps", "path", "ms/frame", "X ms/fr", "sum", "sum/",
                "sum/", "frames/s", "new/s", "new/", "rate");
    std::printf("%4s %-8s %9s %9s %9s %7s %7s %9s %9s %8s\n", "", "", "ours", "past page", "", "floor", "round's",
                "in file", "", "floor");
    for (const QString& rate : rates) {
        const int fps = rate.toInt();
        const auto figure = [&](const QString& path_name, const std::function<double(const busy_row&)>& of) {
            std::vector<double> values;
            for (const busy_row& row : rows[{fps, path_name}])
                values.push_back(of(row));
            return median(values);
        };
        const auto sum = [](const busy_row& row) { return row.ours + row.x_server; };
        const auto fresh = [](const busy_row& row) { return row.new_pictures; };
        // Each against the floor of its own round, which ran just before or after it: the page's cost to the encoder
        // drifts with what the terminal shows, more than between two recordings side by side.
        const auto against_rounds_floor = [&](const QString& path_name) {
            const std::vector<busy_row>& own = rows[{fps, path_name}];
            const std::vector<busy_row>& floors = rows[{fps, "floor"}];
            std::vector<double> ratios;
            for (size_t round = 0; round < std::min(own.size(), floors.size()); ++round)
                ratios.push_back(sum(own[round]) / std::max(1e-9, sum(floors[round])));
            return median(ratios);
        };
        for (const QString& path_name : busy_paths) {
            const double ms_per_frame = 1000.0 / fps;
            bool constant = true;
            for (const busy_row& row : rows[{fps, path_name}])
                constant = constant && row.constant;
            std::printf(
                "%4d %-8s %9.2f %9.2f %9.2f %7.2f %7.2f %9.1f %9.1f %7.1f%% %s\n", fps, qUtf8Printable(path_name),
                figure(path_name, [](const busy_row& row) { return row.ours; }) * ms_per_frame,
                figure(path_name, [](const busy_row& row) { return row.x_server; }) * ms_per_frame,
                figure(path_name, sum) * ms_per_frame, figure(path_name, sum) / std::max(1e-9, figure("floor", sum)),
                against_rounds_floor(path_name), figure(path_name, [](const busy_row& row) { return row.frames; }),
                figure(path_name, fresh), 100 * figure(path_name, fresh) / std::max(1e-9, figure("floor", fresh)),
                constant ? "constant" : "variable");
        }
    }
}

/// Recordings of windows and of a camera, each against a floor of its own: the same source's pixels read the plainest
/// way, converted with libyuv and encoded with the same x264 settings.
enum class laid_out_kind { one_window, two_windows, webcam };
struct laid_out_case {
    const char* key;
    const char* name;
    laid_out_kind kind;
    QSize camera;
};
constexpr laid_out_case laid_out_cases[] = {
    {"window1", "one window", laid_out_kind::one_window, {}},
    {"window2", "two windows 1920x1080", laid_out_kind::two_windows, {}},
    {"webcam720", "webcam 1280x720", laid_out_kind::webcam, {1280, 720}},
    {"webcam480", "webcam 640x480", laid_out_kind::webcam, {640, 480}},
};
constexpr char laid_out_argument[] = "--laid-out-case";
/// Through libobs's canvas, on the processor without sound and with the system sound, and the floor.
const QStringList laid_out_ways = {"canvas", "straight", "sound", "floor"};
constexpr char bench_camera[] = "Bench Camera";
/// The terminals that the window cases record: the first alone, or both laid out on a 1920 x 1080 canvas, the first
/// scaled and the second cropped. Apart on the screen, so that the floor reads each whole.
const QString terminal_titles[] = {"bench terminal 1", "bench terminal 2"};
const QString terminal_geometries[] = {"150x45+0+0", "100x45+1075+300"};
/// Some lines of each terminal are new in every frame at 30 fps.
constexpr int terminal_lines_per_second = 200;
constexpr double scale_of_first = 0.75;
constexpr QPoint place_of_first(40, 40);
constexpr obs_sceneitem_crop crop_of_second = {60, 40, 60, 40};
constexpr QPoint place_of_second(1000, 360);

/// A camera at both sizes and rates, whose picture moves every frame.
void declare_bench_camera()
{
    support::set_deployment("camera1_name", bench_camera);
    support::set_deployment("camera1_format", "lavfi");
    support::set_deployment("camera1_input", "testsrc2=size={size}:rate={rate},realtime");
    support::set_deployment("camera1_sizes", "1280x720@24 1280x720@30 640x480@24 640x480@30");
}

QSize even(QSize size)
{
    return {size.width() & ~1, size.height() & ~1};
}

uint32_t window_titled(const QString& title)
{
    return support::xdotool({"search", "--name", QString("^%1$").arg(title)}).trimmed().section('\n', 0, 0).toUInt();
}

QSize size_of_window(uint32_t window)
{
    const QString shell = support::xdotool({"getwindowgeometry", "--shell", QString::number(window)});
    static const QRegularExpression width("WIDTH=(\\d+)");
    static const QRegularExpression height("HEIGHT=(\\d+)");
    return {width.match(shell).captured(1).toInt(), height.match(shell).captured(1).toInt()};
}

/// The windows of a case and where each lies in the frame, whose size this answers too.
std::vector<window_in_frame> windows_of(const laid_out_case& measured, QSize& frame)
{
    const uint32_t first = window_titled(terminal_titles[0]);
    const QSize first_size = even(size_of_window(first));
    if (measured.kind == laid_out_kind::one_window) {
        frame = first_size;
        return {{first, {{0, 0}, first_size}, {{0, 0}, first_size}}};
    }
    frame = {1920, 1080};
    const uint32_t second = window_titled(terminal_titles[1]);
    const QSize second_size = size_of_window(second);
    const QSize scaled = even(first_size * scale_of_first);
    const QRect cropped(int(crop_of_second.left), int(crop_of_second.top),
                        (second_size.width() - crop_of_second.left - crop_of_second.right) & ~1,
                        (second_size.height() - crop_of_second.top - crop_of_second.bottom) & ~1);
    return {{first, {{0, 0}, first_size}, {place_of_first, scaled}},
            {second, cropped, {place_of_second, cropped.size()}}};
}

/// Lays the scene's window items out as the case does, bottom first.
void lay_out_items(obs_scene_t* scene)
{
    std::vector<obs_sceneitem_t*> items;
    obs_scene_enum_items(
        scene,
        [](obs_scene_t*, obs_sceneitem_t* item, void* found) {
            static_cast<std::vector<obs_sceneitem_t*>*>(found)->push_back(item);
            return true;
        },
        &items);
    if (items.size() != 2)
        qFatal("the scene has %d items, not the two windows", int(items.size()));
    const vec2 scale = {float(scale_of_first), float(scale_of_first)};
    obs_sceneitem_set_scale(items[0], &scale);
    const vec2 first_at = {float(place_of_first.x()), float(place_of_first.y())};
    obs_sceneitem_set_pos(items[0], &first_at);
    obs_sceneitem_set_crop(items[1], &crop_of_second);
    const vec2 second_at = {float(place_of_second.x()), float(place_of_second.y())};
    obs_sceneitem_set_pos(items[1], &second_at);
}

/// One recording or floor of a case in this process; prints its row: cores (ours, X server) past the first second,
/// frames in the file (% of the frame times in the recording's time) and new pictures a second, and whether every
/// frame lasts one interval.
int measure_laid_out(const laid_out_case& measured, int fps, const QString& way, int seconds, const QString& keep_in)
{
    QSize frame;
    const std::vector<window_in_frame> windows =
        measured.kind == laid_out_kind::webcam ? std::vector<window_in_frame>() : windows_of(measured, frame);
    if (way == "floor") {
        const capture_floor floor =
            measured.kind == laid_out_kind::webcam
                ? measure_camera_floor(bench_camera, measured.camera, fps, seconds, x264_options_1080p)
                : measure_windows_floor(windows, frame, fps, seconds, x264_options_1080p);
        std::printf("laid %g %g %g %g %d\n", floor.cores, floor.x_server, 100.0, floor.new_pictures, 1);
        return 0;
    }
    global_settings* settings = global_settings::instance();
    settings->video_fps = QString("%1fps").arg(fps);
    settings->video_format = "MP4";
    settings->is_hwrdware = false;
    obs_manage* engine = obs_manage::instance();
    engine->init();
    if (way == "sound")
        engine->set_speaker_device("default", false);
    if (measured.kind == laid_out_kind::webcam) {
        if (!engine->open_camera(bench_camera,
                                 QString("%1x%2").arg(measured.camera.width()).arg(measured.camera.height()), fps))
            qFatal("the camera does not open");
    } else {
        engine->reset_video(frame.width(), frame.height(), frame.width(), frame.height());
        for (const window_in_frame& window : windows)
            engine->add_window_source(QString::number(window.window, 16), false, 0, false);
        if (windows.size() > 1)
            lay_out_items(engine->scene());
    }
    support::run_events_for(1000);
    const settled_recording recording = record_settled(
        engine, fps, seconds,
        keep_in.isEmpty() ? QString() : QString("%1/%2-%3-%4.mp4").arg(keep_in, measured.key).arg(fps).arg(way));
    std::printf("laid %g %g %g %g %d\n", recording.cores.ours, recording.cores.x_server,
                100.0 * recording.frames / std::max(1.0, recording.seconds * fps),
                recording.new_pictures / recording.frames_seconds, int(recording.constant));
    return 0;
}

struct laid_out_row {
    double ours = 0;     ///< cores
    double x_server = 0; ///< cores, beyond what the desktop costs it without the recording
    double in_file = 0;  ///< % of the frame times
    double new_pictures = 0;
    bool constant = false;
};

laid_out_row run_laid_out(const laid_out_case& measured, int fps, const QString& way, int seconds,
                          const QString& tone_file, const QString& keep_in)
{
    std::optional<playing_tone> tone;
    if (way == "sound")
        tone.emplace(tone_file);
    laid_out_row row;
    for (const QByteArray& line : run_child({laid_out_argument, QString::number(&measured - laid_out_cases),
                                             QString::number(fps), way, QString::number(seconds), keep_in},
                                            way)) {
        int constant = 0;
        if (std::sscanf(line.constData(), "laid %lf %lf %lf %lf %d", &row.ours, &row.x_server, &row.in_file,
                        &row.new_pictures, &constant) == 5)
            row.constant = constant != 0;
    }
    return row;
}

/// Each case at each rate in every way, interleaved for several rounds, the windows' over two terminals that print
/// without end; then the medians against the floors, with the targets.
bool laid_out_table(const QStringList& keys, const QStringList& rates, int rounds, int seconds, const QString& folder,
                    const QString& keep_in)
{
    std::vector<const laid_out_case*> chosen;
    for (const laid_out_case& measured : laid_out_cases) {
        if (keys.contains(measured.key))
            chosen.push_back(&measured);
    }
    const QString tone_file = folder + "/tone.wav";
    support::write_tone(tone_file, seconds + 30.0);
    using key = std::tuple<const laid_out_case*, int, QString>;
    std::map<key, std::vector<laid_out_row>> rows;
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %d, load %s", round + 1, support::read_file("/proc/loadavg").constData());
        for (const bool of_windows : {true, false}) {
            std::vector<const laid_out_case*> group;
            for (const laid_out_case* measured : chosen) {
                if ((measured->kind != laid_out_kind::webcam) == of_windows)
                    group.push_back(measured);
            }
            if (group.empty())
                continue;
            std::vector<std::unique_ptr<busy_terminal>> terminals;
            if (of_windows) {
                for (int i = 0; i < 2; ++i)
                    terminals.push_back(std::make_unique<busy_terminal>(folder, terminal_geometries[i],
                                                                        terminal_titles[i], terminal_lines_per_second));
            }
            const double desktop_alone = cores_used_for(4).x_server;
            std::printf(" the X server for the desktop alone %.2f cores\n", desktop_alone);
            for (const laid_out_case* measured : group) {
                for (const QString& rate : rates) {
                    const int fps = rate.toInt();
                    for (int i = 0; i < laid_out_ways.size(); ++i) {
                        const QString& way = laid_out_ways[(i + round) % laid_out_ways.size()];
                        laid_out_row row = run_laid_out(*measured, fps, way, seconds, tone_file, keep_in);
                        row.x_server = std::max(0.0, row.x_server - desktop_alone);
                        std::printf("  %-22s %2d fps %-8s %5.2f + %4.2f cores, %5.1f%% in the file, %5.1f new/s, %s\n",
                                    measured->name, fps, qUtf8Printable(way), row.ours, row.x_server, row.in_file,
                                    row.new_pictures, row.constant ? "constant" : "VARIABLE");
                        rows[{measured, fps, way}].push_back(row);
                    }
                }
            }
        }
    }

    report result;
    std::printf("\nmedians of %d rounds of %d s, no sound but in \"sound\"; load at the end %s", rounds, seconds,
                support::read_file("/proc/loadavg").constData());
    std::printf("%-22s %4s %-8s %8s %8s %8s %7s %7s %8s %7s %7s %8s %s\n", "case", "fps", "way", "ms/frame", "X ms/fr",
                "sum", "sum/", "sum/", "in file", "new/s", "new/", "sound +", "rate");
    std::printf("%-22s %4s %-8s %8s %8s %8s %7s %7s %8s %7s %7s %8s\n", "", "", "", "ours", "", "", "floor", "round's",
                "%", "", "floor", "cores");
    const auto sum = [](const laid_out_row& row) { return row.ours + row.x_server; };
    for (const laid_out_case* measured : chosen) {
        for (const QString& rate : rates) {
            const int fps = rate.toInt();
            const auto figure = [&](const QString& way, const std::function<double(const laid_out_row&)>& of) {
                std::vector<double> values;
                for (const laid_out_row& row : rows[{measured, fps, way}])
                    values.push_back(of(row));
                return median(values);
            };
            // Each against the same round's, which ran just before or after it.
            const auto by_round = [&](const QString& way, const QString& other,
                                      const std::function<double(const laid_out_row&, const laid_out_row&)>& of) {
                const std::vector<laid_out_row>& own = rows[{measured, fps, way}];
                const std::vector<laid_out_row>& others = rows[{measured, fps, other}];
                std::vector<double> values;
                for (size_t round = 0; round < std::min(own.size(), others.size()); ++round)
                    values.push_back(of(own[round], others[round]));
                return median(values);
            };
            const double floor_sum = std::max(1e-9, figure("floor", sum));
            const double floor_new =
                std::max(1e-9, figure("floor", [](const laid_out_row& r) { return r.new_pictures; }));
            for (const QString& way : laid_out_ways) {
                bool constant = true;
                for (const laid_out_row& row : rows[{measured, fps, way}])
                    constant = constant && row.constant;
                const double ms_per_frame = 1000.0 / fps;
                const double sound_extra =
                    way == "sound"
                        ? by_round("sound", "straight",
                                   [&](const laid_out_row& a, const laid_out_row& b) { return sum(a) - sum(b); })
                        : 0;
                const double new_pictures = figure(way, [](const laid_out_row& r) { return r.new_pictures; });
                std::printf("%-22s %4d %-8s %8.2f %8.2f %8.2f %7.2f %7.2f %8.1f %7.1f %6.1f%% %8.3f %s\n",
                            measured->name, fps, qUtf8Printable(way),
                            figure(way, [](const laid_out_row& r) { return r.ours; }) * ms_per_frame,
                            figure(way, [](const laid_out_row& r) { return r.x_server; }) * ms_per_frame,
                            figure(way, sum) * ms_per_frame, figure(way, sum) / floor_sum,
                            by_round(way, "floor",
                                     [&](const laid_out_row& a, const laid_out_row& b) {
                                         return sum(a) / std::max(1e-9, sum(b));
                                     }),
                            figure(way, [](const laid_out_row& r) { return r.in_file; }), new_pictures,
                            100 * new_pictures / floor_new, sound_extra, constant ? "constant" : "VARIABLE");
            }
        }
    }
    // The targets of the processor's path without sound, and the sound's extra cost.
    std::printf("\n");
    for (const laid_out_case* measured : chosen) {
        for (const QString& rate : rates) {
            const int fps = rate.toInt();
            const auto each = [&](const QString& way) -> const std::vector<laid_out_row>& {
                return rows[{measured, fps, way}];
            };
            std::vector<double> ratios;
            std::vector<double> fresh;
            std::vector<double> extra;
            bool constant = true;
            for (size_t round = 0; round < each("straight").size() && round < each("floor").size(); ++round) {
                const laid_out_row& own = each("straight")[round];
                const laid_out_row& floor = each("floor")[round];
                ratios.push_back(sum(own) / std::max(1e-9, sum(floor)));
                fresh.push_back(100 * own.new_pictures / std::max(1e-9, floor.new_pictures));
                constant = constant && own.constant;
                if (round < each("sound").size())
                    extra.push_back(sum(each("sound")[round]) - sum(own));
            }
            const QString name = QString("%1 %2 fps, ").arg(measured->name).arg(fps);
            result.at_most(qUtf8Printable(name + "/ floor"), median(ratios), 1.3);
            result.at_least(qUtf8Printable(name + "new / floor's, %"), median(fresh), 95);
            result.at_least(qUtf8Printable(name + "constant rate"), constant ? 1 : 0, 1);
            result.at_most(qUtf8Printable(name + "sound's cores"), median(extra), 0.06);
        }
    }
    return result.passed;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Each figure as soon as it is known, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication::setApplicationName("Quelmo");
    // The page is another process, so that painting it is not counted.
    if (QApplication::arguments().value(1) == page_argument) {
        scrolling_page page(QApplication::arguments().value(2) != still_argument);
        page.setWindowTitle(page_title);
        page.show();
        return QApplication::exec();
    }
    if (QApplication::arguments().value(1) == one_argument) {
        FLAGS_minloglevel = google::GLOG_WARNING;
        av_log_set_level(AV_LOG_WARNING);
        const int index = QApplication::arguments().value(2).toInt();
        return measure_one(table_cases[std::clamp(index, 0, int(std::size(table_cases)) - 1)],
                           QApplication::arguments().value(3).toInt(), QApplication::arguments().value(4));
    }
    if (QApplication::arguments().value(1) == path_argument) {
        FLAGS_minloglevel = google::GLOG_WARNING;
        av_log_set_level(AV_LOG_WARNING);
        const int index = QApplication::arguments().value(2).toInt();
        return measure_path(path_cases[std::clamp(index, 0, int(std::size(path_cases)) - 1)],
                            QApplication::arguments().value(3).toInt(),
                            QApplication::arguments().value(4) == still_argument);
    }
    if (QApplication::arguments().value(1) == laid_out_argument) {
        FLAGS_minloglevel = google::GLOG_WARNING;
        av_log_set_level(AV_LOG_WARNING);
        const int index = QApplication::arguments().value(2).toInt();
        return measure_laid_out(laid_out_cases[std::clamp(index, 0, int(std::size(laid_out_cases)) - 1)],
                                QApplication::arguments().value(3).toInt(), QApplication::arguments().value(4),
                                QApplication::arguments().value(5).toInt(), QApplication::arguments().value(6));
    }
    if (QApplication::arguments().value(1) == busy_argument) {
        FLAGS_minloglevel = google::GLOG_WARNING;
        av_log_set_level(AV_LOG_WARNING);
        return measure_busy(QApplication::arguments().value(2).toInt(), QApplication::arguments().value(3),
                            QApplication::arguments().value(4).toInt());
    }
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("seconds", "Length of the engine's recording (20).");
    const QCommandLineOption program_seconds("program", "Length of the program's recording; 0 leaves it out.",
                                             "SECONDS", "60");
    parser.addOption(program_seconds);
    const QCommandLineOption thread_counts(
        "threads", "Instead of the above, a table of each case with each of these llvmpipe thread counts.",
        "COUNT,...");
    parser.addOption(thread_counts);
    const QCommandLineOption rounds("rounds", "How often the table measures each count.", "N", "3");
    parser.addOption(rounds);
    const QCommandLineOption cases("cases", "The table's cases.", "CASE,...",
                                   "screen30,screen60,window30,webcam30,program30,program60");
    parser.addOption(cases);
    const QCommandLineOption paths("paths",
                                   "Instead of the above, a table of these cases through libobs's canvas and with the "
                                   "screen's pixels straight.",
                                   "CASE,...");
    parser.addOption(paths);
    const QCommandLineOption busy("busy",
                                  "Instead of the above, a terminal printing over the whole screen at these rates, "
                                  "through the canvas, straight and as the floor.",
                                  "FPS,...");
    parser.addOption(busy);
    const QCommandLineOption laid_out("laid-out",
                                      "Instead of the above, windows and a camera at these rates, through the canvas, "
                                      "on the processor without and with sound, and as their floors.",
                                      "FPS,...");
    parser.addOption(laid_out);
    const QCommandLineOption laid_out_keys("laid-out-cases", "The cases of --laid-out.", "CASE,...",
                                           "window1,window2,webcam720,webcam480");
    parser.addOption(laid_out_keys);
    const QCommandLineOption keep(
        "keep", "Where --laid-out keeps the last round's recordings, and the recordings without a table, to look at.",
        "FOLDER");
    parser.addOption(keep);
    const QCommandLineOption format(
        "format", "The container of the recordings but --paths', --busy's and --laid-out's.", "FORMAT", "MP4");
    parser.addOption(format);
    const QCommandLineOption audio_format("audio-format", "The format of the recording of sound only.", "FORMAT",
                                          "MP3");
    parser.addOption(audio_format);
    parser.process(application);
    FLAGS_minloglevel = google::GLOG_WARNING;
    av_log_set_level(AV_LOG_WARNING);

    const int seconds = std::max(2, parser.positionalArguments().value(0, "20").toInt());
    const int program_length = parser.value(program_seconds).toInt();
    std::printf("load at the start: %s", support::read_file("/proc/loadavg").constData());
    // The desktop around the page, which no frame of the page has.
    QProcess::execute("xsetroot", {"-solid", wallpaper_colour.name()});
    const QTemporaryDir folder;
    if (parser.isSet(laid_out)) {
        declare_bench_camera();
        return laid_out_table(parser.value(laid_out_keys).split(','), parser.value(laid_out).split(','),
                              std::max(1, parser.value(rounds).toInt()), seconds, folder.path(),
                              parser.isSet(keep) ? QFileInfo(parser.value(keep)).absoluteFilePath() : QString())
                   ? 0
                   : 1;
    }
    if (parser.isSet(busy)) {
        busy_table(parser.value(busy).split(','), std::max(1, parser.value(rounds).toInt()), seconds, folder.path());
        return 0;
    }
    QProcess page;
    page.start(QApplication::applicationFilePath(), {page_argument});
    if (parser.isSet(paths)) {
        declare_preview_camera();
        if (!support::wait_until([] { return scrolling_page::is_shown_in(support::grab_screen()); }))
            qFatal("the page does not show");
        support::write_tone(folder.filePath("tone.wav"), seconds + 30.0);
        path_table(parser.value(paths).split(','), std::max(1, parser.value(rounds).toInt()), seconds,
                   folder.filePath("tone.wav"), page);
        page.kill();
        page.waitForFinished();
        return 0;
    }
    if (parser.isSet(thread_counts)) {
        declare_numbered_camera();
        if (!support::wait_until([] { return scrolling_page::is_shown_in(support::grab_screen()); }))
            qFatal("the page does not show");
        support::write_tone(folder.filePath("tone.wav"), seconds + 30.0);
        thread_table(parser.value(thread_counts).split(','), parser.value(cases).split(','),
                     std::max(1, parser.value(rounds).toInt()), seconds, parser.value(format),
                     folder.filePath("tone.wav"), page);
        page.kill();
        page.waitForFinished();
        return 0;
    }
    support::write_tone(folder.filePath("tone.wav"), 3.0 * seconds + program_length + 60);
    QProcess tone;
    tone.start("paplay", {"-d", "speaker", folder.filePath("tone.wav")});

    global_settings* settings = global_settings::instance();
    settings->video_fps = QString("%1fps").arg(frames_per_second);
    settings->video_format = parser.value(format);
    settings->audio_format = parser.value(audio_format);
    settings->is_hwrdware = false;
    obs_manage::instance()->init();
    cpu_time libobs_cores;
    const QString keep_in = parser.isSet(keep) ? QFileInfo(parser.value(keep)).absoluteFilePath() : QString();
    bool passed = measure(obs_manage::instance(), seconds, folder, libobs_cores, keep_in);
    page.kill();
    page.waitForFinished();
    if (program_length > 0)
        passed = measure_program(program_length, libobs_cores.ours, parser.value(format), keep_in) && passed;

    tone.kill();
    tone.waitForFinished();
    std::printf("\nload at the end: %s", support::read_file("/proc/loadavg").constData());
    return passed ? 0 : 1;
}
