#include "tests/support/files.h"
#include "tests/support/wait.h"
#include "vesk_core/file_types.h"
#include "vesk_core/files.h"
#include "vesk_core/images.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using support::read_file;
using support::write_file;

class files : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    /// A 300 x 100 picture under a name that says nothing of its format.
    QString picture(const char* format) const
    {
        QImage image(300, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        QString file = path(QString(format) + ".dat");
        EXPECT_TRUE(image.save(file, format));
        return file;
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(files, the_free_name_lies_in_the_same_folder)
{
    for (const char* name : {"clip.mp4", "clip(1).mp4", "plain", "a\\%1.tar.gz"})
        write_file(path(name), "x");
    const std::pair<QString, QString> cases[] = {{"clip.mp4", "clip(2).mp4"},
                                                 {"new.mp4", "new.mp4"},
                                                 {"plain", "plain(1)"},
                                                 {"a\\%1.tar.gz", "a\\%1(1).tar.gz"},
                                                 {".hidden", "unknown.hidden"}};
    for (const auto& [wanted, free] : cases)
        EXPECT_EQ(generate_not_duplication_filename(path(wanted)), path(free));
}

TEST_F(files, a_missing_file_has_neither_text_nor_digest)
{
    write_file(path("lines"), "a\nb\n");
    QString text;
    EXPECT_EQ(file_text(path("lines"), &text), 0);
    EXPECT_EQ(file_text(path("missing"), &text), -1);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(md5_file(path("lines")), "dd8c6a395b5dd36c56d23275028f526c");
    EXPECT_EQ(md5_file(path("missing")), "");
}

TEST_F(files, pictures_are_known_by_content)
{
    EXPECT_EQ(get_image_suffix(picture("jpeg")), "jpg");
    EXPECT_EQ(get_image_suffix(picture("webp")), "webp");
    EXPECT_TRUE(is_png_file(picture("jpeg")));
    EXPECT_FALSE(is_png_file(picture("bmp")));
    EXPECT_EQ(image_size(picture("tiff")), QSize(300, 100));

    QPixmap pixmap;
    EXPECT_TRUE(pixmap_from_file(pixmap, picture("png"), {60, 60}));
    EXPECT_EQ(pixmap.size(), QSize(60, 20));

    QSize size;
    EXPECT_TRUE(GetPngWH(picture("png"), size));
    EXPECT_EQ(size, QSize(300, 100));
    EXPECT_FALSE(GetPngWH(picture("jpeg"), size));
}

TEST_F(files, a_cut_picture_is_a_failure)
{
    const QByteArray whole = read_file(picture("png"));
    write_file(path("no_pixels.png"), whole.left(70));
    write_file(path("no_height.png"), whole.left(22));
    QImage image;
    EXPECT_FALSE(image_from_file(image, path("no_pixels.png")));
    QSize size;
    EXPECT_FALSE(GetPngWH(path("no_height.png"), size));
}
