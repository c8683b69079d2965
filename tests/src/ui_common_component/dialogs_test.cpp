/*
 * Drives the mask and the question and quit dialogs as a user would, by keys and button clicks,
 * then reads back pixels, dialog results and stored settings. Buttons are found by object name, so
 * those names are part of what is tested. The mask and settings tests go through shared instances,
 * whose state outlives a single test. The quit test needs its database open before the settings
 * are loaded, and it goes through the tray states in a fixed order.
 */
#include "tests/support/system_tray.h"
#include "tests/support/wait.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "ui_common_component/custom_wgt/quit_msgbox.h"
#include "utils/global_settings.h"
#include "utils/record_db.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The button must exist under this object name: findChild gives null for an unknown one, and the
// result is used unchecked.
void click(const QWidget& dialog, const char* button)
{
    dialog.findChild<QAbstractButton*>(button)->click();
}

} // namespace

TEST(Mask, DimsItsCoverAndFollowsTheWindow)
{
    QWidget window;
    window.setObjectName("host");
    window.setPalette(QPalette(Qt::white, Qt::white));
    window.resize(200, 100);
    window.show();
    // Samples the bottom right pixel of the 200x100 window, so a mask that falls short of the far
    // corner is noticed. White reads 255, and under a half transparent black about 128.
    const auto brightness = [&] { return window.grab().toImage().pixelColor(199, 99).red(); };
    {
        const mask_wgt mask({"host"}, &window);
        EXPECT_NEAR(brightness(), 128, 2);
        window.hide();
        // isHidden() stays false for a child whose parent alone was hidden, so this holds only if
        // the mask itself was hidden along with the window.
        EXPECT_TRUE(mask.isHidden());
        window.show();
        EXPECT_NEAR(brightness(), 128, 2);
    }
    EXPECT_EQ(brightness(), 255);
}

TEST(Mask, TheSharedOneIsMadeAgainAfterDyingWithItsCover)
{
    auto cover = std::make_unique<QWidget>();
    // A QPointer turns null when its object is destroyed, which shows that the mask died with the
    // cover.
    const QPointer<mask_wgt> first = mask_wgt::instance();
    first->cover_widget(cover.get());
    cover.reset();
    ASSERT_FALSE(first);
    mask_wgt::instance()->cover_widget(nullptr);
    EXPECT_FALSE(mask_wgt::instance()->isVisible());
}

TEST(QuestionDialog, OnlyItsButtonsEndIt)
{
    const std::pair<const char*, int> cases[] = {{"yesBtn", QDialog::Accepted},
                                                 {"yesBtn_2", QDialog::Accepted},
                                                 {"cancelBtn", QDialog::Rejected},
                                                 {"closeBtn", QDialog::Rejected}};
    for (const auto& [button, result] : cases) {
        custom_question_dialog dialog("Sure?");
        dialog.show();
        // A plain QDialog is rejected by Escape, and Return presses its default button. Neither
        // may close this one.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, button);
        EXPECT_FALSE(dialog.isVisible()) << button;
        EXPECT_EQ(dialog.result(), result) << button;
    }

    custom_question_dialog dialog("Done");
    QSignalSpy oks(&dialog, &custom_question_dialog::sig_click_okbtn);
    // From here on yesBtn reports through the signal and leaves the dialog open, where above it
    // accepted and closed it.
    dialog.use_ok_signal();
    dialog.show();
    click(dialog, "yesBtn");
    EXPECT_EQ(oks.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(QuestionDialog, ALongMessageIsNotClippedEvenByAFixedHeight)
{
    custom_question_dialog dialog(QString("Die Datei wurde umbenannt, verschoben oder entfernt. ").repeated(5));
    dialog.setFixedHeight(200);
    dialog.show();
    const auto* message = dialog.findChild<QLabel*>("msgLabel");
    // Compares the part of the label really on show with the height its wrapped text needs at the
    // current width. It waits because the layout may settle only after some events.
    EXPECT_TRUE(support::wait_until(
        [&] { return message->visibleRegion().boundingRect().height() >= message->heightForWidth(message->width()); }));
}

TEST(QuitDialog, PresetsAndStoresTheChoice)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(record_db::instance()->open(folder.filePath("record.db")));
    global_settings* settings = global_settings::instance();
    settings->load();

    quit_msgbox dialog;
    dialog.show();
    EXPECT_EQ(dialog.height(), 240);
    // Without a tray the window could not come back from it. The offer follows the tray while the dialog is open.
    const auto* to_tray = dialog.findChild<QRadioButton*>("radio_min");
    EXPECT_FALSE(to_tray->isEnabled());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radio_quit")->isChecked());
    {
        const support::system_tray tray;
        // The dialog opened earlier has to notice the new tray by itself, which takes some turns
        // of the event loop.
        ASSERT_TRUE(support::wait_until([&] { return to_tray->isEnabled(); }));
        quit_msgbox with_tray;
        with_tray.show();
        EXPECT_TRUE(with_tray.findChild<QRadioButton*>("radio_min")->isChecked());
    }
    ASSERT_TRUE(support::wait_until([&] { return !to_tray->isEnabled(); }));
    // btn_ok comes last because it ends the dialog; the choice and the check box must be set by
    // then.
    for (const char* button : {"radio_quit", "check_again", "btn_ok"})
        click(dialog, button);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    dialog.save_choice();
    // A second settings object, filled by load(), shows that the choice was really stored and not
    // just changed in the shared instance.
    global_settings stored;
    stored.load();
    EXPECT_EQ(stored.click_close_state, close_action_exit);
    EXPECT_FALSE(stored.is_close_tip);

    // The language is set before the dialog is built, and the expected height grows from 240 to
    // 260 with it.
    settings->language = language_italian;
    quit_msgbox again;
    again.show();
    EXPECT_EQ(again.height(), 260);
    EXPECT_TRUE(again.findChild<QRadioButton*>("radio_quit")->isChecked());
}
