/*
 * Checks how settings travel between the database and the fields of global_settings. A load reads
 * two texts, the settings and the auto-stop task, gives each value that can't be used its default,
 * stores the mended text and keeps the old one in a file beside the record. The tests plant texts
 * directly in the database or hand them to from_json, which answers the keys it replaced, and then
 * compare fields, stored texts and kept files. The later ones lock the file through a second
 * connection, to see that changes wait, land in the end and don't overwrite settings that couldn't
 * be read.
 */
#include "tests/support/files.h"
#include "tests/utils/database_fixture.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"
#include "utils/video_quality.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>
#include <tuple>

namespace {

// Each test has a settings object of its own instead of the shared instance, so no field carries
// over from an earlier test. The database is still the shared one, opened on a new file by the
// base.
class global_settings_test : public database_fixture
{
protected:
    global_settings settings;
};

TEST_F(global_settings_test, the_first_load_stores_the_defaults)
{
    settings.load();
    const QJsonObject stored = stored_setting();
    // Counts the top level, where the hot keys are a single entry. A setting that is added or
    // dropped has to change this number.
    EXPECT_EQ(stored.size(), 33);
    EXPECT_EQ(stored["video_format"], "MP4");
    EXPECT_EQ(stored["video_quality"], "1080P");
    EXPECT_EQ(stored["video_fps"], "24fps");
    EXPECT_EQ(stored["record_is_cutdown"], true);
    // Compared as objects, so the order and spacing of the text don't matter.
    EXPECT_EQ(stored["hotkeys"], json_object_from_string(R"({"hotkey_draw": "F4", "hotkey_pause": "F8",
        "hotkey_screenshot": "Ctrl+Q", "hotkey_spotlight": "F9", "hotkey_start_or_stop_record": "F7",
        "hotkey_webcam": "F3"})"));
    EXPECT_EQ(json_object_from_string(database.get_timer_task("admin").value()),
              json_object_from_string(R"({"is_auto_stop": false, "record_duration": 60, "record_end_dothing": 0,
                  "record_is_one_time": true, "record_size": 10, "record_time_condition": true})"));
}

/// Gives every member a value of its own that is not the one it had, and that the program offers where it offers a
/// few.
QJsonObject changed(QJsonObject object)
{
    // These take just certain values, and an invented one would be replaced by the default on
    // loading. The hot keys are looked up here as well, when the function calls itself for the
    // nested object.
    const QMap<QString, QJsonValue> offered_others{
        {"video_format", "MKV"},
        {"video_quality", "720P"},
        {"video_fps", "60fps"},
        {"audio_format", "OGG"},
        {"audio_bitrate", "256K"},
        {"audi_sample_rate", "44100"},
        {"screenshot_format", "BMP"},
        {"language", language_polish},
        {"click_close_state", close_action_exit},
        {"record_cutdown_time", 9},
        {"mouse_area_size", 70},
        {"record_end_dothing", end_action_sleep},
        {"mouse_area_color", "#123456"},
        {"mouse_click_left_animation_color", "#654321"},
        {"mouse_click_right_animation_color", "#ABCDEF"},
        {"hotkey_start_or_stop_record", "Ctrl+1"},
        {"hotkey_pause", "Shift+P"},
        {"hotkey_screenshot", "Ctrl+Shift+S"},
        {"hotkey_webcam", "F2"},
        {"hotkey_draw", "Alt+D"},
        {"hotkey_spotlight", "F12"},
    };
    // Flags are flipped, and numbers grow by the length of their key so that they differ from each
    // other: record_size goes from 10 to 21, record_duration from 60 to 75. Other texts become the
    // key with a letter outside ASCII in front, which also tests the encoding. The list of keys is
    // a copy, so the object may change during the loop.
    for (const QString& key : object.keys()) {
        const QJsonValue value = object[key];
        if (offered_others.contains(key))
            object[key] = offered_others[key];
        else if (value.isBool())
            object[key] = !value.toBool();
        else if (value.isDouble())
            object[key] = value.toInt() + key.size();
        else
            object[key] = value.isObject() ? QJsonValue(changed(value.toObject())) : QJsonValue("ü " + key);
    }
    return object;
}

TEST_F(global_settings_test, every_key_survives_a_load_and_a_save_and_reset_undoes_it)
{
    settings.load();
    QJsonObject defaults = stored_setting();
    const QJsonObject setting = changed(defaults);
    const QString timer = json_object_to_string(changed(json_object_from_string(*database.get_timer_task("admin"))));
    database.update_setting("admin", json_object_to_string(setting));
    database.update_timer_task("admin", timer);

    settings.load();
    // Both texts are emptied, so what the saves write can come only from the fields. A key that is
    // loaded but not saved, or the reverse, would be missing below.
    database.update_setting("admin", {});
    database.update_timer_task("admin", {});
    settings.save();
    // The auto-stop values live in a text of their own and have their own save.
    settings.save_auto_stop();
    EXPECT_EQ(stored_setting(), setting);
    EXPECT_EQ(database.get_timer_task("admin"), timer);

    settings.reset();
    // This flag is stored as false after a reset, whatever the first load gave it.
    defaults["first_download_video"] = false;
    EXPECT_EQ(stored_setting(), defaults);
    // The auto-stop task is not part of a reset: its default is false, the changed text made it
    // true, and it stays so.
    EXPECT_TRUE(settings.is_auto_stop);
}

TEST_F(global_settings_test, an_unreadable_text_gives_the_defaults_and_is_kept_beside_the_record)
{
    // A separate object does the first load, so the default texts are known before anything broken
    // is stored.
    global_settings defaults;
    defaults.load();
    const QJsonObject default_text = stored_setting();
    const QString default_auto_stop = database.get_timer_task("admin").value();

    // The first isn't JSON; the other two are valid JSON but not an object, so no key can be
    // looked up in them.
    const QStringList texts{"{broken", "[]", "\"mouse_is_show\""};
    for (const QString& text : texts) {
        database.update_setting("admin", text);
        database.update_timer_task("admin", text);
        // The same object is loaded for each text, so the defaults must be set afresh and not
        // merely left over from construction.
        settings.load();
        EXPECT_EQ(stored_setting(), default_text) << text.toStdString();
        EXPECT_EQ(database.get_timer_task("admin"), default_auto_stop) << text.toStdString();
        EXPECT_EQ(settings.hotkey_start_or_stop_record, "F7");
        EXPECT_EQ(settings.hotkey_pause_record, "F8");
        EXPECT_TRUE(settings.mouse_is_show && settings.record_end_open_view && settings.screenshot_is_hide &&
                    settings.is_close_tip);
        EXPECT_EQ(settings.record_duration, 60);
        EXPECT_TRUE(settings.record_is_one_time && settings.record_time_condition);
    }

    for (const char* name : {"setting", "timer_task"}) {
        // Each of the three loads left one file for each of the two texts, told apart by the part
        // of the name after the last dash.
        const QFileInfoList kept =
            QDir(folder.path()).entryInfoList({QString("record.db.unreadable-%1-*").arg(name)}, QDir::Files);
        QStringList kept_texts;
        for (const QFileInfo& file : kept) {
            kept_texts.append(support::read_file(file.filePath()));
            // Neither the group nor others may read a kept text.
            EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        }
        // Sorted by content, because the order of the file names says nothing about which text
        // came first: the quotation mark comes before the bracket and the bracket before the
        // brace.
        kept_texts.sort();
        EXPECT_EQ(kept_texts, QStringList({"\"mouse_is_show\"", "[]", "{broken"})) << name;
    }
}

/// The keys of a stored settings text, a hot key's as "hotkeys/...".
QStringList flat_keys(const QJsonObject& object)
{
    // {"language": 5, "hotkeys": {"hotkey_pause": "F8"}} gives "hotkeys/hotkey_pause" and
    // "language", the form in which from_json names what it replaced. One level of nesting is
    // enough for these texts.
    QStringList keys;
    for (const QString& key : object.keys()) {
        if (object[key].isObject()) {
            for (const QString& member : object[key].toObject().keys())
                keys.append(key + '/' + member);
        } else {
            keys.append(key);
        }
    }
    keys.sort();
    return keys;
}

QFileInfoList kept_texts(const QTemporaryDir& folder, const QString& name)
{
    return QDir(folder.path()).entryInfoList({QString("record.db.unreadable-%1-*").arg(name)}, QDir::Files);
}

TEST_F(global_settings_test, a_value_that_is_missing_or_not_of_its_type_takes_its_own_default)
{
    settings.load();
    // Every value that is stored has a rule for when it is missing.
    QStringList replaced = settings.from_json("{}");
    // Both sides are sorted, so the order in which the values are read doesn't matter.
    replaced.sort();
    EXPECT_EQ(replaced, flat_keys(stored_setting()));

    // Mixes values that are fine with wrong ones: a number for a flag, a text for a flag, a
    // fraction for a whole number, an empty folder and a number for a hot key. Many keys are left
    // out altogether, two of the hot keys among them.
    const QString setting = R"({"language": 5, "video_fps": "30fps", "mouse_is_show": 0, "record_end_open_view": "yes",
        "mouse_area_size": 40.5, "record_path": "", "hotkeys": {"hotkey_start_or_stop_record": "", "hotkey_pause": "",
        "hotkey_screenshot": 3, "hotkey_webcam": "F2"}})";
    const QString auto_stop = R"({"is_auto_stop": true, "record_duration": "abc", "record_size": "big",
        "record_is_one_time": false})";
    database.update_setting("admin", setting);
    database.update_timer_task("admin", auto_stop);
    settings.load();
    // What is of its type stays.
    EXPECT_EQ(settings.language, language_german);
    EXPECT_EQ(settings.video_fps, "30fps");
    EXPECT_EQ(settings.hotkey_webcam, "F2");
    EXPECT_EQ(settings.hotkey_pause_record, ""); // no pause key is a choice
    EXPECT_TRUE(settings.is_auto_stop);
    EXPECT_FALSE(settings.record_is_one_time);
    // What is not takes its own default, and an empty start key is none.
    EXPECT_EQ(settings.hotkey_start_or_stop_record, "F7");
    EXPECT_EQ(settings.hotkey_screenshot, "Ctrl+Q");
    EXPECT_TRUE(settings.mouse_is_show && settings.record_end_open_view && settings.screenshot_is_hide &&
                settings.is_close_tip);
    EXPECT_EQ(settings.mouse_area_size, global_settings::default_area_size);
    EXPECT_EQ(settings.record_path, file_utils::get_default_record_path());
    EXPECT_EQ(settings.video_format, "MP4");
    EXPECT_EQ(settings.record_duration, 60);
    EXPECT_EQ(settings.record_size, 10);
    EXPECT_TRUE(settings.record_time_condition);

    // The values in use are stored, and the texts as they were are kept beside the record, once.
    EXPECT_EQ(stored_setting()["language"], language_german);
    EXPECT_EQ(stored_setting()["hotkeys"].toObject()["hotkey_start_or_stop_record"], "F7");
    EXPECT_EQ(json_object_from_string(database.get_timer_task("admin").value())["record_duration"], 60);
    // By now the stored texts are the mended ones, so this load finds nothing to replace and must
    // not keep a second copy.
    settings.load();
    for (const auto& [name, text] : {std::pair{"setting", setting}, {"timer_task", auto_stop}}) {
        const QFileInfoList kept = kept_texts(folder, name);
        // Asserted, because the next line takes the first entry.
        ASSERT_EQ(kept.size(), 1) << name;
        EXPECT_EQ(support::read_file(kept[0].filePath()), text);
    }
}

