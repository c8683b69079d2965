#pragma once

#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class canvas_keeper;

/// Marks a use of the canvas: a source in the scene, a recording of the picture, a screenshot. libobs renders its
/// canvas whether or not anything takes its picture, so while nothing holds one of these the canvas is kept as small as
/// it goes, and the first holder gives it back the size that was last asked for. Use on the GUI thread, and let none
/// outlive the engine.
class canvas_hold
{
public:
    canvas_hold();
    ~canvas_hold();
    Q_DISABLE_COPY_MOVE(canvas_hold)

private:
    friend class canvas_keeper;

    canvas_keeper* const m_keeper;
    bool m_resting = false; ///< while a canvas_rest that began after it lives
};

/// While it lives, the canvas is drawn for none of the holds that there were when it began: a recording that takes its
/// sources' pixels straight, on a clock of its own, leaves the canvas drawn for nobody, and the scene with its sources
/// stays. The canvas is then as small as it goes and libobs's clock slow, unless a hold taken since needs them, such as
/// a screenshot of the scene. At its end the holds count again. Use on the GUI thread, one at a time.
class canvas_rest
{
public:
    canvas_rest();
    ~canvas_rest();
    Q_DISABLE_COPY_MOVE(canvas_rest)

private:
    canvas_keeper* const m_keeper;
};

/// Keeps libobs running, with our two modules loaded and its log joined to ours. It must outlive every libobs object.
class obs_core
{
public:
    /// Null, with the reason logged, when libobs cannot run here.
    static std::unique_ptr<obs_core> start();
    ~obs_core();
    Q_DISABLE_COPY_MOVE(obs_core)

    /// Answers a libobs reset code. libobs refuses while an output is active. The size applies at once, so that what is
    /// placed next is placed on it; without a holder the canvas shrinks again when control returns to the event loop.
    static int reset_video(QSize output, QSize base);

    /// The size of a recording's pictures: the output that was last asked for, cut to even numbers. libobs's output
    /// may be larger, and is smaller while the canvas is kept small for nobody. Works on any thread.
    static QSize picture_size();

    /// The size of the scene: the base that was last asked for, also while the canvas is kept small for nobody.
    /// libobs's base may be larger. Works on any thread.
    static QSize canvas_size();
    static bool reset_audio();

    /// Makes libobs convert its output to I420 of this size, or no longer for an empty size.
    void request_raw_video(QSize size);

    /// libobs tells of a picture that it could not draw only in its log. While a receiver is set, it gets each such
    /// line, on the thread that drew. Setting an empty one waits until no line is being delivered.
    using drawing_failure_receiver = std::function<void(const std::string& line)>;
    static void watch_drawing(drawing_failure_receiver receiver);

private:
    obs_core();

    std::unique_ptr<canvas_keeper> m_canvas;
    std::optional<canvas_hold> m_raw_video; ///< while a conversion is requested
};
