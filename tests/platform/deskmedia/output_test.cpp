#include "platform/deskmedia/handle.h"
#include "tests/platform/deskmedia/patch.h"
#include "tests/platform/deskmedia/studio.h"
#include "tests/support/files.h"
#include "tests/support/picture_path.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <list>

#include <util/platform.h>

#include <sys/mount.h>
#include <sys/resource.h>

using namespace deskmedia;
using namespace support;

namespace {

struct format {
    QString suffix;
    QString muxer;
    QString video_encoder; ///< Empty for sound alone.
    QString audio_encoder;
    QString container;
};

const format formats[] = {
    {"mp4", "MP4", "libx264", "aac", "mov"},
    {"mov", "MOV", "libx264", "aac", "mov"},
    {"mkv", "matroska", "libx264", "aac", "matroska"},
    {"wmv", "asf", "libx264", "aac", "asf"},
    {"flv", "FLV", "libx264", "aac", "flv"},
    {"avi", "AVI", "libx264", "aac", "avi"},
    {"webm", "WEBM", "libvpx-vp9", "libopus", "matroska"},
    {"mp3", "mp3", "", "libmp3lame", "mp3"},
    {"aac", "adts", "", "aac", "aac"},
    {"ogg", "opus", "", "libopus", "ogg"},
    {"flac", "flac", "", "flac", "flac"},
    {"wav", "wav", "", "pcm_s16le", "wav"},
    {"wma", "asf", "", "wmav2", "asf"},
};

/// The variable that tells the child of the crash test where to record.
constexpr char victim_folder[] = "QUELMO_TEST_VICTIM_FOLDER";

QJsonObject settings_for(const format& format)
{
    return {{key::format_name, format.muxer},
            {key::muxer_settings, "movflags=faststart"},
            {key::video_encoder, format.video_encoder},
            {key::video_settings, "profile=high bf=0 crf=20 no_such_option=1"},
            {key::audio_encoder, format.audio_encoder},
            {key::audio_bitrate, 128},
            {key::audio_out_sample_rate, format.video_encoder.isEmpty() ? 44100 : 0},
            {key::only_record_audio, int(format.video_encoder.isEmpty())}};
}

std::list<recorder> start_every_format(const QString& folder)
{
    std::list<recorder> files;
    for (const format& format : formats)
        EXPECT_TRUE(files.emplace_back(folder + "/all." + format.suffix, settings_for(format)).start());
    return files;
}

/// Whether libobs has mixed sound of a moment since `since` (os_gettime_ns()): on a loaded machine its sound may begin
/// a second or more after a recording has.
class sound_watch
{
public:
    explicit sound_watch(uint64_t since) : m_since(since)
    {
        audio_convert_info sound = {};
        sound.samples_per_sec = audio_output_get_sample_rate(obs_get_audio());
        sound.format = AUDIO_FORMAT_FLOAT_PLANAR;
        sound.speakers = SPEAKERS_STEREO;
        audio_output_connect(obs_get_audio(), 0, &sound, receive, this);
    }
    ~sound_watch() { audio_output_disconnect(obs_get_audio(), 0, receive, this); }
    Q_DISABLE_COPY_MOVE(sound_watch)

    [[nodiscard]] bool wait() const
    {
        return wait_until([this] { return m_begun.load(); }, 30000);
    }

private:
    static void receive(void* watch, size_t, audio_data* sound)
    {
        auto* self = static_cast<sound_watch*>(watch);
        if (sound->frames > 0 && sound->timestamp >= self->m_since)
            self->m_begun = true;
    }

    const uint64_t m_since;
    std::atomic<bool> m_begun = false;
};

class output : public studio
{
protected:
    void SetUp() override
    {
        studio::SetUp();
        window.appear();
        add(id::monitor_capture, {{key::capture_cursor, false}});
        add(id::output_capture);
        ASSERT_TRUE(shows({10, 10}, Qt::blue));
    }

    void TearDown() override
    {
        if (m_mounted)
            umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
        m_player.kill();
        m_player.waitForFinished();
        studio::TearDown();
    }

