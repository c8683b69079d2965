#include "bar_fixture.h"
#include "platform/base/folders.h"
#include "platform/sqlcipher/sqlcipher_driver.h"
#include "record_control_bar/recording_end.h"
#include "record_sdk/obs_manage.h"
#include "tests/support/bus_service.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/flac_repair.h"
#include "utils/json_utils.h"
#include "utils/media_length.h"
#include "utils/media_row.h"
#include "utils/record_db.h"
#include "vesk_core/MediaProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using support::wait_until;

class bar_stop : public bar_fixture
{
protected:
    /// Recordings that the tests make as a run would are made in the record folder.
    void SetUp() override
    {
        bar_fixture::SetUp();
        settings.record_path = folder.path();
        ASSERT_TRUE(QDir(folder.path()).mkpath("video") && QDir(folder.path()).mkpath("audio"));
    }

    /// Starts an audio recording and hands it to a new bar.
    void record(const QString& name)
    {
        path = folder.filePath(name);
        settings.audio_format = QFileInfo(name).suffix().toUpper();
        engine.set_speaker_device("default", false);
        ASSERT_TRUE(engine.start_audio_record(path, 48000, 128));
        show_bar();
    }

    void show_bar(int mode = record_mode_audio)
    {
        settings.is_recording = true;
        bar = std::make_unique<record_control_bar>(true);
        bar->set_record_mode(mode);
        bar->set_record_path(path);
        QObject::connect(bar.get(), &record_control_bar::sig_ctrl_operator_type, [this] { ++reports; });
        bar->show_and_start();
        record_gmain::instance()->set_ctrl_bar(bar.get());
    }

    QString clock() const { return bar->findChild<QLabel*>("lab_time")->text(); }

    /// What a kill -9 leaves of a recording after that long: its file, copied while the engine writes it, as `name`.
    /// How long a file plays: its last frame's end or its sound's, whichever is later.
    static double plays_for(const support::media& file)
    {
        const double frame = 1.0 / 24;
        return std::max(file.frame_times.empty() ? 0 : file.frame_times.back() + frame,
                        file.audio_start + file.audio_seconds());
    }

    /// Leaves at `name` what a kill `ms` after the start would leave; with `holds`, what a kill leaves once the file
    /// plays that long, however long a loaded machine takes to get there.
    void record_killed_after(const QString& name, media_type type, int ms, double holds = 0)
    {
        const QString suffix = QFileInfo(name).suffix();
        const QString recorded = folder.filePath("recording." + suffix);
        QElapsedTimer clock;
        clock.start();
        if (type == media_audio) {
            settings.audio_format = suffix.toUpper();
            engine.set_speaker_device("default", false);
            ASSERT_TRUE(engine.start_audio_record(recorded, 48000, 128));
        } else {
            settings.video_format = suffix.toUpper();
            ASSERT_TRUE(engine.start_record(2, 128, recorded));
        }
        ASSERT_TRUE(wait_until([&] { return QFile::exists(recorded) && clock.elapsed() >= ms; }));
        path = folder.filePath(name);
        ASSERT_TRUE(wait_until([&] {
            QFile::remove(path);
            return QFile::copy(recorded, path) && plays_for(support::read_media(path)) >= holds;
        })) << qPrintable(name)
            << " does not come to play " << holds << " s";
        engine.finish_record();
        QFile::remove(recorded);
    }

    /// Whether the start has done all that it does with the recording that the last run left: the note of it is gone.
    static bool interrupted_recording_settled()
    {
        return !QSettings(platform::data_folder() + "/recording.ini", QSettings::IniFormat)
                    .contains("recording/unfinished_path");
    }

    /// The text of the notice that is shown, which is then closed; empty without one.
    static QString take_notice()
    {
        custom_question_dialog* notice = shown<custom_question_dialog>();
        if (!notice)
            return {};
        const QString text = notice->findChild<QLabel*>("msgLabel")->text();
        notice->close();
        support::run_events_for(0);
        return text;
    }

    /// A file that begins as an MP4 and holds nothing that plays.
    static void write_damaged_mp4(const QString& path)
    {
        support::write_file(path, QByteArray("\0\0\0\x18"
                                             "ftypisom",
                                             12) +
                                      QByteArray(4000, 'v'));
    }

