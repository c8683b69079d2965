/*
 * Checks where store_screenshot puts a picture: in a file, on the clipboard and in the media table
 * of the database. The tests steer it through the settings object, which the whole process shares,
 * and then read the results back. The fixture clears the clipboard first, so an image found there
 * comes from the test's own call.
 */
#include "main_frame/screenshot_store.h"
#include "platform/base/folders.h"
#include "tests/utils/database_fixture.h"
#include "utils/global_settings.h"

#include <QClipboard>
#include <QImageReader>
#include <QRegularExpression>

namespace {

class screenshot_store_test : public database_fixture
{
protected:
    void SetUp() override
    {
        database_fixture::SetUp();
        settings.load();
        picture.fill(Qt::red);
        QGuiApplication::clipboard()->clear();
    }

    global_settings& settings = *global_settings::instance();
    QPixmap picture{40, 30};
    QStringList paths;
    QStringList extends;
};

TEST_F(screenshot_store_test, an_unusable_record_folder_does_not_lose_the_picture)
{
    // No folder can be made below a file, which forces the fallback to the config folder.
    settings.record_path = database_path + "/below_a_file";
    const QString path = store_screenshot(picture);
    EXPECT_EQ(QFileInfo(path).path(), platform::config_folder() + "/picture");
    EXPECT_TRUE(path.contains(QRegularExpression(R"(/\d{8}_\d{6}\.png$)")));
    // PNG is lossless, so the exact colour survives; the test of the other formats, JPEG among
    // them, compares sizes only.
    EXPECT_EQ(QImage(path).pixelColor(5, 5), Qt::red);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture.size());

    database.get_all_media(paths, extends);
    ASSERT_EQ(paths, QStringList{path});
    const QJsonObject facts = json_object_from_string(extends.first());
    EXPECT_EQ(facts.keys(), QStringList({"size", "type"}));
    EXPECT_EQ(facts["type"], 2);
}

TEST_F(screenshot_store_test, every_format_of_the_settings_is_written)
{
    settings.record_path = folder.path();
    for (const auto& [setting, format] : {std::pair("JPG", "jpeg"), {"TIFF", "tiff"}, {"BMP", "bmp"}}) {
        settings.screenshot_format = setting;
        const QString path = store_screenshot(picture);
        // This looks at the file's content, so a right suffix on wrong data would not pass.
        EXPECT_EQ(QImageReader::imageFormat(path), format);
        EXPECT_EQ(QImage(path).size(), picture.size());
    }
}

TEST_F(screenshot_store_test, a_failed_save_leaves_only_the_clipboard_copy)
{
    settings.record_path = folder.path();
    settings.screenshot_format = "unknown";
    EXPECT_EQ(store_screenshot(picture), "");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture.size());
    EXPECT_TRUE(QDir(folder.filePath("picture")).isEmpty());
    // The read itself must succeed, as a failed one could also leave the list empty.
    EXPECT_TRUE(database.get_all_media(paths, extends) && paths.isEmpty());
}

} // namespace
