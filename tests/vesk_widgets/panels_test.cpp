// Windows that the program places itself keep to the part of the screen that the panels leave. Also run on i3
// (panels_i3), which states no work area: its bar is a dock at the screen's lower edge, which Qt counts as free.

#include "downloader/DownloadedMenu.h"
#include "downloader/download_tip_widget.h"
#include "platform/desktop/own_windows.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "tests/vesk_widgets/shown.h"
#include "vesk_widgets/AutoCloseFloatTip.h"
#include "vesk_widgets/QuestionDialog.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

using namespace support;

namespace {

/// As the program does at its start.
class panels : public testing::Test
{
protected:
    void SetUp() override
    {
        static const bool marked = (platform::mark_own_windows(), true);
        (void)marked;
    }
};

QDialog* shown_toast()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* toast = qobject_cast<QDialog*>(window); toast && toast->isVisible())
            return toast;
    }
    return nullptr;
}

} // namespace

TEST_F(panels, a_toast_without_a_window_lies_in_the_middle_of_the_free_part_of_the_screen)
{
    AutoCloseFloatTip::message(nullptr, "Saved.", false, 60000);
    ASSERT_TRUE(wait_until([] { return shown_toast(); }));
    QDialog* toast = shown_toast();
    const QRect area = above_dock();
    // Where the window manager has let it be. It is centred at the height that it asks for, which i3 makes 50 at
    // least.
    const int top = area.top() + (area.height() - toast->minimumHeight()) / 2;
    EXPECT_TRUE(wait_until([&] { return std::abs(toast->y() - top) <= 1; }))
        << testing::PrintToString(toast->geometry()) << " in " << area.top() << " to " << area.bottom();
    toast->close();
}

TEST_F(panels, a_dialog_dragged_down_to_the_screens_edge_keeps_its_band_in_the_free_part)
{
    QuestionDialog dialog("Delete?");
    show_and_wait(dialog);
    const QPoint grip = dialog.pos() + QPoint(100, 30);
    const QRect screen = dialog.screen()->geometry();
    drag(grip, {grip.x(), screen.bottom() - 2});
    // A dialog is held 50 pixels inside the free part's lower edge, which leaves its band to grab.
    EXPECT_TRUE(wait_until([&] { return dialog.y() == above_dock().bottom() - 50; }))
        << dialog.y() << " with the free part ending at " << above_dock().bottom();
}

TEST_F(panels, the_download_toast_lies_at_the_lower_right_of_the_free_part)
{
    download_tip_widget::show_at_corner();
    download_tip_widget* toast = nullptr;
    ASSERT_TRUE(wait_until([&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(), [](QWidget* window) {
            return qobject_cast<download_tip_widget*>(window) && window->isVisible();
        });
        toast = found == windows.end() ? nullptr : static_cast<download_tip_widget*>(*found);
        return toast != nullptr;
    }));
    const QRect area = above_dock();
    EXPECT_TRUE(wait_until([&] { return toast->geometry().bottom() == area.bottom() - 50; }))
        << testing::PrintToString(toast->geometry()) << " with the free part ending at " << area.bottom();
    toast->close();
}

TEST_F(panels, a_row_menu_opened_at_the_screens_edge_lies_wholly_in_the_free_part)
{
    QWidget row;
    row.resize(600, 60);
    row.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto* menu = new DownloadedMenu(&row);
    menu->popUp(screen.bottomRight() - QPoint(2, 2));
    ASSERT_TRUE(wait_until([&] { return menu->isVisible(); }));
    EXPECT_TRUE(wait_until([&] { return above_dock().contains(menu->geometry()); }))
        << testing::PrintToString(menu->geometry());
    menu->close();
}