    /// Writes the note that a recording leaves, with what it says of the file.
    static void write_note(const QString& named, media_type type, const QVariant& identity)
    {
        QSettings state(platform::data_folder() + "/recording.ini", QSettings::IniFormat);
        state.clear();
        state.setValue("recording/unfinished_path", named);
        state.setValue("recording/unfinished_type", int(type));
        if (identity.isValid())
            state.setValue("recording/unfinished_identity", identity);
    }

    /// Every file in the library, of every test so far.
    static QStringList listed()
    {
        QStringList paths;
        QStringList extends;
        record_db::instance()->get_all_media(paths, extends);
        return paths;
    }

    /// The library's rows for the recording.
    QVector<QJsonObject> rows() const
    {
        QStringList paths;
        QStringList extends;
        record_db::instance()->get_all_media(paths, extends);
        QVector<QJsonObject> found;
        for (int i = 0; i < paths.size(); ++i) {
            if (paths[i] == path)
                found << QJsonDocument::fromJson(extends[i].toUtf8()).object();
        }
        return found;
    }

    obs_manage& engine = *obs_manage::instance();
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<record_control_bar> bar;
    int reports = 0;
};

TEST_F(bar_stop, a_flac_recording_is_registered_once_and_spares_a_file_with_the_temporary_name)
{
    support::write_file(folder.filePath("talk_tmp.flac"), "mine");
    record("talk.flac");
    ASSERT_TRUE(wait_until([&] { return clock() >= "00:00:03"; }));

    QTimer::singleShot(0, bar.get(), [this] { bar->on_stop_record(false); }); // arrives during the wait
    bar->on_stop_record(false);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(settings.is_recording);
    support::run_events_for(50);
    record_gmain::instance()->finish_recording();

    EXPECT_EQ(reports, 1);
    ASSERT_EQ(rows().size(), 1);
    const support::media file = support::read_media(path);
    EXPECT_EQ(file.audio_codec, "flac");
    EXPECT_GT(file.duration, 2);
    EXPECT_EQ(rows()[0]["duration"].toInt(), qRound(file.duration));
    EXPECT_EQ(rows()[0]["type"].toInt(), 1);
    EXPECT_FALSE(rows()[0].contains("cover"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(support::read_file(folder.filePath("talk_tmp.flac")), "mine");
}

TEST_F(bar_stop, the_interface_goes_on_while_the_recorded_file_is_probed_and_entered)
{
    for (const QString name : {"talk.flac", "talk.mp3"}) {
        SCOPED_TRACE(name.toStdString());
        record(name);
        ASSERT_TRUE(wait_until([&] { return clock() >= "00:00:01"; }));
        // From the moment that the file is closed: the probes of the file, and the new encoding of a FLAC, each run a
        // program.
        bool closed = false;
        int ticks = 0;
        const QMetaObject::Connection ended =
            QObject::connect(&engine, &obs_manage::sig_record_stopped, [&] { closed = true; });
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ticks += closed; });
        ticker.start(1);
        bar->on_stop_record(false);
        QObject::disconnect(ended);
        EXPECT_GE(ticks, 3) << "the interface was held while the file was entered";
        EXPECT_EQ(rows().size(), 1);
    }
}

