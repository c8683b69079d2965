// The audio page and its options inside the real main window, with the real engine, sound server and control bar.

#include "main_frame/record_gmain.h"
#include "main_window/record_main_frame.h"
#include "record_common/audio_advanced_options.h"
#include "record_common/audio_waveform_frame.h"
#include "record_common/record_microphone_box.h"
#include "record_common/record_sound_box.h"
#include "record_control_bar/record_control_bar.h"
#include "record_music_frame/music_animation.h"
#include "record_music_frame/record_music_frame.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/shown.h"
#include "tests/support/wait.h"
#include "ui_common_component/custom_wgt/custom_combox.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/global_settings.h"
#include "utils/record_db.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHelpEvent>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using support::shown;
using support::wait_until;

/// A sine whose peak lies at -19.5 dBFS.
constexpr double quiet_amplitude = 0.1059;

// Drives the audio page inside the application's one main window, with a real tone in the sound
// server as input. A test plays the tone into a named sink, works the cards, the button or the hot
// key signal, and then looks at the animation, the options dialog or the recorded file. The
// application object, its settings and the engine are shared by the tests of a process, so SetUp
// puts the page and the settings into a known state and TearDown ends what a test left running.
// Recordings land in the "audio" folder of a temporary directory that belongs to a single test.
struct audio_page : testing::Test {
    void SetUp() override
    {
        record_gmain::instance()->change_frame(frame_audio);
        page = record_gmain::instance()->main_frame()->findChild<record_music_frame*>();
        ASSERT_TRUE(page);
        ASSERT_TRUE(wait_until([&] { return page->isVisible(); }));
        support::run_events_for(100); // the main window's deferred start loads the settings
        // The reset has to follow the wait above. Done earlier, the deferred load would overwrite
        // the values set here.
        settings.reset();
        settings.record_path = folder.path();
        // With record_end_open_view off, the main window comes back after a recording, which the
        // tests below wait for.
        settings.record_end_open_view = settings.record_is_cutdown = settings.record_is_beep = false;
        start = record_gmain::instance()->main_frame()->findChild<QPushButton*>("btn_start_record");
    }

    void TearDown() override
    {
        // A tone lasts a minute and would sound on into the next test. Both calls do nothing when
        // no player was started.
        player.kill();
        player.waitForFinished();
        // A failed ASSERT leaves the test body at once but still runs TearDown, so the dialog may
        // be open here.
        if (auto* dialog = shown<audio_advanced_options>())
            dialog->close();
        // Some tests end while still recording. This has to happen before the fixture goes,
        // because its temporary folder is removed with it.
        record_gmain::instance()->finish_recording();
    }

    // Finds a control by its type within one card, as the cards reuse names such as "btn_open".
    // Without a name the string is null, and findChild then takes the first child of that type.
    template <typename Control>
    Control* control(const char* card, const char* name = nullptr)
    {
        return page->findChild<QWidget*>(card)->findChild<Control*>(name);
    }

    void click_switch(const char* card) { control<QPushButton>(card, "btn_open")->click(); }

    // Returns as soon as the player is launched, so a caller that needs sound has to wait for the
    // levels to move.
    void play_tone(const QString& sink, double amplitude = 0.5)
    {
        // The tone lies beside the "audio" folder, not in it, so it never shows up among the
        // recordings.
        support::write_tone(folder.filePath("tone.wav"), 60, 440, amplitude);
        player.start("paplay", {"-d", sink, folder.filePath("tone.wav")});
    }

    // Picks the last entry by its position, so it works in whichever language the list is.
    // Choosing it opens the dialog, and the list must not stay on that entry. The result is null
    // when no dialog shows, which the callers assert.
    audio_advanced_options* open_more_options(const char* card)
    {
        auto* list = control<QComboBox>(card);
        list->setCurrentIndex(list->count() - 1);
        EXPECT_NE(list->currentText(), "More Options");
        return shown<audio_advanced_options>();
    }

    // Answers a reference because callers take begin and end from two separate calls, and both
    // must point into the same array.
    const audio_levels::column_heights& columns() const { return page->findChild<music_animation*>()->columns(); }

