#pragma once

#include <QWidget>

constexpr int floating_tool_radius = 4;

/// Makes the tool bar or one of its panels a window that floats above the canvas and stays out of recordings.
/// It never takes the keyboard, which stays with the canvas or with the program that is being recorded.
/// A window manager would put it beneath a full-screen program.
inline void make_floating_tool(QWidget* window)
{
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setCursor(Qt::ArrowCursor);
}
