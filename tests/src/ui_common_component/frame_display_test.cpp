/*
 * Feeds small two-coloured pictures to the painted and the OpenGL displays and checks single
 * pixels of what they show. Red above blue reveals several mistakes at once: a swapped byte order
 * exchanges the colours, a flipped picture exchanges the bands, and a wrong fit moves their edge.
 * The fitting rule is first tested alone, with plain numbers, and the widget tests then rely on
 * the same sizes.
 */
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"
#include "ui_common_component/gl_rgb_display.h"
#include "ui_common_component/gl_video_display.h"
#include "ui_common_component/video_display.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Red above blue.
QImage two_bands(QSize size, QImage::Format format)
{
    QImage frame(size, format);
    frame.fill(Qt::blue);
    QPainter(&frame).fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
    return frame;
}

} // namespace

TEST(FrameDisplay, FitsFrames)
{
    // 1000 * 1080 / 1920 is 562.5, and the expected height is 562, so the last row of the widget
    // stays free.
    EXPECT_EQ(fit_frame({1920, 1080}, {1000, 563}), QRect(0, 0, 1000, 562));
    // The height limits the scale: 900 / 480 is 1.875, which makes the width 1200 and leaves 200
    // at either side.
    EXPECT_EQ(fit_frame({640, 480}, {1600, 900}), QRect(200, 0, 1200, 900));
    // A small mismatch is stretched away: the 10 spare rows of 110 are filled. With 12 spare rows
    // of 112 the shape is kept, with 6 rows above and 6 below.
    EXPECT_EQ(fit_frame({100, 100}, {100, 110}), QRect(0, 0, 100, 110));
    EXPECT_EQ(fit_frame({100, 100}, {100, 112}), QRect(0, 6, 100, 100));
    EXPECT_TRUE(fit_frame({100, 100}, {0, 50}).isEmpty());
}

TEST(FrameDisplay, PaintsFramesOfAnotherThreadInBothByteOrders)
{
    for (const bool rgba : {true, false}) {
        video_display display;
        display.resize(1000, 563);
        display.show();
        const QImage frame = two_bands({1920, 1080}, rgba ? QImage::Format_RGBA8888 : QImage::Format_ARGB32);
        std::thread([&] {
            display.set_frame(frame.bits(), 1920, 1080, rgba);
            // Neither a null picture nor one of zero height may replace the good frame before it;
            // the pixels below still come from that one.
            display.set_frame(nullptr, 1920, 1080, rgba);
            display.set_frame(frame.bits(), 1920, 0, rgba);
        }).join();
        const QImage shown = display.grab().toImage();
        EXPECT_TRUE(support::similar(shown.pixelColor(0, 0), Qt::red));
        // Row 561 is the last of the fitted picture, and row 562 is the one left over by the fit.
        EXPECT_TRUE(support::similar(shown.pixelColor(999, 561), Qt::blue));
        EXPECT_EQ(shown.pixelColor(500, 562), Qt::black);
    }
}

TEST(FrameDisplay, FillsAHugeWidgetAndRefitsAPausedPicture)
{
    QWidget window;
    auto* display = new video_display(&window);
    display->resize(5000, 3000);
    window.show();
    const QImage frame = two_bands({50, 30}, QImage::Format_ARGB32);
    display->set_frame(frame.bits(), 50, 30, false);
    // Grabs just the last pixel rather than the whole 5000x3000 area.
    EXPECT_TRUE(support::similar(display->grab({4999, 2999, 1, 1}).toImage().pixelColor(0, 0), Qt::blue));
    display->resize(100, 60);
    // No new frame is sent after the resize. At the old scale this point would still lie in the
    // red half; refitted to 60 rows, blue begins at row 30.
    EXPECT_TRUE(support::similar(display->grab().toImage().pixelColor(50, 55), Qt::blue));
}

TEST(FrameDisplay, InFullScreenTheBarHidesUnlessThePointerRestsOnIt)
{
    video_display display;
    display.set_full_screen(true);
    QSignalSpy bar(&display, &video_display::sig_is_visible_player_bar);
    const auto move_to = [&](int y) {
        QMouseEvent move(QEvent::MouseMove, QPoint(10, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&display, &move);
    };
    move_to(100);
    move_to(1000);
    support::run_events_for(3500);
    // Both moves report true, and no false follows during 3.5 seconds, since the pointer was left
    // at 1000, on the bar. Once it has moved up to 900, the bar has to go.
    EXPECT_EQ(bar, (QList<QVariantList>{{true}, {true}}));
    move_to(900);
    EXPECT_TRUE(support::wait_until([&] { return !bar.last()[0].toBool(); }));
}

TEST(FrameDisplay, OpenGlWidgetsShowFramesUpright)
{
    gl_rgb_display rgb;
    rgb.resize(100, 100);
    EXPECT_EQ(rgb.grabFramebuffer().pixelColor(50, 50), Qt::black);
    // The image is a temporary that dies with this statement, so the widget cannot go back to
    // these bytes when it draws later.
    rgb.set_frame(two_bands({30, 20}, QImage::Format_ARGB32).bits(), 30, 20);

    // The chroma rows, 15 bytes long, are not aligned to words.
    const auto plane = [](int bytes, int top, int bottom) {
        return QByteArray(bytes / 2, char(top)) + QByteArray(bytes / 2, char(bottom));
    };
    // A 30x20 picture has 600 luma bytes and two chroma planes of 15x10, 150 bytes each, in the
    // order Y, U, V. Red is 76, 85, 255 and blue is 29, 255, 107.
    const QByteArray planes = plane(600, 76, 29) + plane(150, 85, 255) + plane(150, 255, 107);
    gl_video_display yuv;
    yuv.resize(100, 100);
    yuv.set_frame(reinterpret_cast<const uchar*>(planes.data()), 30, 20);

    for (const QImage& shown : {rgb.grabFramebuffer(), yuv.grabFramebuffer()}) {
        EXPECT_TRUE(support::similar(shown.pixelColor(0, 0), Qt::red));
        EXPECT_TRUE(support::similar(shown.pixelColor(99, 99), Qt::blue));
    }
}
