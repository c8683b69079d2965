// The library as a host sees it. Global options stay set between runs, so only one test sets any, and undoes them.

#include "platform/base/child_process.h"
#include "platform/base/folders.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"
#include "transcli/transcli.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <malloc.h>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace support;

namespace {

/// What the two callbacks work with.
struct host_state {
    // Guards the map and the list below; the two atomics are read without it.
    std::mutex mutex;
    std::map<std::string, QByteArray> unread; ///< by the input's name
    std::vector<int> exit_codes;
    std::atomic<int> bytes_read{0};
    std::atomic<int> slow_after{INT_MAX}; ///< from this many bytes on, the data only trickles
} host;

int read_packet(void* opaque, uint8_t* buffer, int size)
{
    // One byte every 20 ms is about 50 bytes a second, which keeps a run busy until the test stops
    // it. The sleep comes before the lock, so it doesn't hold up has_exited().
    if (host.bytes_read >= host.slow_after) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        size = 1;
    }
    const std::lock_guard lock(host.mutex);
    // The opaque pointer carries the input's name. A name that the test didn't provide gets an
    // empty entry here, which a test can notice by the map's size.
    QByteArray& data = host.unread[static_cast<const char*>(opaque)];
    // At most 4096 bytes go out at a time, and 0 once the input is used up.
    const int count = std::min({size, data.size(), 4096});
    std::memcpy(buffer, data.constData(), count);
    data.remove(0, count);
    host.bytes_read += count;
    return count;
}

void note_exit(int code)
{
    const std::lock_guard lock(host.mutex);
    host.exit_codes.push_back(code);
}

bool has_exited()
{
    const std::lock_guard lock(host.mutex);
    return !host.exit_codes.empty();
}

class library : public testing::Test
{
protected:
    // Makes the clip once for all tests: 10 s at 25 pictures a second are the 250 frames that the
    // tests count.
    static void SetUpTestSuite()
    {
        const QTemporaryDir scratch;
        const QString path = scratch.filePath("clip.mkv");
        ASSERT_TRUE(make_media(
            {"-filter_complex", "testsrc=d=10:r=25:s=160x120;sine=d=10", "-c:v", "mpeg4", "-c:a", "mp2"}, path));
        clip = read_file(path);
    }

    void SetUp() override
    {
        // The command lines name bare files such as out.mp4, which thus land in this test's own
        // folder.
        QDir::setCurrent(folder.path());
        ffmpeg_register_read_packet(read_packet);
        ffmpeg_register_exit_callback(note_exit);
        host.slow_after = INT_MAX;
    }

    // The command line is taken by value because ffmpeg_start() gets a writable buffer, and this
    // copy lives until start() returns. The host's state is reset before the run begins, so the
    // callbacks can't mix two runs.
    static void* start(std::string command_line, std::map<std::string, QByteArray> inputs = {{"clip", clip}})
    {
        host.unread = std::move(inputs);
        host.exit_codes.clear();
        host.bytes_read = 0;
        return ffmpeg_start(command_line.data());
    }

    /// Lets the run end by itself.
    static int finish(void* run)
    {
        // Waits for the exit callback first, so that ffmpeg_end() doesn't cut the run short.
        EXPECT_TRUE(wait_until(has_exited, 120000));
        return ffmpeg_end(run);
    }

    /// Makes a pipe the process's standard input, and returns its writing end.
    static int pipe_as_standard_input()
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // After this, standard input is the pipe's one reading end in this process, and closing
        // the returned end gives it an end of file.
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
        return ends[1];
    }

    static inline QByteArray clip;
    QTemporaryDir folder;
};

TEST_F(library, exports_exactly_four_names)
{
    const auto symbols = platform::run_program(
        NM_PROGRAM, {"-D", "--defined-only", "--format=just-symbols", platform::program_folder() + "/libtranscli.so"});
    // The whole list is compared, so an additional exported name fails as a missing one does.
    EXPECT_EQ(QString(symbols.output),
              "ffmpeg_end\nffmpeg_register_exit_callback\nffmpeg_register_read_packet\nffmpeg_start\n");
}

TEST_F(library, transcodes_what_the_host_feeds_it)
{
    testing::internal::CaptureStdout();
    const int code = finish(start(" transcli -i clip   -c:v mpeg4 -c:a aac out.mp4 "));
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());

    EXPECT_EQ(code, 0);
    EXPECT_EQ(host.exit_codes, std::vector{0});
    // The command line has eight words; its leading, doubled and trailing spaces must not count as
    // words.
    EXPECT_EQ(printed.count("str is "), 8);
    EXPECT_TRUE(printed.startsWith("str is transcli\nstr is -i\n"));
    EXPECT_EQ(host.unread.size(), 1U) << "every read names the input \"clip\"";
    const media out = read_media("out.mp4");
    EXPECT_EQ(out.frame_times.size(), 250U);
    EXPECT_NEAR(out.audio_seconds(), 10, 0.1);
}

