#pragma once

#include "platform/deskmedia/picture/x_connection.h"

#include <obs.h>

#include <cstdint>

namespace deskmedia {

/// A screen source's picture of one frame, for whoever takes its pixels as they are read instead of from libobs's
/// canvas.
struct ScreenPicture {
    const uint8_t* pixels = nullptr; ///< Premultiplied BGRA rows without padding; null while there is none.
    int width = 0;
    int height = 0;
    uint64_t serial = 0; ///< Changes whenever the pixels do.

    const uint32_t* pointer = nullptr; ///< Premultiplied ARGB words; null when no pointer is shown.
    Rect pointer_place;                ///< Within the picture.
    uint64_t pointer_serial = 0;       ///< Changes whenever the pointer's image or place does.

    /// The screen's picture for this frame was not finished in time: this is the one before.
    bool late = false;
    /// Windows of ours over the screen set out to move, along with its monitor or with the recorded area, after this
    /// picture was begun: the place that the area has now may not be the place that the picture shows it at.
    bool before_move = false;
};

/// Takes a screen source's pictures, one for each time that its feed asks the source for one.
class ScreenPictureSink
{
public:
    virtual void take(const ScreenPicture& picture) = 0;

protected:
    ~ScreenPictureSink() = default;
};

/// The screen source's procedures that add and remove a sink, and that give an added sink the source's newest picture
/// for the frame clock's frame, on the caller's thread; their one argument is the sink's address. While a sink is
/// added, the source is no longer drawn into libobs's canvas, unless libobs converts that canvas for someone. Once the
/// removal returns, the sink is not called and never will be. A picture stays valid until the sink is given the next
/// one or removed.
inline constexpr char add_sink_procedure[] = "add_picture_sink";
inline constexpr char remove_sink_procedure[] = "remove_picture_sink";
inline constexpr char give_picture_procedure[] = "give_picture";
inline constexpr char sink_argument[] = "sink";

inline void call_sink_procedure(obs_source_t* source, const char* procedure, ScreenPictureSink* sink)
{
    calldata_t arguments = {};
    calldata_set_ptr(&arguments, sink_argument, sink);
    proc_handler_call(obs_source_get_proc_handler(source), procedure, &arguments);
    calldata_free(&arguments);
}

} // namespace deskmedia
