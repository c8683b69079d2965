// The list pane of the media library, as a user meets it.

#include "record_file_manage/record_file_item.h"
#include "record_file_manage/record_file_list.h"
#include "tests/support/wait.h"
#include "tests/utils/database_fixture.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"

#include <QApplication>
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

} // namespace