TEST_F(library, a_stop_leaves_a_playable_file_and_the_next_run_works)
{
    // Three quarters of the clip come at full speed and the rest trickles, so the run is still
    // under way when it is stopped.
    host.slow_after = clip.size() * 3 / 4;
    void* run = start("transcli -i clip -c:v mpeg4 cut.mp4");
    ASSERT_TRUE(wait_until([] { return host.bytes_read > host.slow_after; }));
    EXPECT_EQ(ffmpeg_end(run), 0);
    const media cut = read_media("cut.mp4");
    // More than one second of pictures must have been kept, but not the whole clip.
    EXPECT_GT(cut.frame_times.size(), 25U);
    EXPECT_LT(cut.frame_times.size(), 250U);
    EXPECT_EQ(cut.decode_errors, 0);

    // Without this the second run would trickle as well and not end in time.
    host.slow_after = INT_MAX;
    // The second input is the same clip, shrunk to 32x32, painted blue and laid on the top left
    // corner, so the point (8, 8) shows whether the overlay worked.
    run = start("transcli -i clip -i logo -filter_complex [1:v]scale=32:32,drawbox=c=blue:t=fill[l];[0:v][l]overlay "
                "-c:v mpeg4 -an both.mp4",
                {{"clip", clip}, {"logo", clip}});
    EXPECT_EQ(finish(run), 0);
    const media both = read_media("both.mp4");
    ASSERT_EQ(both.frame_times.size(), 250U);
    EXPECT_TRUE(similar(both.last_frame.pixelColor(8, 8), Qt::blue));
}

TEST_F(library, a_stop_ends_an_endless_graph_of_sources)
{
    // The sources have no duration, so the run has no end of its own. Flushing each packet makes
    // the file grow on disk, which the wait below watches.
    void* run = start("transcli -filter_complex testsrc=s=64x48;sine -c:v mpeg4 -flush_packets 1 endless.mp4");
    ASSERT_TRUE(wait_until([] { return QFileInfo("endless.mp4").size() > 10000; }));
    EXPECT_EQ(ffmpeg_end(run), 0);
    EXPECT_GT(read_media("endless.mp4").frame_times.size(), 0U);
}

TEST_F(library, the_overwrite_question_takes_an_answer_and_gives_up_without_one)
{
    const char* command_line = "transcli -i clip -c copy taken.mkv";
    write_file("taken.mkv", "mine");
    const int keyboard = pipe_as_standard_input();

    void* run = start(command_line);
    // Once input has been read the run is under way; the half second that follows shows that it
    // waits for an answer instead of exiting.
    ASSERT_TRUE(wait_until([] { return host.bytes_read > 0; }));
    run_events_for(500);
    EXPECT_FALSE(has_exited());
    // A stop while the question is open counts as a refusal: the code is 1 and the old file keeps
    // its content.
    EXPECT_EQ(ffmpeg_end(run), 1);
    EXPECT_EQ(read_file("taken.mkv"), "mine");

    ASSERT_EQ(write(keyboard, "yes please\n", 11), 11);
    EXPECT_EQ(finish(start(command_line)), 0);
    EXPECT_EQ(read_media("taken.mkv").frame_times.size(), 250U);

    // The file exists from the run before, so the question comes again, and now standard input is
    // at its end.
    close(keyboard);
    EXPECT_EQ(finish(start(command_line)), 1);
}

TEST_F(library, runs_that_cannot_begin_end_with_1)
{
    EXPECT_EQ(finish(start("  ")), 1);
    ffmpeg_register_read_packet(nullptr);
    EXPECT_EQ(finish(start("transcli -i clip out.mp4")), 1);
    // start() clears the list, so this is the code of the last run alone.
    EXPECT_EQ(host.exit_codes, std::vector{1});
}

TEST_F(library, options_carry_over_and_fifty_runs_do_not_grow_the_host)
{
    // Failing runs stand among the good ones, so that what is allocated before an error is
    // measured too.
    const std::pair<const char*, int> runs[] = {
        {"transcli -i clip -t 0.4 -c:v mpeg4 out.mp4", 0}, // needs the -y of an earlier run
        {"transcli -i junk out.mp4", 1},
        {"transcli -i clip -i clip2 -map 0:v -map 1:a -t 0.4 -c copy out.mkv", 0},
        {"transcli -i clip -vf nosuchfilter out.mp4", 1},
        {"transcli -i clip -metadata title=x -b:v 1M -map 7 out.mp4", 1},
    };
    const auto run_ten_times_each = [&] {
        for (int i = 0; i < 10; ++i) {
            for (const auto& [command_line, code] : runs)
                ASSERT_EQ(finish(start(command_line, {{"clip", clip}, {"clip2", clip}, {"junk", "junk"}})), code)
                    << command_line;
        }
    };
    testing::internal::CaptureStdout();
    // Sets the global options for all the runs that follow: -y lets them overwrite the files of
    // earlier rounds without a question.
    finish(start("transcli -y -v quiet"));
    run_ten_times_each(); // the libraries fill their caches
    // uordblks is the number of bytes that malloc has handed out and not got back.
    const auto before = int64_t(mallinfo2().uordblks);
    run_ten_times_each();
    const int64_t growth = int64_t(mallinfo2().uordblks) - before;
    // Global options outlast a run, so they are set back for the other tests.
    finish(start("transcli -noy -v info"));
    testing::internal::GetCapturedStdout();
    RecordProperty("growth", int(growth));
    // Spread over fifty runs this allows about 655 bytes each; a loss of 700 bytes in every run
    // would make 35000 and fail.
    EXPECT_LT(growth, 32 * 1024);
}

} // namespace
