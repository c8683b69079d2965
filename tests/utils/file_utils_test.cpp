/*
 * Checks the file helpers against real files, media, mounts and sound: the choice of record
 * folder, autostart, naming, renaming and removal, media facts and covers, and the countdown
 * before a recording. Media are made on the spot, described or registered, and the result is read
 * back from the database rows. Covers are made in the background, so the tests poll the row, the
 * file or a callback instead of looking at once. The settings object, the folder notice and the
 * countdown display are shared by the process, so a test that installs a callback takes it out
 * again. Steps that need the right to mount are skipped where it is missing.
 */
#include "platform/base/folders.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/utils/database_fixture.h"
#include "utils/event_wait.h"
#include "utils/global_settings.h"
#include "utils/media_row.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThreadPool>

#include <sys/mount.h>

namespace {

class file_utils_test : public database_fixture
{
protected:
    void SetUp() override
    {
        // The base opens the database first, because the load reads from it.
        database_fixture::SetUp();
        settings.load();
        // Set after the load, which would otherwise put the stored folder back. Nothing is saved
        // here, so the change lives in memory until a save.
        settings.record_path = folder.filePath("records");
    }

    /// The stored EXTEND text of the file's newest row; empty when it has none.
    QString stored_text(const QString& path)
    {
        QStringList paths;
        QStringList extends;
        if (!database.get_all_media(paths, extends))
            return {};
        // The two lists run in parallel, so the index found in one picks the text in the other. A
        // path that isn't registered and a failed read both end as an empty text, which lets
        // callers poll with wait_until.
        const int row = paths.lastIndexOf(path);
        return row < 0 ? QString() : extends[row];
    }
    QJsonObject stored(const QString& path) { return json_object_from_string(stored_text(path)); }

    global_settings& settings = *global_settings::instance();
};

TEST_F(file_utils_test, an_unusable_record_folder_gives_way_to_the_default_and_the_user_is_told_why)
{
    QStringList notices;
    // The callback writes to a local list, so it has to be gone before the list is; the guard
    // below is declared later and therefore runs first.
    file_utils::set_folder_notice([&](const QString& chosen, const QString& used, const QString& reason) {
        notices.append(chosen + " | " + used + " | " + reason);
    });
    const auto no_notice = qScopeGuard([] { file_utils::set_folder_notice({}); });
    // The answer 0 means that the chosen folder is in use, and its sub-folders were made on the
    // way.
    EXPECT_EQ(file_utils::check_record_dirs(), 0);
    EXPECT_EQ(QDir(settings.record_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"audio", "cover", "picture", "video"}));