    /// Records for a while and answers the file.
    QString record()
    {
        // A disabled button ignores click(), so at least one card has to be on before this is
        // called.
        start->click();
        EXPECT_TRUE(obs_manage::instance()->is_recording());
        support::run_events_for(2500);
        emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
        EXPECT_TRUE(wait_until([&] { return !settings.is_recording; }));
        const QDir files(folder.filePath("audio"));
        // Sorting by time puts the newest file first, which matters when a test records several
        // times. With no file, value(0) gives an empty name instead of reading past the list.
        return files.filePath(files.entryList(QDir::Files, QDir::Time).value(0));
    }

    // Refers to the application's own settings, so a value written here takes effect in the page
    // and the engine.
    global_settings& settings = *global_settings::instance();
    QTemporaryDir folder;
    QProcess player;
    // The main window owns the page and the button. The fixture only points at them.
    record_music_frame* page = nullptr;
    QPushButton* start = nullptr;
};

TEST_F(audio_page, follows_system_sound_and_enables_start_while_a_card_is_on)
{
    EXPECT_TRUE(control<QPushButton>("wgt_speaker", "btn_open")->isChecked());
    EXPECT_FALSE(control<QPushButton>("wgt_mic", "btn_open")->isChecked());
    EXPECT_TRUE(std::all_of(columns().begin(), columns().end(), [](int height) { return height == 1; }));

    // The peak of -19.5 dB becomes -19 as a whole number, which is a height of 12. Jitter can
    // lower 12 to as little as 4, hence the range from 4 to 12. The second condition needs one
    // column above 4, so a flat row at the lower bound does not pass.
    play_tone("speaker", quiet_amplitude);
    ASSERT_TRUE(wait_until([&] {
        return std::all_of(columns().begin(), columns().end(), [](int h) { return h >= 4 && h <= 12; }) &&
               std::any_of(columns().begin(), columns().end(), [](int h) { return h > 4; });
    }));

    click_switch("wgt_speaker");
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(page->level_source(), record_music_frame::level_none);
    click_switch("wgt_mic");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(page->level_source(), record_music_frame::level_microphone);
    click_switch("wgt_mic");
    EXPECT_FALSE(start->isEnabled());

    // Both cards are off when the page is left. Coming back makes the system sound the source
    // again and enables the button.
    record_gmain::instance()->change_frame(frame_home);
    record_gmain::instance()->change_frame(frame_audio);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(page->level_source(), record_music_frame::level_speaker);
}

TEST_F(audio_page, follows_the_levels_only_while_it_shows_however_it_is_left)
{
    // A column at rest is 1 high, so a single higher one shows that levels still arrive.
    const auto moving = [&] { return std::any_of(columns().begin(), columns().end(), [](int h) { return h > 1; }); };
    // Looks ten times, 100 ms apart, and gives up at the first movement. The wait comes before
    // each look, so the columns have a moment to settle.
    const auto flat_for_a_while = [&] {
        for (int look = 0; look < 10; ++look) {
            support::run_events_for(100);
            if (moving())
                return false;
        }
        return true;
    };
    const auto* main_window = record_gmain::instance()->main_frame();
    // The tone plays on through the whole test, so flat columns mean that the page stopped
    // following, not that the sound ended.
    play_tone("speaker", quiet_amplitude);

    // The side bar.
    ASSERT_TRUE(wait_until(moving));
    main_window->findChild<QPushButton*>("btn_home")->click();
    EXPECT_TRUE(flat_for_a_while()) << "the side bar";
    record_gmain::instance()->change_frame(frame_audio);
    EXPECT_TRUE(wait_until(moving)) << "back on the page";

    // A recording, started by the button or by the start key, hides the window with the page.
    for (const bool by_key : {false, true}) {
        if (by_key)
            emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
        else
            start->click();
        // Checked without waiting: both the click and the key have to set the flag before they
        // return.
        ASSERT_TRUE(settings.is_recording);
        ASSERT_TRUE(wait_until([&] { return !main_window->isVisible(); }));
        EXPECT_TRUE(flat_for_a_while()) << "recording, by key: " << by_key;
        emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
        ASSERT_TRUE(wait_until([&] { return !settings.is_recording && page->isVisible(); }));
        EXPECT_TRUE(wait_until(moving)) << "after the recording, by key: " << by_key;
    }
}

