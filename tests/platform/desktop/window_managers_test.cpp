// How our windows fare with window managers of every kind: the test runs on Openbox, i3, IceWM, Xfwm4 and awesome.

#include "platform/desktop/own_windows.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11/connection.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

inline void PrintTo(QPoint point, std::ostream* out)
{
    *out << point.x() << "," << point.y();
}

using namespace platform;
using namespace support;

namespace {

void mark_once()
{
    static const bool marked = (mark_own_windows(), true);
    Q_UNUSED(marked)
}

bool shown_and_placed(QWidget& window)
{
    return QTest::qWaitForWindowExposed(window.windowHandle(), 30000) &&
           !window_client_rect(static_cast<window_id>(window.winId())).isNull();
}

QPoint place_of(const QWidget& window)
{
    return window_client_rect(static_cast<window_id>(window.winId())).topLeft();
}

/// A place that does not change for a while: the manager may move a window more than once as it frames it.
QPoint settled_place(const QWidget& window)
{
    QPoint last = place_of(window);
    for (int steady = 0, tries = 0; steady < 5 && tries < 100; ++tries) {
        run_events_for(50);
        const QPoint now = place_of(window);
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    return last;
}

/// Whether the window manager has let the window go: it takes WM_STATE away, or sets it to withdrawn.
bool withdrawn(const QWidget& window)
{
    const QVector<quint32> state =
        x11::connection::gui().numbers(static_cast<xcb_window_t>(window.winId()), "WM_STATE");
    return state.isEmpty() || state[0] == 0;
}

/// Hides a window until the server, Qt and the window manager all know it to be hidden. Qt learns it from the server's
/// answer, which may still wait in its queue after the server has unmapped the window: a window that Qt still believes
/// exposed would seem shown and placed again at once, before the manager has framed it anew. The manager learns it
/// later still; a window mapped again before it has let the window go is one that IceWM, on a busy machine, lets go
/// after the new map and never maps, so it is never exposed.
[[nodiscard]] bool hide_and_wait(QWidget& window)
{
    window.hide();
    return wait_until([&] {
        return !is_window_visible(static_cast<window_id>(window.winId())) && !window.windowHandle()->isExposed() &&
               withdrawn(window);
    });
}

/// Hides a window and shows it again, three times or as often as asked; each time it must come back to `place`.
void show_again_three_times(QWidget& page, QPoint place, int times = 3)
{
    for (int again = 1; again <= times; ++again) {
        SCOPED_TRACE(again);
        ASSERT_TRUE(hide_and_wait(page));
        show_restored(&page);
        ASSERT_TRUE(shown_and_placed(page));
        EXPECT_EQ(settled_place(page), place);
    }
}

/// Whether the window manager keeps that state of a window. One without a pager (awesome) keeps no state that
/// concerns one.
bool manager_keeps(const char* state)
{
    x11::connection& x = x11::connection::gui();
    return x.lists_atom(x.root(), "_NET_SUPPORTED", state);
}

/// The name that the window manager gives itself.
QString manager_name()
{
    x11::connection& x = x11::connection::gui();
    const quint32 check = x.numbers(x.root(), "_NET_SUPPORTING_WM_CHECK").value(0);
    return QString::fromUtf8(x.property(check, "_NET_WM_NAME"));
}

} // namespace

TEST(window_managers, bring_a_window_that_is_shown_again_back_where_it_was)
{
    mark_once();
    QWidget page(nullptr, Qt::FramelessWindowHint);
    page.setFixedSize(400, 300);
    page.move(300, 200);
    show_restored(&page);
    ASSERT_TRUE(shown_and_placed(page));
    const QPoint first = settled_place(page);
    ASSERT_NO_FATAL_FAILURE(show_again_three_times(page, first));

    // One that is moved as it is shown goes there.
    ASSERT_TRUE(hide_and_wait(page));
    show_restored(&page);
    page.move(page.pos() + QPoint(0, 60));
    ASSERT_TRUE(shown_and_placed(page));
    EXPECT_EQ(settled_place(page).y(), first.y() + 60);
    page.move(page.pos() - QPoint(0, 60));
    ASSERT_TRUE(wait_until([&] { return place_of(page) == first; }));

    // One that was moved while hidden goes where it was moved to.
    ASSERT_TRUE(hide_and_wait(page));
    page.move(first + QPoint(100, 50));
    show_restored(&page);
    ASSERT_TRUE(shown_and_placed(page));
    const QPoint moved = settled_place(page);
    ASSERT_TRUE(hide_and_wait(page));
    show_restored(&page);
    ASSERT_TRUE(shown_and_placed(page));
    EXPECT_EQ(settled_place(page), moved);
}

TEST(window_managers, bring_a_window_that_is_shown_again_back_to_the_pixel_where_it_was)
{
    mark_once();
    QWidget page(nullptr, Qt::FramelessWindowHint);
    page.setFixedSize(400, 300);
    // At 1.5 each half of the place falls between two of the screen's pixels.
    page.move(145, 57);
    show_restored(&page);
    ASSERT_TRUE(shown_and_placed(page));
    const QPoint first = settled_place(page);
    ASSERT_NO_FATAL_FAILURE(show_again_three_times(page, first));

    // Dragged by a title bar of our own, which moves the window itself: at 1.5 Qt rounds 106.5 up, and the place that
    // the server then reports is the one that Qt asked for, so that Qt reports no move.
    page.move(page.pos() + QPoint(25, 14));
    ASSERT_TRUE(wait_until([&] { return place_of(page) != first; }));
    const QPoint dragged = settled_place(page);
    show_again_three_times(page, dragged, 5);
}

TEST(window_managers, a_dialog_belongs_to_the_window_it_was_opened_from_and_bears_its_heading)
{
    mark_once();
    QWidget page(nullptr, Qt::FramelessWindowHint);
    page.setWindowTitle("Quelmo");
    page.setFixedSize(600, 400);
    show_restored(&page);
    ASSERT_TRUE(shown_and_placed(page));
    ASSERT_TRUE(wait_until([&] { return QApplication::activeWindow() == &page; }));

    // A frameless dialog without a parent, whose form holds the heading. A hidden veil with a form of its own lies
    // nearer, over the form, as it does while the dialog is busy.
    QDialog dialog;
    dialog.setWindowFlags(Qt::FramelessWindowHint);
    auto* frame = new QWidget;
    auto* form = new QWidget(frame);
    form->setWindowTitle("Task Scheduler");
    (new QVBoxLayout(frame))->addWidget(form);
    (new QVBoxLayout(&dialog))->addWidget(frame);
    auto* veil = new QWidget(&dialog);
    veil->setWindowTitle("Loading");
    veil->hide();
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));

    x11::connection& x = x11::connection::gui();
    const auto window = static_cast<xcb_window_t>(dialog.winId());
    EXPECT_EQ(x.numbers(window, "WM_TRANSIENT_FOR"), QVector<quint32>{static_cast<quint32>(page.winId())});
    EXPECT_TRUE(x.lists_atom(window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_EQ(QString::fromUtf8(x.property(window, "_NET_WM_NAME")), "Task Scheduler");
    // A window that the user opens has a task-bar button of its own, unless the manager gives none to any dialog.
    if (manager_name() != "Xfwm4") {
        EXPECT_FALSE(x.lists_atom(window, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    }
    dialog.hide();

    // A question without a heading is part of the page, and shares its button.
    QDialog question(&page, Qt::FramelessWindowHint);
    (new QVBoxLayout(&question))->addWidget(new QWidget);
    question.resize(300, 200);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question, 30000));
    const auto asked = static_cast<xcb_window_t>(question.winId());
    EXPECT_EQ(x.numbers(asked, "WM_TRANSIENT_FOR"), QVector<quint32>{static_cast<quint32>(page.winId())});
    EXPECT_TRUE(x.lists_atom(asked, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    if (manager_keeps("_NET_WM_STATE_SKIP_PAGER")) {
        EXPECT_TRUE(x.lists_atom(asked, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_PAGER"));
    }
    // It bears the program's name under both of the names that X keeps for a title, for tools that read either.
    const QByteArray program = QCoreApplication::applicationName().toUtf8();
    EXPECT_EQ(x.property(asked, "_NET_WM_NAME"), program);
    EXPECT_EQ(x.property(asked, "WM_NAME"), program);
}

TEST(window_managers, a_window_that_never_takes_the_focus_gets_no_task_bar_button)
{
    mark_once();
    QWidget page(nullptr, Qt::FramelessWindowHint);
    page.setFixedSize(600, 400);
    show_restored(&page);
    ASSERT_TRUE(shown_and_placed(page));
    ASSERT_TRUE(wait_until([&] { return QApplication::activeWindow() == &page; }));

    // A shade over the page, and a notice that goes by itself.
    QDialog shade(&page, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    QWidget notice(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    notice.setAttribute(Qt::WA_ShowWithoutActivating);
    x11::connection& x = x11::connection::gui();
    for (QWidget* window : {static_cast<QWidget*>(&shade), &notice}) {
        window->setGeometry(300, 300, 200, 100);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 30000));
        const auto id = static_cast<xcb_window_t>(window->winId());
        EXPECT_TRUE(x.lists_atom(id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
        if (manager_keeps("_NET_WM_STATE_SKIP_PAGER")) {
            EXPECT_TRUE(x.lists_atom(id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_PAGER"));
        }
        run_events_for(300);
        EXPECT_EQ(QApplication::activeWindow(), &page);
        EXPECT_EQ(x.numbers(id, "WM_HINTS").value(1, 1), 0u);
    }
}

TEST(window_managers, a_window_that_the_program_places_goes_there_inside_the_area_that_the_panels_leave)
{
    mark_once();
    // i3 states no work area, and its bar is a dock at the screen's lower edge.
    const QRect bar_place = dock_place();
    const QRect area = to_device(available_area(QGuiApplication::primaryScreen()));
    EXPECT_FALSE(area.intersects(bar_place)) << "bar at " << bar_place.y() << ", area ends at " << area.bottom();

    // A frameless dialog goes where it was placed, although i3 would move it by the frame that it does not have.
    QDialog dialog(nullptr, Qt::FramelessWindowHint);
    dialog.setFixedSize(300, 200);
    dialog.move(100, 60);
    dialog.show();
    ASSERT_TRUE(shown_and_placed(dialog));
    // Its frame, where a manager gives it one all the same (awesome does).
    const QPoint placed = settled_place(dialog);
    const QRect frame = window_frame_rect(static_cast<window_id>(dialog.winId()));
    EXPECT_EQ(frame.topLeft(), QPoint(100, 60)) << "the window itself at " << testing::PrintToString(placed);

    // One that the program places anew as soon as it is on the screen, as where it fits the screen with the frame
    // that the manager has just added, goes there.
    QDialog fitted(nullptr, Qt::FramelessWindowHint);
    fitted.setFixedSize(300, 200);
    fitted.move(100, 60);
    fitted.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fitted, 30000));
    // As soon as Qt knows the frame, where there is one: a frameless window keeps none on most managers.
    const bool framed = wait_until([&] { return fitted.frameGeometry() != fitted.geometry(); }, 2000);
    SCOPED_TRACE(framed ? "framed" : "without a frame");
    fitted.move(200, 120);
    settled_place(fitted);
    EXPECT_EQ(window_frame_rect(static_cast<window_id>(fitted.winId())).topLeft(), QPoint(200, 120));
}
