#include "platform/base/child_process.h"
#include "platform/base/folders.h"
#include "tests/support/files.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonValue>

#include <gtest/gtest.h>

using namespace support;

namespace {

class crashsend : public testing::Test
{
protected:
    crashsend()
    {
        qputenv("TZ", "UTC");
        qputenv("XDG_DATA_HOME", QDir::homePath().toUtf8() + "/my \"data\"");
        QDir(platform::data_folder()).removeRecursively();
        set_deployment("crash_upload_url", server.url());
        set_deployment("crash_webhook_url", server.url("/hook"));
        server.route("/hook", http_response("{}"));
    }

    /// Runs the reporter and answers the text of its notice.
    QString run()
    {
        platform::program_options options;
        options.timeout_ms = 30000;
        EXPECT_TRUE(platform::run_program(platform::program_folder() + "/crashsend", {"stray"}, options).succeeded());
        return QJsonDocument::fromJson(server.requests("/hook").value(0).body)["content"]["text"].toString();
    }

    http_server server;
};

} // namespace

TEST_F(crashsend, uploads_the_logs_and_passes_the_answer_on)
{
    write_file(platform::log_folder() + "/crashes/1.dmp", "dump");
    // The logging library's link to the current log
    write_file(platform::log_folder() + "/log/Quelmo.host.log.INFO.1", "the log");
    ASSERT_TRUE(QFile::link("Quelmo.host.log.INFO.1", platform::log_folder() + "/log/Quelmo.INFO"));
    server.route("/", http_response("saved as \"a\"\nbye", 500));
    const QString notice = run();

    const QFileInfoList zips = QDir(platform::data_folder()).entryInfoList({"*.zip"});
    ASSERT_EQ(zips.size(), 1);
    EXPECT_FALSE(zips[0].permissions() & (QFile::ReadGroup | QFile::ReadOther));
    const QByteArray zip = read_file(zips[0].filePath());
    EXPECT_TRUE(zip.contains("crashes/1.dmp") && !zip.contains("logs/"));
    EXPECT_TRUE(zip.contains("log/Quelmo.host.log.INFO.1") && !zip.contains("Quelmo.INFO"));

    const QByteArray form = server.requests("/").value(0).body;
    EXPECT_TRUE(form.contains("name=\"file\"; filename=\"" + zips[0].filePath().toUtf8().replace('"', "%22") +
                              "\"\r\n\r\n" + zip));

    QDateTime instant = QDateTime::fromString(zips[0].baseName(), "yyyy_MM_dd_hh_mm_ss");
    EXPECT_EQ(notice, "quelmo crash \ncurrent time: " + instant.toString("yyyy-MM-dd hh:mm:ss") +
                          "\nlogs path:saved as \"a\"\nbye");
    instant.setOffsetFromUtc(8 * 3600);
    EXPECT_LT(qAbs(instant.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(crashsend, uploads_nothing_without_logs)
{
    EXPECT_TRUE(run().endsWith("logs path:"));
    EXPECT_TRUE(server.requests("/").isEmpty());
}

TEST_F(crashsend, gives_up_on_a_silent_server_in_time_for_the_notice)
{
    write_file(platform::log_folder() + "/log/today", "line");
    http_response silence;
    silence.never = true;
    server.route("/", silence);
    EXPECT_TRUE(run().endsWith("logs path:"));
}
