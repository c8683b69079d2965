#pragma once

#include "main_frame/record_gmain.h"
#include "record_control_bar/record_control_bar.h"
#include "tests/support/wait.h"
#include "ui_common_component/mouse_history.h"
#include "utils/global_settings.h"

#include <QApplication>

#include <gtest/gtest.h>

/// The started program's services, with default settings and the mouse hook running.
class bar_fixture : public testing::Test
{
protected:
    void SetUp() override
    {
        record_gmain::instance();
        install_mouse_hook();
        settings.reset();
        settings.is_auto_stop = false;
        settings.is_recording = settings.is_task_recording = false;
    }

    /// The visible window of that class, if there is one.
    template <typename Window>
    static Window* shown()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<Window*>(window) && window->isVisible())
                return static_cast<Window*>(window);
        }
        return nullptr;
    }

    static QAbstractButton* button(const QWidget& window, const char* name)
    {
        return window.findChild<QAbstractButton*>(name);
    }

    global_settings& settings = *global_settings::instance();
};
