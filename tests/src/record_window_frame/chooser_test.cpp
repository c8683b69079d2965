// The window chooser keeps the engine's scene to the windows whose tiles are checked, also when windows close.

#include "record_sdk/obs_manage.h"
#include "record_window_frame/WindowTableItemwidget.h"
#include "record_window_frame/WindowTablewidget.h"
#include "record_window_frame/canvas_display.h"
#include "record_window_frame/canvas_preview.h"
#include "record_window_frame/obs_display_widget.h"
#include "record_window_frame/window_preview_main_frame.h"
#include "tests/support/other_program.h"
#include "tests/support/wait.h"
#include "utils/global_settings.h"
#include "vesk_widgets/ScreenFit.h"

#include <graphics/matrix4.h>
#include <obs.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

void press(QWidget* tile)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile, &event);
}

/// The grid's tiles in grid order, once the removed ones have gone.
QList<WindowTableItemwidget*> tiles_of(WindowTablewidget* grid)
{
    support::run_events_for(100);
    QList<WindowTableItemwidget*> tiles = grid->findChildren<WindowTableItemwidget*>();
    std::sort(tiles.begin(), tiles.end(),
              [](auto* a, auto* b) { return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x()); });
    return tiles;
}

QStringList source_windows(bool single)
{
    const obs_manage* engine = obs_manage::instance();
    return (single ? engine->single_window_sources() : engine->multi_window_sources()).keys();
}

QString window_text(platform::window_id id)
{
    return QString::asprintf("0x%x", id);
}

class window_chooser : public testing::Test
{
protected:
    void SetUp() override
    {
        global_settings::instance()->video_fps = "24fps";
        engine.init();
        ASSERT_TRUE(engine.is_running());
        chooser.prepare_open();
        chooser.show();
        ASSERT_TRUE(wait_until([&] { return single->count() == 2; }));
    }

    void TearDown() override { engine.shutdown(); }

    void refresh() { chooser.findChild<QPushButton*>("btn_refresh")->click(); }

    support::other_program first{"AWindow", "300x200+100+100", "red"};
    support::other_program second{"BWindow", "300x200+500+100", "blue"};
    obs_manage& engine = *obs_manage::instance();
    window_preview_main_frame chooser;
    WindowTablewidget* const single = chooser.findChild<WindowTablewidget*>("single_widget");
    WindowTablewidget* const multiple = chooser.findChild<WindowTablewidget*>("multiple_widget");
};

TEST_F(window_chooser, a_closed_window_leaves_the_scene_with_its_tile)
{
    chooser.findChild<QPushButton*>("button_multiple")->click();
    ASSERT_EQ(multiple->count(), 2);
    for (WindowTableItemwidget* tile : tiles_of(multiple))
        press(tile);
    EXPECT_EQ(source_windows(false), QStringList({window_text(first.id), window_text(second.id)}));

    first.end();
    ASSERT_TRUE(wait_until([&] { return !platform::window_exists(first.id); }));
    refresh();
    EXPECT_EQ(multiple->count(), 1);
    EXPECT_EQ(source_windows(false), QStringList({window_text(second.id)})) << "the closed window stays recorded";
    ASSERT_EQ(multiple->checked_items().size(), 1);
    EXPECT_EQ(multiple->checked_items()[0]->hwnd, WId(second.id));

    // Unchecking the last window takes it out.
    press(tiles_of(multiple).value(0));
    EXPECT_TRUE(source_windows(false).isEmpty());
}

TEST_F(window_chooser, one_tile_is_checked_on_the_single_page)
{
    const QList<WindowTableItemwidget*> tiles = tiles_of(single);
    ASSERT_EQ(tiles.size(), 2);
    press(tiles[0]);
    press(tiles[1]);
    EXPECT_EQ(single->checked_items().size(), 1);
    EXPECT_EQ(source_windows(true), QStringList({window_text(second.id)}));
    EXPECT_TRUE(source_windows(false).isEmpty());

    second.end();
    ASSERT_TRUE(wait_until([&] { return !platform::window_exists(second.id); }));
    refresh();
    EXPECT_TRUE(single->checked_items().isEmpty());
    EXPECT_TRUE(source_windows(true).isEmpty()) << "the closed window stays recorded";
}

