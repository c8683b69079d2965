#include "downloader/core/Config.h"
#include "downloader/core/CookiesManage.h"
#include "downloader/core/Database.h"
#include "downloader/core/DownloaderConfig.h"
#include "downloader/core/DownloaderDataBase.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/FFProbe.h"
#include "downloader/core/LibraryItem.h"
#include "downloader/core/StoragePath.h"
#include "downloader/core/downloader_utils.h"
#include "tests/downloader/download_fixture.h"
#include "tests/support/messages.h"

#include <QNetworkCookie>

using namespace support;

namespace {

using stores = download_fixture;

void run_sql(const QString& file, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "test");
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        for (const QString& statement : statements)
            EXPECT_TRUE(QSqlQuery(database).exec(statement)) << qPrintable(statement);
    }
    QSqlDatabase::removeDatabase("test");
}

TEST_F(stores, new_files_have_their_versions_and_an_empty_file_is_completed)
{
    DownloaderDataBase* database = DownloaderDataBase::instance();
    EXPECT_EQ(database->configValue("dbversion"), "5");
    EXPECT_EQ(database->configValue("is_use_source_path"), "");
    EXPECT_EQ(Database::instance()->configValue("dbversion"), "2");

    write_file(storage.filePath("empty.db"), {});
    database->open(storage.filePath("empty.db"));
    EXPECT_EQ(database->configValue("dbversion"), "5");
    EXPECT_EQ(database->configValue("is_use_source_path"), "1");
    EXPECT_EQ(database->insertLibrary({}), 1);
    EXPECT_EQ(database->selectLibraryItem(1)->createtm, QDate::currentDate().toString("yyyy/MM/dd"));
    database->open(downloader_db_file());
}

TEST_F(stores, a_record_that_cannot_be_stored_fails_and_is_not_parsed)
{
    DownloaderDataBase::instance()->open(storage.filePath("no/such/folder.db"));
    const LibraryItemPtr item = manager()->insertLibrary({});
    manager()->startDownload(item);
    EXPECT_EQ(item->progressState(), AVDownloader::PROGRESS_FAILED);
    EXPECT_EQ(item->httpCode(), 3006);
    EXPECT_FALSE(item->hasParseId());
    DownloaderDataBase::instance()->open(downloader_db_file());
}

/// A record under way may name any file: only one that the downloader named goes with it.
TEST_F(stores, a_removed_download_under_way_takes_only_the_file_that_the_downloader_named)
{
    const QString users = storage.filePath("holiday.mp4");
    const QString ours = storage.filePath(downloader::unique_file_name("mp4"));
    for (const QString& path : {users, ours}) {
        write_file(path, "kept?");
        LibraryItem record;
        record.downloading_path = path;
        const LibraryItemPtr item = manager()->insertLibrary(record);
        ASSERT_TRUE(item->isDownloading());
        manager()->removeLibraryItem(item->fileId, false);
    }
    EXPECT_EQ(read_file(users), "kept?");
    EXPECT_FALSE(QFile::exists(ours));
}

TEST_F(stores, unusable_settings_read_as_their_defaults)
{
    DownloaderConfig* config = DownloaderConfig::instance();
    config->setSettingsVideoDownloadQuality(1080);
    EXPECT_EQ(config->settingsVideoDownloadQuality(), 1080);
    DownloaderDataBase::instance()->setConfigValue("settings_video_download_quality", "abc");
    EXPECT_EQ(config->settingsVideoDownloadQuality(), 8640);

    write_file(storage.filePath("file"), {});
    config->setSettingsStoragePath(storage.filePath("file/folder"));
    EXPECT_EQ(download_storage_path(), QDir::homePath() + '/');
    EXPECT_TRUE(QFile::exists(QDir::homePath() + "/download/audio"));
}

TEST_F(stores, history_rows_go_with_their_files)
{
    Config::instance();
    QVector<int> deleted;
    QObject receiver;
    QObject::connect(Database::instance(), &Database::sConvertHistoryItemDeleted, &receiver,
                     [&](int id) { deleted << id; });
    run_sql(app_db_file(), {"INSERT INTO convert_history (id, date, src_path, dest_path, thumbnail) "
                            "VALUES (1, '', '', '/', ''), (2, '', '', '/gone', '')"});
    ASSERT_TRUE(wait_until([&] { return !deleted.isEmpty(); }));
    EXPECT_EQ(deleted, QVector<int>{2});
}

