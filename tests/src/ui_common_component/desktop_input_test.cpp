// Hot keys and hooks, driven by the real keyboard and mouse of the virtual desktop.

#include "platform/desktop/own_windows.h"
#include "tests/support/key_holder.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "ui_common_component/GlobalKeyEvent.h"
#include "ui_common_component/GlobalMouseEvent.h"
#include "ui_common_component/global_filter.h"
#include "ui_common_component/hotkey_edit/hotkey_edit.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_common_component/mouse_history.h"
#include "utils/global_settings.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

using support::wait_until;
using support::xdotool;

namespace {

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
}

// The action that pressing the keys fires.
QString action_fired_by(const QString& keys)
{
    QSignalSpy presses(hotkey_mng::instance(), &hotkey_mng::sig_global_key_event);
    xdotool({"key", keys});
    return wait_until([&] { return !presses.isEmpty(); }) ? presses[0][0].toString() : QString();
}

} // namespace

TEST(GlobalFilter, NamesKeyCombinations)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        QString text;
    };
    const Case cases[] = {
        {Qt::NoModifier, Qt::Key_F7, "F7"},
        {Qt::ControlModifier, Qt::Key_Q, "Ctrl+Q"},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, Qt::Key_A, "Ctrl+Shift+Alt+A"},
        {Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier, Qt::Key_F5, "Shift+Alt+F5"},
        {Qt::ShiftModifier, Qt::Key_ParenRight, "Shift+0"},
        {Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_5, "5"},
        {Qt::NoModifier, Qt::Key_NumberSign, ""},
        {Qt::ControlModifier, Qt::Key_Minus, ""},
        {Qt::NoModifier, Qt::Key_F13, ""},
    };
    QObject receiver;
    receiver.installEventFilter(global_filter::instance());
    for (const Case& c : cases) {
        QSignalSpy keys(global_filter::instance(), &global_filter::sig_key_press);
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(&receiver, &press);
        EXPECT_EQ(keys.size(), c.text.isEmpty() ? 0 : 1);
        EXPECT_EQ(keys.value(0).value(0).toString(), c.text);
    }
}

TEST(HotKeys, ARefusedCombinationLeavesTheOldOneWorking)
{
    hotkey_mng* manager = hotkey_mng::instance();
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::screenshot, "Ctrl + Q"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::screenshot, "Ctrl+Q"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::pause, "F8"));

    EXPECT_FALSE(manager->register_hotkey(hotkey_action::pause, "Ctrl +Q"));
    EXPECT_FALSE(manager->register_hotkey(hotkey_action::pause, ""));
    EXPECT_EQ(global_settings::instance()->hotkey_pause_record, "F8");
    EXPECT_EQ(action_fired_by("F8"), "hotkey_pause_record");
    EXPECT_EQ(action_fired_by("ctrl+q"), "hotkey_screenshot");

    ASSERT_TRUE(manager->register_hotkey(hotkey_action::pause, "F6"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::drawing, "F8")); // free again
    EXPECT_EQ(action_fired_by("F8"), "hotkey_drawing");
}

TEST(HotKeys, ASuspensionDropsOnlyStartOrStop)
{
    hotkey_mng* manager = hotkey_mng::instance();
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::start_or_stop, "F7"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::drawing, "F4"));
    QSignalSpy presses(manager, &hotkey_mng::sig_global_key_event);
    QElapsedTimer suspended;
    suspended.start();
    manager->suspend_for(2);
    xdotool({"key", "F4"});
    ASSERT_TRUE(wait_until([&] { return !presses.isEmpty(); }));
    EXPECT_LT(suspended.elapsed(), 1990) << "the drawing key waited for the suspension";
    EXPECT_EQ(presses.takeFirst().first().toString(), hotkey_action::drawing);
    ASSERT_TRUE(wait_until([&] {
        xdotool({"key", "F7"});
        return !presses.isEmpty();
    }));
    EXPECT_GE(suspended.elapsed(), 1990);
    EXPECT_EQ(presses.first().first().toString(), hotkey_action::start_or_stop);
}