TEST_F(window_chooser, the_preview_has_the_whole_canvas_and_nothing_is_drawn_once_it_is_closed)
{
    const auto canvas = [&] {
        obs_video_info video{};
        engine.get_video_info(&video);
        return QSize(static_cast<int>(video.base_width), static_cast<int>(video.base_height));
    };
    ASSERT_TRUE(wait_until([&] { return canvas().width() <= 64; })) << "nothing chosen yet";
    press(tiles_of(single).value(0));
    const auto* preview = chooser.findChild<canvas_display*>();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(wait_until([&] { return preview->get_display() && obs_display_enabled(preview->get_display()); }));
    support::run_events_for(300);
    EXPECT_EQ(canvas(), QGuiApplication::primaryScreen()->size());

    chooser.findChild<QPushButton*>("btn_cancel")->click();
    EXPECT_TRUE(source_windows(true).isEmpty());
    EXPECT_FALSE(obs_display_enabled(preview->get_display()));
    EXPECT_TRUE(wait_until([&] { return canvas().width() <= 64; }));
}

/// A widget's rectangle in the coordinates of its window.
QRect in_window(const QWidget* widget)
{
    return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

// On a small screen the chooser is fitted below its form's size, and the preview takes the room of its place: the
// tabs, the tiles and the buttons stay uncovered and inside the chooser. The preview is a native window, which its
// place would not cut.
TEST_F(window_chooser, the_preview_takes_the_room_of_its_place_also_on_a_small_screen)
{
    ScreenFit::fit(&chooser);
    press(tiles_of(single).value(0));
    const auto* canvas = chooser.findChild<obs_display_widget*>();
    ASSERT_TRUE(canvas);
    ASSERT_TRUE(wait_until([&] { return canvas->isVisible(); }));
    const QWidget* place = chooser.findChild<QWidget*>("container");
    const char* const uncovered[] = {"button_single", "button_multiple", "btn_cancel", "btn_ok", "title_widget"};
    for (const bool single_page : {true, false}) {
        SCOPED_TRACE(single_page ? "Single" : "Multiple");
        chooser.findChild<QPushButton*>(single_page ? "button_single" : "button_multiple")->click();
        if (!single_page)
            press(tiles_of(multiple).value(0));
        support::run_events_for(300);
        EXPECT_EQ(in_window(canvas), in_window(place));
        for (const char* name : uncovered) {
            const auto* widget = chooser.findChild<QWidget*>(name);
            EXPECT_TRUE(chooser.rect().contains(in_window(widget))) << name << " is cut";
            EXPECT_FALSE(in_window(canvas).intersects(in_window(widget))) << name << " is covered";
        }
        EXPECT_FALSE(in_window(canvas).intersects(in_window(single_page ? single : multiple)));
    }
    EXPECT_TRUE(chooser.screen()->availableGeometry().contains(chooser.frameGeometry()));
}

// The note that stands in the empty preview wraps its lines to the room of its place, whose sides it would otherwise
// reach past on a small screen at a large scale.
TEST_F(window_chooser, the_note_lies_whole_in_its_place_also_on_a_small_screen)
{
    ScreenFit::fit(&chooser);
    support::run_events_for(300);
    const auto* note = chooser.findChild<QWidget*>("choose_empty_tip_widgetClass");
    ASSERT_TRUE(note && note->isVisible());
    const QList<QLabel*> lines = note->findChildren<QLabel*>();
    ASSERT_EQ(lines.size(), 5); // the heading, and each point with its number
    for (const QLabel* line : lines) {
        EXPECT_EQ(line->visibleRegion().boundingRect(), line->rect()) << line->text().toStdString();
        EXPECT_GE(line->height(), line->heightForWidth(line->width())) << line->text().toStdString();
    }
}

// Each point of the note wraps by itself in every language: no line break of a catalogue follows a line that the
// label has already wrapped, which would leave a word or two alone on a line.
TEST_F(window_chooser, the_notes_points_wrap_by_themselves_in_each_language)
{
    for (const char* language : {"German", "Polish", "Dutch", "French", "Italian", "Spanish"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QString(":/ts/lang_%1.qm").arg(language)));
        QApplication::installTranslator(&catalogue);
        support::run_events_for(300);
        const auto* note = chooser.findChild<QWidget*>("choose_empty_tip_widgetClass"); // made anew in each language
        ASSERT_TRUE(note && note->isVisible());
        for (const QLabel* point : note->findChildren<QLabel*>()) {
            const QStringList lines = point->text().split('\n');
            for (int line = 0; line + 1 < lines.size(); ++line) {
                EXPECT_LE(point->fontMetrics().horizontalAdvance(lines[line]), point->contentsRect().width())
                    << lines[line].toStdString();
            }
            if (point->wordWrap()) {
                EXPECT_GE(point->height(), point->heightForWidth(point->width())) << point->text().toStdString();
            }
        }
        QApplication::removeTranslator(&catalogue);
    }
}