TEST_F(global_settings_test, a_value_of_its_type_that_the_program_does_not_offer_takes_its_default)
{
    settings.load();
    // Each row names a key, the value given, the field it lands in and the value expected there.
    // GIF and WAV are refused as video formats, as MKV is for sound.
    const std::tuple<const char*, QJsonValue, QString global_settings::*, QString> texts[] = {
        {"video_format", "XYZ", &global_settings::video_format, "MP4"},
        {"video_format", "GIF", &global_settings::video_format, "MP4"},
        {"video_format", "WAV", &global_settings::video_format, "MP4"},
        {"video_format", "mkv", &global_settings::video_format, "MKV"}, // the spelling of older versions
        {"video_quality", "-1P", &global_settings::video_quality, "1080P"},
        {"video_fps", "-30fps", &global_settings::video_fps, "24fps"},
        {"video_fps", "30fps", &global_settings::video_fps, "30fps"},
        {"audio_format", "XYZ", &global_settings::audio_format, "MP3"},
        {"audio_format", "MKV", &global_settings::audio_format, "MP3"},
        {"audio_bitrate", "-5K", &global_settings::audio_bitrate, "128K"},
        {"audi_sample_rate", "0", &global_settings::audi_sample_rate, "48000"},
        {"screenshot_format", "GIF", &global_settings::screenshot_format, "PNG"},
    };
    for (const auto& [key, value, field, taken] : texts) {
        // The text holds one key, so the others are replaced for being absent; that is why the
        // check asks for this key and not for the whole list.
        const QStringList replaced = settings.from_json(json_object_to_string({{key, value}}));
        EXPECT_EQ(settings.*field, taken) << key << " " << value.toString().toStdString();
        // A difference in case alone is corrected without counting as a replacement: "mkv" becomes
        // "MKV" and isn't reported.
        EXPECT_EQ(replaced.contains(key), taken.compare(value.toString(), Qt::CaseInsensitive) != 0) << key;
    }

    // The countdown accepts 10 but not 11. The area size 35 is a whole number and still falls back
    // to 36, while 70 is taken.
    const std::tuple<const char*, int, int global_settings::*, int> numbers[] = {
        {"language", 99, &global_settings::language, language_english},
        {"language", language_simple_chinese, &global_settings::language, language_english}, // no catalogue
        {"language", language_dutch, &global_settings::language, language_dutch},
        {"record_cutdown_time", -5, &global_settings::record_cutdown_time, 3},
        {"record_cutdown_time", 11, &global_settings::record_cutdown_time, 3},
        {"record_cutdown_time", 10, &global_settings::record_cutdown_time, 10},
        {"mouse_area_size", 35, &global_settings::mouse_area_size, 36},
        {"mouse_area_size", 70, &global_settings::mouse_area_size, 70},
        {"click_close_state", 3, &global_settings::click_close_state, close_action_ask},
    };
    for (const auto& [key, value, field, taken] : numbers) {
        const QStringList replaced = settings.from_json(json_object_to_string({{key, value}}));
        EXPECT_EQ(settings.*field, taken) << key << " " << value;
        EXPECT_EQ(replaced.contains(key), value != taken) << key;
    }

    // What Opus offers depends on the format that comes before it.
    settings.from_json(R"({"audio_format": "OPUS", "audi_sample_rate": "44100"})");
    // The same sample rate is refused beside OPUS and accepted beside AAC, so the format has to be
    // read before the rate.
    EXPECT_EQ(settings.audi_sample_rate, "48000");
    settings.from_json(R"({"audio_format": "AAC", "audi_sample_rate": "44100"})");
    EXPECT_EQ(settings.audi_sample_rate, "44100");
    database.update_timer_task("admin", R"({"record_end_dothing": 4})");
    settings.load();
    EXPECT_EQ(settings.record_end_dothing, end_action_nothing);

    // The defaults are stored in their place, and the text as it was is kept beside the record.
    database.update_setting("admin", R"({"video_format": "XYZ", "video_fps": "-30fps", "language": 5})");
    settings.load();
    EXPECT_EQ(stored_setting()["video_format"], "MP4");
    EXPECT_EQ(stored_setting()["video_fps"], "24fps");
    EXPECT_EQ(stored_setting()["language"], language_german);
    // One file, although two values of the text were replaced. The many calls of from_json above
    // left none, since keeping the text belongs to the load.
    EXPECT_EQ(kept_texts(folder, "setting").size(), 1);
}

