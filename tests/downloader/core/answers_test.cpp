// The record manager's side of the engine's answers and reports, also those that our engine does not give by itself.

#include "downloader/core/DownloaderDataBase.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/SubtitleDownloader.h"
#include "downloader/core/Veskmobileutil.h"
#include "tests/downloader/download_fixture.h"

using namespace AVDownloader;
using namespace support;

namespace {

class answers : public download_fixture
{
protected:
    static constexpr int parse_id = 1000000;

    LibraryItemPtr waiting_record(const QString& title = "clip")
    {
        LibraryItem item;
        item.title = title;
        item.source_url = server.url("/page");
        item.filetype = FILE_DOWNLOADING_VIDEO;
        item.downloading_path = storage.filePath("partial.mp4");
        LibraryItemPtr record = manager()->insertLibrary(item);
        manager()->addParseRequest(record, parse_id);
        return record;
    }

    /// "ID" stands for the record's fileId.
    static void answer(const LibraryItemPtr& item, QString json)
    {
        emit Veskmobileutil::instance()->sRequestFromRemoteWwebServer(
            parse_id, 200, json.replace("ID", QString::number(item->fileId)));
    }
};

TEST_F(answers, one_without_a_download_address_fails_the_record)
{
    const std::pair<const char*, int> cases[] = {
        {"not json", 3008},
        {R"({"param":"ID","ext":"mp4"})", 3008},
        {R"({"param":"ID","downloadInfo":{"code":{"error":"77"}}})", 77},
        {R"({"param":"ID","downloadInfo":{"code":{"error":"10003","redirect_url":"http://b"}}})", 10003},
    };
    for (const auto& [json, code] : cases) {
        const LibraryItemPtr item = waiting_record();
        answer(item, json);
        EXPECT_EQ(item->progressState(), PROGRESS_FAILED) << json;
        EXPECT_EQ(item->httpCode(), code) << json;
        EXPECT_FALSE(item->hasParseId());
    }
}

TEST_F(answers, a_paused_record_is_filled_and_stored_but_not_started)
{
    const LibraryItemPtr item = waiting_record();
    manager()->pauseDownload(item);
    answer(item, R"({"param":"ID","ext":"MPD","name":"It's 50%1","totalSize":3000000000,"hideThumbnails":1,
        "downloadUrl":"http://a.example/v","downloadInfo":{"bit":"3","video":{"link":"V","quality":1080},
        "audio":{"link":"A","quality":128}}})");
    EXPECT_EQ(item->taskId(), -1);

    const LibraryItemPtr row = DownloaderDataBase::instance()->selectDownloading().value(0);
    ASSERT_TRUE(row) << "a DASH record must be listed";
    EXPECT_EQ(row->title, "It's 50%1");
    EXPECT_EQ(row->download_url, "V;A&trovesk_quality=128");
    EXPECT_EQ(row->filetype, 0x42U);
    EXPECT_EQ(row->filesize, 3000000000);
    EXPECT_EQ(row->quality, 1080);
    EXPECT_EQ(row->show_snapshot, 0);
    EXPECT_EQ(row->favicon, "http://a.example/favicon.ico");
}

TEST_F(answers, one_without_a_record_makes_one_whose_extension_cannot_leave_the_folder)
{
    emit Veskmobileutil::instance()->sRequestFromRemoteWwebServer(
        parse_id + 1, 200, R"({"ext":"x/../../y","downloadInfo":{"bit":1,"audio":{"link":"http://127.0.0.1:1/a"}}})");
    const LibraryItemPtr item = manager()->downloadingItems().value(0);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isMusic());
    EXPECT_EQ(item->format, "mp3");
    EXPECT_EQ(QFileInfo(item->downloading_path).absolutePath() + '/', downloading_dir());
    EXPECT_GT(item->taskId(), 0);
}

TEST_F(answers, a_forbidden_address_of_an_earlier_run_is_parsed_again_once)
{
    const LibraryItemPtr item = DownloaderDataBase::instance()->selectLibraryItem(waiting_record()->fileId);
    manager()->cacheLibraryItem(item);
    manager()->addParseRequest(item, parse_id);

    emit Veskmobileutil::instance()->sDownloadBegin(parse_id, 403, 0, false);
    EXPECT_EQ(item->progressState(), PROGRESS_REPARSING);
    emit Veskmobileutil::instance()->sDownloadBegin(item->parseId(), 403, 0, false);
    EXPECT_EQ(item->progressState(), PROGRESS_FAILED);
}

TEST_F(answers, a_file_that_cannot_be_archived_stays_and_is_archived_by_the_next_start)
{
    const LibraryItemPtr item = waiting_record(QString(128, QChar(0x6f22)));
    item->download_url = "http://127.0.0.1:1/";
    write_file(item->downloading_path, "media");
    const QString folder = storage.filePath("download/video");
    QDir().rmdir(folder);
    write_file(folder, "a file in the way");

    manager()->archiveLibraryItem(item->fileId);
    EXPECT_TRUE(item->isDownloading());
    EXPECT_EQ(item->progressState(), PROGRESS_FAILED);
    EXPECT_EQ(item->httpCode(), 23);

    QFile::remove(folder);
    manager()->startDownload(item);
    EXPECT_FALSE(item->isDownloading());
    EXPECT_EQ(read_file(item->downloaded_path), "media");
}

TEST_F(answers, a_subtitle_that_arrives_after_its_video_still_moves_beside_it)
{
    const LibraryItemPtr item = waiting_record("Talk.final");
    write_file(item->downloading_path, "media");
    server.route("/words", QByteArray("WEBVTT"));
    SubtitleDownloader::instance()->download(item->fileId, server.url("/words"), downloading_dir() + "words.vtt");
    manager()->archiveLibraryItem(item->fileId);

    EXPECT_TRUE(wait_until([&] { return stored("video") == QStringList{"Talk.final.mp4", "Talk.final.vtt"}; }));
}

TEST_F(answers, an_overlong_save_path_fails_the_record)
{
    const LibraryItemPtr item = waiting_record();
    item->download_url = "http://127.0.0.1:1/";
    item->downloading_path = QString(2160, 'a');
    manager()->startDownload(item);
    EXPECT_EQ(item->httpCode(), 3006);
}

TEST_F(answers, standby_addresses_are_kept_by_quality)
{
    Veskmobileutil* bridge = Veskmobileutil::instance();
    bridge->storeParseFormats("page", R"({"code":{"error":"0000"},"data":{"videos":[
        {"formatNote":"1080p","standby_items":[{"url":"a"},{"url":"b"}]}]}})");
    bridge->storeParseFormats("page", R"({"code":{"error":0}})");
    EXPECT_EQ(bridge->standbyUrls(64, "page", 1080), "a;b");
    EXPECT_EQ(bridge->standbyUrls(32, "page", 1080), "");
}

TEST(library_item, texts_follow_the_progress)
{
    LibraryItem item;
    EXPECT_EQ(item.sizeText(), "0B/0B");
    item.setTotalSize(4096);
    item.setTotalSize(1);
    item.setDownloadedSize(1024);
    EXPECT_EQ(item.progressPercent(), 25);
    item.setFileSize(2048);
    EXPECT_EQ(item.progressPercent(), 50);
    item.setThreadProgress(3, 2000, 1536);
    item.setThreadProgress(64, 2000, 2000);
    EXPECT_EQ(item.sizeText(), "1.50KB/2.00KB");

    item.filetype = FILE_DOWNLOADING_VIDEO | FILE_DOWNLOADING_STREAM;
    item.setFileSize(99);
    item.setProgressState(PROGRESS_MERGING_VIDEO);
    item.setConvertProgress(0);
    EXPECT_EQ(item.sizeText(), "2.00KB");
    EXPECT_EQ(item.progressPercent(), 0);
}

} // namespace