TEST(HotKeys, NoneStartsAnythingWhileOneOfOurWindowsWaitsForTheUser)
{
    hotkey_mng* manager = hotkey_mng::instance();
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::start_or_stop, "F7"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::pause, "F9"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::webcam, "F3"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::screenshot, "Ctrl+Q"));
    global_settings* settings = global_settings::instance();

    // Only what each press started by itself arrives: a held back press is never delivered later.
    const auto arriving = [](const QStringList& keys) {
        QSignalSpy presses(hotkey_mng::instance(), &hotkey_mng::sig_global_key_event);
        for (const QString& key : keys)
            xdotool({"key", key});
        xdotool({"key", "F9"}); // Pausing goes through everything, and ends the list.
        EXPECT_TRUE(wait_until([&] { return !presses.isEmpty() && presses.last()[0] == hotkey_action::pause; }));
        QStringList actions;
        for (int i = 0; i + 1 < presses.size(); ++i)
            actions << presses[i][0].toString();
        return actions;
    };
    const QStringList starts = {"F7", "F3", "ctrl+q"};
    const QStringList started = {hotkey_action::start_or_stop, hotkey_action::webcam, hotkey_action::screenshot};

    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        bool holds_back;
    };
    const auto with_role = [](platform::window_role role) {
        auto window = std::make_unique<QWidget>();
        platform::set_window_role(window.get(), role);
        return window;
    };
    const Case cases[] = {
        {"dialog", [] { return std::make_unique<QDialog>(); }, true},
        {"modal window",
         [] {
             auto window = std::make_unique<QWidget>();
             window->setWindowModality(Qt::ApplicationModal);
             return window;
         },
         true},
        {"overlay that waits for a choice", [&] { return with_role(platform::window_role::input); }, true},
        {"plain window", [] { return std::make_unique<QWidget>(); }, false},
        {"recorded window", [&] { return with_role(platform::window_role::recorded); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> window = c.make();
        window->setGeometry(300, 300, 400, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
        EXPECT_EQ(arriving(starts), c.holds_back ? QStringList() : started);

        // Stopping a recording starts nothing.
        settings->is_recording = true;
        const QStringList stopping = c.holds_back ? QStringList{hotkey_action::start_or_stop}
                                                  : QStringList{hotkey_action::start_or_stop, hotkey_action::webcam};
        EXPECT_EQ(arriving({"F7", "F3"}), stopping);
        settings->is_recording = false;

        window->hide();
        EXPECT_EQ(arriving(starts), started);
    }

    // A window that closes for a key does not hold that key back, but holds back the others.
    QDialog note;
    note.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&note, 30000));
    manager->let_through(hotkey_action::screenshot, &note);
    EXPECT_EQ(arriving(starts), QStringList{hotkey_action::screenshot});
    QDialog other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, 30000));
    EXPECT_EQ(arriving(starts), QStringList());
}

TEST(HotKeyEdit, TakesTheCombinationPressedWhileItHasTheFocus)
{
    qApp->installEventFilter(global_filter::instance());
    QWidget window;
    auto* focused = new hotkey_edit(&window);
    focused->set_key_event(hotkey_action::webcam);
    auto* other = new hotkey_edit(&window);
    other->set_key_event(hotkey_action::spotlight);
    focused->setFocus();
    activate(window);

    QSignalSpy results(focused, &hotkey_edit::sig_register_hotkey_result);
    xdotool({"key", "space", "ctrl+shift+5"});
    ASSERT_TRUE(wait_until([&] { return !results.isEmpty(); }));
    EXPECT_FALSE(results.contains({false}));
    EXPECT_EQ(focused->text(), "Ctrl+Shift+5");
    EXPECT_EQ(other->text(), "");
    EXPECT_EQ(global_settings::instance()->hotkey_webcam, "Ctrl+Shift+5");
    // While the field has the focus the combination goes to it; once it is left, to the hot key.
    focused->clearFocus();
    EXPECT_EQ(action_fired_by("ctrl+shift+5"), "hotkey_webcam");
    qApp->removeEventFilter(global_filter::instance());
}

