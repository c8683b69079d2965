#include "tests/platform/media_tools/media_tools.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

class probe : public media_tools
{
protected:
    static platform::program_result run(const QString& file)
    {
        return platform::run_program(program("vesk_probe"), {"-v", "quiet", "-print_format", "json", "-show_format",
                                                             "-show_streams", "-i", file});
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

TEST_F(probe, an_unreadable_file_gives_exit_code_1)
{
    support::write_file("junk.mp4", "no media");
    for (const char* file : {"junk.mp4", "missing.mp4", ""})
        EXPECT_EQ(run(file).exit_code, 1) << file;
}

} // namespace
