// How vesk_transcode ends: bad command lines, damaged files, full disks, signals and keys.

#include "tests/platform/media_tools/media_tools.h"

#include <QRandomGenerator>

#include <csignal>

using namespace support;

namespace {

// Adds a run that goes on in the background, so that a test can send it signals or keys while it
// works. Runs of which only the result matters go through transcode().
class ending : public media_tools
{
protected:
    /// Starts the program with an open pipe as its standard input.
    void start(const QString& command_line) { process.start(program(), QProcess::splitCommand(command_line)); }

    // Adds what has newly arrived to the log before searching, so a message split over two reads
    // is found and earlier text stays searchable. It also works after the process has ended.
    bool logs(const char* text)
    {
        return wait_until([&] { return log.append(process.readAllStandardError()).contains(text); });
    }

    // Gives -1 for a crash or for a run longer than a minute, which no expected code can match.
    int exit_code()
    {
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QProcess process;
    QByteArray log;
};

TEST_F(ending, mistakes_get_a_message_and_exit_code_1)
{
    write_file("junk.mp4", QByteArray("no media ").repeated(500));
    // The cases run from option parsing through opening files and encoders to writing. /dev/full
    // refuses writes for lack of space; with a very short output and no flushing, the data is held
    // back until the trailer, so the error must come from there.
    const std::pair<const char*, const char*> cases[] = {
        {"-i junk.mp4", "Invalid data found when processing input"},
        {"-i missing.mp4 o.mp4", "missing.mp4: No such file or directory"},
        {"-i", "Missing argument for option 'i'.\nError splitting the argument list: Invalid argument"},
        {"-nosuch 1 o.mp4", "Unrecognized option 'nosuch'."},
        {"-map 0 -i short.mkv o.mp4", "cannot be applied to input url short.mkv"},
        {"-filter_threads 2.5", "Expected int64 for filter_threads but found 2.5"},
        {"-i short.mkv -ss 2 -to 1 o.mp4", "-to value smaller than -ss"},
        {"-i short.mkv -c:v aac o.mp4", "Invalid encoder type 'aac'"},
        {"-crf 20 -i short.mkv o.mp4", "is not a decoding option"},
        {"-i short.mkv -b:x 1M o.mp4", "Invalid stream specifier: x."},
        {"-vn -i short.mkv -map 0:v o.mp4", "Stream map '0:v' matches disabled streams."},
        {"-i short.mkv -c:a copy -af volume=2 o.mkv", "Filtering and streamcopy cannot be used together."},
        {"-i short.mkv -vf split o.mp4", "it had 1 input(s) and >1 output(s)"},
        {"-i short.mkv -filter_complex null[unused] o.mp4", "Filter null has an unconnected output"},
        {"-i short.mkv -s 33x33 -pix_fmt yuv420p o.mp4", "Error while opening encoder for output stream #0:0"},
        {"-init_hw_device nosuch=x", "Invalid device specification \"nosuch=x\": unknown device type"},
        {"-i short.mkv -ss 9 -abort_on empty_output o.mkv", "Empty output"},
        {"-filter_complex testsrc=d=1,crop=9999:9999 o.mp4", "Error while filtering"},
        {"-i short.mkv -f mp4 /dev/full", "No space left on device"},
        {"-i short.mkv -t 0.01 -f s16le -flush_packets 0 /dev/full", "Error writing trailer of /dev/full"},
    };
    for (const auto& [command_line, message] : cases) {
        // -y keeps an output left by an earlier case from causing a different error.
        const auto result = transcode(QString("-y -v error ") + command_line);
        EXPECT_EQ(result.exit_code, 1) << command_line;
        EXPECT_TRUE(result.errors.contains(message)) << command_line << "\n" << result.errors.constData();
    }
    const auto readable = transcode("-v error -i short.mkv");
    EXPECT_EQ(readable.exit_code, 1);
    // Compared as a whole: a readable input without an output must give this one line and nothing
    // else.
    EXPECT_EQ(QString(readable.errors), "At least one output file must be specified\n");
}

TEST_F(ending, damaged_files_never_crash_or_hang)
{
    make("-i short.mkv -c:v mpeg2video short.ts");
    make("-i short.mkv -movflags faststart short.mp4");
    // The fixed seed damages the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (const QString name : {"short.mkv", "short.ts", "short.mp4"}) {
        const QByteArray whole = read_file(name);
        QByteArray scrambled = whole;
        // The first fifth stays whole, so that the format can still be recognised. After it, one
        // byte is replaced every 1 to 199 bytes.
        for (int i = whole.size() / 5; i < whole.size(); i += random.bounded(1, 200))
            scrambled[i] = char(random.generate());
        for (const QByteArray& content : {QByteArray(), whole.left(700), whole.left(whole.size() / 2), scrambled}) {
            write_file("bad-" + name, content);
            const auto result = transcode("-y -i bad-" + name + " -c:v mpeg4 out.mkv -c copy copy.nut");
            // A damaged file may be converted, refused with 1 or end with 69 for too many errors.
            // Any other ending fails.
            EXPECT_TRUE(QList({0, 1, 69}).contains(result.exit_code)) << qPrintable(name + ": " + result.description());
        }
    }
    // bad-short.mp4 now holds the scrambled content, the last that the loop wrote. With an allowed
    // error rate of 0 its errors give 69, while -xerror stops with 1.
    EXPECT_EQ(transcode("-y -max_error_rate 0 -i bad-short.mp4 out.mkv").exit_code, 69);
    EXPECT_EQ(transcode("-y -xerror -i bad-short.mp4 out.mkv").exit_code, 1);
}

TEST_F(ending, existing_files_are_safe)
{
    const QByteArray clip = read_file("short.mkv");
    // Without -y and with nothing typed, the program must refuse the existing file and not wait
    // for an answer.
    start("-i \"my clip.mp4\" short.mkv");
    EXPECT_EQ(exit_code(), 1);
    EXPECT_TRUE(logs("File 'short.mkv' already exists. Exiting."));

    // Even -y must not let a run overwrite its own input, however the path is spelled.
    for (const QByteArray spelling : {"short.mkv", "./short.mkv"})
        EXPECT_TRUE(transcode("-y -i short.mkv " + spelling)
                        .errors.contains("Output " + spelling + " same as Input #0 - exiting"));
    EXPECT_EQ(read_file("short.mkv"), clip);
}

TEST_F(ending, a_signal_finishes_the_files)
{
    // Endless input read at its natural speed: only the signal can end this run.
    start("-re -stream_loop -1 -i short.mkv -c:v mpeg4 -progress progress.txt out.mp4");
    // More than one report shows that the work is well under way when the signal comes.
    ASSERT_TRUE(wait_until([] { return read_file("progress.txt").count("progress=continue") > 1; }));
    kill(process.processId(), SIGINT);
    EXPECT_EQ(exit_code(), 255);
    EXPECT_TRUE(logs("Exiting normally, received signal 2."));
    EXPECT_TRUE(read_file("progress.txt").endsWith("progress=end\n"));
    // An MP4 file cannot be read without the index written at its end, so frames here prove that
    // it was completed.
    EXPECT_GT(read_media("out.mp4").frame_times.size(), 0U);
}

TEST_F(ending, the_fourth_signal_ends_a_run_that_is_stuck)
{
    // Nothing is ever written to the pipe, so the program hangs while opening its input, where a
    // polite request to stop has no effect.
    start("-v debug -f wav -i - out.wav");
    ASSERT_TRUE(logs("Opening an input file"));
    // Sends one signal per round and allows 100 ms for the program to end.
    EXPECT_TRUE(wait_until([&] { return kill(process.processId(), SIGTERM) == 0 && process.waitForFinished(100); }));
    EXPECT_EQ(process.exitCode(), 123);
}

TEST_F(ending, keys_steer_filters_and_quit)
{
    start("-stdin -re -stream_loop -1 -i short.mkv -vn -af volume=1 -flush_packets 1 out.wav");
    ASSERT_TRUE(logs("size="));
    // After the key c come the filter's name, the time, with -1 for now, and the command with its
    // argument.
    process.write("cvolume -1 volume 0\n");
    ASSERT_TRUE(logs("Command reply for stream 0: ret:0"));
    // A long run of zero bytes is silence, so the new volume has reached the file. This relies on
    // -flush_packets 1 to have the samples written at once.
    ASSERT_TRUE(wait_until([] { return read_file("out.wav").endsWith(QByteArray(8000, 0)); }));
    process.write("q");
    // Quitting by key counts as success, unlike the 255 after a signal.
    EXPECT_EQ(exit_code(), 0);

    // A prompt gives up when nothing more can be typed.
    start("-y -stdin -re -i short.mkv -vn out.wav");
    process.write("c");
    // The closed pipe ends the prompt's input; the run must then carry on to the end of the clip.
    process.closeWriteChannel();
    EXPECT_EQ(exit_code(), 0);
}

TEST_F(ending, information_goes_to_standard_output)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-version", "libavcodec "},
        {"-h", "-vn                 leave out video"},
        {"-h encoder=mp2", "    Supported channel layouts: mono stereo\n"},
        {"-h filter=split", "dynamic (depending on the options)"},
        {"-formats", "\n DE wav             WAV"},
        {"-codecs", "\n DEAI.S flac "},
        {"-filters", " overlay           VV->V "},
        {"-layouts", "\nstereo         FL+FR\n"},
    };
    for (const auto& [option, text] : cases) {
        const auto result = transcode(option);
        // Only standard output is searched, so text sent to the error stream would fail the case.
        EXPECT_TRUE(result.succeeded() && result.output.contains(text)) << option;
    }
}

TEST_F(ending, the_report_file_holds_the_command_line_and_the_log)
{
    // In the name, %p becomes the program's name, %% a percent sign and the unknown %q nothing,
    // which gives transcli-%.log.
    qputenv("FFREPORT", "file=%p-%%%q.log:level=32");
    const auto result = transcode("-v quiet -i \"my clip.mp4\"");
    // The variable belongs to the whole test process, so it is removed before later tests start
    // programs that would inherit it.
    qunsetenv("FFREPORT");
    EXPECT_TRUE(result.errors.isEmpty());
    const QByteArray report = read_file("transcli-%.log");
    // The report has its own level: -v quiet empties the error stream but not the file, and level
    // 32 still keeps debug lines out.
    EXPECT_TRUE(report.contains("-v quiet -i \"my clip.mp4\"\n"));
    EXPECT_TRUE(report.contains("At least one output file must be specified"));
    EXPECT_FALSE(report.contains("Splitting the commandline"));
}

} // namespace
