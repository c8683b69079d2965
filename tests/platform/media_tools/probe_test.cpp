#include "tests/platform/media_tools/media_tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>

namespace {

class probe : public media_tools
{
protected:
    static platform::program_result run(const QString& file, const QStringList& more = {})
    {
        return platform::run_program(program("vesk_probe"), QStringList{"-v", "quiet", "-print_format", "json",
                                                                        "-show_format", "-show_streams"} +
                                                                more + QStringList{"-i", file});
    }

    /// A copy of a file up to where its first frame would be, as a recording killed at once leaves it: the header
    /// declares the streams, and none of their frames follows. `mark` is what begins the frames, and `keep` how many
    /// of its bytes stay.
    static bool cut_before_frames(const QString& from, const QString& to, const QByteArray& mark, int keep,
                                  int occurrence = 1)
    {
        const QByteArray whole = support::read_file(from);
        qsizetype at = -1;
        for (int i = 0; i < occurrence; ++i) {
            at = whole.indexOf(mark, at + 1);
            if (at < 0)
                return false;
        }
        support::write_file(to, whole.left(at + keep));
        return true;
    }

    /// Writes a long clip in a container until the file has `bytes`, and kills the writer, as a crash during a
    /// recording would: the header never gets the length that it is given at the end.
    static bool write_cut_short(const QString& path, const QStringList& output, qint64 bytes)
    {
        QProcess writer;
        writer.start(program(), QStringList{"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=d=600:s=640x480:r=30",
                                            "-f", "lavfi", "-i", "anoisesrc=d=600:r=48000", "-flush_packets", "1"} +
                                    output + QStringList{path});
        const bool written = writer.waitForStarted() && support::wait_until([&] {
                                 return QFileInfo(path).size() >= bytes || writer.state() == QProcess::NotRunning;
                             }) &&
                             writer.state() == QProcess::Running;
        kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished();
        return written;
    }
};

TEST_F(probe, prints_numbers_as_texts_where_its_readers_expect_texts)
{
    const QJsonDocument report = QJsonDocument::fromJson(run("my clip.mp4").output);
    EXPECT_NEAR(report["format"]["duration"].toString().toDouble(), 10, 0.1);
    EXPECT_EQ(report["format"]["size"].toString().toInt(), QFileInfo("my clip.mp4").size());
    const QJsonValue video = report["streams"][0];
    const QJsonValue audio = report["streams"][1];
    EXPECT_EQ(video["codec_type"].toString(), "video");
    EXPECT_EQ(video["height"].toInt(), 240);
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    EXPECT_EQ(audio["sample_rate"].toString(), "44100");
    EXPECT_EQ(audio["channels"].toInt(), 1);
    EXPECT_GT(audio["bit_rate"].toString().toInt(), 0);
}

TEST_F(probe, a_file_cut_short_has_the_length_of_its_last_packets)
{
    const std::pair<const char*, const char*> cases[] = {
        {"cut.mkv", "-c:v mpeg4 -q:v 1 -c:a aac"},
        {"cut.avi", "-c:v mpeg4 -q:v 1 -c:a aac"},
        {"cut.wmv", "-c:v mpeg4 -q:v 1 -c:a wmav2"},
        {"cut.wma", "-vn -c:a wmav2"},
        {"cut.flac", "-vn -c:a flac"},
    };
    for (const auto& [name, output] : cases) {
        // More than the first look at the end of the file takes in
        ASSERT_TRUE(write_cut_short(name, QString(output).split(' '), 3'000'000)) << name;
        const support::media file = support::read_media(name);
        const double length =
            file.frame_times.empty() ? file.audio_start + file.audio_seconds() : file.frame_times.back();
        ASSERT_GT(length, 1) << name;
        const QJsonDocument report = QJsonDocument::fromJson(run(name).output);
        EXPECT_NEAR(report["format"]["duration"].toString().toDouble(), length, 0.2) << name;
        EXPECT_NEAR(report["streams"][0]["duration"].toString().toDouble(), length, 0.2) << name;
    }
}

TEST_F(probe, a_small_matroska_file_has_the_length_of_its_last_packets_also_when_cut_short)
{
    make("-filter_complex testsrc=d=4:s=320x240;sine=d=4 small.mkv");
    ASSERT_LT(QFileInfo("small.mkv").size(), 256 * 1024) << "the whole file is read in the first look";
    ASSERT_TRUE(QFile::copy("small.mkv", "cut.mkv"));
    ASSERT_TRUE(QFile::resize("cut.mkv", QFileInfo("small.mkv").size() / 2));
    for (const char* name : {"small.mkv", "cut.mkv"}) {
        const support::media file = support::read_media(name);
        ASSERT_FALSE(file.frame_times.empty()) << name;
        const QJsonDocument report = QJsonDocument::fromJson(run(name).output);
        EXPECT_NEAR(report["streams"][0]["duration"].toString().toDouble(), file.frame_times.back(), 0.1) << name;
    }
}

TEST_F(probe, tells_which_streams_have_a_frame_that_decodes)
{
    make("-filter_complex testsrc=d=2:s=160x120;sine=d=2 -c:v mpeg4 -c:a aac whole.avi");
    make("-f lavfi -i sine=d=2 -c:a libopus whole.opus");
    // Matroska's frames come in clusters, AVI's in its "movi" list, Ogg's after the two pages of Opus's header.
    ASSERT_TRUE(cut_before_frames("short.mkv", "header.mkv", "\x1F\x43\xB6\x75", 0));
    ASSERT_TRUE(cut_before_frames("whole.avi", "header.avi", "movi", 4));
    ASSERT_TRUE(cut_before_frames("whole.opus", "header.opus", "OggS", 0, 3));

    const struct {
        const char* name;
        int streams; ///< 0: the file cannot be read at all
        int decoding;
    } cases[] = {{"short.mkv", 2, 2},  {"whole.avi", 2, 2},  {"whole.opus", 1, 1},
                 {"header.mkv", 0, 0}, {"header.avi", 2, 0}, {"header.opus", 0, 0}};
    for (const auto& [name, streams, decoding] : cases) {
        const platform::program_result result = run(name, {"-check_decoding"});
        ASSERT_EQ(result.exit_code, streams == 0 ? 1 : 0) << name;
        const QJsonArray found = QJsonDocument::fromJson(result.output)["streams"].toArray();
        ASSERT_EQ(found.size(), streams) << name;
        int decoded = 0;
        for (const QJsonValue& stream : found)
            decoded += stream["decodes"].toInt();
        EXPECT_EQ(decoded, decoding) << name;
    }
    EXPECT_FALSE(QJsonDocument::fromJson(run("short.mkv").output)["streams"][0].toObject().contains("decodes"))
        << "only asked for";
}

TEST_F(probe, a_raw_stream_has_the_length_that_it_plays_not_one_guessed_from_its_bit_rate)
{
    // Silence first: the bit rate of the first frames, from which the length would be guessed, is far too low.
    make("-f lavfi -i \"anoisesrc=d=10:a=0.5,volume=eval=frame:volume='if(lt(t,4),0,1)'\" -c:a aac tone.mp4");
    make("-i tone.mp4 -vn -c:a copy tone.aac");
    make("-f lavfi -i sine=d=7 -c:a libmp3lame -write_xing 0 tone.mp3");
    for (const char* name : {"tone.aac", "tone.mp3"}) {
        const support::media file = support::read_media(name);
        ASSERT_GT(file.audio_seconds(), 6) << name;
        const QJsonDocument report = QJsonDocument::fromJson(run(name).output);
        EXPECT_NEAR(report["format"]["duration"].toString().toDouble(), file.audio_seconds(), 0.1) << name;
        EXPECT_NEAR(report["streams"][0]["duration"].toString().toDouble(), file.audio_seconds(), 0.1) << name;
    }
}

TEST_F(probe, an_unreadable_file_gives_exit_code_1)
{
    support::write_file("junk.mp4", "no media");
    for (const char* file : {"junk.mp4", "missing.mp4", ""})
        EXPECT_EQ(run(file).exit_code, 1) << file;
}

} // namespace
