// The boxes that close themselves stay up for their whole delay.

#include "tests/support/wait.h"
#include "vesk_user/windows/AutoCloseFailedBox.h"
#include "vesk_user/windows/AutoCloseMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

/// How long each box was up, from its showing to its hiding, in milliseconds.
class box_watch : public QObject
{
public:
    box_watch() { qApp->installEventFilter(this); }
    ~box_watch() override { qApp->removeEventFilter(this); }

    QList<qint64> shown_for;
    int showing = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool is_box = watched->inherits("AutoCloseMessageBox") || watched->inherits("AutoCloseFailedBox");
        if (is_box && event->type() == QEvent::Show) {
            m_shown.insert(watched, clock.elapsed());
            ++showing;
        } else if (is_box && event->type() == QEvent::Hide && m_shown.contains(watched)) {
            shown_for << clock.elapsed() - m_shown.take(watched);
            --showing;
        }
        return false;
    }

private:
    QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    QHash<QObject*, qint64> m_shown;
};

TEST(auto_close_boxes, stay_up_for_their_whole_delay_however_the_clock_stands_when_they_open)
{
    const QRect place(100, 100, 600, 400);
    box_watch watch;
    QWidget parent;
    parent.setGeometry(place);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    // Opened at scattered moments, so that a timer that rounds its deadline is caught early at least once.
    constexpr int boxes = 10;
    for (int i = 0; i < boxes; ++i) {
        QTimer::singleShot(i * 97, [i, place, &parent] {
            if (i % 2 == 0)
                AutoCloseFailedBox::showFailed("Failed", place, &parent, false);
            else
                AutoCloseMessageBox::showMessage("Saved", place, i % 4 == 1 ? &parent : nullptr, 0, 0, false, false);
        });
    }
    ASSERT_TRUE(wait_until([&] { return watch.shown_for.size() == boxes; }, 10000));
    for (const qint64 ms : watch.shown_for) {
        EXPECT_GE(ms, 2500);
        EXPECT_LT(ms, 4000) << "a busy machine may be late, not this late";
    }

    // A box that runs modally returns once it has been up for its delay, here one of its own.
    QElapsedTimer modal;
    modal.start();
    AutoCloseMessageBox::showMessage("Copied", place, &parent, 0, 1200, false, true);
    ASSERT_EQ(watch.shown_for.size(), boxes + 1);
    EXPECT_GE(watch.shown_for.last(), 1200);
    EXPECT_LT(modal.elapsed(), 3000);
    EXPECT_EQ(watch.showing, 0);
}

} // namespace
