#include "platform/desktop/UGlobalHotkeys.h"
#include "platform/desktop/input_hook.h"
#include "tests/support/other_program.h"
#include "tests/support/x11_tools.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace support;

TEST(input_hook, reports_what_another_program_gets)
{
    const other_program other("target", "400x300+100+100");
    const auto hook = input_hook::acquire();
    ASSERT_TRUE(hook);

    QObject receiver;
    QStringList seen;
    const auto at = [](QPoint point) { return QString(" %1,%2").arg(point.x()).arg(point.y()); };
    QObject::connect(hook.get(), &input_hook::mouse_button, &receiver, [&](auto button, bool pressed, QPoint point) {
        seen << QString(pressed ? "down %1" : "up %1").arg(button) + at(point);
    });
    QObject::connect(hook.get(), &input_hook::wheel, &receiver, [&](QPoint delta) { seen << "wheel" + at(delta); });
    QObject::connect(hook.get(), &input_hook::key, &receiver, [&](const key_event& event) {
        if (event.pressed && event.key < Qt::Key_Escape)
            seen << QKeySequence(event.key | event.modifiers).toString() + ' ' + event.text;
    });

    click_at({250, 260});
    xdotool({"click", "5", "key", "shift+a", "ctrl+c", "shift+5"});
    ASSERT_TRUE(wait_until([&] { return seen.size() >= 6; }));
    EXPECT_EQ(seen.join('|'), "down 1 250,260|up 1 250,260|wheel 0,-120|Shift+A A|Ctrl+C c|Shift+5 %");
}

TEST(hot_keys, fire_once_for_each_press_whatever_the_locks)
{
    const other_program other("focused", "400x300+100+100");
    UGlobalHotkeys keys;
    QList<size_t> fired;
    QObject::connect(&keys, &UGlobalHotkeys::activated, [&](size_t id) { fired << id; });
    ASSERT_TRUE(keys.registerHotkey("F7", 1));
    ASSERT_TRUE(keys.registerHotkey("Ctrl+Shift+5", 2));

    xdotool({"key", "Num_Lock", "F7", "Num_Lock"});
    xdotool({"keydown", "F7", "sleep", "1.2", "keyup", "F7"});
    xdotool({"key", "ctrl+shift+5"});
    ASSERT_TRUE(wait_until([&] { return fired.contains(2); }));
    EXPECT_EQ(fired, (QList<size_t>{1, 1, 2}));
}

TEST(hot_keys, refuse_what_is_taken_or_no_key)
{
    UGlobalHotkeys first;
    UGlobalHotkeys second;
    ASSERT_TRUE(first.registerHotkey("Ctrl+Q", 1));
    // The window manager holds Alt+F4.
    for (const char* text : {"Ctrl+Q", "Alt+F4", "", "Ctrl+", "Nonsense"})
        EXPECT_FALSE(second.registerHotkey(text, 1)) << text;

    second.unregisterHotkey(1);
    EXPECT_FALSE(second.registerHotkey("Ctrl+Q", 1));
    first.unregisterHotkey(1);
    EXPECT_TRUE(second.registerHotkey("Ctrl+Q", 1));
}