TEST_F(audio_page, records_the_tone_as_an_mp3_and_registers_it)
{
    play_tone("speaker");
    start->click();
    const auto* bar = shown<record_control_bar>();
    ASSERT_TRUE(bar);
    // These tools work on the screen, and an audio recording has none.
    for (const char* button : {"btn_screen_shot", "btn_pen", "btn_spotlight"})
        EXPECT_FALSE(bar->findChild<QWidget*>(button)->isEnabled()) << button;
    EXPECT_FALSE(record_gmain::instance()->main_frame()->isVisible());
    support::run_events_for(3000);
    emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
    ASSERT_TRUE(wait_until([&] { return !settings.is_recording; }));
    EXPECT_TRUE(record_gmain::instance()->main_frame()->isVisible());

    const QStringList files = QDir(folder.filePath("audio")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegExp(R"(\d{8}_\d{6}\.mp3)").exactMatch(files[0])) << files[0].toStdString();
    const QString path = folder.filePath("audio/" + files[0]);
    const support::media file = support::read_media(path);
    EXPECT_EQ(file.audio_codec.left(3), "mp3");
    EXPECT_EQ(file.video_codec, "");
    EXPECT_EQ(file.sample_rate, 48000);
    EXPECT_GT(file.tone(440), 0.2);
    // Bytes times 8, divided by the seconds and by 1000: 48000 bytes over 3 seconds make 128 kbps.
    // The tolerance of 10 leaves room for what the file holds besides sound.
    const double kbps = QFileInfo(path).size() * 8 / file.duration / 1000;
    EXPECT_NEAR(kbps, 128, 10);

    QStringList paths;
    QStringList extends;
    // The two lists run in parallel, so the index of a path also finds its JSON text. The count of
    // one checked next guarantees that indexOf finds it.
    ASSERT_TRUE(record_db::instance()->get_all_media(paths, extends));
    ASSERT_EQ(paths.count(path), 1);
    // toInt() gives 0 for a missing key, so a row without a type fails here too.
    EXPECT_EQ(QJsonDocument::fromJson(extends[paths.indexOf(path)].toUtf8())["type"].toInt(), 1);
}

TEST_F(audio_page, more_options_shows_levels_tests_the_speaker_and_saves_the_switches_on_ok)
{
    play_tone("speaker", quiet_amplitude);
    // At full volume the tone reaches the bars unreduced: 40 less 19.5 is 20.5, and the fraction
    // is dropped, which gives the 20 awaited below.
    control<QSlider>("wgt_speaker")->setValue(full_volume);
    auto* dialog = open_more_options("wgt_speaker");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size(), QSize(600, 531));
    const auto* bars = dialog->findChild<audio_waveform_frame*>("sound_waveform");
    ASSERT_TRUE(wait_until([&] { return bars->level() == 20; })) << bars->level();

    auto* test = dialog->findChild<QPushButton*>("btn_test");
    test->click();
    EXPECT_EQ(test->text(), "Stop");
    test->click();
    EXPECT_EQ(test->text(), "Test");

    // Escape closes an ordinary QDialog, but this one has to stay open.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QCheckBox*>("check_noise")->setChecked(true);
    dialog->findChild<QPushButton*>("btn_ok")->click();
    // A setting that is missing turns into an empty object, so the checks below fail without a
    // crash.
    const QJsonObject stored =
        QJsonDocument::fromJson(record_db::instance()->get_setting("admin").value_or("").toUtf8()).object();
    EXPECT_TRUE(stored["is_open_ans"].toBool());
    // The default of true makes a missing key fail, so the switch must really be stored as off.
    EXPECT_FALSE(stored["is_open_agc"].toBool(true));
    ASSERT_TRUE(wait_until([] { return !shown<audio_advanced_options>(); }));
}

TEST_F(audio_page, the_test_button_holds_both_its_words_inside_the_card_in_every_language)
{
    for (const int language : {language_english, language_dutch, language_french, language_german, language_italian,
                               language_polish, language_spanish}) {
        record_gmain::instance()->change_language(language);
        auto* dialog = open_more_options("wgt_speaker");
        ASSERT_TRUE(dialog);
        auto* test = dialog->findChild<QPushButton*>("btn_test");
        const QWidget* bars = dialog->findChild<audio_waveform_frame*>("sound_waveform");
        const QWidget* card = test->parentWidget();
        QStringList words;
        // Two clicks read both words and leave the sound stopped again.
        for (int word = 0; word < 2; ++word) {
            words << test->text();
            // The word needs 16 pixels to spare: one that is 60 wide asks for a button of at least
            // 76.
            EXPECT_LE(test->fontMetrics().horizontalAdvance(test->text()) + 16, test->width())
                << language << ' ' << test->text().toStdString();
            test->click();
        }
        EXPECT_NE(words[0], words[1]) << language << ": the button starts and stops the sound";
        // The button's geometry is in the coordinates of its parent, the card. Its right edge must
        // stay 8 pixels inside the card's.
        EXPECT_TRUE(card->rect().adjusted(0, 0, -8, 0).contains(test->geometry())) << language;
        EXPECT_GT(test->x(), bars->geometry().right() + 4) << language;
        dialog->findChild<QPushButton*>("btn_cancel")->click();
        // The next round looks for a shown dialog and could find this one if it were still open.
        ASSERT_TRUE(wait_until([] { return !shown<audio_advanced_options>(); }));
    }
    // The language outlives the test, and other tests compare English words.
    record_gmain::instance()->change_language(language_english);
}

