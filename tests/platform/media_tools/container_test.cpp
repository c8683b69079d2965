// Which streams, tags, chapters and attachments vesk_transcode puts into a file.

#include "tests/platform/media_tools/media_tools.h"
#include "transcli/av.h"

using namespace support;

namespace {

using container = media_tools;

// Throws because ASSERT cannot be used in a function that returns a value; the test framework
// reports the exception as a failure.
transcli::Demuxer open_media(const char* path)
{
    transcli::Demuxer file;
    if (avformat_open_input(transcli::Out(file), path, nullptr, nullptr) < 0)
        throw std::runtime_error(std::string("cannot open ") + path);
    return file;
}

QString tag(const AVDictionary* tags, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(tags, key, nullptr, 0);
    // A missing tag and an empty one both read as an empty string.
    return entry ? entry->value : "";
}

/// The width of each video stream and the codec of every other one, such as "64 aac".
QString streams_in(const char* path)
{
    const auto file = open_media(path);
    QStringList streams;
    for (unsigned i = 0; i < file->nb_streams; ++i) {
        const AVCodecParameters& codec = *file->streams[i]->codecpar;
        streams << (codec.width ? QString::number(codec.width) : avcodec_get_name(codec.codec_id));
    }
    return streams.join(' ');
}

TEST_F(container, selects_and_maps_streams)
{
    // Gives both.mkv the streams 320, aac, 64 and pcm_s16le. The default mark is cleared
    // everywhere and then set on the second video and the second audio stream.
    make("-i \"my clip.mp4\" -i short.mkv -map 0 -map 1 -c copy -t 1 -disposition 0 -disposition:v:1 default "
         "-disposition:a:1 default both.mkv");
    // Without -map, the larger video wins in the first case, but the default mark outweighs size
    // in the second. The question mark in 0:s? allows for a file without subtitles. An unlabelled
    // filter output takes the place of the automatic video, while a labelled one has to be mapped.
    const std::pair<const char*, const char*> cases[] = {
        {"-i short.mkv -i \"my clip.mp4\" -an -c copy", "320"},
        {"-i both.mkv -c copy", "64 pcm_s16le"},
        {"-i both.mkv -map 0 -map -0:v:0 -map 0:s? -c copy", "aac 64 pcm_s16le"},
        {"-i both.mkv -filter_complex [0:v:1]scale=32:24 -c:a copy", "32 pcm_s16le"},
        {"-i both.mkv -filter_complex [0:v:1]scale=32:24[s] -map [s] -map 0 -map -0:v -c:a copy", "32 aac pcm_s16le"},
    };
    for (const auto& [options, streams] : cases) {
        make(QString(options) + " -t 1 out.mkv");
        EXPECT_EQ(streams_in("out.mkv"), streams) << options;
    }
}

TEST_F(container, chapters_follow_a_cut)
{
    write_file("chapters.txt", ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1\nSTART=0\nEND=15\ntitle=One\n"
                               "[CHAPTER]\nTIMEBASE=1/1\nSTART=15\nEND=40\ntitle=Two\n");
    make("-f lavfi -i sine=d=40:r=8000 -i chapters.txt -c:a pcm_u8 long.mka");
    // Keeps seconds 10 to 30. Chapter One, 0 to 15, is left with 5 seconds, and Two, 15 to 40,
    // runs from 5 to the cut's end at 20.
    make("-i long.mka -ss 10 -t 20 -c copy cut.mka");
    const auto cut = open_media("cut.mka");
    QStringList chapters;
    for (unsigned i = 0; i < cut->nb_chapters; ++i) {
        const AVChapter& chapter = *cut->chapters[i];
        const double unit = av_q2d(chapter.time_base);
        chapters << QString("%1 %2-%3")
                        .arg(tag(chapter.metadata, "title"))
                        .arg(chapter.start * unit)
                        .arg(chapter.end * unit);
    }
    EXPECT_EQ(chapters.join(", "), "One 0-5, Two 5-20");
}

TEST_F(container, copies_maps_and_removes_tags)
{
    make("-i short.mkv -c copy -metadata title=File -metadata:s:a title=Sound tagged.mkv");
    // The titles read as file, slash, audio stream. An explicit mapping replaces the automatic
    // copy: sending the stream's tags to the file leaves the stream itself without a title.
    const std::pair<const char*, const char*> cases[] = {
        {"", "File/Sound"},
        {"-metadata title=", "/Sound"},
        {"-map_metadata -1", "/"},
        {"-map_metadata 0:s:a", "Sound/"},
        {"-map_metadata:s:a 0:g -metadata title=New", "New/File"},
    };
    for (const auto& [options, titles] : cases) {
        make(QString("-i tagged.mkv -c copy %1 out.mkv").arg(options));
        const auto out = open_media("out.mkv");
        EXPECT_EQ(tag(out->metadata, "title") + "/" + tag(out->streams[1]->metadata, "title"), titles) << options;
    }
}

TEST_F(container, attachments_are_saved_only_in_the_current_folder)
{
    write_file("note.txt", "attached");
    const QString attach = "-i short.mkv -c copy -attach note.txt -metadata:s:t mimetype=text/plain ";
    make(attach + "-metadata:s:t filename=../pipe:1 sly.mkv");
    make(attach + "-metadata:s:t filename=a/.. dots.mkv");
    const auto dump = [](const char* file) {
        // The empty name makes the program take the attachment's own filename tag.
        return platform::run_program(program(), {"-dump_attachment:t", "", "-i", file, "-f", "null", "-"});
    };
    QDir().mkdir("inner");
    // Working one folder down makes a write to the parent folder visible as ../pipe:1.
    QDir::setCurrent("inner");
    EXPECT_TRUE(dump("../sly.mkv").succeeded());
    // The folder part is dropped, and the rest is taken as a plain file name, not as the pipe
    // protocol, which would write to standard output.
    EXPECT_EQ(read_file("pipe:1"), "attached");
    EXPECT_FALSE(QFile::exists("../pipe:1"));
    // The last part of a/.. is no file name, so the run must fail.
    EXPECT_EQ(dump("../dots.mkv").exit_code, 1);
}

} // namespace
