/*
 * Drives the report form against a local HTTP server and checks what is sent, shown and logged.
 * The fixture fills the form with a product and a failed download, and each submitting test sets
 * the server's reply before it presses the button through `submit()`. That helper hands back the
 * form's error text, where an empty string means success. The last test sends nothing and reads
 * only the label.
 */
#include "downloader/ReportAnIssue.h"
#include "tests/support/http_server.h"
#include "tests/support/messages.h"
#include "tests/support/wait.h"

#include <QPlainTextEdit>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace support;

namespace {

class report : public testing::Test
{
protected:
    void SetUp() override
    {
        form.setUrl(server.url("/feedback"));
        form.setProductInfo("Quelmo", "1.7.1", "linux");
        form.setIssueInfo(404, "http://a.example/v?x=1&email=evil", "MP4", 720);
        form.show();
    }

    /// Submits, waits for the outcome and returns the error text.
    QString submit()
    {
        auto* button = form.findChild<QPushButton*>("btnSubmit");
        button->click();
        // An enabled button marks the end of an attempt, so a refusal without a request ends the
        // wait too. A timeout is recorded as a failure, but the text is still read.
        EXPECT_TRUE(wait_until([button] { return button->isEnabled(); }));
        return form.findChild<QLabel*>("reportAnIssure_errorLabel")->text();
    }

    // Declared before the form, so it is built first and outlives it.
    http_server server;
    ReportAnIssue form;
};

TEST_F(report, five_intact_fields_arrive_and_the_form_closes)
{
    server.route("/feedback", QByteArray(R"({"code":{"error":"00000"}})"));
    EXPECT_EQ(submit(), "Email can't be empty.");
    form.setEmail("a+b@example.org");
    EXPECT_EQ(submit(), "");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    // One request after two submits: the attempt without an email sent nothing.
    ASSERT_EQ(server.requests().size(), 1);
    QByteArray body = server.requests().first().body;
    const auto fields = QUrlQuery(body.replace('+', ' ')).queryItems(QUrl::FullyDecoded);
    // An unescaped "&email=evil" from the issue's URL would make a sixth field.
    ASSERT_EQ(fields.size(), 5);
    const QJsonDocument system_info = QJsonDocument::fromJson(fields[0].second.toUtf8());
    EXPECT_EQ(system_info["Url"].toString(), "http://a.example/v?x=1&email=evil");
    EXPECT_EQ(system_info["Product"].toString(), "Quelmo linux 1.7.1");
    EXPECT_EQ(fields.mid(2), (decltype(fields){{"email", "a+b@example.org"}, {"format", "MP4"}, {"quality", "720"}}));
}

TEST_F(report, nothing_that_the_user_typed_reaches_the_log)
{
    const message_catcher log;
    // The reply repeats the address, so logging the reply would fail the test as well.
    server.route("/feedback", QByteArray(R"({"code":{"error":"00000"},"email":"ann.private@example.org"})"));
    form.setEmail("ann.private@example.org");
    form.findChild<QPlainTextEdit*>("questionTextEdit")->setPlainText("my private words");
    EXPECT_EQ(submit(), "");
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(log.text().contains("reportIssue")) << "the log tells of the report";
    for (const char* typed : {"ann.private", "private words", "private%20words"})
        EXPECT_FALSE(log.text().contains(typed)) << typed;
}

TEST_F(report, every_failure_returns_to_editing_with_a_reason)
{
    form.setEmail("a@example.org");
    server.route("/feedback", QByteArray(R"({"code":{"error":"00001","msg":"Too many"}})"));
    EXPECT_EQ(submit(), "Too many");

    server.route("/feedback", QByteArray("<html>"));
    // In turn: a reply that is not JSON, a port where normally nothing listens, and no address.
    for (const QString& url : {server.url("/feedback"), QString("http://127.0.0.1:1/"), QString()}) {
        form.setUrl(url);
        EXPECT_EQ(submit(), "Network error. Please try again.") << qPrintable(url);
    }
    EXPECT_TRUE(form.isVisible());
}

TEST_F(report, the_form_names_the_quality_as_the_streaming_page_does)
{
    const struct {
        const char* format;
        int quality;
        const char* shown;
    } cases[] = {{"MP4", 8640, "Best"},
                 {"MP4", 720, "720p (HD)"},
                 {"MP3", 512, "Best"},
                 {"MP3", 192, "Medium"},
                 {"MP4", 999, "999"}};
    for (const auto& c : cases) {
        form.setIssueInfo(404, "http://a.example/v", c.format, c.quality);
        const QString text = form.findChild<QLabel*>("label")->text();
        EXPECT_TRUE(text.endsWith(QString("\nQuality: ") + c.shown)) << qPrintable(text);
    }
}

} // namespace