TEST_F(global_settings_test, a_hot_key_that_the_field_cannot_make_or_that_another_action_holds_takes_its_default)
{
    settings.load();
    const QJsonObject defaults = stored_setting();
    /// The defaults with some hot keys changed; answers the keys replaced.
    const auto read = [&](const QJsonObject& changes) {
        // Starts from the defaults each time, so a change can't reach the next case, and the keys
        // answered are those of the hot keys under test.
        QJsonObject text = defaults;
        QJsonObject hotkeys = text["hotkeys"].toObject();
        for (const QString& key : changes.keys())
            hotkeys[key] = changes[key];
        text["hotkeys"] = hotkeys;
        QStringList replaced = settings.from_json(json_object_to_string(text));
        replaced.sort();
        return replaced;
    };
    // The order here is the order of the expected lists below: start, pause, screenshot, webcam,
    // drawing, spotlight.
    const auto hotkeys = [this] {
        return QStringList{settings.hotkey_start_or_stop_record,
                           settings.hotkey_pause_record,
                           settings.hotkey_screenshot,
                           settings.hotkey_webcam,
                           settings.hotkey_drawing,
                           settings.hotkey_spotlight};
    };

    // Each case gives the changes, the six keys in use afterwards and the actions that were
    // replaced. In the first, "Nope" is no key, so start returns to F7; F8 is the default of
    // pause, which holds it, so screenshot returns to Ctrl+Q. In the third, pause gives F4 back to
    // drawing and drawing gives F9 back to spotlight, which leaves each with its own default.
    const std::tuple<const char*, QStringList, QStringList> cases[] = {
        {R"({"hotkey_start_or_stop_record": "Ctrl+Alt+Nope", "hotkey_screenshot": "F8"})",
         {"F7", "F8", "Ctrl+Q", "F3", "F4", "F9"},
         {"hotkeys/hotkey_screenshot", "hotkeys/hotkey_start_or_stop_record"}},
        // The action whose default the key is keeps it, however it is spaced.
        {R"({"hotkey_pause": "Ctrl+Q", "hotkey_screenshot": "Ctrl + Q"})",
         {"F7", "F8", "Ctrl + Q", "F3", "F4", "F9"},
         {"hotkeys/hotkey_pause"}},
        // An action that gives a key back to the action whose default it is may take a default that another holds.
        {R"({"hotkey_pause": "F4", "hotkey_draw": "F9"})",
         {"F7", "F8", "Ctrl+Q", "F3", "F4", "F9"},
         {"hotkeys/hotkey_draw", "hotkeys/hotkey_pause"}},
        // Of two for which it is no default, the first keeps it; no pause key is no key.
        {R"({"hotkey_webcam": "Shift+5", "hotkey_spotlight": "Shift+5", "hotkey_pause": ""})",
         {"F7", "", "Ctrl+Q", "Shift+5", "F4", "F9"},
         {"hotkeys/hotkey_spotlight"}},
        {R"({"hotkey_start_or_stop_record": "Ctrl+Shift+Alt+Z", "hotkey_webcam": "F12", "hotkey_draw": "Alt+0"})",
         {"Ctrl+Shift+Alt+Z", "F8", "Ctrl+Q", "F12", "Alt+0", "F9"},
         {}},
    };
    for (const auto& [changes, taken, replaced] : cases) {
        EXPECT_EQ(read(json_object_from_string(changes)), replaced) << changes;
        EXPECT_EQ(hotkeys(), taken) << changes;
    }
    // In turn: an unknown key, a modifier that isn't accepted, two keys that aren't offered, a
    // modifier without a key, modifiers in the wrong order, two keys at once and a letter without
    // a modifier.
    for (const char* text : {"Ctrl+Alt+Nope", "Meta+A", "Ctrl+Space", "F13", "Ctrl+", "Alt+Ctrl+A", "Ctrl+Q+W", "q"}) {
        EXPECT_EQ(read({{"hotkey_webcam", text}}), QStringList{"hotkeys/hotkey_webcam"}) << text;
        EXPECT_EQ(settings.hotkey_webcam, "F3") << text;
    }

    // What is in use is stored in place of what was.
    database.update_setting("admin", R"({"hotkeys": {"hotkey_pause": "F8", "hotkey_screenshot": "F8"}})");
    settings.load();
    EXPECT_EQ(stored_setting()["hotkeys"].toObject()["hotkey_screenshot"], "Ctrl+Q");
    EXPECT_EQ(stored_setting()["hotkeys"].toObject()["hotkey_pause"], "F8");
}

