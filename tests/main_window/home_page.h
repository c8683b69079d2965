#pragma once

#include "main_frame/record_gmain.h"
#include "main_window/record_main_frame.h"
#include "tests/support/wait.h"
#include "utils/global_settings.h"

#include <QTest>

/// Starts a test from the main window's home page with the default settings, in English. Answers the window once it
/// is active, or null.
inline record_main_frame* open_home_page()
{
    record_gmain* controller = record_gmain::instance();
    global_settings::instance()->reset();
    controller->change_language(language_english);
    controller->change_frame(frame_home);
    controller->show_main_frame(true);
    record_main_frame* window = controller->main_frame();
    if (!QTest::qWaitForWindowActive(window, 30000))
        return nullptr;
    support::run_events_for(50); // its deferred start
    return window;
}