TEST(HotKeyEdit, HoldsTheKeyboardWhileItWaitsSoThatAKeyHeldElsewhereIsRefused)
{
    hotkey_mng* manager = hotkey_mng::instance();
    manager->release_all();
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::start_or_stop, "F7"));
    ASSERT_TRUE(manager->register_hotkey(hotkey_action::pause, "F8"));
    support::key_holder other("F10");
    ASSERT_TRUE(other.holds());

    qApp->installEventFilter(global_filter::instance());
    QWidget window;
    auto* edit = new hotkey_edit(&window);
    edit->set_key_event(hotkey_action::start_or_stop);
    edit->setText("F7");
    auto* elsewhere = new QLineEdit(&window);
    elsewhere->move(0, 40);
    elsewhere->setFocus();
    activate(window);
    const auto press = [&](const QString& keys) {
        QSignalSpy results(edit, &hotkey_edit::sig_register_hotkey_result);
        xdotool({"key", keys});
        return wait_until([&] { return !results.isEmpty(); }) ? results[0][0].toBool() : std::optional<bool>();
    };

    // Without the focus the field holds nothing: the key reaches its holder.
    xdotool({"key", "F10"});
    ASSERT_TRUE(wait_until([&] { return other.presses() == 1; }));

    edit->setFocus();
    EXPECT_EQ(press("F8"), false) << "held by our own pause";
    EXPECT_EQ(press("F10"), false) << "held by the other program";
    EXPECT_EQ(edit->text(), "F7");
    EXPECT_EQ(global_settings::instance()->hotkey_start_or_stop_record, "F7");
    EXPECT_EQ(other.presses(), 1);

    // While it keeps the focus it takes each combination pressed, without a click, and still holds the keyboard.
    EXPECT_EQ(press("F6"), true);
    EXPECT_EQ(edit->text(), "F6");
    EXPECT_EQ(press("ctrl+shift+7"), true);
    EXPECT_EQ(edit->text(), "Ctrl+Shift+7");
    EXPECT_EQ(global_settings::instance()->hotkey_start_or_stop_record, "Ctrl+Shift+7");
    EXPECT_EQ(press("F10"), false);
    EXPECT_EQ(other.presses(), 1);

    // Leaving the field lets go of the keyboard, and our other keys work.
    elsewhere->setFocus();
    EXPECT_EQ(action_fired_by("F8"), "hotkey_pause_record");
    xdotool({"key", "F10"});
    EXPECT_TRUE(wait_until([&] { return other.presses() == 2; }));
    qApp->removeEventFilter(global_filter::instance());
}

TEST(Hooks, KeysAreSeenAndStillArrive)
{
    QLineEdit edit;
    activate(edit);
    ASSERT_TRUE(GlobalKeyEvent::installHook());
    ASSERT_TRUE(GlobalKeyEvent::installHook());
    std::vector<std::unique_ptr<QKeyEvent>> events;
    QObject::connect(GlobalKeyEvent::instance(), &GlobalKeyEvent::keyEvent, &edit,
                     [&](QKeyEvent* event) { events.emplace_back(event); });

    xdotool({"keydown", "shift", "keydown", "38", "keyup", "38", "keyup", "shift"}); // 38 is the A key
    EXPECT_TRUE(wait_until([&] { return events.size() >= 4 && edit.text() == "A"; }));
    EXPECT_TRUE(GlobalKeyEvent::removeHook());
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[1]->type(), QEvent::KeyPress);
    EXPECT_EQ(events[1]->key(), Qt::Key_A);
    EXPECT_EQ(events[1]->modifiers(), Qt::ShiftModifier);
    EXPECT_EQ(events[1]->text(), "A");
    EXPECT_EQ(events[2]->type(), QEvent::KeyRelease);
}

TEST(Hooks, ButtonsGivePressesAndTheWheelOnlyPositions)
{
    QWidget window;
    window.setGeometry(400, 400, 300, 300);
    activate(window);
    xdotool({"mousemove", "500", "510"});
    EXPECT_FALSE(uninstall_mouse_hook());
    ASSERT_TRUE(install_mouse_hook());
    ASSERT_TRUE(install_mouse_hook());
    ASSERT_TRUE(GlobalMouseEvent::installHook());

    QStringList seen;
    int wheel = 0;
    QObject::connect(mouse_history::instance(), &mouse_history::sig_mouse_pos, &window,
                     [&](long x, long y) { seen << QString("%1,%2").arg(x).arg(y); });
    QObject::connect(
        mouse_history::instance(), &mouse_history::sig_mouse_is_press, &window,
        [&](bool press, QPoint, bool left) { seen << QString(press ? "down" : "up") + (left ? "-left" : ""); });
    QObject::connect(GlobalMouseEvent::instance(), &GlobalMouseEvent::wheelEvent, &window,
                     [&](QWheelEvent* event) { wheel += std::unique_ptr<QWheelEvent>(event)->angleDelta().y(); });

    xdotool({"click", "1", "click", "5", "click", "3"});
    EXPECT_TRUE(wait_until([&] { return seen.count("up") == 2; }));
    EXPECT_EQ(seen.join(' '), "down-left 500,510 up 500,510 500,510 down 500,510 up 500,510");
    EXPECT_EQ(wheel, -120);
    EXPECT_TRUE(uninstall_mouse_hook());
    EXPECT_TRUE(GlobalMouseEvent::removeHook());
}
