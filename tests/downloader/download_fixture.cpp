#include "tests/downloader/download_fixture.h"

#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/Veskmobileutil.h"
#include "downloader/core/start_download_engine.h"
#include "downloader/download_request.h"
#include "utils/global_settings.h"

void download_fixture::SetUp()
{
    if (!Veskmobileutil::instance())
        start_download_engine();
    global_settings::instance()->record_path = storage.path();
    set_download_storage_path(storage.path());
}

void download_fixture::TearDown()
{
    for (const LibraryItemPtr& item : manager()->downloadingItems() + manager()->downloadedItems())
        manager()->removeLibraryItem(item->fileId, true);
}

const QByteArray& download_fixture::clip()
{
    static const QByteArray content = [] {
        const QTemporaryDir folder;
        const QString path = folder.filePath("clip.mp4");
        EXPECT_TRUE(support::make_media({"-f", "lavfi", "-i", "color=c=blue:s=1280x720:r=1:d=75", "-f", "lavfi", "-i",
                                         "sine=d=75", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"},
                                        path));
        return support::read_file(path);
    }();
    return content;
}

QString download_fixture::serve_clip(const QString& path, bool slow)
{
    server.route(path, [slow, content = clip()](const support::http_request& request) {
        auto response = support::http_response::file(request, content);
        response.headers["Content-Type"] = "video/mp4";
        if (slow && request.headers.value("range", "bytes=0-").startsWith("bytes=0-"))
            response.bytes_per_second = 3000;
        return response;
    });
    return server.url(path);
}

LibraryItemPtr download_fixture::submit(const QString& address, const QString& format, int quality,
                                        const QString& subtitle_language)
{
    create_download_records({address, quality, format, subtitle_language});
    return manager()->downloadingItems().value(0);
}

bool download_fixture::finishes(const LibraryItemPtr& item)
{
    const auto is_over = [&] {
        return !item->isDownloading() || item->progressState() == AVDownloader::PROGRESS_FAILED;
    };
    return support::wait_until(is_over, patience_ms) && !item->isDownloading();
}

bool download_fixture::reaches(const LibraryItemPtr& item, AVDownloader::ProgressState state)
{
    return support::wait_until([&] { return item->progressState() == state; }, patience_ms);
}

QStringList download_fixture::stored(const QString& kind) const
{
    return QDir(storage.filePath("download/" + kind)).entryList(QDir::Files);
}