/// Drags with the left button in the preview, between two canvas points.
void drag_on_preview(const obs_display_widget& display, QPointF from, QPointF to)
{
    QWidget* preview = display.preview();
    const double ratio = display.devicePixelRatioF();
    const auto at = [&](QPointF canvas) {
        return QPointF(canvas * display.scale() + QPointF(display.offset_x(), display.offset_y())) / ratio;
    };
    const auto send = [&](QEvent::Type type, QPointF canvas, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at(canvas), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(preview, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST_F(window_chooser, leaves_the_scene_of_a_running_recording_alone)
{
    chooser.findChild<QPushButton*>("button_multiple")->click();
    const QList<WindowTableItemwidget*> tiles = tiles_of(multiple);
    ASSERT_EQ(tiles.size(), 2);
    press(tiles[0]);
    ASSERT_EQ(source_windows(false), QStringList({window_text(first.id)}));
    const auto* display = chooser.findChild<obs_display_widget*>();
    ASSERT_TRUE(display && display->preview());
    // The item takes its source's size with a frame after the source's first picture.
    ASSERT_TRUE(wait_until([&] {
        matrix4 box{};
        obs_sceneitem_get_box_transform(engine.multi_window_sources().value(window_text(first.id)).item, &box);
        return display->scale() > 0 && box.x.x > 1;
    })) << "no picture";
    const auto position = [&] {
        vec2 place{};
        obs_sceneitem_get_pos(engine.multi_window_sources().value(window_text(first.id)).item, &place);
        return QPointF(place.x, place.y);
    };
    // A drag moves the window on the canvas, as long as nothing is recorded.
    const QPointF start = position();
    drag_on_preview(*display, start + QPointF(150, 100), start + QPointF(550, 300));
    ASSERT_EQ(position(), start + QPointF(400, 200)) << "the drag does not move the window";

    const QTemporaryDir folder;
    const QString path = folder.filePath("recording.mp4");
    ASSERT_TRUE(engine.start_record(2, 128, path));
    press(tiles[1]);
    press(tiles[0]);
    drag_on_preview(*display, position() + QPointF(150, 100), position() + QPointF(50, 50));
    EXPECT_EQ(source_windows(false), QStringList({window_text(first.id)}));
    EXPECT_EQ(position(), start + QPointF(400, 200));
    engine.stop_record();
    EXPECT_TRUE(wait_until([&] { return !engine.is_recording(); }));
}

} // namespace
