// The list of the media library, with record.db held by another program, and the covers of its rows.

#include "record_file_manage/record_file_item.h"
#include "record_file_manage/record_file_list.h"
#include "record_file_manage/record_mdk_player.h"
#include "record_file_manage/vlc_player.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/shown.h"
#include "tests/utils/database_fixture.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/custom_wgt/play_list_menu.h"
#include "utils/global_settings.h"
#include "utils/media_length.h"
#include "utils/media_row.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <optional>

#include <unistd.h>

namespace {

using support::wait_until;

class library : public database_fixture
{
protected:
    void SetUp() override
    {
        database_fixture::SetUp();
        settings.load();
        settings.record_path = folder.filePath("records");
        file_utils::check_record_dirs();
    }

    /// A clip in the record folder, entered into the library, and, unless the library is held, with its cover.
    QString add_video(const QString& name, bool held = false)
    {
        const QString path = settings.record_path + "/video/" + name;
        EXPECT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=1:size=160x120"}, path));
        QSignalSpy entered(media_rows_notice::instance(), &media_rows_notice::sig_row_changed);
        register_media(path, media_video);
        EXPECT_TRUE(held || wait_until([&] { return !entered.isEmpty(); })) << "no cover for " << name.toStdString();
        return path;
    }

    QStringList covers() const { return QDir(settings.record_path + "/cover").entryList(QDir::Files); }

    /// A cover that the program made for a file of that name, which no row names.
    QString make_cover_of_no_row(const QString& name) const
    {
        const QString clip = folder.filePath("clip-for-" + name);
        EXPECT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=1:size=160x120"}, clip));
        const QString cover = file_utils::cover_path(name);
        EXPECT_TRUE(file_utils::get_video_cover(clip, cover));
        return cover;
    }

    /// Whatever comes of the library's reads and writes so far has come once a read after them is answered.
    bool settled()
    {
        bool answered = false;
        database.read_media(nullptr, [&](auto) { answered = true; });
        return wait_until([&] { return answered; });
    }

    static QString count(const record_file_list& list) { return list.findChild<QLabel*>("lab_all")->text(); }
    static int rows(const record_file_list& list) { return list.findChild<QListWidget*>("all_list_wgt")->count(); }

    global_settings& settings = *global_settings::instance();
};

TEST_F(library, opened_while_record_db_is_held_it_shows_the_rows_once_they_can_be_read)
{
    add_video("a.mp4");
    const QString newest = add_video("b.mp4");
    QSqlDatabase other = connect();
    ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));

    record_file_list list;
    QSignalSpy played(&list, &record_file_list::sig_play_media);
    EXPECT_EQ(rows(list), 0);
    EXPECT_NE(count(list), "0") << "a library that could not be read is not an empty one";
    ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));
    EXPECT_TRUE(wait_until([&] { return rows(list) == 2; }));
    EXPECT_EQ(count(list), "2");
    // The player opens on the newest file, as when the page opens on its rows.
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played.first().first().toString(), newest);

    // Held again, the rows as last read stay.
    ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    add_video("c.mp4", true); // waits for the file
    list.update_counts();
    EXPECT_EQ(count(list), "2");
    EXPECT_EQ(rows(list), 2);
    ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));
    EXPECT_TRUE(wait_until([&] { return rows(list) == 3 && count(list) == "3"; }));
}

/// The transcoder that this process runs to make the file's cover, once there is one.
std::optional<pid_t> cover_maker(const QString& media)
{
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"})) {
        const QByteArray status = support::read_file("/proc/" + process + "/status");
        const QByteArray command = support::read_file("/proc/" + process + "/cmdline");
        if (status.contains("\nPPid:\t" + QByteArray::number(getpid()) + "\n") && command.contains("vesk_transcode") &&
            command.contains(file_utils::cover_path(media).toUtf8()))
            return process.toInt();
    }
    return std::nullopt;
}

