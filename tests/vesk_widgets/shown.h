#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

/// Shows a window and waits until the window manager has given it the focus.
inline void show_and_wait(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}