    /// Mounts a disk of 4 MiB at `disk`, for the test.
    [[nodiscard]] bool mount_disk() { return m_mounted = mount_small_disk(disk, 4096); }

    void play_tone()
    {
        write_tone(folder.filePath("tone.wav"), 60);
        m_player.start("paplay", {"-d", "speaker", folder.filePath("tone.wav")});
    }

    /// Runs a test of this file that kills itself, in a child that records into our folder, with the tone playing.
    void run_killed_child(const QString& test)
    {
        play_tone();
        qputenv(victim_folder, folder.path().toUtf8());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=output." + test});
        ASSERT_TRUE(wait_until([&] { return child.state() == QProcess::NotRunning; }, 120000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    }

    /// Whether each format's file in our folder has sound, and pictures where it has a video encoder, for at least
    /// that many seconds.
    void expect_every_file_lasts(const std::function<double(const format&)>& least) const
    {
        for (const format& format : formats) {
            SCOPED_TRACE(format.suffix.toStdString());
            const media recording = read_media(folder.filePath("all." + format.suffix));
            EXPECT_GE(recording.audio_seconds(), least(format));
            if (!format.video_encoder.isEmpty()) {
                EXPECT_GE(recording.frame_times.empty() ? 0 : recording.frame_times.back(), least(format));
            }
        }
    }

    patch window{{{0, 0}, canvas}, Qt::blue};
    const QString disk = folder.filePath("disk");

private:
    QProcess m_player;
    bool m_mounted = false;
};

} // namespace

TEST_F(output, every_format_holds_picture_and_sound_to_the_last_frame)
{
    play_tone();
    std::list<recorder> files = start_every_format(folder.path());
    QElapsedTimer clock;
    clock.start();
    run_events_for(3000);
    const double seconds = clock.elapsed() / 1000.0;
    window.set_colour(Qt::green);
    for (recorder& file : files)
        obs_output_stop(file.output);

    auto file = files.begin();
    for (const format& format : formats) {
        SCOPED_TRACE(format.suffix.toStdString());
        EXPECT_EQ(file->wait_for_end(), OBS_OUTPUT_SUCCESS);
        EXPECT_GT(obs_output_get_total_bytes(file->output), 1000U);
        const QString path = file++->path;
        const media recording = read_media(path);
        EXPECT_TRUE(recording.container.startsWith(format.container));
        EXPECT_EQ(recording.decode_errors, 0);
        EXPECT_GT(recording.audio_seconds(), seconds - 0.1);
        EXPECT_GT(recording.rms(seconds - 1, seconds - 0.1), 0.25);
        const bool has_video = !format.video_encoder.isEmpty();
        EXPECT_EQ(recording.sample_rate, has_video || format.audio_encoder == "libopus" ? 48000 : 44100);
        ASSERT_EQ(!recording.video_codec.isEmpty(), has_video);
        if (!has_video) {
            // Sound comes at a steady rate, which fills any container's pieces without padding them out. A FLAC
            // header keeps 8 KiB free for tags.
            const auto bytes = double(QFileInfo(path).size());
            EXPECT_LT(bytes - double(recording.payload_bytes), 0.1 * bytes + 8500) << "of " << bytes << " bytes";
            continue;
        }
        EXPECT_EQ(recording.size, canvas);
        EXPECT_NEAR(recording.frame_times.back(), recording.audio_seconds(), 0.2);
        EXPECT_TRUE(similar(recording.first_frame.pixelColor(100, 100), Qt::blue));
        EXPECT_TRUE(similar(recording.last_frame.pixelColor(100, 100), Qt::green));
    }

    const QByteArray mp4 = read_file(files.front().path);
    EXPECT_LT(mp4.indexOf("moov"), mp4.indexOf("mdat"));
    EXPECT_FALSE(mp4.contains("moof"));
    const media copied = read_media(files.front().path);
    EXPECT_NEAR(copied.frame_times.front(), copied.audio_start, 0.005) << "the audio encoder's delay was forgotten";
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.part"}).isEmpty());
}

TEST_F(output, flash_and_beep_stay_together_across_pauses)
{
    recorder file(folder.filePath("sync.mp4"));
    ASSERT_TRUE(file.start());
    const QString log = logged_lines().join('\n');
    EXPECT_EQ(latest_picture_path(log), screen_picture_path(log));
    const media recording = flash_and_beep_across_pauses(
        file, [&](QColor colour) { window.set_colour(colour); }, 20, 3);
    EXPECT_GE(double(recording.frame_times.size()), 0.99 * 30 * recording.audio_seconds() - 1);
}

TEST_F(output, every_video_format_starts_its_picture_with_its_sound)
{
    std::list<recorder> files;
    for (const format& format : formats) {
        if (!format.video_encoder.isEmpty()) {
            EXPECT_TRUE(files.emplace_back(folder.filePath("start." + format.suffix), settings_for(format)).start());
        }
    }
    run_events_for(1000);
    for (recorder& file : files) {
        SCOPED_TRACE(file.path.toStdString());
        const media recording = file.finish();
        ASSERT_GE(recording.frame_times.size(), 10U);
        // The sound encoder's first samples, which come before time 0, must not move the picture, nor leave a frame
        // out after its first.
        for (size_t i = 1; i < 10; ++i)
            EXPECT_NEAR(recording.frame_times[i] - recording.frame_times[i - 1], 1 / 30.0, 0.002) << i;
        EXPECT_NEAR(recording.frame_times.front(), recording.audio_start, 0.025);
    }
}

TEST_F(output, a_scaled_recording_that_is_stopped_at_once_plays)
{
    recorder file(folder.filePath("short.mp4"), {{key::scale_width, 320}, {key::scale_height, 241}});
    ASSERT_TRUE(file.start());
    set_paused(file.output, true);
    const media recording = file.finish();
    EXPECT_EQ(recording.size, QSize(320, 240));
    EXPECT_FALSE(recording.samples.empty());
}

TEST_F(output, a_stop_leaves_the_end_to_the_output_and_the_file_ends_at_the_moment_of_the_stop)
{
    // The end waits for the frame after the next, most of a second at this rate, and for the sound that libobs holds.
    constexpr uint32_t fps = 2;
    ASSERT_EQ(reset_video(fps), OBS_VIDEO_SUCCESS);
    const auto restore = qScopeGuard([] { reset_video(30); });
    play_tone();
    recorder file(folder.filePath("slow.mkv"));
    const sound_watch sound(os_gettime_ns());
    ASSERT_TRUE(file.start());
    ASSERT_TRUE(sound.wait());
    QElapsedTimer recording;
    recording.start();
    run_events_for(2000);
    const double stopped_at = recording.elapsed() / 1000.0;
    QElapsedTimer stop;
    stop.start();
    obs_output_stop(file.output);
    const qint64 stop_ms = stop.elapsed();
    EXPECT_LT(stop_ms, 1000 / fps / 2) << "the caller waited for the end of the recording";
    EXPECT_EQ(file.wait_for_end(), OBS_OUTPUT_SUCCESS);
    const media recorded = read_media(file.path);
    ASSERT_FALSE(recorded.frame_times.empty());
    // The last frame is of the stop's moment, at most the frame after the next; the sound lasts as long.
    EXPECT_GE(recorded.frame_times.back() + 1.0 / fps, stopped_at);
    EXPECT_NEAR(recorded.audio_start + recorded.audio_seconds(), recorded.frame_times.back() + 1.0 / fps, 0.1);
}

TEST_F(output, a_start_that_cannot_succeed_says_why_and_leaves_no_file)
{
    const std::pair<QString, QJsonObject> cases[] = {
        {folder.filePath("no folder/a.mp4"), {}},
        {folder.filePath("a.unknown"), {}},
        {folder.filePath("a.webm"), {{key::video_encoder, "libx264"}}},
    };
    for (const auto& [path, settings] : cases) {
        recorder file(path, settings);
        EXPECT_FALSE(file.start());
        EXPECT_FALSE(obs_output_active(file.output));
        EXPECT_TRUE(QString(obs_output_get_last_error(file.output)).contains(path));
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(output, a_hardware_encoder_is_asked_for_and_h264_is_written_with_or_without_it)
{
    recorder file(folder.filePath("hardware.mp4"), {{key::video_encoder, "h264_nvenc"}, {key::video_bitrate, 2500}});
    ASSERT_TRUE(file.start());
    EXPECT_EQ(file.finish().video_codec, "h264");
}

TEST_F(output, a_recording_whose_folder_is_removed_is_put_back)
{
    for (const QString name : {"kept.mp4", "kept.mkv"}) {
        QDir records(folder.filePath("records"));
        records.mkpath(".");
        recorder file(records.filePath(name));
        ASSERT_TRUE(file.start());
        run_events_for(700);
        ASSERT_TRUE(records.removeRecursively());
        run_events_for(700);
        EXPECT_GT(file.finish().duration, 1.3) << name.toStdString();
    }
}

TEST_F(output, the_fragments_stay_and_play_when_the_final_file_cannot_be_made)
{
    recorder file(folder.filePath("fragments.mp4"));
    ASSERT_TRUE(QDir().mkdir(file.path + ".part"));
    ASSERT_TRUE(file.start());
    run_events_for(1200);
    const media recording = file.finish();
    EXPECT_TRUE(read_file(file.path).contains("moof"));
    EXPECT_GT(recording.duration, 1.1);
    EXPECT_EQ(recording.decode_errors, 0);
}

TEST_F(output, a_full_disk_ends_the_output_with_an_error_and_the_file_plays)
{
    play_tone();
    rlimit unlimited = {};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit small = {40'000, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const auto lift_limit = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &unlimited); });
    // A message to a log file that is over the limit would end this process.
    const auto handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::list<recorder> files = start_every_format(folder.path());
    std::vector<int> codes;
    for (recorder& file : files)
        codes.push_back(file.wait_for_end());
    setrlimit(RLIMIT_FSIZE, &unlimited);
    qInstallMessageHandler(handler);

    EXPECT_EQ(codes, std::vector<int>(files.size(), OBS_OUTPUT_NO_SPACE));
    for (recorder& file : files) {
        SCOPED_TRACE(file.path.toStdString());
        EXPECT_TRUE(QString(obs_output_get_last_error(file.output)).contains(file.path));
        const media recording = read_media(file.path);
        EXPECT_GT(recording.audio_seconds(), 0.1);
        // A reader distrusts an ASF header whose size is off by a twentieth, as it is in a file this small.
        EXPECT_TRUE(recording.duration > 0.1 || recording.container == "asf");
        EXPECT_EQ(recording.decode_errors, 0);
    }
}

namespace {

/// A window that shows new noise each time it is painted, which makes a recording of many bytes: in pixels of that
/// many of the screen's on a side.
class noise : public QWidget
{
public:
    explicit noise(const QRect& place, int pixel = 2)
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint)
        , m_noise(place.size() / pixel, QImage::Format_RGB32)
    {
        setGeometry(place);
        show();
    }

    void change()
    {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(m_noise.bits()), m_noise.sizeInBytes() / 4);
        repaint();
    }

private:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(rect(), m_noise); }

    QImage m_noise;
};

/// Records into a file on a small disk, with the noise changing, until the disk ends the recording or `most_ms` have
/// passed, and checks that the file tells the length that it holds: its picture and sound end together, and its
/// container states that. Answers the stop code.
int record_until_full(recorder& file, noise& screen, const format& format, int most_ms)
{
    {
        // What the test is for is a disk that fills while sound goes into the file.
        const sound_watch sound(os_gettime_ns());
        EXPECT_TRUE(file.start());
        EXPECT_TRUE(sound.wait());
    }
    QElapsedTimer recording;
    for (recording.start(); obs_output_active(file.output) && recording.elapsed() < most_ms;) {
        screen.change();
        run_events_for(30);
    }
    if (obs_output_active(file.output))
        obs_output_stop(file.output);
    const int code = file.wait_for_end();
    const media recorded = read_media(file.path);
    const double sound_ends = recorded.audio_seconds() > 0 ? recorded.audio_start + recorded.audio_seconds() : 0;
    const double plays =
        std::max(recorded.frame_times.empty() ? 0 : recorded.frame_times.back() + 1.0 / 30, sound_ends);
    EXPECT_EQ(recorded.decode_errors, 0);
    if (!format.video_encoder.isEmpty()) {
        // A disk that has no room for the first picture leaves a file that holds next to nothing, which the program
        // does not list as a video.
        if (recorded.frame_times.empty()) {
            EXPECT_LT(plays, 0.1);
            return code;
        }
        // What the video encoder still held when the disk filled is in the file, or the sound ends with the picture.
        EXPECT_NEAR(recorded.frame_times.back() + 1.0 / 30, sound_ends, 0.1)
            << "the picture ends apart from the sound, " << recorded.frame_times.size() << " pictures";
    }
    // A FLAC header tells what the encoder was given; the program encodes a FLAC recording anew at its end. ADTS
    // states no length.
    if (format.container == "flac" || format.container == "aac")
        return code;
    EXPECT_NEAR(recorded.duration, plays, 0.1);
    EXPECT_NEAR(stated_length(file.path), plays, 0.1) << "as other readers find it";
    return code;
}

} // namespace

TEST_F(output, a_recording_whose_disk_fills_tells_the_length_that_it_holds)
{
    play_tone();
    if (!mount_disk())
        GTEST_SKIP() << "no right to mount a file system here";
    struct rate {
        const char* name;
        int noise_pixel;
        const char* video_settings;
    };
    // At the high rate the disk fills in about half a second, about what the encoder and the muxer hold back then.
    for (const rate& rate : {rate{"ordinary", 2, ""}, rate{"high", 1, "crf=4"}}) {
        noise screen({{0, 0}, canvas}, rate.noise_pixel);
        for (const format& format : formats) {
            // Other sound alone fills the disk in minutes.
            if (format.video_encoder.isEmpty() && (format.suffix != "wav" || rate.noise_pixel == 1))
                continue;
            SCOPED_TRACE(format.suffix.toStdString() + " at the " + rate.name + " rate");
            QJsonObject settings = settings_for(format);
            settings[key::video_settings] = settings[key::video_settings].toString() + ' ' + rate.video_settings;
            recorder file(disk + "/full." + format.suffix, settings);
            EXPECT_EQ(record_until_full(file, screen, format, 60000), OBS_OUTPUT_NO_SPACE);
            EXPECT_GT(read_media(file.path).audio_seconds(), 0.1);
            QFile::remove(file.path);
        }
    }
}

TEST_F(output, a_recording_begun_with_little_room_left_tells_the_length_that_it_holds)
{
    play_tone();
    if (!mount_disk())
        GTEST_SKIP() << "no right to mount a file system here";
    // Coarse enough that a few pictures fit into 100 KiB.
    noise screen({{0, 0}, canvas}, 16);
    for (const int kibibytes : {100, 300, 600}) {
        ASSERT_TRUE(leave_free(disk, kibibytes * 1024));
        for (const format& format : formats) {
            // Sound alone at its highest rate fills 100 KiB in a few seconds, and more in too long for a test.
            const bool sound_alone = format.video_encoder.isEmpty();
            if (sound_alone && kibibytes > 100)
                continue;
            SCOPED_TRACE(format.suffix.toStdString() + " with " + std::to_string(kibibytes) + " KiB free");
            QJsonObject settings = settings_for(format);
            settings[key::audio_bitrate] = 320;
            recorder file(disk + "/little." + format.suffix, settings);
            EXPECT_EQ(record_until_full(file, screen, format, 15000), OBS_OUTPUT_NO_SPACE);
            QFile::remove(file.path);
        }
    }
}

TEST_F(output, the_size_counts_what_is_encoded_and_waits_for_the_file)
{
    for (const char* name : {"waits.mp4", "waits.mkv"}) {
        SCOPED_TRACE(name);
        recorder file(folder.filePath(name), {{key::video_settings, "crf=0"}});
        ASSERT_TRUE(file.start());
        int ahead = 0;
        constexpr int looks = 20;
        for (int i = 0; i < looks; ++i) {
            window.set_colour(QColor::fromHsv(i * 17 % 360, 255, 255));
            run_events_for(50);
            // The file first: it only grows meanwhile. The count follows a write a moment later, and until then lacks
            // the boxes of a fragment that has just gone into the file.
            const qint64 on_disk = QFileInfo(file.path).size();
            const auto counted = qint64(obs_output_get_total_bytes(file.output));
            EXPECT_GE(counted + 1024, on_disk);
            ahead += counted > on_disk;
        }
        // Fragments and clusters wait half a second for the file.
        EXPECT_GE(ahead, looks / 2);
        // And the encoder holds pictures back, which a stop now still writes. (An MP4 this small grows by the room
        // that its index-first copy keeps for the index.)
        const auto before_stop = double(obs_output_get_total_bytes(file.output));
        EXPECT_EQ(file.finish().decode_errors, 0);
        if (QString(name).endsWith(".mkv")) {
            EXPECT_GT(before_stop, 0.9 * double(QFileInfo(file.path).size()));
        }
    }
}

/// Where the child of the next test notes how long each format's file was recorded, a line each in milliseconds.
constexpr char recorded_times[] = "recorded";

// The child of the next test.
TEST_F(output, DISABLED_victim)
{
    const QString place = qEnvironmentVariable(victim_folder);
    std::list<recorder> files;
    std::vector<QElapsedTimer> clocks;
    for (const format& format : formats) {
        EXPECT_TRUE(files.emplace_back(place + "/all." + format.suffix, settings_for(format)).start());
        clocks.emplace_back().start();
    }
    run_events_for(10000);
    QByteArray times;
    for (const QElapsedTimer& clock : clocks)
        times += QByteArray::number(clock.elapsed()) + '\n';
    write_file(place + '/' + recorded_times, times);
    raise(SIGKILL);
}

TEST_F(output, a_killed_recording_plays_to_a_second_before_its_end_in_every_format)
{
    ASSERT_NO_FATAL_FAILURE(run_killed_child("DISABLED_victim"));
    const QList<QByteArray> times = read_file(folder.filePath(recorded_times)).split('\n');
    ASSERT_GE(times.size(), int(std::size(formats)));
    expect_every_file_lasts([&](const format& format) { return times[int(&format - formats)].toDouble() / 1000 - 1; });
}

/// How long the child of the next test records before it pauses.
constexpr int seconds_before_pause = 3;

// The child of the next test: killed during a pause.
TEST_F(output, DISABLED_paused_victim)
{
    std::list<recorder> files;
    std::vector<QElapsedTimer> clocks;
    for (const format& format : formats) {
        files.emplace_back(qEnvironmentVariable(victim_folder) + "/all." + format.suffix, settings_for(format));
        EXPECT_TRUE(files.back().start());
        clocks.emplace_back().start();
    }
    auto clock = clocks.begin();
    for (recorder& file : files) {
        run_events_for(std::max(0, int(seconds_before_pause * 1000 - clock++->elapsed())));
        set_paused(file.output, true);
    }
    // libobs holds sound back for up to a second.
    run_events_for(2500);
    raise(SIGKILL);
}

TEST_F(output, a_recording_killed_during_its_pause_keeps_all_up_to_the_pause_in_every_format)
{
    ASSERT_NO_FATAL_FAILURE(run_killed_child("DISABLED_paused_victim"));
    // Without what the encoders and muxers held back, a file lacks half a second or more. ASF writes packets of a
    // fixed size only, a fifth of a second of sound each.
    expect_every_file_lasts(
        [](const format& format) { return seconds_before_pause - (format.container == "asf" ? 0.4 : 0.25); });
}