TEST_F(library, a_video_entered_on_a_busy_machine_gets_its_cover_in_the_open_list_and_the_interface_answers)
{
    const QString path = settings.record_path + "/video/busy.mp4";
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "color=red:duration=1:size=160x120"}, path));
    record_file_list list;
    ASSERT_TRUE(wait_until([&] { return count(list) == "0"; }));

    list.add_new_row(register_media(path, media_video));
    auto* row = list.findChild<record_file_item*>();
    ASSERT_TRUE(row);
    const auto shown_cover = [row] {
        const QPixmap cover = row->findChild<QLabel*>("lab_bg")->pixmap(Qt::ReturnByValue);
        return !cover.isNull() && support::similar(cover.toImage().pixelColor(cover.rect().center()), Qt::red);
    };
    EXPECT_FALSE(shown_cover());
    // A machine too busy to give the transcoder any time for a while.
    std::optional<pid_t> maker;
    ASSERT_TRUE(wait_until([&] { return (maker = cover_maker(path)).has_value(); }));
    ASSERT_EQ(kill(*maker, SIGSTOP), 0);
    int answered = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { ++answered; });
    ticks.start(100);
    support::run_events_for(3000);
    ASSERT_EQ(kill(*maker, SIGCONT), 0);
    EXPECT_GE(answered, 20) << "the interface waited for the cover";

    EXPECT_TRUE(wait_until(shown_cover));
    EXPECT_TRUE(row->findChild<QLabel*>("lab_icon")->pixmap(Qt::ReturnByValue).isNull()) << "the placeholder stays";
    QStringList paths;
    QStringList extends;
    ASSERT_TRUE(database.get_all_media(paths, extends));
    ASSERT_EQ(paths, QStringList{path});
    EXPECT_EQ(json_object_from_string(extends[0])["cover"], file_utils::cover_path(path));
    EXPECT_EQ(count(list), "1");
}

TEST_F(library, a_cleared_list_takes_the_covers_of_its_rows_along)
{
    add_video("a.mp4");
    add_video("b.mp4");
    ASSERT_EQ(covers(), QStringList({"a.mp4.png", "b.mp4.png"}));
    record_file_list list;
    ASSERT_TRUE(wait_until([&] { return rows(list) == 2; }));

    list.findChild<QPushButton*>("btn_del")->click();
    ASSERT_TRUE(wait_until([] { return support::shown<custom_question_dialog>(); }));
    support::shown<custom_question_dialog>()->accept();
    EXPECT_EQ(rows(list), 0);
    EXPECT_EQ(count(list), "0");
    EXPECT_TRUE(wait_until([&] { return covers().isEmpty(); }));
    EXPECT_FALSE(QFile::exists(settings.record_path + "/video/a.mp4"));
}

TEST_F(library, a_cover_goes_with_its_row_and_the_covers_of_no_row_go_at_start)
{
    const QString a = add_video("a.mp4");
    const QString b = add_video("b.mp4");
    // A file renamed in the library keeps the cover of its old name, which a new file of that name takes over.
    ASSERT_TRUE(database.rename_media(a, settings.record_path + "/video/renamed.mp4"));
    add_video("a.mp4");
    make_cover_of_no_row("gone.mp4");

    forget_media({b});
    EXPECT_TRUE(wait_until([&] { return covers() == QStringList({"a.mp4.png", "gone.mp4.png"}); }));
    forget_media({a});
    ASSERT_TRUE(settled());
    EXPECT_EQ(covers(), QStringList({"a.mp4.png", "gone.mp4.png"})) << "the renamed file still shows it";

    // Nothing is judged while the library cannot be read.
    QSqlDatabase other = connect();
    ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    remove_unlisted_covers();
    ASSERT_TRUE(settled());
    EXPECT_EQ(covers(), QStringList({"a.mp4.png", "gone.mp4.png"}));
    ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));
    remove_unlisted_covers();
    EXPECT_TRUE(wait_until([&] { return covers() == QStringList({"a.mp4.png"}); }));
}