TEST_F(global_settings_test, a_colour_that_is_not_a_colour_takes_its_default)
{
    // "#12345" has five digits, which is no length that a colour can have, and an empty text is no
    // colour either. The last row shows that a proper colour is taken as it is and not reported.
    const std::tuple<const char*, QString global_settings::*, const char*, QString> cases[] = {
        {"mouse_area_color", &global_settings::mouse_area_color, "notacolor", global_settings::default_area_color},
        {"mouse_click_left_animation_color", &global_settings::mouse_click_left_animation_color, "#12345",
         global_settings::default_left_click_color},
        {"mouse_click_right_animation_color", &global_settings::mouse_click_right_animation_color, "",
         global_settings::default_right_click_color},
        {"mouse_area_color", &global_settings::mouse_area_color, "#0A0B0C", "#0A0B0C"},
    };
    for (const auto& [key, field, text, taken] : cases) {
        const QStringList replaced = settings.from_json(json_object_to_string({{key, text}}));
        EXPECT_EQ(settings.*field, taken) << text;
        EXPECT_EQ(replaced.contains(key), taken != text) << text;
    }
}

TEST_F(global_settings_test, an_auto_stop_limit_of_nothing_is_not_taken)
{
    settings.load();
    // Zero, a negative number, a fraction, null and a list all lead to 60 and 10. The smallest
    // limit taken is 1, and the two values are judged separately from the default of the other.
    const std::tuple<const char*, qint64, qint64> cases[] = {
        {R"({"record_duration": 0, "record_size": 0})", 60, 10},
        {R"({"record_duration": -5, "record_size": 2.5})", 60, 10},
        {R"({"record_duration": null, "record_size": [1]})", 60, 10},
        {R"({"record_duration": 1, "record_size": 1})", 1, 1},
        {R"({"record_duration": 7200, "record_size": 99999})", 7200, 99999},
    };
    for (const auto& [text, duration, size] : cases) {
        database.update_timer_task("admin", text);
        settings.load();
        EXPECT_EQ(settings.record_duration, duration) << text;
        EXPECT_EQ(settings.record_size, size) << text;
    }
}

