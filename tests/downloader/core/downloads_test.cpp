// Whole downloads: the record manager, the engine library, yt-dlp and vesk_transcode against a loopback server.

#include "downloader/core/DownloaderDataBase.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/StoragePath.h"
#include "downloader/core/Veskmobileutil.h"
#include "platform/base/folders.h"
#include "tests/downloader/download_fixture.h"
#include "tests/support/media_reader.h"

#include <QDirIterator>

using namespace AVDownloader;
using namespace support;

namespace {

/// The command lines of the running yt-dlp processes of this test's HOME.
QByteArrayList fetchers()
{
    QByteArrayList found;
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"})) {
        const QByteArray command = read_file("/proc/" + process + "/cmdline");
        if (command.contains("yt-dlp") && command.contains(downloader_data_dir().toUtf8()))
            found << command;
    }
    return found;
}

bool has_partial_files()
{
    return QDirIterator(downloading_dir(), QDir::Files, QDirIterator::Subdirectories).hasNext();
}

class downloads : public download_fixture
{
protected:
    [[nodiscard]] static bool gets_data(const LibraryItemPtr& item)
    {
        return wait_until([&] { return item->downloadedSize() > 12000; }, patience_ms);
    }

    /// Serves four seconds of a source as one transport stream segment, at full speed or at `bytes_per_second`.
    /// Returns its size.
    qint64 serve_segment(const QString& path, const QStringList& arguments, int bytes_per_second = 0)
    {
        const QString file = storage.filePath("segment.ts");
        QFile::remove(file);
        EXPECT_TRUE(make_media(QStringList{"-f", "lavfi", "-i"} + arguments + QStringList{"-t", "4"}, file));
        http_response segment(read_file(file));
        segment.bytes_per_second = bytes_per_second;
        server.route(path, segment);
        return segment.body.size();
    }

    void serve_playlist(const QString& path, const QByteArray& lines)
    {
        http_response playlist("#EXTM3U\n" + lines);
        playlist.headers["Content-Type"] = "application/vnd.apple.mpegurl";
        server.route(path, playlist);
    }
};

const QByteArray one_segment = "#EXT-X-TARGETDURATION:4\n#EXTINF:4,\n";

TEST_F(downloads, an_mp4_is_archived_under_its_title_and_a_second_one_is_numbered)
{
    const LibraryItemPtr first = submit(serve_clip());
    ASSERT_TRUE(finishes(first));
    EXPECT_EQ(read_file(storage.filePath("download/video/my clip.mp4")), clip());

    const LibraryItemPtr row = DownloaderDataBase::instance()->selectLibraryItem(first->fileId);
    EXPECT_EQ(row->download_state, 1);
    EXPECT_EQ(row->quality, 720);
    EXPECT_EQ(row->duration, "01:15");
    EXPECT_EQ(row->filesize, clip().size());

    ASSERT_TRUE(finishes(submit(serve_clip())));
    EXPECT_EQ(stored("video"), (QStringList{"my clip(1).mp4", "my clip.mp4"}));
    EXPECT_FALSE(has_partial_files());

    QFile::remove(first->downloaded_path);
    EXPECT_TRUE(wait_until([&] { return !manager()->libraryItem(first->fileId, false); }));
}

TEST_F(downloads, an_mp3_has_the_chosen_rate_even_in_a_folder_with_odd_characters)
{
    set_download_storage_path(storage.filePath("100%(id)s; 'x'"));
    const LibraryItemPtr item = submit(serve_clip(), "mp3", 128);
    ASSERT_TRUE(finishes(item));
    EXPECT_TRUE(item->downloaded_path.endsWith("; 'x'/download/audio/my clip.mp3"));

    const media sound = read_media(item->downloaded_path);
    EXPECT_EQ(sound.audio_codec, "mp3");
    EXPECT_EQ(sound.video_codec, "");
    EXPECT_NEAR(sound.audio_seconds(), 75, 0.5);
    EXPECT_NEAR(item->filesize * 8 / 75.0, 128000, 2000);
}

TEST_F(downloads, a_pause_ends_the_traffic_and_resuming_goes_on_from_there)
{
    const LibraryItemPtr item = submit(serve_clip("/my_clip.mp4", true));
    ASSERT_TRUE(gets_data(item));
    EXPECT_EQ(item->filesize, clip().size());
    EXPECT_GT(item->downloadSpeed(), 0);

    manager()->pauseDownload(item);
    ASSERT_TRUE(wait_until([&] { return fetchers().isEmpty() && item->isPaused(); }));
    manager()->startDownload(item);
    ASSERT_TRUE(finishes(item));
    EXPECT_EQ(read_file(item->downloaded_path), clip());
    EXPECT_TRUE(server.requests("/my_clip.mp4").last().headers.contains("range"));
}

