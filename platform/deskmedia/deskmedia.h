#pragma once

#include <obs.h>

/// What the libobs module "deskmedia" offers: its type ids and the settings that each type reads.
namespace deskmedia {

namespace id {
inline constexpr char monitor_capture[] = "monitor_capture";
inline constexpr char window_capture[] = "window_capture";
inline constexpr char input_capture[] = "wasapi_input_capture";
inline constexpr char output_capture[] = "wasapi_output_capture";
inline constexpr char crop_filter[] = "crop_filter";
inline constexpr char gain_filter[] = "gain_filter";
inline constexpr char noise_suppress_filter[] = "noise_suppress_filter";
inline constexpr char file_output[] = "ffmpeg_output";
} // namespace id

namespace key {
// Screen and window capture.
inline constexpr char monitor[] = "monitor"; ///< An index into the list of this name; 0 is the primary screen.
inline constexpr char window[] = "window";   ///< A value of the list of this name: the window's id as "0x1a00003".
inline constexpr char hwnd[] = "hwnd";       ///< A list only: each window's id in hexadecimal.
inline constexpr char method[] = "method";   ///< Listed and ignored: there is one way to capture.
inline constexpr char capture_cursor[] = "capture_cursor";

// Sound capture.
inline constexpr char device_id[] = "device_id";

// Filters.
inline constexpr char left[] = "left"; ///< The four sides are the pixels to cut off.
inline constexpr char top[] = "top";
inline constexpr char right[] = "right";
inline constexpr char bottom[] = "bottom";
inline constexpr char db[] = "db";
inline constexpr char suppress_level[] = "suppress_level";

// The file output. A name wins over an id; without either, the container's usual codec is taken.
inline constexpr char url[] = "url"; ///< The path of a local file.
inline constexpr char format_name[] = "format_name";
inline constexpr char format_mime_type[] = "format_mime_type";
inline constexpr char muxer_settings[] = "muxer_settings"; ///< All three "settings" are "name=value name=value".
inline constexpr char gop_size[] = "gop_size";
inline constexpr char video_encoder[] = "video_encoder";
inline constexpr char video_encoder_id[] = "video_encoder_id";
inline constexpr char video_settings[] = "video_settings";
inline constexpr char video_bitrate[] = "video_bitrate"; ///< kbit/s, like the audio bit rate.
/// The size of the pictures; 0 for libobs's output size, which is then cut to even numbers. A picture a little
/// smaller than the output, as is_top_left_part() tells, is the output's top left part; another is the output scaled.
inline constexpr char scale_width[] = "scale_width";
inline constexpr char scale_height[] = "scale_height";
inline constexpr char audio_encoder[] = "audio_encoder";
inline constexpr char audio_encoder_id[] = "audio_encoder_id";
inline constexpr char audio_settings[] = "audio_settings";
inline constexpr char audio_bitrate[] = "audio_bitrate";
inline constexpr char audio_out_sample_rate[] = "audio_out_sample_rate";
inline constexpr char only_record_audio[] = "only_record_audio"; ///< An integer, 0 or 1.
} // namespace key

/// For how many of its blocks of AUDIO_OUTPUT_FRAMES libobs holds its mix back, waiting for sound that comes late: a
/// constant time, which the program sets with libobs's audio, and after which our sound sources count what they hand
/// over as late.
inline constexpr uint32_t mix_held_back_blocks = 2;

/// The device id that follows the system's default device.
inline constexpr char default_device[] = "default";

/// The file output's procedure behind set_paused(), and its argument.
inline constexpr char pause_procedure[] = "set_paused";
inline constexpr char pause_argument[] = "paused";

/// Pauses or resumes a file output. This takes the place of obs_output_pause(), which cannot pause an output without
/// video and refuses a change that quickly follows another.
inline void set_paused(obs_output_t* output, bool paused)
{
    calldata_t arguments = {};
    calldata_set_bool(&arguments, pause_argument, paused);
    proc_handler_call(obs_output_get_proc_handler(output), pause_procedure, &arguments);
    calldata_free(&arguments);
}

/// The file output's procedure behind fail(), and its argument.
inline constexpr char fail_procedure[] = "fail";
inline constexpr char reason_argument[] = "reason";

/// Ends the recording of a file output for a reason that the output cannot see itself, such as a picture that libobs
/// could not draw. The output stops as on a write error: its "stop" signal has OBS_OUTPUT_ERROR, and the reason is its
/// last error. What was written is kept.
inline void fail(obs_output_t* output, const char* reason)
{
    calldata_t arguments = {};
    calldata_set_string(&arguments, reason_argument, reason);
    proc_handler_call(obs_output_get_proc_handler(output), fail_procedure, &arguments);
    calldata_free(&arguments);
}

/// The file output's procedure behind draws_on_canvas(), and its answer.
inline constexpr char canvas_procedure[] = "draws_on_canvas";
inline constexpr char canvas_argument[] = "drawn";

/// Whether the pictures of a file output's recording come through libobs's canvas. Those of a recording that takes the
/// screen's pixels straight do not, and its canvas is then drawn for nobody. False when the output is not recording.
inline bool draws_on_canvas(obs_output_t* output)
{
    calldata_t arguments = {};
    proc_handler_call(obs_output_get_proc_handler(output), canvas_procedure, &arguments);
    const bool drawn = calldata_bool(&arguments, canvas_argument);
    calldata_free(&arguments);
    return drawn;
}

/// The screen source's procedure behind windows_at() and windows_moving(), and its arguments.
inline constexpr char windows_procedure[] = "follow_windows";
inline constexpr char moving_argument[] = "moving";
inline constexpr char x_argument[] = "x";
inline constexpr char y_argument[] = "y";
inline constexpr char window_argument[] = "window";

inline void call_windows_procedure(obs_source_t* source, bool moving, int x, int y, uint32_t window)
{
    calldata_t arguments = {};
    calldata_set_bool(&arguments, moving_argument, moving);
    calldata_set_int(&arguments, x_argument, x);
    calldata_set_int(&arguments, y_argument, y);
    calldata_set_int(&arguments, window_argument, window);
    proc_handler_call(obs_source_get_proc_handler(source), windows_procedure, &arguments);
    calldata_free(&arguments);
}

/// Tells a screen source that windows of ours over its monitor go along with it when it moves, and stand with it at
/// this point of the desktop now. The source finds the monitor's new place by itself, before the windows or after
/// them: it keeps its previous picture until they stand where it finds the monitor, for half a second at most. Where a
/// compositing manager paints the screen, it also keeps it until the screen shows `shown`, the X window of one of them,
/// where it stands now, since the manager paints a window that has moved only a while later.
inline void windows_at(obs_source_t* source, int x, int y, uint32_t shown = 0)
{
    call_windows_procedure(source, false, x, y, shown);
}

/// The windows that follow the monitor are on their way: the screen source keeps its previous picture, also one that
/// it is reading now, until windows_at().
inline void windows_moving(obs_source_t* source)
{
    call_windows_procedure(source, true, 0, 0, 0);
}

/// libobs cuts its output to a multiple of four pixels wide and two high, reads an I420 picture back askew unless its
/// colour rows, half as long, are a multiple of four bytes too, and its NV12 pictures bleed colour at the right edge.
/// So the engine gives libobs an I420 canvas of the least such size that holds all that was asked for, and a
/// recording's picture, of even size for 4:2:0, is that canvas's top left part.
inline constexpr int canvas_width_step = 8;
inline constexpr int canvas_height_step = 2;

inline constexpr int canvas_length(int asked, int step)
{
    return (asked + step - 1) / step * step;
}

/// Whether pictures of that size are the top left part of libobs's output, which is larger by no more than the steps;
/// otherwise they are the whole output, scaled.
inline constexpr bool is_top_left_part(int width, int height, int output_width, int output_height)
{
    return output_width >= width && output_width - width <= canvas_width_step && output_height >= height &&
           output_height - height <= canvas_height_step;
}

} // namespace deskmedia