/// A row may name any file as its cover: only a picture of the cover folder goes with it.
TEST_F(library, a_forgotten_row_leaves_a_cover_that_lies_outside_the_cover_folder)
{
    QTemporaryDir documents;
    const QString notes = documents.filePath("notes.txt");
    const QString picture = documents.filePath("holiday.mp4.png");
    const QString beside = settings.record_path + "/video/clip.mp4.png";
    const QString climbing = settings.record_path + "/cover/../video/up.png";
    const QString not_a_picture = settings.record_path + "/cover/gone.mp4.txt";
    for (const QString& cover : {notes, picture, beside, climbing, not_a_picture})
        support::write_file(cover, "the user's");
    const QString made = make_cover_of_no_row("gone.mp4");

    QStringList gone;
    for (const QString& cover : {notes, picture, beside, climbing, not_a_picture, made}) {
        gone << settings.record_path + QString("/video/gone%1.mp4").arg(gone.size());
        database.insert_media(gone.last(),
                              json_object_to_string({{media_key::type, media_video}, {media_key::cover, cover}}));
    }
    forget_media(gone);
    EXPECT_TRUE(wait_until([&] { return !QFile::exists(made); }));
    QStringList paths;
    QStringList extends;
    ASSERT_TRUE(database.get_all_media(paths, extends));
    EXPECT_TRUE(paths.isEmpty());
    for (const QString& cover : {notes, picture, beside, climbing, not_a_picture})
        EXPECT_EQ(support::read_file(cover), "the user's") << qPrintable(cover);
}

/// The record folder may be one of the user's own, such as a music folder that keeps its albums' covers in "cover",
/// or one whose "cover" leads to the user's pictures.
TEST_F(library, a_record_folder_of_the_users_keeps_the_pictures_of_its_cover_folder)
{
    QTemporaryDir pictures;
    const QByteArray album = support::read_file(make_cover_of_no_row("album.mp4"));
    QFile::remove(file_utils::cover_path("album.mp4"));
    for (const QString& music : {folder.filePath("music"), folder.filePath("linked")}) {
        SCOPED_TRACE(music.toStdString());
        const bool linked = music.endsWith("linked");
        const QString theirs = linked ? pictures.path() : music + "/cover";
        ASSERT_TRUE(QDir().mkpath(theirs));
        if (linked) {
            ASSERT_TRUE(QDir().mkpath(music) && QFile::link(theirs, music + "/cover"));
        }
        // Pictures of every kind, a hidden one, one with a name such as the program gives, and a copy of a cover that
        // the program made.
        const QStringList names{"folder.png", ".hidden.png", "song.mp4.png", "copy.png"};
        for (const QString& name : names)
            support::write_file(theirs + "/" + name, name == "copy.png" ? album : name.toUtf8());
        settings.record_path = music;
        ASSERT_EQ(file_utils::check_record_dirs(), 0);

        // No cover is made where the link leads.
        QString clip;
        if (linked) {
            clip = settings.record_path + "/video/clip.mp4";
            ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=1:size=160x120"}, clip));
            EXPECT_FALSE(file_utils::get_video_cover(clip, file_utils::cover_path(clip)));
            register_media(clip, media_video);
            support::run_events_for(1000);
        } else {
            clip = add_video("clip.mp4");
        }
        for (int start = 0; start < 3; ++start) {
            remove_unlisted_covers();
            ASSERT_TRUE(settled());
        }
        forget_media({clip});
        ASSERT_TRUE(settled());
        remove_unlisted_covers();
        ASSERT_TRUE(settled());
        support::run_events_for(500);
        for (const QString& name : names) {
            EXPECT_EQ(support::read_file(theirs + "/" + name), name == "copy.png" ? album : name.toUtf8())
                << name.toStdString();
        }
        // Nothing of the program's is left in a folder where a link leads.
        EXPECT_EQ(QDir(theirs).entryList(QDir::Files | QDir::Hidden).size(), names.size());
    }
    // The program's own covers in the user's folder still go with their rows.
    settings.record_path = folder.filePath("music");
    const QString ours = add_video("ours.mp4");
    ASSERT_TRUE(QFile::exists(file_utils::cover_path(ours)));
    forget_media({ours});
    EXPECT_TRUE(wait_until([&] { return !QFile::exists(file_utils::cover_path(ours)); }));
    const QString left = make_cover_of_no_row("left.mp4");
    remove_unlisted_covers();
    EXPECT_TRUE(wait_until([&] { return !QFile::exists(left); }));
    EXPECT_EQ(support::read_file(settings.record_path + "/cover/.hidden.png"), ".hidden.png");
}