/// Handles events for a while, and answers the longest time in which none was handled.
qint64 longest_event_pause(qint64 milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QEventLoop loop;
    QTimer tick;
    // A coarse timer may be moved by the system to save wake-ups, which would blur the pauses
    // measured here.
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        // With a tick every 10 ms the result is about 10 while the loop runs freely. Something
        // that blocks it for 300 ms delays the next tick and shows up as at least that. The last
        // pause is counted too, since this comes before the check that ends the loop.
        longest = std::max(longest, now - last);
        last = now;
        if (now > milliseconds)
            loop.quit();
    });
    tick.start(10);
    loop.exec();
    return longest;
}

TEST_F(global_settings_test, a_change_made_while_another_program_holds_the_file_lands_when_it_is_free)
{
    settings.load();
    // The query keeps using the connection named "other", which stays registered until the fixture
    // removes it.
    QSqlQuery other(connect());
    // An exclusive transaction keeps other connections from writing to the file, and normally from
    // reading it, until it ends.
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    settings.language = language_german;
    settings.save();
    database.insert_media("/v/a.mp4", "{}");
    EXPECT_TRUE(support::wait_until([&] { return database.has_waiting_writes(); }));
    // The tries meanwhile (several in this time) leave the event loop alone.
    EXPECT_LT(longest_event_pause(5000), 100);
    // Several failed tries later the writes are still queued and have not been dropped.
    EXPECT_TRUE(database.has_waiting_writes());
    // A load meanwhile keeps what waits, which is newer than the file.
    settings.load();
    EXPECT_EQ(settings.language, language_german);
    ASSERT_TRUE(other.exec("ROLLBACK"));
    // Nothing is saved again after the lock is released; the queue has to empty by itself.
    ASSERT_TRUE(support::wait_until([&] { return !database.has_waiting_writes(); }));
    EXPECT_EQ(stored_setting()["language"], language_german);
    QStringList paths;
    QStringList extends;
    database.get_all_media(paths, extends);
    EXPECT_EQ(paths, QStringList{"/v/a.mp4"});

    // The program ends while another still holds the file for a moment.
    std::atomic<bool> held{false};
    std::thread holder([&held, path = database_path] {
        {
            // Qt allows a connection to be used only in the thread that made it, so this thread
            // opens one under its own name. The inner block destroys it before removeDatabase,
            // which must not be called while a connection object is still in use.
            QSqlDatabase other = QSqlDatabase::addDatabase(platform::sqlcipher_driver_name, "holder");
            other.setDatabaseName(path);
            held = other.open({}, "731") && QSqlQuery(other).exec("BEGIN EXCLUSIVE");
            // Keeps the lock well past the call of close below.
            QThread::msleep(2500);
        }
        QSqlDatabase::removeDatabase("holder");
    });
    // Without this wait the save could land before the lock exists, and the test would prove
    // nothing.
    ASSERT_TRUE(support::wait_until([&] { return held.load(); }));
    settings.language = language_french;
    settings.save();
    EXPECT_TRUE(support::wait_until([&] { return database.has_waiting_writes(); }));
    // The event loop isn't running to try again later, so closing itself must get the waiting
    // write into the file, even if it has to outlast the lock.
    database.close();
    holder.join();
    // Read through a new opening, so the value comes from the file and not from anything still
    // queued.
    ASSERT_TRUE(database.open(database_path));
    EXPECT_EQ(stored_setting()["language"], language_french);
}