    // A folder that is read-only once it has its sub-folders.
    const QString read_only = folder.filePath("read-only");
    const bool mounted = support::mount_small_disk(read_only, 64);
    // Runs before the temporary folder is deleted, also when an assertion leaves the test early.
    // MNT_DETACH lets go of the mount even if something still has a file open in it.
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(read_only).constData(), MNT_DETACH); });
    if (mounted) {
        settings.record_path = read_only;
        // This pass makes the sub-folders while the disk can still be written, so the later
        // refusal comes from writing and not from a missing folder.
        ASSERT_EQ(file_utils::check_record_dirs(), 0);
        ASSERT_EQ(mount(nullptr, QFile::encodeName(read_only).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
    }
    // The reasons are the system's own error texts. A file in place of the folder and a file
    // further up the path give the same one.
    const std::pair<QString, QString> cases[] = {
        {database_path, "Not a directory"},
        {database_path + "/below_a_file", "Not a directory"},
        {"/proc/records", "No such file or directory"},
        {read_only, "Read-only file system"},
    };
    for (const auto& [chosen, reason] : cases) {
        if (chosen == read_only && !mounted)
            continue;
        settings.record_path = chosen;
        // The unusable path is stored first, so the default found in the database afterwards must
        // have been put there by the check itself.
        settings.save();
        notices.clear();
        EXPECT_EQ(file_utils::check_record_dirs(), 1) << chosen.toStdString();
        EXPECT_EQ(stored_setting()["record_path"], platform::config_folder());
        EXPECT_TRUE(QDir(platform::config_folder() + "/video").exists());
        EXPECT_EQ(notices, QStringList(chosen + " | " + platform::config_folder() + " | " + reason));
        // Once is enough: the default folder is the record folder now.
        EXPECT_EQ(file_utils::check_record_dirs(), 0);
        EXPECT_EQ(notices.size(), 1);
    }
    if (!mounted)
        GTEST_SKIP() << "no right to mount a file system here, the read-only folder was left out";
}

TEST_F(file_utils_test, autostart_starts_the_given_program_or_else_this_one)
{
    const QString entry = QDir::homePath() + "/.config/autostart/Quelmo.desktop";
    // An empty program name stands for the running executable.
    for (const QString& program : {QString("/opt/quelmo/bin/quelmo"), QString()}) {
        ASSERT_TRUE(file_utils::set_auto_start(true, program));
        const QString started = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
        // The line breaks on both sides make the whole Exec line count, so a longer path or an
        // added argument would fail.
        EXPECT_TRUE(support::read_file(entry).contains(("\nExec=" + started + '\n').toUtf8())) << started.toStdString();
    }
    EXPECT_TRUE(file_utils::set_auto_start(false));
    EXPECT_FALSE(QFile::exists(entry));
}

TEST_F(file_utils_test, output_names_never_take_an_existing_file)
{
    EXPECT_TRUE(file_utils::new_video_path().contains(QRegularExpression(R"(/records/video/\d{8}_\d{6}\.mp4$)")));

    // The number goes before the last suffix, so "a.b.mp4" becomes "a.b(1).mp4", and to the end of
    // a name without one. "%1" would come out garbled if the name itself were used as a pattern
    // for QString::arg.
    const std::pair<QString, QStringList> cases[] = {{"a.b.mp4", {"a.b.mp4", "a.b(1).mp4", "a.b(2).mp4"}},
                                                     {"%1", {"%1", "%1(1)"}}};
    for (const auto& [name, in_turn] : cases) {
        for (const QString& expected : in_turn) {
            EXPECT_EQ(file_utils::unused_path(folder.filePath(name)), folder.filePath(expected));
            // Takes the name just handed out, so the next round has to move on to the next number.
            support::write_file(folder.filePath(expected), "x");
        }
    }
}

TEST_F(file_utils_test, renaming_never_replaces_a_file)
{
    support::write_file(folder.filePath("a"), "a");
    support::write_file(folder.filePath("b"), "b");
    // A missing source is reported as -1 even though the target exists as well; a target that
    // exists gives -2.
    EXPECT_EQ(file_utils::rename_file(folder.filePath("none"), folder.filePath("b")), -1);
    EXPECT_EQ(file_utils::rename_file(folder.filePath("a"), folder.filePath("b")), -2);
    EXPECT_EQ(support::read_file(folder.filePath("b")), "b");
    EXPECT_EQ(file_utils::rename_file(folder.filePath("a"), folder.filePath("c")), 0);
    // The rename moved "a" away, so there is nothing left to delete.
    EXPECT_EQ(file_utils::delete_file(folder.filePath("a")), -1);
    EXPECT_EQ(file_utils::delete_file(folder.filePath("c")), 0);
}

/// A scratch folder of the program's may have been replaced by a link to a folder of the user's.
TEST_F(file_utils_test, a_folder_that_is_a_link_is_removed_as_a_link_and_what_it_leads_to_stays)
{
    const QString pictures = folder.filePath("Pictures");
    support::write_file(pictures + "/holiday.png", "the user's");
    const QString scratch = folder.filePath("scratch");
    ASSERT_TRUE(QFile::link(pictures, scratch));
    EXPECT_TRUE(file_utils::remove_dir(scratch));
    // isSymLink looks at the link itself and not at its target, so this holds only when the link
    // is really gone.
    EXPECT_FALSE(QFileInfo(scratch).isSymLink());
    EXPECT_EQ(support::read_file(pictures + "/holiday.png"), "the user's");

    // A folder of the program's own goes with all that it holds, its links but not what they lead to.
    support::write_file(scratch + "/frame.png", "ours");
    // Now the link lies inside a real folder, where a removal that follows links while descending
    // would empty Pictures.
    ASSERT_TRUE(QFile::link(pictures, scratch + "/inside"));
    EXPECT_TRUE(file_utils::remove_dir(scratch));
    EXPECT_FALSE(QFileInfo::exists(scratch));
    EXPECT_EQ(support::read_file(pictures + "/holiday.png"), "the user's");
}

TEST_F(file_utils_test, only_the_newest_matching_files_are_kept_and_links_stay)
{
    const QString logs = folder.filePath("logs");
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0; i < 6; ++i) {
        const QString log = logs + QString("/Quelmo.log.%1").arg(i);
        support::write_file(log, "line");
        QFile file(log);
        // The times are set by hand because files written this quickly could share one. They run
        // from 10 to 5 seconds before the start, so a higher number means a newer log.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(start.addSecs(i - 10), QFileDevice::FileModificationTime));
    }
    support::write_file(logs + "/other", "x");
    // The link matches the pattern too and points at the oldest log, which is about to go.
    ASSERT_TRUE(QFile::link("Quelmo.log.0", logs + "/Quelmo.INFO"));

    // Logs 2 to 5 fill the limit of four, and 0 and 1 are deleted. The link isn't counted against
    // the limit, and "other" doesn't match.
    file_utils::keep_newest_files(logs, {"Quelmo.*"}, 4);
    // The link leads nowhere by now, and QDir lists a broken link only with the System filter.
    EXPECT_EQ(QDir(logs).entryList(QDir::Files | QDir::System, QDir::Name),
              QStringList({"Quelmo.INFO", "Quelmo.log.2", "Quelmo.log.3", "Quelmo.log.4", "Quelmo.log.5", "other"}));
}

