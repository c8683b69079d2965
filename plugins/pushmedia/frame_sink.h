#pragma once

#include <obs.h>

/// What a pushmedia source offers besides showing its frames: its host pushes each frame through it, and sinks that
/// are added take the frames as they are pushed, on the pushing thread. While a sink is added, the frames go to the
/// sinks and no longer to the source's own picture.
namespace pushmedia {

/// Gets a frame as it is pushed. The frame holds only during the call.
using TakeFrame = void (*)(void* sink, const obs_source_frame2* frame);

/// The source's procedures that add and remove a sink; their arguments are the function and the sink's address.
/// Once the removal returns, the sink is not called and never will be.
inline constexpr char add_sink_procedure[] = "add_frame_sink";
inline constexpr char remove_sink_procedure[] = "remove_frame_sink";
inline constexpr char take_argument[] = "take";
inline constexpr char sink_argument[] = "sink";

/// The source's procedure that takes the host's next frame; its argument is the frame's address.
inline constexpr char push_procedure[] = "push_frame";
inline constexpr char frame_argument[] = "frame";

inline void call_sink_procedure(obs_source_t* source, const char* procedure, TakeFrame take, void* sink)
{
    calldata_t arguments = {};
    calldata_set_ptr(&arguments, take_argument, reinterpret_cast<void*>(take));
    calldata_set_ptr(&arguments, sink_argument, sink);
    proc_handler_call(obs_source_get_proc_handler(source), procedure, &arguments);
    calldata_free(&arguments);
}

/// Hands the source its next frame, as obs_source_output_video2() would.
inline void push_frame(obs_source_t* source, const obs_source_frame2* frame)
{
    calldata_t arguments = {};
    calldata_set_ptr(&arguments, frame_argument, const_cast<obs_source_frame2*>(frame));
    proc_handler_call(obs_source_get_proc_handler(source), push_procedure, &arguments);
    calldata_free(&arguments);
}

} // namespace pushmedia