TEST_F(stores, the_language_file_holds_a_code_or_a_name)
{
    write_file(default_app_storage_path() + ".lan", "Netherlands\r\n");
    EXPECT_EQ(app_language(), "nl");
    EXPECT_EQ(app_language("de"), "de");
    EXPECT_EQ(app_language_code(), "de");
    app_language("en");
    EXPECT_EQ(app_language_code(), "");
}

TEST_F(stores, cookies_go_only_to_their_own_site_and_only_after_a_sign_in)
{
    CookiesManage* manager = CookiesManage::instance();
    const auto cookies_of = [manager](const QString& url) {
        QString cookies;
        manager->getCookies(url, cookies, {}, OPERATE_PARSE_URL);
        return cookies;
    };
    EXPECT_EQ(cookies_of("https://www.youtube.com/"), "");
    EXPECT_FALSE(QFile::exists(webengine_cookies_file()));

    run_sql(webengine_cookies_file(),
            {"CREATE TABLE cookies (host_key, name, value)",
             "INSERT INTO cookies VALUES ('.youtube.com', 'LOGIN_INFO', 'a'), ('www.youtube.com', 'PREF', 'b'), "
             "('.fedex.com', 'auth_token', 'c'), ('.vimeo.com', 'theme', 'd')"});
    EXPECT_EQ(cookies_of("https://WWW.youtube.com/watch"), "LOGIN_INFO=a;PREF=b");
    for (const char* url : {"https://x.com/a", "https://vimeo.com/1", "www.youtube.com/watch"})
        EXPECT_EQ(cookies_of(url), "") << url;

    EXPECT_EQ(manager->getCookieInfo(".shop.co.uk"), manager->getCookieInfo("https://a.shop.co.uk/x.y"));
    EXPECT_NE(manager->getCookieInfo("shop.co.uk"), manager->getCookieInfo("bank.co.uk"));
}

TEST_F(stores, a_sign_in_repeats_the_request_that_waited_for_it_and_logs_no_cookie)
{
    const support::message_catcher log;
    CookiesManage* manager = CookiesManage::instance();
    QStringList resumed;
    QObject receiver;
    QObject::connect(manager, &CookiesManage::toDownloadingWindow, &receiver,
                     [&](const QString& url) { resumed << url; });
    manager->requestWebLogin("https://www.reddit.com/login", "https://reddit.com/v", "0", OPERATE_REPARSE_ITEM);
    for (const char* name : {"theme", "reddit_session", "later"}) {
        QNetworkCookie cookie(name, "1");
        cookie.setDomain(".reddit.com");
        manager->onCookieAdded(cookie);
    }
    EXPECT_EQ(resumed, QStringList{"https://reddit.com/v"});
    for (const char* secret : {"reddit", "theme", "later"})
        EXPECT_FALSE(log.text().contains(secret)) << secret;
}

TEST_F(stores, the_probe_reads_the_codec_and_forgets_it_after_a_failure)
{
    write_file(storage.filePath("clip.mp4"), clip());
    FFProbe probe;
    ASSERT_TRUE(probe.run(storage.filePath("clip.mp4"), patience_ms));
    EXPECT_EQ(probe.videoCodec(), "h264");
    EXPECT_GT(probe.videoBitRate(), 0);
    EXPECT_FALSE(probe.run(storage.filePath("missing.mp4"), patience_ms));
    EXPECT_EQ(probe.videoHeight(), 0);
}

TEST_F(stores, a_finished_file_is_listed_with_its_length_rounded_as_the_player_shows_it)
{
    const std::pair<const char*, const char*> lengths[] = {{"2.4", "00:02"}, {"2.6", "00:03"}};
    for (const auto& [seconds, shown] : lengths) {
        const QString path = storage.filePath(QString("length_%1.mp4").arg(seconds));
        ASSERT_TRUE(support::make_media(
            {"-f", "lavfi", "-i", QString("color=c=red:d=%1:s=160x120:r=25").arg(seconds), "-pix_fmt", "yuv420p"},
            path));
        LibraryItem item;
        item.downloaded_path = path;
        item.probeMedia();
        EXPECT_EQ(item.duration, shown) << seconds;
    }
}

} // namespace