TEST_F(file_utils_test, sizes_and_types)
{
    // The unit changes at exactly 1024, and 1536 / 1024 gives 1.5. The LL keeps 5 << 30 from
    // overflowing an int.
    const std::pair<qint64, QString> sizes[] = {{0, "0 bytes"},   {1023, "1023 bytes"}, {1024, "1.0 KB"},
                                                {1536, "1.5 KB"}, {1 << 20, "1.0 MB"},  {5LL << 30, "5.0 GB"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(file_utils::format_file_size(bytes), text);

    // The suffix is compared without regard to case and taken from the file name alone, so the dot
    // in "a.png/b" doesn't count. Whatever isn't recognised, "jpeg" included, is a video.
    const std::pair<QString, media_type> types[] = {
        {"clip.MP3", media_audio}, {"photo.JPG", media_picture}, {"photo.jpeg", media_video}, {"a.png/b", media_video}};
    for (const auto& [path, type] : types)
        EXPECT_EQ(file_utils::get_media_type(path), type) << path.toStdString();
}

TEST_F(file_utils_test, a_video_gets_its_duration_and_a_fresh_cover_whatever_its_name)
{
    // Makes the cover folder, which the covers below are written to.
    file_utils::check_record_dirs();
    const QString blue = folder.filePath("blue.mp4");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "color=blue:size=160x120:duration=1"}, blue));
    // Quotes and "#" are awkward in a command line, a leading dash can pass for an option, and
    // ffmpeg reads "%d" in the name of an image as a frame number.
    for (const char* name : {R"(a "b" #1.mp4)", "-100%d.mp4"}) {
        const QString path = folder.filePath(name);
        const QString cover = settings.record_path + "/cover/" + name + ".png";
        ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "color=red:size=160x120:duration=3.5"}, path));
        // A blue picture is put where the cover belongs, so the red pixel at the end proves that
        // it was replaced and not just found.
        ASSERT_TRUE(file_utils::get_video_cover(blue, cover)) << "an earlier cover";

        const QJsonObject facts = describe_media(path, media_video);
        EXPECT_EQ(facts["duration"], 4) << name; // rounded
        EXPECT_EQ(facts["size"], file_utils::format_file_size(QFileInfo(path).size()));
        register_media(path, media_video);
        // The row is registered before its cover is ready; the path appears in it once the picture
        // has been made.
        ASSERT_TRUE(support::wait_until([&] { return stored(path)["cover"] == cover; })) << name;
        EXPECT_TRUE(support::similar(QImage(cover).pixelColor(80, 60), Qt::red)) << name;
    }
}

