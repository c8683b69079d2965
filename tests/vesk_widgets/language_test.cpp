/*
 * Switches the program's language at run time and checks the three places where that shows:
 * dialogs built afterwards, a dialog already open, and listeners. The language belongs to the one
 * translator manager and outlasts a test.
 */
#include "tests/support/wait.h"
#include "vesk_core/LanguageNotify.h"
#include "vesk_core/VeskTranslatorManage.h"
#include "vesk_widgets/AboutDialog.h"
#include "vesk_widgets/QuestionDialog.h"

#include <gtest/gtest.h>

namespace {

// Registers by being constructed and is told no more once destroyed; the tests make no other call
// for it.
struct listener : LanguageNotify {
    explicit listener(std::function<void()> action) : act(std::move(action)) {}
    void languageChanged() override { act(); }

    std::function<void()> act;
};

void change_language(const QString& code)
{
    VeskTranslatorManage::Instance()->changeLanguage(code);
}

QString cancel_text()
{
    return QuestionDialog("?").findChild<QPushButton*>("cancelBtn")->text();
}

} // namespace

TEST(language, follows_a_file_name_a_code_or_nothing)
{
    // The order matters: "" follows German and "xx" follows Chinese, so a translation left
    // installed would show up instead of "Cancel".
    for (const auto& [code, text] : {std::pair{"vesk_widgets_de.qm", "Abbrechen"},
                                     {"", "Cancel"},
                                     {"nl", "Annuleren"},
                                     {"vesk_widgets_zh.qm", "取消"},
                                     {"xx", "Cancel"}}) {
        change_language(code);
        EXPECT_EQ(cancel_text(), text) << code;
    }
}

TEST(language, an_open_about_box_keeps_what_it_was_told)
{
    AboutDialog about;
    about.setAppVersion("1.7.1");
    about.show();
    change_language("de");
    EXPECT_TRUE(support::wait_until([&] { return about.findChild<QLabel*>("label_4")->text() == "Aktualisiert: "; }));
    EXPECT_EQ(about.findChild<QLabel*>("label_5")->text(), "1.7.1");
    // Back to English for whatever runs next in the process.
    change_language("");
}

TEST(language, listeners_are_told_in_order_and_may_come_and_go_meanwhile)
{
    QString told;
    // Optionals let the first listener destroy one and create another from inside its own
    // callback.
    std::optional<listener> removed;
    std::optional<listener> added;
    const listener first([&] {
        told += "first ";
        removed.reset();
        added.emplace([&] { told += "added "; });
    });
    removed.emplace([&] { told += "removed "; });
    const listener last([&] { told += "last"; });

    change_language("");
    // The one destroyed during the round is skipped, the one added waits for the next round, and
    // the last is still reached.
    EXPECT_EQ(told, "first last");
}