TEST_F(global_settings_test, a_task_saved_twice_while_another_program_holds_the_file_keeps_its_last_setting)
{
    QSqlQuery other(connect());
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    // A write that has to wait is reported as a success, not as a failure.
    EXPECT_TRUE(database.store_task("t", "first"));
    EXPECT_TRUE(database.store_task("t", "second"));
    ASSERT_TRUE(other.exec("ROLLBACK"));
    ASSERT_TRUE(support::wait_until([&] { return !database.has_waiting_writes(); }));
    QMap<QString, QString> tasks;
    ASSERT_TRUE(database.get_tasks(tasks));
    // The earlier text must not arrive after the later one and win.
    EXPECT_EQ(tasks, (QMap<QString, QString>{{"t", "second"}}));
    // With the lock gone the same call works as usual and replaces the row.
    EXPECT_TRUE(database.store_task("t", "third"));
    ASSERT_TRUE(database.get_tasks(tasks));
    EXPECT_EQ(tasks.value("t"), "third");
}

TEST_F(global_settings_test, settings_that_were_locked_at_start_up_are_never_overwritten)
{
    database.insert_record("admin", R"({"language": 5})", "{}");
    ASSERT_TRUE(database.record_exists("admin")) << "read after the write, so that it has landed";
    QSqlQuery other(connect());
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    // Opened again under the lock, as a program that starts while another one holds the file.
    database.open(database_path);
    settings.load();
    // The row can't be read, so the program runs with defaults. They are a stopgap and say nothing
    // about what is stored.
    EXPECT_EQ(settings.video_format, "MP4");
    EXPECT_EQ(settings.record_duration, 60);

    ASSERT_TRUE(other.exec("ROLLBACK"));
    // The lock is gone, so this save could succeed, and it would replace the language 5 with the
    // default. It must write nothing, because the stored settings were never read.
    settings.save();
    // The tables that the open asked for are made first.
    ASSERT_TRUE(support::wait_until([&] { return !database.has_waiting_writes(); }));
    settings.load();
    // The next load that can read the file brings the user's language back.
    EXPECT_EQ(settings.language, language_german);

    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    // Once settings have been read, a load that meets a lock keeps them and doesn't fall back to
    // the defaults as the first one did.
    settings.load();
    EXPECT_EQ(settings.language, language_german);
    ASSERT_TRUE(other.exec("ROLLBACK"));
}

TEST_F(global_settings_test, a_legacy_quality_becomes_the_best_for_the_screen)
{
    settings.from_json(R"({"video_quality": "High"})");
    EXPECT_EQ(settings.video_quality, "720P"); // the test's screen is 1366 x 768

    // Both sides of the screen have to be large enough. 3840 x 1080 is wide enough for 4K but
    // limited by its height, and 800 x 600 is high enough for 480P but narrower than the 852 that
    // the case before it has. A screen too small for any quality gets the default 1080P.
    const std::pair<QSize, QString> cases[] = {{{3840, 2160}, "4K"},
                                               {{3840, 1080}, "1080P"},
                                               {{852, 480}, "480P"},
                                               {{800, 600}, "360P"},
                                               {{600, 400}, "1080P"}};
    for (const auto& [screen, quality] : cases)
        EXPECT_EQ(best_quality_for_screen(screen), quality);
}

} // namespace