TEST_F(bar_stop, the_flac_repair_replaces_a_sound_file_and_keeps_one_that_it_cannot_read)
{
    path = folder.filePath("a.b.FLAC");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=frequency=440:duration=2"}, path));
    EXPECT_TRUE(repair_flac(path));
    EXPECT_NEAR(support::read_media(path).audio_seconds(), 2, 0.05);

    support::write_file(path, "no sound");
    EXPECT_FALSE(repair_flac(path));
    EXPECT_EQ(support::read_file(path), "no sound");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // Cut off where its sound begins: the repair would encode nothing, and leave a header that tells less.
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=frequency=440:duration=2"}, path));
    const QByteArray whole = support::read_file(path);
    // After "fLaC" come the metadata blocks: each a flag for the last, a type and a 24-bit length.
    int frames = 4;
    for (bool last = false; !last && frames + 4 <= whole.size();) {
        last = (quint8(whole[frames]) & 0x80) != 0;
        frames += 4 + (quint8(whole[frames + 1]) << 16 | quint8(whole[frames + 2]) << 8 | quint8(whole[frames + 3]));
    }
    support::write_file(path, whole.left(frames));
    EXPECT_FALSE(repair_flac(path));
    EXPECT_EQ(support::read_file(path), whole.left(frames));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(bar_stop, a_quit_registers_the_file_and_reports_nothing)
{
    record("talk.mp3");
    ASSERT_TRUE(wait_until([&] { return clock() >= "00:00:02"; }));
    record_gmain::instance()->finish_recording();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_GE(rows()[0]["duration"].toInt(), 1);
    EXPECT_EQ(reports, 0);

    bar.reset();
    record_gmain::instance()->finish_recording(); // the controller has let go of the deleted bar
}

/// Whatever a stop removes, or does not find, the user hears of it once.
TEST_F(bar_stop, a_stop_that_leaves_nothing_that_plays_lists_nothing_and_says_so)
{
    const struct {
        const char* name;
        const char* source; ///< none: no file
        int mode;
    } cases[] = {{"never.mp3", nullptr, record_mode_audio},
                 {"sound only.mp4", "sine=duration=1", record_mode_screen},
                 {"sound in a video.wav", "sine=duration=1", record_mode_window}};
    for (const auto& [name, source, mode] : cases) {
        path = folder.filePath(name);
        if (source) {
            ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", source}, path));
        }
        reports = 0;
        show_bar(mode);
        bar->on_stop_record(false);
        EXPECT_EQ(reports, 1) << name;
        EXPECT_TRUE(rows().isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
        EXPECT_EQ(take_notice(), "The recording left nothing that plays, so no file was kept.") << name;
        EXPECT_EQ(take_notice(), "") << name;
    }
}

/// The clock and the limit go by what the file holds: from the start of the file, which the bar follows late on a busy
/// machine, without the pauses, however long the main thread is held up.
TEST_F(bar_stop, auto_stop_waits_out_pauses_and_stalls_and_then_runs_its_end_action)
{
    const support::bus_service logind("org.freedesktop.login1");
    settings.is_auto_stop = settings.record_time_condition = settings.record_is_one_time = true;
    settings.record_duration = 4;
    settings.record_end_dothing = end_action_sleep;
    const auto hold_main_thread = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    path = folder.filePath("talk.mp3");
    settings.audio_format = "MP3";
    engine.set_speaker_device("default", false);
    ASSERT_TRUE(engine.start_audio_record(path, 48000, 128));
    hold_main_thread(700);
    show_bar();

    for (const int ms : {600, 500}) {
        support::run_events_for(ms);
        bar->on_pause_record();
        const QString at_pause = clock();
        support::run_events_for(1500);
        EXPECT_EQ(clock(), at_pause);
        bar->on_pause_record();
    }
    QTimer::singleShot(100, [&] { hold_main_thread(2500); });

    ASSERT_TRUE(wait_until([&] { return logind.calls().contains("Suspend(false)"); }));
    EXPECT_EQ(clock(), "00:00:05");
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(settings.is_auto_stop);
    // The file ends a little after the clock's stop, later on a busy machine.
    const double seconds = support::read_media(path).audio_seconds();
    EXPECT_GT(seconds, 4.7);
    EXPECT_LT(seconds, 5.6);
}

TEST_F(bar_stop, auto_stop_by_size_ends_the_file_soon_after_its_limit)
{
    settings.is_auto_stop = settings.record_is_one_time = true;
    settings.record_time_condition = false;
    settings.record_size = 1;
    record("limit.wav");
    ASSERT_TRUE(wait_until([&] { return reports == 1; }, 20000));

    constexpr qint64 limit = 1 << 20;
    constexpr qint64 second = 48000 * 2 * 2; // of sound in 16-bit stereo
    const qint64 size = QFileInfo(path).size();
    EXPECT_GE(size, limit);
    EXPECT_LT(size, limit + second / 4);
    EXPECT_FALSE(settings.is_auto_stop);
}

TEST_F(bar_stop, a_full_disk_ends_the_recording_keeps_the_file_and_tells_the_user)
{
    record("full.wav");
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit limited{400'000, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    const auto lift_limit = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &unlimited); });

    ASSERT_TRUE(wait_until([] { return shown<custom_question_dialog>(); }));
    shown<custom_question_dialog>()->close();
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_GE(rows()[0]["duration"].toInt(), 1);
}

/// A render that fails at the start of a screen recording leaves a moment of sound and no picture.
TEST_F(bar_stop, a_video_without_a_picture_is_no_recording_and_the_user_is_told_so)
{
    path = folder.filePath("sound only.mp4");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=duration=0.3"}, path));
    show_bar(record_mode_screen);
    emit engine.sig_record_failed("the picture could not be drawn");

    ASSERT_TRUE(wait_until([] { return shown<custom_question_dialog>(); }));
    const QString notice = shown<custom_question_dialog>()->findChild<QLabel*>("msgLabel")->text();
    shown<custom_question_dialog>()->close();
    EXPECT_TRUE(notice.contains("Nothing could be recorded")) << notice.toStdString();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

/// After a crash the file of the recording is entered into the library at the next start, on the same terms.
TEST_F(bar_stop, an_interrupted_recording_is_listed_only_with_what_it_was_for)
{
    const struct {
        const char* name;
        const char* source;
        media_type type;
        bool listed;
    } cases[] = {{"video/20261231_120000.mp4", "sine=duration=1", media_video, false},
                 {"video/20261231_120001.mp4", "testsrc=duration=1:size=160x120", media_video, true},
                 {"audio/20261231_120002.mp3", "sine=duration=1", media_audio, true}};
    for (const auto& [name, source, type, listed] : cases) {
        path = folder.filePath(name);
        ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", source}, path));
        note_recording_begun(path, type);
        int told = 0;
        register_interrupted_recording([&] { ++told; });
        EXPECT_EQ(rows().size(), listed ? 1 : 0) << name;
        EXPECT_EQ(QFile::exists(path), listed) << name;
        EXPECT_EQ(told, listed ? 0 : 1) << name;
    }
}

/// The note names a file by its path, which may now hold anything of the user's: a note that is damaged or comes from
/// elsewhere or from an older version, or one whose recording was moved away and replaced. Only the file that the
/// recording made is entered, repaired or removed.
TEST_F(bar_stop, a_note_of_a_recording_leaves_alone_every_file_that_the_recording_did_not_make)
{
    QTemporaryDir documents;
    const QString holiday = documents.filePath("holiday.mp4");
    write_damaged_mp4(holiday);
    const QString passwd = documents.filePath("passwd");
    support::write_file(passwd, "root:x:0:0:root:/root:/bin/bash\n");
    const QString song = documents.filePath("song.mp3");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=duration=1"}, song));
    const QString film = documents.filePath("film.mkv"); // a container that a repair would rewrite
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=1:size=160x120"}, film));
    const QString other = folder.filePath("another file");
    support::write_file(other, "made elsewhere");

    const struct {
        const char* kind;
        QVariant identity;
    } notes[] = {{"an older version's note", {}},
                 {"a damaged note", QString("12.7:3")},
                 {"a note of another file", platform::file_identity(other)}};
    const struct {
        QString path;
        media_type type;
    } files[] = {{holiday, media_video}, {passwd, media_video}, {song, media_audio}, {film, media_video}};
    for (const auto& [named, type] : files) {
        support::write_file(named + ".part", "the user's, too");
        const QByteArray before = support::read_file(named);
        for (const auto& [kind, identity] : notes) {
            path = named;
            write_note(named, type, identity);
            int told = 0;
            register_interrupted_recording([&] { ++told; });
            EXPECT_TRUE(interrupted_recording_settled()) << kind << " of " << qPrintable(named);
            EXPECT_EQ(support::read_file(named), before) << kind << " of " << qPrintable(named);
            EXPECT_EQ(support::read_file(named + ".part"), "the user's, too") << kind << " of " << qPrintable(named);
            EXPECT_TRUE(rows().isEmpty()) << kind << " of " << qPrintable(named);
            EXPECT_EQ(told, 0) << kind << " of " << qPrintable(named);
        }
    }

    // The recording was moved away, and a file of the user's took its name.
    path = folder.filePath("video/20261231_120000.mp4");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=1:size=160x120"}, path));
    note_recording_begun(path, media_video);
    ASSERT_TRUE(QFile::rename(path, folder.filePath("moved.mp4")));
    ASSERT_TRUE(QFile::copy(holiday, path));
    register_interrupted_recording({});
    EXPECT_TRUE(interrupted_recording_settled());
    EXPECT_EQ(support::read_file(path), support::read_file(holiday));
    EXPECT_TRUE(rows().isEmpty());
}

/// The identity in a note is no secret: any program of the user's can read it, and so write a note that holds a file's
/// own identity. Only a file in the record folder's place for recordings, under a name that a recording is given and
/// with no other name, is acted on.
TEST_F(bar_stop, a_note_that_holds_the_identity_of_a_file_of_the_users_leaves_it_and_what_lies_beside_it_alone)
{
    QTemporaryDir documents;
    const QString holiday = documents.filePath("holiday.mp4");
    write_damaged_mp4(holiday);
    const QString film = documents.filePath("film.mkv"); // a container that a repair would rewrite
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=1:size=160x120"}, film));
    // A film of the user's that bears a name such as a recording's, in a folder that another record folder links to.
    const QString named_as_ours = documents.filePath("20261231_120000.mkv");
    ASSERT_TRUE(QFile::copy(film, named_as_ours));
    QTemporaryDir linking_record_folder;
    ASSERT_TRUE(QFile::link(documents.path(), linking_record_folder.filePath("video")));
    // A text file and, in the record folder, a hard link of it under a recording's name.
    const QString notes = documents.filePath("notes.txt");
    support::write_file(notes, "the user's notes\n");
    const QString notes_identity = platform::file_identity(notes);
    const QString hard_link = folder.filePath("video/20261231_120001.mp4");
    ASSERT_EQ(link(QFile::encodeName(notes).constData(), QFile::encodeName(hard_link).constData()), 0);
    // A film copied into the record folder under a name of its own.
    const QString film_in_record_folder = folder.filePath("video/film.mkv");
    ASSERT_TRUE(QFile::copy(film, film_in_record_folder));

    const struct {
        const char* kind;
        QString record_folder;
        QString named;
        QString identity;
    } cases[] = {
        {"a file elsewhere", folder.path(), holiday, platform::file_identity(holiday)},
        {"a container elsewhere", folder.path(), film, platform::file_identity(film)},
        {"a file through a linked folder", linking_record_folder.path(),
         linking_record_folder.filePath("video/20261231_120000.mkv"), platform::file_identity(named_as_ours)},
        {"a hard link", folder.path(), hard_link, notes_identity},
        {"a name that no recording is given", folder.path(), film_in_record_folder,
         platform::file_identity(film_in_record_folder)},
    };
    for (const auto& [kind, record_folder, named, identity] : cases) {
        ASSERT_FALSE(identity.isEmpty()) << kind;
        settings.record_path = record_folder;
        support::write_file(named + ".part", "the user's download");
        const QByteArray before = support::read_file(named);
        const QStringList listed_before = listed();
        write_note(named, media_video, identity);
        int told = 0;
        register_interrupted_recording([&] { ++told; });
        support::run_events_for(500);
        EXPECT_TRUE(interrupted_recording_settled()) << kind;
        EXPECT_EQ(support::read_file(named), before) << kind;
        EXPECT_EQ(support::read_file(named + ".part"), "the user's download") << kind;
        EXPECT_EQ(listed(), listed_before) << kind;
        EXPECT_EQ(told, 0) << kind;
    }
    EXPECT_EQ(support::read_file(notes), "the user's notes\n");
}

/// Killed at once, a recording leaves a header that declares its streams, or not even that, and no frame.
TEST_F(bar_stop, a_recording_killed_at_its_start_is_removed_at_the_next_start_and_one_killed_later_is_listed)
{
    const struct {
        const char* name;
        media_type type;
        int ms;
    } cases[] = {{"video/20261231_120000.mkv", media_video, 300},
                 {"video/20261231_120001.avi", media_video, 300},
                 {"audio/20261231_120002.opus", media_audio, 300},
                 {"video/20261231_120003.mkv", media_video, 3000},
                 {"video/20261231_120004.avi", media_video, 3000}};
    for (const auto& [name, type, ms] : cases) {
        record_killed_after(name, type, ms, ms > 1000 ? 1 : 0);
        const support::media file = support::read_media(path);
        const double length = type == media_audio        ? file.audio_seconds()
                              : file.frame_times.empty() ? 0
                                                         : file.frame_times.back();
        const bool plays = type == media_audio ? !file.samples.empty() : !file.frame_times.empty();
        ASSERT_EQ(plays, ms > 1000) << name << " is not what a kill leaves";

        note_recording_begun(path, type);
        int told = 0;
        register_interrupted_recording([&] { ++told; });
        EXPECT_EQ(told, plays ? 0 : 1) << name;
        EXPECT_EQ(QFile::exists(path), plays) << name;
        ASSERT_EQ(rows().size(), plays ? 1 : 0) << name;
        if (plays) {
            EXPECT_EQ(rows()[0]["duration"].toInt(), qRound(length)) << name;
        }
        ASSERT_TRUE(wait_until(interrupted_recording_settled)) << name;
    }
}

/// AVI, Matroska and ASF tell their length and write their index only when they are closed, which a kill never
/// reaches: the next start rewrites such a file, and keeps every frame of it.
TEST_F(bar_stop, a_killed_recording_whose_container_tells_its_length_at_the_end_is_rewritten_to_tell_it)
{
    const struct {
        const char* name;
        media_type type;
    } cases[] = {{"video/20261231_120000.mkv", media_video},
                 {"video/20261231_120001.avi", media_video},
                 {"video/20261231_120002.wmv", media_video},
                 {"audio/20261231_120003.wma", media_audio}};
    for (const auto& [name, type] : cases) {
        record_killed_after(name, type, 3000, 2);
        const support::media before = support::read_media(path);
        const double plays = plays_for(before);
        ASSERT_EQ(support::stated_length(path), 0) << name << " is not what a kill leaves";

        note_recording_begun(path, type);
        register_interrupted_recording({});
        ASSERT_EQ(rows().size(), 1) << name;
        ASSERT_TRUE(wait_until(interrupted_recording_settled)) << name;

        const support::media after = support::read_media(path);
        EXPECT_EQ(after.container, before.container) << name;
        EXPECT_EQ(after.decode_errors, 0) << name;
        ASSERT_EQ(after.frame_times.size(), before.frame_times.size()) << name;
        for (size_t i = 0; i < after.frame_times.size(); ++i)
            ASSERT_NEAR(after.frame_times[i], before.frame_times[i], 0.002) << name << " frame " << i;
        EXPECT_EQ(after.samples.size(), before.samples.size()) << name;
        EXPECT_NEAR(support::stated_length(path), plays, 0.1) << name;
        // The row follows: it was entered while the file told no length, and takes the length that the file now
        // tells a probe, which may differ by some hundredths from what a reader makes of it.
        MediaProbe probe;
        ASSERT_TRUE(probe.run(path, 30000)) << name;
        EXPECT_NEAR(probe.mediaDuration(), plays, 0.1) << name;
        EXPECT_EQ(rows().value(0)["duration"].toInt(), whole_seconds(probe.mediaDuration())) << name;
        EXPECT_NEAR(support::stated_length(path, "Audio"), after.audio_start + after.audio_seconds(), 0.1) << name;
        // Key frames come once a second. Sound alone lands on the packet that holds the time asked for, which may
        // begin a little after it. The index of an ASF file, as of any that is closed, names a packet for each whole
        // second counted from 3.1 s before the first frame: the key frame that it names may be a second earlier.
        const double index_step = QFileInfo(name).suffix() == "wmv" ? 1 : 0;
        for (const double asked : {plays / 2, plays - 0.1}) {
            const double landed = support::time_after_seek(path, asked);
            EXPECT_LE(landed, asked + (type == media_audio ? 0.1 : 0.05)) << name << " at " << asked << " s";
            EXPECT_GE(landed, asked - 1.05 - index_step) << name << " at " << asked << " s";
        }
        EXPECT_FALSE(QFile::exists(path + ".part")) << name;
    }
}

TEST_F(bar_stop, a_killed_recording_that_cannot_be_rewritten_stays_as_it_was)
{
    record_killed_after("video/20261231_120000.mkv", media_video, 2000, 1);
    const QByteArray before = support::read_file(path);
    ASSERT_TRUE(QDir().mkdir(path + ".part")); // where the copy would be made

    note_recording_begun(path, media_video);
    register_interrupted_recording({});
    ASSERT_TRUE(wait_until(interrupted_recording_settled));
    EXPECT_EQ(support::read_file(path), before);
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(bar_stop, an_interrupted_recording_is_entered_once_when_the_library_is_held_at_the_start)
{
    path = folder.filePath("audio/20261231_120000.mp3");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=duration=1"}, path));
    register_media(path, media_audio); // the last run got as far as this before it ended
    note_recording_begun(path, media_audio);
    const QSettings state(platform::data_folder() + "/recording.ini", QSettings::IniFormat);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(platform::sqlcipher_driver_name, "holder");
        other.setDatabaseName(platform::data_folder() + "/record.db");
        ASSERT_TRUE(other.open({}, "731") && QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        register_interrupted_recording({});
        support::run_events_for(1500);
        EXPECT_TRUE(state.contains("recording/unfinished_path")) << "judged without reading the library";
        ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("holder");
    EXPECT_TRUE(wait_until([&] {
        return !QSettings(state.fileName(), QSettings::IniFormat).contains("recording/unfinished_path") &&
               !record_db::instance()->has_waiting_writes();
    }));
    EXPECT_EQ(rows().size(), 1);
}

} // namespace
