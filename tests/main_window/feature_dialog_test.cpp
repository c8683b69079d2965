/*
 * Drives the feedback dialog by clicks and typed keys against a local server, then judges it by
 * the request it sent, the toasts it showed and the log it left. A test sets the server's answer
 * first, fills in the form, submits, and lets toasts_until_closed run the events until the dialog
 * is gone.
 */
#include "main_window/ImageNewFunctionDialog.h"
#include "scripted_user.h"
#include "tests/support/http_server.h"
#include "tests/support/messages.h"
#include "tests/support/wait.h"

#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

constexpr auto path = "/feedback/QuelmoFeedback";

class feature_dialog : public testing::Test
{
protected:
    void SetUp() override
    {
        set_deployment("feedback_url", server.url());
        dialog.show();
    }

    // Clicks the buttons that carry this label; a label that matches none clicks nothing, and the
    // test goes on.
    void tick(const QString& text)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text)
                button->click();
        }
    }

    /// The toasts that show from now until the dialog has closed.
    QStringList toasts_until_closed()
    {
        QStringList toasts;
        EXPECT_TRUE(support::wait_until([&] {
            for (const QDialog* toast : dialog.findChildren<QDialog*>())
                toasts.append(texts_of(toast));
            return !dialog.isVisible();
        }));
        // The polling meets the same toast many times while it shows, so each text is kept once,
        // in the order of its first appearance.
        toasts.removeDuplicates();
        return toasts;
    }

    // Declared before the dialog, so it outlives it: members are destroyed in reverse order.
    support::http_server server;
    ImageNewFunctionDialog dialog;
    QPushButton* submit = dialog.findChild<QPushButton*>("submitBtn");
    QTextEdit* description = dialog.findChild<QTextEdit*>("textEdit");
};

TEST_F(feature_dialog, posts_the_options_in_their_order_and_thanks_only_after_the_answer)
{
    support::http_response slow;
    // The delay holds the answer back long enough to check the dialog while its request is still
    // under way.
    slow.delay_ms = 4000;
    server.route(path, slow);
    EXPECT_FALSE(submit->isEnabled());
    // Ticked in the reverse of the order expected in the request, which shows that the order of
    // clicks does not count.
    tick("AI Subtitles");
    tick("Multi-Screen");
    // The space must be dropped, giving "me@half", and an incomplete address must not stop the
    // submit.
    QTest::keyClicks(dialog.findChild<QLineEdit*>("lineEdit"), "me @half");

    submit->click();
    EXPECT_FALSE(texts_of(&dialog).contains("Thanks"));
    EXPECT_TRUE(dialog.isVisible());
    // Editing the text must not enable the button again during the request, or a second one could
    // be sent.
    description->setPlainText("an afterthought");
    EXPECT_FALSE(submit->isEnabled());

    EXPECT_EQ(toasts_until_closed(), QStringList{"Thanks for your feedback."});
    ASSERT_EQ(server.requests(path).size(), 1);
    const QJsonDocument sent = QJsonDocument::fromJson(server.requests(path).first().body);
    EXPECT_EQ(sent["options"].toString(), "Multi-Screen,AI Subtitles,");
    EXPECT_EQ(sent["product"].toString(), "Quelmo Win 1.7.1");
    EXPECT_EQ(sent["email"].toString(), "me@half");
}

TEST_F(feature_dialog, nothing_that_the_user_typed_reaches_the_log)
{
    const support::message_catcher log;
    server.route(path, support::http_response(""));
    QTest::keyClicks(dialog.findChild<QLineEdit*>("lineEdit"), "ann.private@example.org");
    description->setPlainText("my private words");
    submit->click();
    EXPECT_EQ(toasts_until_closed(), QStringList{"Thanks for your feedback."});
    ASSERT_EQ(server.requests(path).size(), 1);
    // Without this, an empty log would pass the checks below.
    EXPECT_TRUE(log.text().contains("usrFeedbackUrl")) << "the log tells of the request";
    for (const char* typed : {"ann.private", "private words"})
        EXPECT_FALSE(log.text().contains(typed)) << typed;
}

TEST_F(feature_dialog, a_refused_request_gets_only_the_error)
{
    server.route(path, {"", 500});
    description->setPlainText("x");
    submit->click();
    // Comparing the whole list also rules out a thank-you beside the error.
    EXPECT_EQ(toasts_until_closed(), QStringList{"Network error, please check your network connection"});
}

TEST_F(feature_dialog, an_overlong_paste_loses_its_own_end)
{
    // The text holds 996 characters and the limit is 1000, so a paste of eight before the "z"
    // keeps four, "1234". The "z" stays, and the cursor ends at 995 + 4 = 999.
    description->setPlainText(QString(995, 'a') + "z");
    QTextCursor cursor = description->textCursor();
    cursor.setPosition(995);
    description->setTextCursor(cursor);
    description->insertPlainText("12345678");
    EXPECT_EQ(description->toPlainText(), QString(995, 'a') + "1234z");
    EXPECT_EQ(description->textCursor().position(), 999);
}

} // namespace
