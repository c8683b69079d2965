// A scheduled task through the real program: it starts by itself, records the whole screen for its length, and its
// end action quits the program once the file is registered.

#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <gtest/gtest.h>

namespace {

constexpr int lead_seconds = 15;
constexpr int task_seconds = 3;

TEST(scheduled_task, a_full_screen_task_records_by_itself_and_quits_the_program)
{
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "blue"}), 0);
    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"mouse_is_show", false}});

    record_task_item task;
    task.start_time = format_task_time(QDateTime::currentDateTime().addSecs(lead_seconds));
    task.duration = task_seconds;
    task.task_area_options = task_area_full;
    task.task_area_rect = {0, 0, 1920, 1080};
    task.end_dothing = task_end_quit;
    task.is_open = true;
    app.with_database([&](record_db& database) {
        database.create_task_table();
        ASSERT_TRUE(database.insert_task(task.task_id, record_task_config::task_to_json(&task)));
    });

    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.wait_for_output("scheduled task started"));
    EXPECT_EQ(app.wait_for_exit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(app.record_folder() + "/video/")) << files[0].toStdString();
    const support::media file = support::read_media(files[0]);
    ASSERT_TRUE(file.opened);
    EXPECT_EQ(file.size, QSize(1920, 1080));
    // The length and a second more.
    EXPECT_NEAR(file.duration, task_seconds + 1, 0.6);
    EXPECT_TRUE(support::similar(file.last_frame.pixelColor(960, 540), Qt::blue));
    EXPECT_TRUE(support::similar(file.first_frame.pixelColor(0, 0), Qt::blue));

    app.with_database([&](record_db& database) {
        QMap<QString, QString> rows;
        ASSERT_TRUE(database.get_tasks(rows));
        const QJsonObject stored = json_object_from_string(rows.value(task.task_id));
        EXPECT_FALSE(stored["is_open"].toBool()) << "a one-time task is switched off once it has run";
    });
}

} // namespace
