#pragma once

#include "downloader/core/DownloaderDataManage.h"
#include "tests/support/files.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

/// The real engine, a loopback server and an empty storage folder. Every record is removed after the test.
class download_fixture : public testing::Test
{
protected:
    /// yt-dlp starts slowly on a busy machine.
    static constexpr int patience_ms = 120000;

    void SetUp() override;
    void TearDown() override;

    static DownloaderDataManage* manager() { return DownloaderDataManage::instance(); }

    /// An MP4 of 75 s at 1280 x 720, with a tone.
    static const QByteArray& clip();
    /// Serves the clip and returns its address. A slow one takes minutes, unless it is asked for from the middle on.
    QString serve_clip(const QString& path = "/my_clip.mp4", bool slow = false);

    /// Makes a record as the streaming page does.
    static LibraryItemPtr submit(const QString& address, const QString& format = "mp4", int quality = 8640,
                                 const QString& subtitle_language = {});
    [[nodiscard]] static bool finishes(const LibraryItemPtr& item);
    [[nodiscard]] static bool reaches(const LibraryItemPtr& item, AVDownloader::ProgressState state);

    /// The names in "download/video" or "download/audio".
    QStringList stored(const QString& kind) const;

    QTemporaryDir storage;
    support::http_server server;
};
