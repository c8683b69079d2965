// The list pane of the media library, as a user meets it.

#include "record_file_manage/record_file_item.h"
#include "record_file_manage/record_file_list.h"
#include "tests/support/wait.h"
#include "tests/utils/database_fixture.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

using support::wait_until;

class media_list : public database_fixture
{
protected:
    /// The question that is up, if one is.
    static custom_question_dialog* question()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<custom_question_dialog*>(window); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
};

TEST_F(media_list, asks_its_questions_in_boxes_tall_enough_for_three_lines)
{
    database.insert_media(folder.filePath("gone.png"), R"({"type": 2, "size": "1 KB"})");
    record_file_list list;
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_TRUE(wait_until([&] { return list.findChild<record_file_item*>(); }));
    auto* row = list.findChild<record_file_item*>();

    QTest::mouseDClick(row, Qt::LeftButton);
    ASSERT_TRUE(wait_until([] { return question(); }));
    EXPECT_EQ(question()->height(), 200);
    question()->reject();
    ASSERT_TRUE(wait_until([] { return !question(); }));

    list.findChild<QPushButton*>("btn_del")->click();
    ASSERT_TRUE(wait_until([] { return question(); }));
    EXPECT_EQ(question()->height(), 200);
    question()->reject();
}

TEST_F(media_list, the_search_finds_every_file_of_the_tab_and_the_rows_keep_its_order)
{
    // The oldest file is the last row, well past the first page.
    QStringList newest_first;
    for (int i = 0; i < 30; ++i) {
        const QString path = folder.filePath(i == 0 ? "damaged.mp3" : QString("clip_%1.mp4").arg(i, 2, 10, QChar('0')));
        database.insert_media(path, i == 0 ? R"({"type": 1})" : R"({"type": 0})");
        newest_first.prepend(path);
    }
    record_file_list list;
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    auto* rows = list.findChild<QListWidget*>("all_list_wgt");
    ASSERT_TRUE(wait_until([&] { return rows->count() == 8; }));
    const auto shown = [&] {
        QStringList paths;
        for (int i = 0; i < rows->count(); ++i) {
            if (!rows->item(i)->isHidden())
                paths << static_cast<record_file_item*>(rows->itemWidget(rows->item(i)))->get_record_path();
        }
        return paths;
    };
    auto* search = list.findChild<QLineEdit*>("lineEdit");
    auto* count = list.findChild<QLabel*>("lab_all");

    QTest::keyClicks(search, "DAMAGED");
    EXPECT_EQ(shown(), QStringList{newest_first.last()});
    EXPECT_EQ(count->text(), "1");
    // Of the files that a search matches, a page at a time is loaded, as without one.
    search->setText("clip_");
    EXPECT_EQ(shown(), newest_first.mid(0, 8));
    EXPECT_EQ(count->text(), "29");

    // Without a search every file is reached by scrolling, in the tab's order.
    search->clear();
    for (int pages = 0; rows->count() < 30 && pages < 10; ++pages) {
        rows->verticalScrollBar()->setValue(rows->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    EXPECT_EQ(shown(), newest_first);
    EXPECT_TRUE(wait_until([&] { return count->text() == "30"; }));
}

} // namespace
