#include "downloader/core/DownloaderDataManage.h"
#include "downloader/core/Veskmobileutil.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

TEST(without_engine, parsing_and_downloading_fail_visibly)
{
    Veskmobileutil bridge("/nonexistent/libveskmobileutil.so", nullptr);
    DownloaderDataManage* manager = DownloaderDataManage::instance();
    EXPECT_FALSE(bridge.isSearchlistUrl("https://www.youtube.com/playlist"));

    for (const char* download_url : {"", "http://a.example/parsed"}) {
        LibraryItem item;
        item.source_url = "http://a.example/page";
        item.download_url = download_url;
        const LibraryItemPtr record = manager->insertLibrary(item);
        manager->startDownload(record);
        ASSERT_TRUE(support::wait_until([&] { return record->progressState() == AVDownloader::PROGRESS_FAILED; }));
        EXPECT_EQ(record->httpCode(), 3006);
    }
}
