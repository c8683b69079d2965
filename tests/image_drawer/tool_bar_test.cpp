/*
 * Clicks through the tool bar and its colour and size panels and compares what the bar's signal
 * reports after each click. The tools share the signal, but each has to come back with the colour
 * and size last chosen for it.
 */
#include "image_drawer/color_ctrl_pannel.h"
#include "image_drawer/shape_ctrl_panel.h"
#include "tests/support/wait.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ToolBar, EveryToolKeepsItsOwnColourAndSize)
{
    QWidget host;
    auto* bar = new shape_ctrl_panel(&host);
    bar->move(500, 100);
    QString sent;
    // Keeps the latest report only. It is not cleared between steps, so a click that sends
    // nothing, as on the disabled button, passes when the previous text is expected again.
    QObject::connect(bar, &shape_ctrl_panel::sig_darw_shape_option, [&](shape_option option, QColor color, int size) {
        sent = QString("%1 %2 %3").arg(option).arg(color.isValid() ? color.name() : "none").arg(size);
    });
    const auto open_panel = [&]() -> QWidget* {
        auto panels = host.findChildren<color_ctrl_pannel*>();
        // The host is never shown, so isVisible would be false for all panels; isHidden tells
        // which were hidden explicitly.
        panels.erase(std::remove_if(panels.begin(), panels.end(), [](QWidget* panel) { return panel->isHidden(); }),
                     panels.end());
        EXPECT_LE(panels.size(), 1);
        return panels.value(0);
    };

    const std::pair<const char*, const char*> steps[] = {
        {"btn_free_pen", "1 #f14b48 3"}, {"btn_black", "1 #000000 3"},    {"btn_12px", "1 #000000 8"},
        {"btn_line", "3 #f14b48 3"},     {"btn_text", "8 #f14b48 24"},    {"btn_48px", "8 #f14b48 48"},
        {"btn_board", "9 #ffffff 0"},    {"btn_blue", "8 #336df3 48"},    {"btn_pre", "8 #336df3 48"}, // disabled
        {"btn_cursor", "0 none 0"},      {"btn_free_pen", "1 #000000 8"}, {"btn_free_pen", "1 #000000 8"},
    };
    for (const auto& [name, expected] : steps) {
        auto* button = bar->findChild<QPushButton*>(name);
        (button ? button : open_panel()->findChild<QPushButton*>(name))->click();
        EXPECT_EQ(sent, expected) << name;
    }
    EXPECT_EQ(open_panel()->pos(), QPoint(466, 100));
    bar->select_mouse_cursor();
    EXPECT_EQ(open_panel(), nullptr);
}

} // namespace
