/*
 * Runs the ready-made dialogs and checks what they answer, how they lay out their text and what
 * they ask of the desktop. Modal ones block in exec(), so their click is queued beforehand with
 * click_soon; the others are shown and probed directly. Buttons are found by object name, which
 * makes those names part of what the tests rely on.
 */
#include "tests/support/bus_service.h"
#include "tests/support/wait.h"
#include "tests/vesk_widgets/shown.h"
#include "vesk_widgets/MessageDialog.h"
#include "vesk_widgets/OpenFolderOrFileDialog.h"
#include "vesk_widgets/QuestionDialog.h"
#include "vesk_widgets/StdAboutDialog.h"
#include "vesk_widgets/ThemeManager.h"

using namespace support;

namespace {

QPushButton* button(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(name);
}

QString background(QWidget* button)
{
    // Renders the button itself, so it need not be on screen. The sample is taken 8 pixels from
    // the left edge at mid-height, to miss the caption.
    return button->grab().toImage().pixelColor(8, button->height() / 2).name();
}

/// Clicks a button of the modal dialog that is about to be run.
void click_soon(const char* name)
{
    // The zero timer fires once exec() runs its event loop, when the dialog is the active modal
    // widget. Call this before exec(), and with a string literal, as just the pointer is captured.
    QTimer::singleShot(0,
                       [name] { QTest::mouseClick(button(*QApplication::activeModalWidget(), name), Qt::LeftButton); });
}

} // namespace

TEST(dialogs, only_the_confirming_button_accepts)
{
    for (const auto& [name, answer] : {std::pair{"yesBtn", 1}, {"cancelBtn", 0}, {"closeBtn", 0}}) {
        click_soon(name);
        EXPECT_EQ(QuestionDialog("Delete?").exec(), answer) << name;
    }
    for (const auto& [name, answer] : {std::pair{"okBtn", true}, {"closeBtn", false}}) {
        click_soon(name);
        EXPECT_EQ(MessageDialog::information("Done.", QString("Fine"), nullptr), answer) << name;
    }
}

TEST(dialogs, a_long_question_is_readable_centred_and_deaf_to_escape)
{
    QWidget parent;
    parent.setGeometry(300, 200, 800, 600);
    show_and_wait(parent);
    QuestionDialog dialog(QString("Do you really want to delete everything in this list? ").repeated(4), &parent);
    show_and_wait(dialog);

    const auto* label = dialog.findChild<QLabel*>("msgLabel");
    // heightForWidth() is what the wrapped text needs at the label's actual width; less would cut
    // lines off.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GE(label->height(), 4 * label->fontMetrics().height());
    // A long text makes the dialog taller, not wider.
    EXPECT_EQ(dialog.width(), 400);
    EXPECT_LE((dialog.geometry().center() - parent.geometry().center()).manhattanLength(), 2);
    EXPECT_EQ(background(button(dialog, "yesBtn")), "#ff7d38");

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(dialogs, long_captions_widen_the_question)
{
    QuestionDialog dialog("Go on?");
    dialog.setYesButtonText("Jetzt herunterladen");
    dialog.setNoButtonText("Nicht mehr laden");
    show_and_wait(dialog);
    for (const char* name : {"yesBtn", "cancelBtn"})
        EXPECT_GE(button(dialog, name)->width(), button(dialog, name)->sizeHint().width());
}

TEST(dialogs, the_about_box_tells_how_it_was_closed)
{
    AboutDialog about;
    show_and_wait(about);
    EXPECT_EQ(about.width(), 394);
    EXPECT_EQ(button(about, "closeBtn")->geometry(), QRect(327, 20, 12, 12));
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(about.m_bCheckUpdate);

    StdAboutDialog second;
    click_soon("checkUpdateBtn");
    // Asking for an update check also ends in Rejected, so a caller has to read m_bCheckUpdate to
    // tell it from a plain close.
    EXPECT_EQ(second.exec(), QDialog::Rejected);
    EXPECT_TRUE(second.m_bCheckUpdate);
}

TEST(dialogs, the_folder_and_a_file_that_cannot_be_opened_go_to_the_file_manager)
{
    for (const char* name : {"folderBtn", "fileBtn"}) {
        // Made anew for each button, so the calls start out empty, and before exec(), so that the
        // service is there when the dialog calls it.
        const bus_service manager("org.freedesktop.FileManager1");
        click_soon(name);
        OpenFolderOrFileDialog("/gone/a #1 \"x\".mp4").exec();
        ASSERT_TRUE(wait_until([&] { return !manager.calls().isEmpty(); })) << name;
        // Space, # and quotes must arrive as %20, %23 and %22; a bare # would cut the path off as
        // a URL fragment. The empty end is the second argument, the startup id.
        EXPECT_EQ(manager.calls().join(' '), "ShowItems(file:///gone/a%20%231%20%22x%22.mp4, )");
    }
}

TEST(dialogs, the_open_file_button_wears_the_theme)
{
    for (const auto& [style, color] : {std::pair{ThemeStylePurple, "#7419e3"}, {ThemeStyleBlue, "#128cf1"}}) {
        // The style is set before the dialog is built, so this covers the colour at construction,
        // not a change while it is open.
        ThemeManager::instance()->setCurrentThemeStyle(style);
        const OpenFolderOrFileDialog dialog("clip.mp4");
        EXPECT_EQ(background(button(dialog, "fileBtn")), color);
    }
}
