#pragma once

#include "tests/support/quelmo_app.h"

#include <QJsonObject>
#include <QStringList>

/// The real program on its screen recording page, driven as a user would: F7 starts a recording and stops it.
class screen_page_driver
{
public:
    /// What the process holds at a moment.
    struct sample {
        double rss_mb = 0;
        int threads = 0;
        int descriptors = 0;
        /// Processor time of all its threads so far.
        double cpu_seconds = 0;
    };

    /// Starts the program with the default settings but these, without the countdown, and opens the screen page.
    [[nodiscard]] bool open(const QJsonObject& settings);

    /// Starts a recording and waits until the control bar shows it.
    [[nodiscard]] bool start_recording();
    /// Stops the recording and waits until the program has put the file into its library. Answers the seconds that
    /// took, or a negative number when it did not happen.
    double stop_recording();

    /// Prints the program's own account of the last stop, from the hot key to the library: where the time went.
    void print_stop_log();

    /// Seconds after the last stop until a library window other than the main window showed; negative if none has.
    double wait_for_library_window();

    sample sample_now() const;
    QString newest_video() const;

    support::quelmo_app app;

private:
    QString m_main_window;
    int m_recordings = 0;
    qint64 m_stopped_at_ms = 0;
    int m_output_at_stop = 0;
};