TEST_F(audio_page, a_card_names_the_default_device_whole_in_the_language_and_shortened_only_where_it_paints)
{
    const std::pair<int, QString> languages[] = {{language_french, "Par défaut"}, {language_italian, "Predefinito"}};
    for (const auto& [language, name] : languages) {
        record_gmain::instance()->change_language(language);
        support::run_events_for(50); // the cards hear of it by an event
        auto* list = control<custom_combox>("wgt_speaker");
        ASSERT_TRUE(list);
        EXPECT_EQ(list->currentText(), name) << language;
        EXPECT_EQ(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString(), name) << language;
        // A name that fits is painted whole, so there is no shortened text for a tooltip to
        // complete.
        if (list->shown_text() == name)
            continue;
        // The event is sent straight to the list, so the test does not depend on where the mouse
        // pointer is.
        QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), list->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(list, &hover);
        EXPECT_TRUE(wait_until([] { return QToolTip::isVisible(); })) << language;
        EXPECT_EQ(QToolTip::text(), name) << language;
        // There is one tooltip for the whole application. Left up, it would satisfy the wait of
        // the next language.
        QToolTip::hideText();
    }
    record_gmain::instance()->change_language(language_english);
}

TEST_F(audio_page, a_microphone_that_is_off_stays_out_of_the_file_whatever_the_options_say)
{
    play_tone("micfeed");
    for (const char* button : {"btn_ok", "btn_cancel", "close"}) {
        auto* dialog = open_more_options("wgt_mic");
        ASSERT_TRUE(dialog);
        const auto* bars = dialog->findChild<audio_waveform_frame*>("mic_waveform");
        // Proves that the microphone hears the tone, so a silent file below means it was left out,
        // not that nothing was playing.
        ASSERT_TRUE(wait_until([&] { return bars->level() > 20; })) << bars->level();
        if (QString(button) == "close")
            dialog->close();
        else
            dialog->findChild<QPushButton*>(button)->click();
        ASSERT_TRUE(wait_until([] { return !shown<audio_advanced_options>(); })) << button;
        EXPECT_FALSE(control<QPushButton>("wgt_mic", "btn_open")->isChecked());

        const support::media file = support::read_media(record());
        // The file still has a sound track of some length. It is only silent, since the tone goes
        // to the microphone and not to the speaker.
        EXPECT_GT(file.audio_seconds(), 1);
        EXPECT_LT(file.rms(), 0.01) << button;
    }
}

TEST_F(audio_page, the_start_key_records_even_with_both_cards_off)
{
    click_switch("wgt_speaker");
    ASSERT_FALSE(start->isEnabled());
    // The key does not go through the button, so its disabled state does not hold the recording
    // back. TearDown ends the recording.
    emit hotkey_mng::instance()->sig_global_key_event(hotkey_action::start_or_stop);
    EXPECT_TRUE(obs_manage::instance()->is_recording());
    ASSERT_TRUE(shown<record_control_bar>());
}

TEST_F(audio_page, a_failed_start_shows_the_page_again)
{
    // No such format exists, so the start fails. The reset in SetUp removes the value before the
    // next test.
    settings.audio_format = "nonsense/format";
    start->click();
    EXPECT_FALSE(settings.is_recording);
    EXPECT_FALSE(shown<record_control_bar>());
    EXPECT_TRUE(page->isVisible());
    ASSERT_TRUE(shown<custom_question_dialog>());
    // TearDown closes only the options dialog, so this box has to be closed here.
    shown<custom_question_dialog>()->close();
}

} // namespace
