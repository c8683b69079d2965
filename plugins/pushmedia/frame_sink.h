#pragma once

#include <obs.h>

/// What a pushmedia source offers besides showing its frames: sinks that take them, one call for each frame of
/// libobs's clock, on libobs's graphics thread. While a sink is added, the frames go to the sinks and no longer to the
/// source's own picture.
namespace pushmedia {

/// Gets the frame that the source shows from this frame of libobs's clock on, or null when it shows the one before.
/// The frame holds only during the call.
using TakeFrame = void (*)(void* sink, const obs_source_frame* frame);

/// The source's procedures that add and remove a sink; their arguments are the function and the sink's address.
/// Once the removal returns, the sink is not called and never will be.
inline constexpr char add_sink_procedure[] = "add_frame_sink";
inline constexpr char remove_sink_procedure[] = "remove_frame_sink";
inline constexpr char take_argument[] = "take";
inline constexpr char sink_argument[] = "sink";

inline void call_sink_procedure(obs_source_t* source, const char* procedure, TakeFrame take, void* sink)
{
    calldata_t arguments = {};
    calldata_set_ptr(&arguments, take_argument, reinterpret_cast<void*>(take));
    calldata_set_ptr(&arguments, sink_argument, sink);
    proc_handler_call(obs_source_get_proc_handler(source), procedure, &arguments);
    calldata_free(&arguments);
}

} // namespace pushmedia