TEST_F(library, a_row_deleted_while_record_db_is_held_keeps_the_window_answering_and_goes_once_it_is_free)
{
    const QString kept = add_video("a.mp4");
    const QString deleted = add_video("b.mp4");
    record_file_list list;
    ASSERT_TRUE(wait_until([&] { return rows(list) == 2; }));
    QSqlDatabase other = connect();
    ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));

    // How late the event loop runs a timer of 10 ms, while the row is deleted and the change waits for the file.
    QElapsedTimer clock;
    qint64 last_tick = 0;
    qint64 longest_gap = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest_gap = qMax(longest_gap, clock.elapsed() - last_tick);
        last_tick = clock.elapsed();
    });
    clock.start();
    probe.start(10);
    QTimer::singleShot(0, &list, [&] {
        auto* row = list.findChild<record_file_item*>();
        ASSERT_EQ(row->get_record_path(), deleted);
        emit row->sig_popup_menu({});
        emit list.findChild<play_list_menu*>()->sig_click_action("wgt_del");
    });
    ASSERT_TRUE(wait_until([&] { return database.has_waiting_writes(); }));
    ASSERT_TRUE(wait_until([&] { return rows(list) == 1; }));
    support::run_events_for(500);
    EXPECT_LT(longest_gap, 100) << "the window did not answer for that many milliseconds";
    EXPECT_FALSE(QFile::exists(deleted));

    ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));
    ASSERT_TRUE(wait_until([&] { return !database.has_waiting_writes(); }));
    QStringList paths;
    QStringList extends;
    ASSERT_TRUE(database.get_all_media(paths, extends));
    EXPECT_EQ(paths, QStringList{kept});
    EXPECT_EQ(rows(list), 1);
    EXPECT_EQ(count(list), "1");
}

/// The player beside the list.
class player : public library
{
protected:
    static void SetUpTestSuite() { vlc_player::init_libvlc(); }

    static QString progress(const record_mdk_player& page) { return page.findChild<QLabel*>("lab_progress")->text(); }
    static QLabel* unplayable(const record_mdk_player& page) { return page.findChild<QLabel*>("lab_unplayable"); }
};

TEST_F(player, every_length_is_rounded_as_the_row_rounds_it)
{
    const std::pair<qint64, const char*> lengths[] = {
        {-1, "00:00:00"},   {499, "00:00:00"},     {500, "00:00:01"},
        {2780, "00:00:03"}, {3725000, "01:02:05"}, {360000000, "100:00:00"},
    };
    for (const auto& [milliseconds, text] : lengths)
        EXPECT_EQ(length_text(milliseconds), text) << milliseconds;

    const QString path = settings.record_path + "/audio/tone.wav";
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "sine=duration=2.78"}, path));
    record_file_item row;
    row.set_media_item(register_media(path, media_audio), false);
    EXPECT_EQ(row.findChild<QLabel*>("lab_time")->text(), "00:00:03");

    record_mdk_player page;
    page.show();
    page.open_media(path, true, true);
    EXPECT_TRUE(wait_until([&] { return progress(page) == "00:00:00/00:00:03"; })) << progress(page).toStdString();
}

TEST_F(player, a_bitmap_has_the_length_that_libvlc_shows_it_for_and_a_png_none)
{
    const std::pair<const char*, bool> pictures[] = {{"shot.bmp", true}, {"shot.BMP", true}, {"shot.png", false}};
    for (const auto& [name, has_length] : pictures) {
        const QString path = settings.record_path + "/picture/" + name;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path, QFileInfo(path).suffix().toLower().toLatin1()));

        vlc_player vlc;
        bool playing = false;
        vlc.set_event_callback([&](vlc_event event, float) { playing |= event == vlc_event::playing; });
        vlc.start_play(path);
        ASSERT_TRUE(wait_until([&] { return playing; })) << name;
        if (has_length)
            EXPECT_TRUE(wait_until([&] { return vlc.get_length() > 0; })) << name;
        else
            EXPECT_EQ(vlc.get_length(), 0) << name;
        vlc.set_event_callback({});
        vlc.stop_play();
    }
}