TEST_F(file_utils_test, a_row_gives_the_length_that_plays_in_rounded_seconds)
{
    // A full disk cuts the file short, after its header got the length of all that the writer had.
    const QString whole = folder.filePath("whole.mkv");
    const QString cut = folder.filePath("cut.mkv");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc2=d=5:s=640x480:r=30", "-f", "lavfi", "-i",
                                     "anoisesrc=d=5:r=48000", "-c:v", "mpeg4", "-q:v", "1", "-c:a", "aac"},
                                    whole));
    ASSERT_TRUE(QFile::copy(whole, cut));
    // Cuts the file to 60 percent of its bytes, which leaves roughly three of the five seconds.
    ASSERT_TRUE(QFile::resize(cut, QFileInfo(whole).size() * 6 / 10));
    const support::media file = support::read_media(cut);
    ASSERT_NEAR(file.duration, 5, 0.1) << "the header no longer tells the whole length";
    // The later of the last frame and the end of the sound is where playing stops.
    const double plays = std::max(file.frame_times.back(), file.audio_start + file.audio_seconds());
    // Makes sure that the cut was deep enough to tell the playable length from the five seconds in
    // the header.
    ASSERT_LT(plays, 4);
    // Rounding to whole seconds alone can be off by 0.5; the rest is leeway for the last frame.
    EXPECT_NEAR(describe_media(cut, media_video)["duration"].toInt(), plays, 0.55);

    const QString tone = folder.filePath("tone.wav");
    support::write_tone(tone, 2.7);
    EXPECT_EQ(describe_media(tone, media_audio)["duration"], 3);
}

TEST_F(file_utils_test, a_cover_that_cannot_be_made_is_removed_and_not_named)
{
    file_utils::check_record_dirs();
    const QString cover_folder = settings.record_path + "/cover";
    const QString clip = folder.filePath("clip.mp4");
    const QString sound = folder.filePath("sound only.mp4");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=size=640x480:duration=2"}, clip));
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=duration=2"}, sound));
    // A file with sound only has no picture to take, so the cover planted here from another clip
    // must disappear instead of being shown for it.
    ASSERT_TRUE(file_utils::get_video_cover(clip, file_utils::cover_path(sound))) << "an earlier cover";
    register_media(sound, media_video);
    EXPECT_TRUE(support::wait_until([&] { return !QFile::exists(file_utils::cover_path(sound)); }));
    EXPECT_EQ(stored(sound)["cover"], "");

    if (!support::mount_small_disk(cover_folder, 16))
        GTEST_SKIP() << "no right to mount a file system here";
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(cover_folder).constData(), MNT_DETACH); });
    // With the disk full, writing the picture fails although the folder exists.
    support::fill(cover_folder + "/filler");
    // Only a thread made from this one from now on, and what it starts, sees the small disk.
    QThreadPool::globalInstance()->waitForDone();
    // Inserted directly and not through register_media, so the call below is what tries to make
    // the cover.
    database.insert_media(clip, json_object_to_string(describe_media(clip, media_video)));
    std::optional<int> made;
    make_missing_covers([&](int count) { made = count; });
    ASSERT_TRUE(support::wait_until([&] { return made.has_value(); }));
    EXPECT_EQ(*made, 0);
    // A half-written picture must not stay behind.
    EXPECT_EQ(QDir(cover_folder).entryList(QDir::Files), QStringList{"filler"});
    // The failed attempt leaves the row as it was. The size is compared with itself, so its value
    // isn't checked here.
    EXPECT_EQ(stored(clip), QJsonObject({{"cover", ""}, {"duration", 2}, {"size", stored(clip)["size"]}, {"type", 0}}));
}

