#pragma once

#include <QSize>

#include <memory>

/// Keeps libobs running, with our two modules loaded and its log joined to ours. It must outlive every libobs object.
class obs_core
{
public:
    /// Null, with the reason logged, when libobs cannot run here.
    static std::unique_ptr<obs_core> start();
    ~obs_core();
    Q_DISABLE_COPY_MOVE(obs_core)

    /// Answers a libobs reset code. libobs refuses while an output is active.
    static int reset_video(QSize output, QSize base);
    static bool reset_audio();

    /// Makes libobs convert its output to I420 of this size, or no longer for an empty size.
    void request_raw_video(QSize size);

private:
    obs_core() = default;

    bool m_raw_video_requested = false;
};

/// While only sound is recorded nobody takes libobs's picture, which it renders all the same: keeps it as small as it
/// goes meanwhile, and gives the canvas its size back at the end.
class quiet_canvas
{
public:
    quiet_canvas();
    ~quiet_canvas();
    Q_DISABLE_COPY_MOVE(quiet_canvas)

private:
    QSize m_output;
    QSize m_base;
    int m_fps = 0;
    bool m_shrunk = false;
};
