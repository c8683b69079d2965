#include "main_frame/record_gmain.h"
#include "main_frame/task_conflict.h"
#include "tests/support/wait.h"
#include "utils/global_settings.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(task_conflict, only_a_task_within_ten_minutes_is_near)
{
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0, 0, 700));
    const std::pair<task_start, bool> cases[] = {
        {{"2024-05-06 12:09:59"}, true},
        {{"2024-05-06 12:10:00"}, false},
        {{"2024-05-06 11:59:50"}, true},
        {{"2024-05-07 12:05:00"}, false},
        {{"2020-01-01 12:09:59", true, true}, true},
        {{"2020-01-01 12:10:00", true, true}, false},
        {{"2020-01-01 11:59:50", true, true}, false},
        {{"2020-01-01 12:05:00", true, false}, false},
    };
    for (const auto& [task, near] : cases)
        EXPECT_EQ(is_task_near(task, now), near) << task.time.toStdString() << " repeats " << task.repeats;
}

QMenu* tray_menu()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "tray_menu")
            return qobject_cast<QMenu*>(window);
    }
    return nullptr;
}

TEST(record_gmain, exit_from_the_tray_asks_while_recording)
{
    record_gmain::instance();
    ASSERT_TRUE(tray_menu());
    global_settings::instance()->is_recording = true;

    bool asked = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            question->reject();
        }
    });
    user.start(10);
    tray_menu()->actions().last()->trigger();
    EXPECT_TRUE(support::wait_until([&] { return asked; }));
    global_settings::instance()->is_recording = false;

    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    EXPECT_EQ(loop.exec(), 0) << "the program quit although the user cancelled";
}

} // namespace
