// Scheduled tasks through the real program: each starts by itself, also when the program stalls across its start, and
// records its area and sound for its length; the last one's end action quits the program once the file is registered.

#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/x11_tools.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QX11Info>

#include <csignal>
#include <thread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace {

constexpr int task_seconds = 3;
/// Time enough for the program's start-up on a busy machine: it loads tasks at start-up and makes up no missed start.
constexpr int start_lead_seconds = 20;
constexpr double tone_amplitude = 0.5;

/// The task's length and a second more.
void expect_length(const support::media& file)
{
    EXPECT_NEAR(file.duration, task_seconds + 1, 0.6);
}

/// Stores the tasks where the program loads them at its start.
void store_tasks(support::quelmo_app& app, std::initializer_list<const record_task_item*> tasks)
{
    app.with_database([&](record_db& database) {
        database.create_task_table();
        for (const record_task_item* task : tasks)
            ASSERT_TRUE(database.insert_task(task->task_id, record_task_config::task_to_json(task)));
    });
}

TEST(scheduled_task, tasks_record_their_area_and_sound_by_themselves_and_the_last_quits_the_program)
{
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "blue"}), 0);
    QTemporaryDir folder;
    support::write_tone(folder.filePath("tone.wav"), 60);
    QProcess player;
    player.start("paplay", {"-d", "speaker", folder.filePath("tone.wav")});

    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"mouse_is_show", false}});
    const QDateTime now = QDateTime::currentDateTime();

    // Weekly, today among its days.
    record_task_item region;
    const QDateTime region_start = now.addSecs(start_lead_seconds);
    region.start_time = format_task_time(region_start);
    region.repeat_date[region_start.date().dayOfWeek() - 1] = true;
    region.duration = task_seconds;
    region.task_area_options = task_area_custom;
    region.task_area_rect = {100, 200, 800, 600};
    region.spaker_id = "default";
    region.is_open = true;

    record_task_item full;
    full.start_time = format_task_time(region_start.addSecs(12));
    full.duration = task_seconds;
    full.task_area_options = task_area_full;
    full.end_dothing = task_end_quit;
    full.is_open = true;

    ASSERT_NO_FATAL_FAILURE(store_tasks(app, {&region, &full}));

    ASSERT_TRUE(app.start());
    // The program misses every tick from a second before the start until a second after it.
    QThread::msleep(
        ulong(qMax<qint64>(0, QDateTime::currentDateTime().msecsTo(parse_task_time(region.start_time)) - 1000)));
    app.send_signal(SIGSTOP);
    QThread::msleep(2500);
    app.send_signal(SIGCONT);
    EXPECT_EQ(app.wait_for_exit(), 0);
    player.kill();
    player.waitForFinished();

    QStringList files = app.stored_media().keys();
    files.sort();
    ASSERT_EQ(files.size(), 2);
    for (const QString& path : files)
        EXPECT_TRUE(path.startsWith(app.record_folder() + "/video/")) << path.toStdString();

    const support::media framed = support::read_media(files[0]);
    ASSERT_TRUE(framed.opened);
    EXPECT_EQ(framed.size, QSize(800, 600));
    expect_length(framed);
    // Only the desktop, and no trace of the dashed frame along the edges.
    for (const QPoint point : {QPoint(1, 1), QPoint(400, 1), QPoint(798, 598), QPoint(1, 300), QPoint(400, 300)})
        EXPECT_TRUE(support::similar(framed.last_frame.pixelColor(point), Qt::blue)) << point.x() << "," << point.y();
    EXPECT_NEAR(framed.tone(440, 1, 3), tone_amplitude, 0.15) << "the system sound of the default device";

    const support::media whole = support::read_media(files[1]);
    ASSERT_TRUE(whole.opened);
    EXPECT_EQ(whole.size, QSize(1920, 1080));
    expect_length(whole);
    EXPECT_TRUE(support::similar(whole.first_frame.pixelColor(960, 540), Qt::blue));
    EXPECT_LT(whole.tone(440, 1, 3), 0.05) << "without sound";

    app.with_database([&](record_db& database) {
        QMap<QString, QString> rows;
        ASSERT_TRUE(database.get_tasks(rows));
        EXPECT_TRUE(json_object_from_string(rows.value(region.task_id))["is_open"].toBool())
            << "a weekly task stays on";
        EXPECT_FALSE(json_object_from_string(rows.value(full.task_id))["is_open"].toBool())
            << "a one-time task is switched off once it has run";
    });
}

} // namespace

namespace {

TEST(scheduled_task, quitting_during_a_task_keeps_its_recording)
{
    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"mouse_is_show", false}});
    record_task_item task;
    task.start_time = format_task_time(QDateTime::currentDateTime().addSecs(start_lead_seconds));
    task.duration = 60;
    task.is_open = true;
    ASSERT_NO_FATAL_FAILURE(store_tasks(app, {&task}));

    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.wait_for_output("scheduled task started"));
    QThread::msleep(2000);
    EXPECT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    const support::media file = support::read_media(files[0]);
    EXPECT_TRUE(file.opened);
    EXPECT_GT(file.duration, 1);
}

/// The bar and the other windows of a recording come after its file is begun; a busy desktop can hold them up for a
/// while, which is not the task's time. Here every other client of the X server is held for two seconds from the
/// moment the file appears.
TEST(scheduled_task, a_task_lasts_its_length_also_when_its_windows_come_late)
{
    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"mouse_is_show", false}});
    record_task_item task;
    task.start_time = format_task_time(QDateTime::currentDateTime().addSecs(start_lead_seconds));
    task.duration = task_seconds;
    task.task_area_options = task_area_full;
    task.end_dothing = task_end_quit;
    task.is_open = true;
    ASSERT_NO_FATAL_FAILURE(store_tasks(app, {&task}));

    ASSERT_TRUE(app.start());
    bool held = false;
    std::thread holder([&] {
        const QDir folder(app.record_folder() + "/video");
        QElapsedTimer waited;
        waited.start();
        while (folder.entryList({"*.mp4"}, QDir::Files).isEmpty()) {
            if (waited.elapsed() > (start_lead_seconds + 30) * 1000)
                return;
            QThread::msleep(1);
        }
        xcb_connection_t* server = QX11Info::connection();
        xcb_grab_server(server);
        xcb_flush(server);
        QThread::msleep(2000);
        xcb_ungrab_server(server);
        xcb_flush(server);
        held = true;
    });
    EXPECT_EQ(app.wait_for_exit(), 0);
    holder.join();
    ASSERT_TRUE(held) << "no recording began";

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    const support::media file = support::read_media(files[0]);
    ASSERT_TRUE(file.opened);
    expect_length(file);
}

} // namespace