TEST_F(downloads, removing_a_row_of_an_earlier_run_removes_its_parts_and_no_others)
{
    const auto part_folders = [] { return QDir(downloading_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    const LibraryItemPtr earlier = submit(serve_clip("/first.mp4", true));
    const LibraryItemPtr other = submit(serve_clip("/second.mp4", true));
    ASSERT_TRUE(gets_data(earlier) && gets_data(other));
    manager()->pauseDownload(earlier);
    manager()->pauseDownload(other);
    ASSERT_TRUE(wait_until([&] { return fetchers().isEmpty() && earlier->isPaused() && other->isPaused(); }));
    ASSERT_EQ(part_folders().size(), 2);

    // As the record is loaded in the next run: the engine's ids are gone.
    earlier->setTaskId(-1);
    earlier->setParseId(-1);
    manager()->removeLibraryItem(earlier->fileId, true);
    EXPECT_TRUE(wait_until([&] { return part_folders().size() == 1; }));
    EXPECT_FALSE(QFile::exists(earlier->downloading_path));

    manager()->removeLibraryItem(other->fileId, true);
    EXPECT_TRUE(wait_until([] { return !has_partial_files(); }));
}

TEST_F(downloads, the_private_files_that_a_killed_run_left_are_removed_at_the_next_start)
{
    // What a run killed during a download leaves beside the parts, which its next run goes on from.
    const QString private_files[] = {"private-Ab12Cd", "private-x9Y8z7"};
    for (const QString& name : private_files)
        write_file(downloading_dir() + name, "--proxy 'http://me:secret@127.0.0.1:1'\n");
    const QString part = downloading_dir() + "my_clip.mp4/my_clip.f18.mp4.part";
    write_file(part, "half");

    Veskmobileutil::instance()->checkUpdateYoutbueDl(app_data_dir() + '"' + platform::program_folder() +
                                                     "/python3.zip");
    for (const QString& name : private_files)
        EXPECT_FALSE(QFile::exists(downloading_dir() + name)) << name.toStdString();
    EXPECT_EQ(read_file(part), "half");
    QDir(QFileInfo(part).path()).removeRecursively();
}

TEST_F(downloads, a_missing_page_fails_with_its_status_and_can_be_started_again)
{
    const LibraryItemPtr item = submit(server.url("/my_clip.mp4"));
    ASSERT_TRUE(reaches(item, PROGRESS_FAILED));
    EXPECT_EQ(item->statusText(), "Error Code(404): HTTP FILE NOT FOUND");

    serve_clip();
    manager()->startDownload(item);
    EXPECT_TRUE(finishes(item));
}

TEST_F(downloads, what_is_no_media_fails_and_leaves_no_file)
{
    http_response rubbish(QByteArray(5000, '\1'));
    rubbish.headers["Content-Type"] = "video/mp4";
    server.route("/rubbish.mp4", rubbish);

    const LibraryItemPtr item = submit(server.url("/rubbish.mp4"));
    EXPECT_FALSE(finishes(item));
    EXPECT_EQ(item->httpCode(), 3007);
    EXPECT_EQ(stored("video"), QStringList());
}

TEST_F(downloads, a_file_cut_where_its_media_data_begins_fails_and_leaves_no_file)
{
    const QTemporaryDir folder;
    const QString whole = folder.filePath("whole.mp4");
    ASSERT_TRUE(make_media({"-f", "lavfi", "-i", "color=c=blue:s=320x240:r=5:d=5", "-f", "lavfi", "-i", "sine=d=5",
                            "-c:a", "aac", "-movflags", "+faststart"},
                           whole));
    http_response cut(cut_at_media_data(read_file(whole)));
    ASSERT_FALSE(cut.body.isEmpty());
    cut.headers["Content-Type"] = "video/mp4";
    server.route("/cut.mp4", cut);

    const LibraryItemPtr item = submit(server.url("/cut.mp4"), "mp3", 128);
    EXPECT_FALSE(finishes(item));
    EXPECT_EQ(stored("audio"), QStringList());
}

TEST_F(downloads, one_beyond_the_limit_waits_until_a_running_one_is_removed)
{
    Veskmobileutil::instance()->setDownloadTask(1);
    const LibraryItemPtr running = submit(serve_clip("/slow.mp4", true));
    ASSERT_TRUE(gets_data(running));
    const LibraryItemPtr waiting = submit(serve_clip());
    ASSERT_TRUE(wait_until([&] { return waiting->taskId() > 0; }, patience_ms));
    run_events_for(1000);
    EXPECT_EQ(fetchers().size(), 1);
    EXPECT_EQ(waiting->progressState(), PROGRESS_WAITING);

    manager()->removeLibraryItem(running->fileId, true);
    EXPECT_TRUE(finishes(waiting));
    EXPECT_FALSE(manager()->libraryItem(running->fileId, false));
    EXPECT_EQ(stored("video"), QStringList{"my clip.mp4"});
    EXPECT_FALSE(has_partial_files());
    EXPECT_TRUE(fetchers().isEmpty());
    Veskmobileutil::instance()->setDownloadTask(6);
}

TEST_F(downloads, separate_streams_within_the_quality_limit_are_merged)
{
    serve_segment("/small.ts", {"testsrc=s=320x240:r=5", "-c:v", "libx264", "-pix_fmt", "yuv420p"});
    serve_segment("/sound.ts", {"sine", "-c:a", "aac"});
    serve_playlist("/small.m3u8", one_segment + "small.ts\n#EXT-X-ENDLIST\n");
    serve_playlist("/sound.m3u8", one_segment + "sound.ts\n#EXT-X-ENDLIST\n");
    serve_playlist(
        "/show.m3u8",
        "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"Main (1/2), loud\",URI=\"sound.m3u8\"\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=90000,RESOLUTION=320x240,CODECS=\"avc1.42c00d,mp4a.40.2\",AUDIO=\"a\"\n"
        "small.m3u8\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=900000,RESOLUTION=1280x720,CODECS=\"avc1.42c01f,mp4a.40.2\",AUDIO=\"a\"\n"
        "large.m3u8\n");

    const LibraryItemPtr item = submit(server.url("/show.m3u8"), "mp4", 480);
    ASSERT_TRUE(finishes(item));
    const media merged = read_media(item->downloaded_path);
    EXPECT_TRUE(merged.container.contains("mp4"));
    EXPECT_EQ(merged.size, QSize(320, 240));
    EXPECT_EQ(merged.frame_times.size(), 20U);
    EXPECT_GT(merged.tone(440, 1, 3), 0.05);
}

TEST_F(downloads, a_live_stream_is_recorded_until_it_is_ended)
{
    // One segment that comes in over a fraction of a second, and then nothing new for a while: the size shown catches
    // up with what was recorded, although no more data comes that could prompt a report.
    const qint64 segment =
        serve_segment("/live.ts", {"testsrc=s=320x240", "-c:v", "libx264", "-pix_fmt", "yuv420p"}, 200000);
    serve_playlist("/live.m3u8", one_segment + "live.ts\n");

    const LibraryItemPtr item = submit(server.url("/live.m3u8"));
    ASSERT_TRUE(wait_until([&] { return item->isHttpLive() && item->filesize > segment * 9 / 10; }, patience_ms));
    Veskmobileutil::instance()->stopDownload(item->taskId());
    ASSERT_TRUE(finishes(item));
    EXPECT_GT(read_media(item->downloaded_path).frame_times.size(), 10U);
}

TEST_F(downloads, subtitles_become_lyrics_beside_the_song_and_go_with_its_record)
{
    serve_clip();
    server.route("/words.vtt", QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nHello\n"));
    server.route("/page.html", QByteArray("<html><title>Song</title><video src='my_clip.mp4'>"
                                          "<track kind='subtitles' srclang='en' src='words.vtt'></video></html>"));

    const LibraryItemPtr item = submit(server.url("/page.html"), "mp3", 128, "en");
    ASSERT_TRUE(finishes(item));
    EXPECT_EQ(read_file(item->downloaded_path.chopped(3) + "lrc"), "[00:01.00]Hello\n");

    manager()->removeLibraryItem(item->fileId, false);
    EXPECT_EQ(stored("audio"), QStringList{QFileInfo(item->downloaded_path).fileName()});
}

TEST_F(downloads, cookies_and_the_proxy_password_reach_the_proxy_but_no_command_line)
{
    http_response silence;
    silence.never = true;
    server.route("http://www.vimeo.com.example/v", silence);
    server.route("/v", silence);
    Veskmobileutil* bridge = Veskmobileutil::instance();
    bridge->setProxyServer(server.url().remove("http://"), "me:se'cret");
    bridge->onToVeskMobileOpearate("http://www.vimeo.com.example/v", "session=crumb", OPERATE_PARSE_URL, "2;0;;;;0;0");
    bridge->setProxyServer({}, {});

    ASSERT_TRUE(wait_until([&] { return !server.requests().isEmpty(); }, patience_ms));
    const http_request request = server.requests().first();
    EXPECT_EQ(request.headers["proxy-authorization"], "Basic " + QByteArray("me:se'cret").toBase64());
    EXPECT_EQ(request.headers["cookie"], "session=crumb");
    ASSERT_EQ(fetchers().size(), 1);
    EXPECT_FALSE(fetchers().first().contains("cret") || fetchers().first().contains("crumb"));
}

} // namespace
