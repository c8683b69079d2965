#pragma once

#include "platform/deskmedia/av_handles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace deskmedia {

/// Where the pictures of a recording come from, as I420 frames of one size, one for each frame of the frame clock.
/// Either from libobs's canvas, converted by libobs, on libobs's clock; or, where drawing that canvas would only copy
/// the sources' pictures on a software renderer, from the screen's, the windows' or the camera's own pixels, converted
/// on the processor, on a clock of the feed's own.
class PictureFeed
{
public:
    /// Receives a frame's time and a way to make its picture, which holds only during the call. Called on a libobs
    /// thread or on the feed's clock's.
    using Receiver = std::function<void(uint64_t time, const std::function<FramePtr()>& make_picture)>;

    /// The colour coding of the pictures, for the file to be tagged with.
    struct Coding {
        AVColorSpace matrix = AVCOL_SPC_BT709;
        AVColorRange range = AVCOL_RANGE_MPEG;
    };

    /// Chooses the way for a recording of this size, from what libobs shows now: the one place that does.
    static std::unique_ptr<PictureFeed> choose(int width, int height);

    virtual ~PictureFeed() = default;

    virtual Coding coding() const = 0;

    /// Whether the pictures come through libobs's canvas. Otherwise the canvas is drawn for nobody, and libobs's clock
    /// may go slowly.
    virtual bool draws_on_canvas() const = 0;

    virtual void start(Receiver receiver) = 0;

    /// Once this returns, the receiver is not called and never will be.
    virtual void stop() = 0;

    /// The pictures made since start() that repeat the one before because a source's picture came late, and why, in
    /// words that follow a count ("3 as ..."). Read once stop() has returned.
    struct Late {
        int64_t pictures = 0;
        const char* why = "";
    };
    virtual Late late_pictures() const { return {}; }

    /// Why a frame of the feed's clock that brought no picture, when the clock was held up past it, repeats the one
    /// before: in words that follow a count ("3 ...").
    virtual const char* why_frames_go_missing() const = 0;
};

/// Reads the name of libobs's OpenGL renderer. Once, when libobs's graphics are up.
void note_renderer();

/// Whether an OpenGL renderer of this name draws on the processor.
bool is_software_renderer(std::string_view name);

/// The environment variable that, set to 1, keeps every recording on libobs's canvas, as on a graphics card.
inline constexpr char canvas_only_variable[] = "QUELMO_PICTURES_THROUGH_CANVAS";

} // namespace deskmedia
