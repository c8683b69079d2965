/*
 * Plays known sounds into the sound server's devices, records what the capture sources bring into
 * the mix and measures the samples. Tones of different frequencies tell the devices apart, and
 * ticks a second apart show whether sound keeps its time. Since devices and players need a moment
 * to take effect, most checks go through `hears`, which makes short recordings with `listen` until
 * the tone has the expected amplitude. The tests share one server, so devices that a test adds
 * have to be unloaded again.
 */
#include "tests/platform/deskmedia/studio.h"
#include "tests/support/files.h"

#include <QProcess>
#include <QScopeGuard>

#include <cmath>
#include <csignal>
#include <random>
#include <thread>

using namespace deskmedia;
using namespace support;

namespace {

// Waits for the command to end and returns its output. For load-module that is the new module's
// index, which unload-module needs later.
QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start("pactl", arguments);
    process.waitForFinished();
    return process.readAllStandardOutput().trimmed();
}

/// Plays a file into a device for as long as it lives.
class player
{
public:
    // Only starts the process; the sound begins some time later, so callers wait for it to be
    // heard.
    player(const QString& device, const QStringList& arguments)
    {
        m_process.start("paplay", QStringList{"-d", device} + arguments);
    }
    ~player()
    {
        m_process.kill();
        // The process has to be gone before QProcess is destroyed, which must not happen while it
        // still runs.
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

/// A clock's ticks: a 2 ms burst at the start of every second, silence between them.
void write_ticks(const QString& path, int seconds)
{
    constexpr quint32 rate = 48000;
    const quint32 frames = quint32(seconds) * rate;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // A frame is two channels of 16 bits, 4 bytes. The size counts what follows this field: 30 s
    // are 1,440,000 frames, so 5,760,000 bytes of sound and 36 of header.
    out << 36 + frames * 4;
    out.writeRawData("WAVEfmt ", 8);
    // QDataStream writes as many bytes as the type has, so the casts set the header's layout:
    // chunk size, PCM, channels, rate, bytes per second, bytes per frame, bits per sample.
    out << quint32(16) << quint16(1) << quint16(2) << rate << rate * 4 << quint16(4) << quint16(16);
    out.writeRawData("data", 4);
    out << frames * 4;
    for (quint32 i = 0; i < frames; ++i) {
        // 96 frames at 48000 a second are the 2 ms. 20000 of 32768 is about 0.61, well over the
        // 0.3 by which `tick_positions` knows a tick.
        const auto sample = qint16(i % rate < 96 ? 20000 : 0);
        out << sample << sample;
    }
    write_file(path, wav);
}

/// The positions of the ticks in a recording's samples.
std::vector<size_t> tick_positions(const media& recording)
{
    std::vector<size_t> ticks;
    for (size_t i = 0; i < recording.samples.size(); ++i) {
        // After a tick the next 24000 samples, half a second, are passed over, so one burst counts
        // once and the tick a second later is still found.
        if (std::abs(recording.samples[i]) > 0.3f && (ticks.empty() || i > ticks.back() + 24000))
            ticks.push_back(i);
    }
    return ticks;
}

class sound : public studio
{
protected:
    QString tone_file(double frequency)
    {
        const QString path = folder.filePath(QString::number(frequency) + ".wav");
        // The amplitude of 0.25 matches the default in `hears`; change both together.
        write_tone(path, 60, frequency, 0.25);
        return path;
    }

    media listen()
    {
        // Every call writes the same file, so calls must not overlap. A recording that runs
        // alongside needs a name of its own.
        recorder file(folder.filePath("heard.wav"));
        EXPECT_TRUE(file.start());
        run_events_for(400);
        return file.finish();
    }

    /// Where a clock's ticks, played on the speaker while `meanwhile` runs, are in what the output's capture recorded.
    std::vector<size_t> heard_ticks(const std::function<void()>& meanwhile)
    {
        const QString ticks = folder.filePath("ticks.wav");
        write_ticks(ticks, 30);
        add(id::output_capture);
        // The clock starts before the recording does, so the first tick heard lies at no fixed
        // position. Callers measure from it, not from the start of the file.
        const player clock("speaker", {ticks});
        recorder file(folder.filePath("heard_ticks.wav"));
        EXPECT_TRUE(file.start());
        meanwhile();
        return tick_positions(file.finish());
    }

    /// Waits until a tone is in the mix at an amplitude.
    testing::AssertionResult hears(double frequency, double amplitude = 0.25)
    {
        double heard = 0;
        // `heard` keeps the last measurement for the failure message. An amplitude of 0 asks for
        // the tone to be absent, within the same 0.02.
        if (wait_until([&] { return std::abs((heard = listen().tone(frequency)) - amplitude) < 0.02; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "its amplitude is " << heard;
    }
};

} // namespace

TEST_F(sound, outputs_and_microphones_are_listed_apart_after_the_default)
{
    // The second sink gets the speaker's description on purpose: the list is keyed by name, and
    // without the "(2)" one output would replace the other.
    const QString twin =
        pactl({"load-module", "module-null-sink", "sink_name=twin", "sink_properties=device.description=Speaker"});
    using list = QMap<QString, QString>;
    EXPECT_EQ(listed(id::input_capture, key::device_id), (list{{"Default", "default"}, {"Microphone", "mic"}}));
    EXPECT_EQ(
        listed(id::output_capture, key::device_id),
        (list{{"Default", "default"}, {"Speaker", "speaker"}, {"Speaker (2)", "twin"}, {"MicrophoneFeed", "micfeed"}}));
    pactl({"unload-module", twin});
}

TEST_F(sound, the_default_is_followed_and_a_lost_output_gives_way_to_it)
{
    const QString headphones = pactl({"load-module", "module-null-sink", "sink_name=headphones", "norewinds=1"});
    // One frequency for each device: 440 for the speaker, 1000 for the headphones and 700 for the
    // microphone's feed, so a tone in the mix names the device captured.
    const player on_speaker("speaker", {tone_file(440)});
    const player on_headphones("headphones", {tone_file(1000)});
    const player into_microphone("micfeed", {tone_file(700)});
    obs_source_t* source = add(id::output_capture);
    EXPECT_TRUE(hears(440));
    EXPECT_TRUE(hears(1000, 0));

    pactl({"set-default-sink", "headphones"});
    EXPECT_TRUE(hears(1000));
    pactl({"set-default-sink", "speaker"});

    // The default is the speaker again by now, so losing 440 shows that the chosen device counts
    // and not the default.
    obs_source_update(source, obs_settings({{key::device_id, "headphones"}}));
    EXPECT_TRUE(hears(440, 0));
    pactl({"unload-module", headphones});
    EXPECT_TRUE(hears(440));
    // The microphone's feed is an output too, so this rules out falling back to just any remaining
    // one.
    EXPECT_TRUE(hears(700, 0));
}

TEST_F(sound, no_microphone_listens_in_the_place_of_an_absent_one)
{
    const player into_microphone("micfeed", {tone_file(700)});
    obs_source_t* source = add(id::input_capture);
    EXPECT_TRUE(hears(700));
    obs_source_update(source, obs_settings({{key::device_id, "headset"}}));
    // Leaves time for a wrong fallback to show itself before silence is checked.
    run_events_for(1500);
    EXPECT_LT(listen().rms(), 0.001);

    const QString headset =
        pactl({"load-module", "module-remap-source", "master=micfeed.monitor", "source_name=headset"});
    // The source is not updated again: it has to notice by itself that the device it was told to
    // use has appeared.
    EXPECT_TRUE(hears(700));
    pactl({"unload-module", headset});
}

TEST_F(sound, gain_is_in_decibels)
{
    const player tone("speaker", {tone_file(440)});
    const OBSSourceAutoRelease gain = obs_source_create_private(id::gain_filter, "gain", obs_settings({{key::db, 6}}));
    obs_source_filter_add(add(id::output_capture), gain);
    // 6 dB is a factor of 10^(6/20), about 1.995, which turns 0.25 into 0.499.
    EXPECT_TRUE(hears(440, 0.5));
}

TEST_F(sound, steady_noise_is_suppressed)
{
    std::mt19937 random;
    std::vector<qint16> hiss(60 * 48000);
    // Values from -1000 to 999 have an RMS near 577, or 0.018 of full scale: just above the 0.015
    // awaited below and far above the 0.003 allowed after the filter.
    std::generate(hiss.begin(), hiss.end(), [&] { return qint16(int(random() % 2000) - 1000); });
    write_file(folder.filePath("hiss"), QByteArray(reinterpret_cast<const char*>(hiss.data()), int(hiss.size() * 2)));
    const player noise("micfeed", {"--raw", "--channels=1", "--rate=48000", folder.filePath("hiss")});
    obs_source_t* microphone = add(id::input_capture);
    ASSERT_TRUE(wait_until([&] { return listen().rms() > 0.015; }));

    const OBSSourceAutoRelease filter = obs_source_create_private(id::noise_suppress_filter, "noise", nullptr);
    obs_source_filter_add(microphone, filter);
    EXPECT_TRUE(wait_until([&] {
        const double level = listen().rms();
        // A level of exactly 0 is refused, so that lost sound does not pass for suppressed noise.
        return level > 0 && level < 0.003;
    }));
}

TEST_F(sound, an_output_on_the_system_clock_is_recorded_sample_for_sample)
{
    // A stretch of 40 parts in a million, which an hour turns into 0.14 s, is 38 samples here.
    const std::vector<size_t> heard = heard_ticks([] { run_events_for(22000); });
    ASSERT_GE(heard.size(), 18U);
    // Each tick is measured against the first, so that a drift adds up. Over 17 s, 40 parts in a
    // million make about 33 samples, where 3 are allowed.
    for (size_t i = 1; i < heard.size(); ++i)
        EXPECT_NEAR(double(heard[i] - heard[0]), double(i) * 48000, 3) << "tick " << i;
}

TEST_F(sound, sound_that_comes_late_keeps_its_place)
{
    // The sound server stalls now and then, a little longer than libobs holds sound back, and far longer.
    const int server = qEnvironmentVariableIntValue("QUELMO_DESKTOP_SOUND_PID");
    // An unset variable reads as 0, and kill with 0 would stop the test's own process group.
    ASSERT_GT(server, 0);
    const std::vector<size_t> heard = heard_ticks([server] {
        for (const int stall_ms : {50, 60, 80, 150}) {
            run_events_for(1500);
            kill(server, SIGSTOP);
            std::this_thread::sleep_for(std::chrono::milliseconds(stall_ms));
            kill(server, SIGCONT);
        }
        run_events_for(1500);
    });
    // What came too late is left out, a tick with it now and then; the rest stays on the second.
    ASSERT_GE(heard.size(), 5U);
    for (size_t i = 1; i < heard.size(); ++i) {
        const double since_first = double(heard[i] - heard[0]);
        // Compares with the nearest whole second and not with i seconds, since a tick may be
        // missing: 96002 samples round to 2 s and are 2 off.
        EXPECT_NEAR(since_first, std::round(since_first / 48000) * 48000, 3) << "tick " << i;
    }
}

// Ends the desktop's sound server, so it comes last.
TEST_F(sound, a_recording_outlasts_the_sound_server_and_hears_its_successor)
{
    const QString tone = tone_file(440);
    const player before("speaker", {tone});
    add(id::output_capture);
    ASSERT_TRUE(hears(440));
    recorder file(folder.filePath("through.wav"));
    ASSERT_TRUE(file.start());
    run_events_for(500);

    const int server = qEnvironmentVariableIntValue("QUELMO_DESKTOP_SOUND_PID");
    ASSERT_GT(server, 0);
    kill(server, SIGKILL);
    EXPECT_TRUE(hears(440, 0));
    // Without a server not even the default is listed, which is what makes the wait for the
    // successor below meaningful.
    EXPECT_TRUE(listed(id::output_capture, key::device_id).isEmpty());

    QProcess successor;
    // The successor has to listen on the very socket that the clients already use, or they would
    // not find it.
    const QString socket = qEnvironmentVariable("PULSE_SERVER").remove("unix:");
    // With -n the default script is not loaded, so the successor has just the modules named here.
    // Its sink bears the old name.
    successor.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                                   "module-null-sink sink_name=speaker norewinds=1", "-L",
                                   "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // Declared after `successor`, so it runs first and the process has ended before the QProcess
    // is destroyed.
    const auto end_successor = qScopeGuard([&] {
        successor.kill();
        successor.waitForFinished();
    });
    ASSERT_TRUE(wait_until([] { return !listed(id::output_capture, key::device_id).isEmpty(); }));
    // Started only once an output is listed, since paplay needs a running server to play.
    const player after("speaker", {tone});
    EXPECT_TRUE(hears(440));

    const media recording = file.finish();
    // A sine of amplitude 0.25 has an RMS of about 0.18. Sound at both ends of one file shows that
    // the recording begun under the old server took in the new one's.
    EXPECT_GT(recording.rms(0, 0.3), 0.1);
    EXPECT_GT(recording.rms(recording.audio_seconds() - 0.3), 0.1);
}
