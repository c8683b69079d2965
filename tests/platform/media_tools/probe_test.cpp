#include "tests/platform/media_tools/media_tools.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>

namespace {

class probe : public media_tools
{
protected:
    static platform::program_result run(const QString& file)
    {
        return platform::run_program(program("vesk_probe"), {"-v", "quiet", "-print_format", "json", "-show_format",
                                                             "-show_streams", "-i", file});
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

TEST_F(probe, an_unreadable_file_gives_exit_code_1)
{
    support::write_file("junk.mp4", "no media");
    for (const char* file : {"junk.mp4", "missing.mp4", ""})
        EXPECT_EQ(run(file).exit_code, 1) << file;
}

} // namespace