TEST_F(player, says_that_a_broken_file_cannot_be_played)
{
    const QString broken = settings.record_path + "/video/broken.mp4";
    support::write_file(broken, QByteArray(4096, 'x'));
    const QString clip = add_video("clip.mp4");

    record_mdk_player page;
    page.show();
    page.open_media(broken, true, true);
    ASSERT_TRUE(wait_until([&] { return unplayable(page)->isVisible(); }));
    EXPECT_EQ(unplayable(page)->text(), "This file cannot be played.");
    EXPECT_FALSE(page.findChild<QWidget*>("btn_play")->isEnabled());

    page.open_media(clip, true, true);
    EXPECT_TRUE(wait_until([&] { return page.findChild<QWidget*>("btn_play")->isEnabled(); }));
    EXPECT_FALSE(unplayable(page)->isVisible());
}

/// A device or a pipe would be read without end, for sound as for video.
TEST_F(player, says_that_a_file_that_is_a_device_cannot_be_played)
{
    for (const QString& name : {QString("audio/zero.wav"), QString("video/zero.mp4")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = settings.record_path + "/" + name;
        ASSERT_TRUE(QFile::link("/dev/zero", path));
        record_mdk_player page;
        page.show();
        page.open_media(path, true, true);
        ASSERT_TRUE(wait_until([&] { return unplayable(page)->isVisible(); }, 5000));
        EXPECT_EQ(unplayable(page)->text(), "This file cannot be played.");
        EXPECT_FALSE(page.findChild<QWidget*>("btn_play")->isEnabled());
        // It stays so: nothing reads on meanwhile and then plays.
        support::run_events_for(2000);
        EXPECT_TRUE(unplayable(page)->isVisible());
        EXPECT_FALSE(page.findChild<QWidget*>("btn_play")->isEnabled());
    }
}

/// Where the page shows yellow, as near as the player's colour conversion gives it: the smallest rectangle that holds
/// it.
QRect yellow_extent(const QImage& page)
{
    QRect extent;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() > 200 && colour.blue() < 80)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

// The player's form is smaller than a large window leaves it, and larger than a small screen does.
TEST_F(player, shows_the_whole_picture_fitted_to_its_place_whatever_its_size)
{
    const QString path = settings.record_path + "/picture/shot.png";
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(path));

    record_mdk_player page;
    page.setMinimumSize(1, 1); // as a window fitted to a small screen gets
    page.resize(1200, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.open_media(path, true, true);
    QWidget* place = page.findChild<QWidget*>("widget");
    for (const QSize size : {QSize(1200, 900), QSize(700, 500), QSize(1500, 700), QSize(1000, 650)}) {
        page.resize(size);
        QRect shown;
        const bool fitted = wait_until([&] {
            shown = yellow_extent(place->grab().toImage());
            return shown.isValid() &&
                   (std::abs(shown.width() - place->width()) <= 2 || std::abs(shown.height() - place->height()) <= 2);
        });
        EXPECT_TRUE(fitted) << size.width() << " x " << size.height() << ": shown " << shown.width() << " x "
                            << shown.height() << " at " << shown.x() << ", " << shown.y() << " of " << place->width()
                            << " x " << place->height();
        EXPECT_TRUE(place->rect().contains(shown));
        // The place itself lies within the page, above the controls.
        EXPECT_TRUE(page.rect().contains(place->geometry())) << size.width() << " x " << size.height();
        EXPECT_NEAR(double(shown.width()) / shown.height(), 16.0 / 9, 0.03) << size.width() << " x " << size.height();
        EXPECT_LE((shown.center() - place->rect().center()).manhattanLength(), 2);
    }
}

} // namespace