TEST_F(file_utils_test, a_video_row_without_its_cover_gets_one_in_the_background)
{
    file_utils::check_record_dirs();
    const QString clip = folder.filePath("clip.mp4");
    const QString other = folder.filePath("other.mkv");
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=size=640x480:duration=2"}, clip));
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=size=320x240:duration=1"}, other));
    // As a cover that took too long leaves a row, one whose picture has gone, a sound and a video that has gone.
    const std::pair<QString, QJsonObject> rows[] = {
        {clip, {{"type", media_video}, {"duration", 2}, {"cover", ""}}},
        {other, {{"type", media_video}, {"duration", 1}, {"cover", folder.filePath("gone.png")}}},
        {folder.filePath("talk.mp3"), {{"type", media_audio}, {"duration", 1}}},
        {folder.filePath("gone.mp4"), {{"type", media_video}, {"duration", 1}, {"cover", ""}}},
    };
    for (const auto& [path, extend] : rows)
        database.insert_media(path, json_object_to_string(extend));

    // Empty until the callback has run, which tells "not yet" from a count of 0.
    std::optional<int> made;
    make_missing_covers([&](int count) { made = count; });
    // The call returns before the callback has run; the count arrives later, while wait_until
    // handles events.
    EXPECT_FALSE(made) << "made while the interface waited";
    ASSERT_TRUE(support::wait_until([&] { return made.has_value(); }));
    // The first two rows count. The sound needs no cover, and the last video has no file to take
    // one from.
    EXPECT_EQ(*made, 2);

    QStringList paths;
    QStringList extends;
    ASSERT_TRUE(database.get_all_media(paths, extends));
    ASSERT_EQ(paths.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The expected text starts from what was inserted and differs in the cover alone, so a
        // lost duration or type would show.
        QJsonObject expected = rows[i].second;
        if (i < 2) {
            expected["cover"] = file_utils::cover_path(paths[i]);
            EXPECT_FALSE(QImage(file_utils::cover_path(paths[i])).isNull()) << paths[i].toStdString();
        }
        EXPECT_EQ(json_object_from_string(extends[i]), expected) << paths[i].toStdString();
    }
    // What has its cover is left alone the next time.
    made.reset();
    make_missing_covers([&](int count) { made = count; });
    ASSERT_TRUE(support::wait_until([&] { return made.has_value(); }));
    // The video whose file has gone isn't counted this time either.
    EXPECT_EQ(*made, 0);
}

TEST_F(file_utils_test, a_file_that_is_no_media_is_registered_without_facts)
{
    const QString path = folder.filePath("broken.mp3");
    support::write_file(path, "no sound");
    const QJsonObject row = register_media(path, media_audio);

    QStringList paths;
    QStringList extends;
    database.get_all_media(paths, extends);
    ASSERT_EQ(paths, QStringList{path});
    EXPECT_EQ(row["extend"], extends.first());
    // The row is written even though nothing could be read from the file: the duration is 0, the
    // size is empty, and a sound has no cover entry at all.
    EXPECT_EQ(json_object_from_string(extends.first()), QJsonObject({{"duration", 0}, {"size", ""}, {"type", 1}}));
}

TEST_F(file_utils_test, the_start_sound_is_heard)
{
    QProcess listener;
    listener.start("parec", {"-d", "speaker.monitor", "--format=s16le", "--latency-msec=20"});
    // Data arriving means that the listener is already recording, so the start of the sound can't
    // be missed.
    ASSERT_TRUE(listener.waitForReadyRead());

    settings.record_is_beep = true;
    settings.record_is_cutdown = false;
    EXPECT_TRUE(file_utils::start_record_countdown());
    // Silence is nothing but zero bytes, so one byte that isn't zero is enough. An empty read
    // compares 0 with 0 and the wait goes on.
    EXPECT_TRUE(support::wait_until([&] {
        const QByteArray heard = listener.readAll();
        return heard.count('\0') < heard.size();
    }));
    listener.kill();
    listener.waitForFinished();
}

TEST_F(file_utils_test, a_countdown_that_is_cut_short_starts_no_recording)
{
    settings.record_cutdown_time = 5;
    // Stands in for the countdown window. The timer is never started, so its signal can't come;
    // the event loop deletes it instead, and the wait has to end with a failure rather than hang.
    file_utils::set_countdown_display([](int seconds, const QRect&) {
        EXPECT_EQ(seconds, 5);
        auto* never_ending = new QTimer;
        QTimer::singleShot(0, never_ending, &QObject::deleteLater);
        return wait_for_signal(never_ending, &QTimer::timeout);
    });
    EXPECT_FALSE(file_utils::start_record_countdown());
    // Without a countdown the display isn't asked, so the recording may start.
    settings.record_is_cutdown = false;
    EXPECT_TRUE(file_utils::start_record_countdown());
    file_utils::set_countdown_display({});
}

} // namespace
