/*
 * Measures the processor cost of a bare recording loop: fetch the pixels, convert them to I420,
 * encode them with x264 and drop the packets. The window and camera measurements share
 * run_floor(), which owns the encoder, the frame clock and the accounting and calls back for each
 * picture. The screen measurement has a loop of its own, without a settling second and without a
 * figure for the X server. The cost is that of the whole process less the time spent comparing
 * pictures, so other work done in the process meanwhile would be counted too.
 */
#include "bench/capture_floor.h"

#include "bench/process_time.h"
#include "platform/deskmedia/video_encoder.h"
#include "record_sdk/camera_capture.h"

#include <libyuv/convert.h>
#include <libyuv/convert_from_argb.h>
#include <libyuv/scale.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/shm.h>

namespace {

// Processor time of the calling thread alone. std::clock() would also count x264's threads, which
// may be encoding while a comparison runs, and their work would then be subtracted with it.
double thread_seconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// x264 at the recording's settings for frames of that size and rate; the program ends where it does not open.
void open_encoder(deskmedia::VideoEncoder& encoder, QSize size, int fps, const char* x264_options)
{
    deskmedia::VideoEncoder::Settings settings;
    settings.codec = avcodec_find_encoder_by_name("libx264");
    settings.width = size.width();
    settings.height = size.height();
    settings.frame_rate = {fps, 1};
    settings.options = x264_options;
    if (encoder.open(settings) < 0)
        std::abort();
}

/// Fills the frame for a frame time and answers whether its picture is new; the time spent telling that is added to
/// `comparing`, which the floor does not count.
using picture_maker = std::function<bool(AVFrame* frame, double& comparing)>;

/// Makes and encodes a picture at each frame time for a second, in which x264 and the source settle, and then for
/// `seconds`, which are measured. The frame is black until something is painted on it.
capture_floor run_floor(QSize size, int fps, int seconds, const char* x264_options, const picture_maker& make)
{
    using namespace deskmedia;
    VideoEncoder encoder;
    open_encoder(encoder, size, fps, x264_options);
    // The packets go nowhere, so neither a container nor the disk adds to the cost.
    const PacketSink discard = [](AVPacket*) { return 0; };

    const FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    av_frame_get_buffer(frame.get(), 0);
    // Luma 16 with chroma 128 is black in limited range. It is painted only once:
    // av_frame_make_writable() copies the picture when it has to, so what no window covers stays
    // black in every frame.
    libyuv::I420Rect(frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1], frame->data[2],
                     frame->linesize[2], 0, 0, size.width(), size.height(), 16, 128, 128);

    // Looked up at the first call only; later calls in this process reuse the answer.
    static const pid_t x_server_pid = x_server_process();
    const int settling = fps;
    capture_floor result;
    double comparing = 0;
    int new_pictures = 0;
    std::clock_t before = 0;
    double x_server_before = 0;
    // At 30 fps this is 33,333,333 ns. A rate of 0 would divide by zero.
    const auto interval = std::chrono::nanoseconds(1'000'000'000 / fps);
    auto next = std::chrono::steady_clock::now();
    // At 30 fps for 10 seconds this makes 330 frames, of which the first 30 only settle.
    for (int frames = 0; frames < settling + fps * seconds; ++frames) {
        // The counters start at the first measured frame. `comparing` goes back to zero with them,
        // or the settling second's comparisons would be subtracted from time that never included
        // them.
        if (frames == settling) {
            before = std::clock();
            x_server_before = cpu_seconds_of_process(x_server_pid);
            comparing = 0;
        }
        // Deadlines advance by a fixed step and not from the present time, so one late frame does
        // not shift those after it: the next sleeps are shorter or return at once.
        next += interval;
        std::this_thread::sleep_until(next);
        // The encoder may still hold the last picture.
        av_frame_make_writable(frame.get());
        const bool is_new = make(frame.get(), comparing);
        // `make` is called in the settling second as well, so that it keeps track of the last
        // picture, but its answer counts only afterwards.
        new_pictures += frames >= settling && is_new;
        frame->pts = frames;
        encoder.encode(frame.get(), discard);
    }
    // Average cores: 5 s of processor time with 0.5 s of comparing over 10 s gives 0.45. Both
    // clocks are read before the drain, so flushing the encoder is left out.
    result.cores = (double(std::clock() - before) / CLOCKS_PER_SEC - comparing) / seconds;
    result.x_server = (cpu_seconds_of_process(x_server_pid) - x_server_before) / seconds;
    encoder.drain(discard);
    result.frames = fps;
    result.new_pictures = double(new_pictures) / seconds;
    return result;
}

/// A window's pixels as a shared-memory image, read whole each time.
class window_image
{
public:
    window_image(xcb_connection_t* x, uint32_t window) : m_x(x), m_window(window)
    {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        if (geometry == nullptr)
            std::abort();
        m_size = {geometry->width, geometry->height};
        free(geometry);
        // Four bytes a pixel with no padding between rows; pixel() and stride() rely on the same
        // layout.
        m_bytes = size_t(m_size.width()) * m_size.height() * 4;
        const int id = shmget(IPC_PRIVATE, m_bytes, IPC_CREAT | 0600);
        m_memory = static_cast<uint8_t*>(shmat(id, nullptr, 0));
        // Marked for removal at once, so that the segment disappears with its last user even if
        // the program is killed. Linux still lets the X server attach by id after this.
        shmctl(id, IPC_RMID, nullptr);
        m_segment = xcb_generate_id(x);
        xcb_shm_attach(x, m_segment, uint32_t(id), false);
        m_previous.resize(m_bytes);
    }
    ~window_image()
    {
        xcb_shm_detach(m_x, m_segment);
        shmdt(m_memory);
    }
    window_image(const window_image&) = delete;
    window_image& operator=(const window_image&) = delete;

    void read()
    {
        // Waiting for the reply is what makes the pixels ready in the shared memory; the reply
        // itself holds only a description and is freed unread.
        free(xcb_shm_get_image_reply(m_x,
                                     xcb_shm_get_image(m_x, m_window, 0, 0, uint16_t(m_size.width()),
                                                       uint16_t(m_size.height()), ~0U, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                       m_segment, 0),
                                     nullptr));
    }
    /// Whether the image differs from the one that the last call saw.
    bool changed()
    {
        const bool differs = std::memcmp(m_memory, m_previous.data(), m_bytes) != 0;
        // Every call replaces the remembered image, so a second call without a read() between them
        // answers false.
        std::memcpy(m_previous.data(), m_memory, m_bytes);
        return differs;
    }
    // In a window 600 pixels wide, the point (60, 40) lies (40 * 600 + 60) * 4 = 96,240 bytes in.
    const uint8_t* pixel(QPoint at) const { return m_memory + (size_t(at.y()) * m_size.width() + at.x()) * 4; }
    int stride() const { return m_size.width() * 4; }

private:
    xcb_connection_t* m_x;
    uint32_t m_window;
    QSize m_size;
    size_t m_bytes = 0;
    uint8_t* m_memory = nullptr;
    // The X server's own name for the segment, distinct from the id that shmget() gives.
    xcb_shm_seg_t m_segment = 0;
    // Zeros at first, so the first image usually counts as changed; run_floor() makes that call in
    // its settling second.
    std::vector<uint8_t> m_previous;
};

/// The planes of an I420 frame from a point on, which must be even.
struct planes_at {
    uint8_t* y;
    uint8_t* u;
    uint8_t* v;
};

planes_at planes_of(AVFrame* frame, QPoint at)
{
    // Chroma has half the resolution both ways: the point (1000, 360) is row 360, column 1000 in
    // luma and row 180, column 500 in U and V. An odd coordinate would be rounded down and shift
    // colour against brightness.
    return {frame->data[0] + at.y() * frame->linesize[0] + at.x(),
            frame->data[1] + at.y() / 2 * frame->linesize[1] + at.x() / 2,
            frame->data[2] + at.y() / 2 * frame->linesize[2] + at.x() / 2};
}

} // namespace

// Leaves `x_server` at 0; a caller that wants it reads the server's time around the call, as
// measure_busy() does.
capture_floor measure_capture_floor(int fps, int seconds, const char* x264_options)
{
    using namespace deskmedia;
    int screen_number = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screen_number);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const size_t bytes = size_t(width) * height * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    auto* memory = static_cast<uint8_t*>(shmat(id, nullptr, 0));
    shmctl(id, IPC_RMID, nullptr);
    const xcb_shm_seg_t segment = xcb_generate_id(x);
    xcb_shm_attach(x, segment, uint32_t(id), false);
    std::vector<uint8_t> previous(bytes);

    VideoEncoder encoder;
    open_encoder(encoder, {width, height}, fps, x264_options);
    const PacketSink discard = [](AVPacket*) { return 0; };

    capture_floor result;
    double comparing = 0;
    int frames = 0;
    int new_pictures = 0;
    const std::clock_t before = std::clock();
    const auto interval = std::chrono::nanoseconds(1'000'000'000 / fps);
    auto next = std::chrono::steady_clock::now();
    for (; frames < fps * seconds; ++frames) {
        next += interval;
        std::this_thread::sleep_until(next);
        free(xcb_shm_get_image_reply(x,
                                     xcb_shm_get_image(x, screen->root, 0, 0, uint16_t(width), uint16_t(height), ~0U,
                                                       XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
                                     nullptr));
        // A new frame each time, since the encoder may still hold the one before; the conversion
        // fills all of it.
        const FramePtr frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        av_frame_get_buffer(frame.get(), 0);
        libyuv::ARGBToI420(memory, width * 4, frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1],
                           frame->data[2], frame->linesize[2], width, height);
        frame->pts = frames;
        encoder.encode(frame.get(), discard);

        const double compare_start = thread_seconds();
        // The first image has nothing to be compared with and does not count as new.
        new_pictures += frames > 0 && std::memcmp(memory, previous.data(), bytes) != 0;
        std::memcpy(previous.data(), memory, bytes);
        comparing += thread_seconds() - compare_start;
    }
    // Drained before the clock is read, so the pictures that x264 still holds are part of the cost
    // here, unlike in run_floor().
    encoder.drain(discard);
    result.cores = (double(std::clock() - before) / CLOCKS_PER_SEC - comparing) / seconds;
    result.frames = double(frames) / seconds;
    result.new_pictures = double(new_pictures) / seconds;
    xcb_shm_detach(x, segment);
    shmdt(memory);
    xcb_disconnect(x);
    return result;
}

capture_floor measure_windows_floor(const std::vector<window_in_frame>& windows, QSize frame_size, int fps, int seconds,
                                    const char* x264_options)
{
    int screen_number = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screen_number);
    std::vector<std::unique_ptr<window_image>> images;
    // Each scaled part is converted at its shown size first, then scaled into its place.
    std::vector<std::vector<uint8_t>> converted;
    for (const window_in_frame& window : windows) {
        // Held by pointer because a window_image can be neither copied nor moved, which a growing
        // vector would need.
        images.push_back(std::make_unique<window_image>(x, window.window));
        converted.emplace_back(window.shown.size() == window.target.size()
                                   ? 0
                                   : size_t(window.shown.width() * window.shown.height()) * 3 / 2 + 4);
    }
    const capture_floor result =
        run_floor(frame_size, fps, seconds, x264_options, [&](AVFrame* frame, double& comparing) {
            bool is_new = false;
            for (size_t i = 0; i < windows.size(); ++i) {
                window_image& image = *images[i];
                const window_in_frame& window = windows[i];
                image.read();
                // A crop needs no copy: the pointer starts at its first pixel and the stride
                // remains that of the whole window.
                const uint8_t* shown = image.pixel(window.shown.topLeft());
                const planes_at target = planes_of(frame, window.target.topLeft());
                // An empty buffer marks a part shown at its own size, which is converted straight
                // into the frame.
                if (converted[i].empty()) {
                    libyuv::ARGBToI420(shown, image.stride(), target.y, frame->linesize[0], target.u,
                                       frame->linesize[1], target.v, frame->linesize[2], window.shown.width(),
                                       window.shown.height());
                } else {
                    const int width = window.shown.width();
                    const int height = window.shown.height();
                    const int chroma_width = (width + 1) / 2;
                    uint8_t* y = converted[i].data();
                    uint8_t* u = y + width * height;
                    uint8_t* v = u + chroma_width * ((height + 1) / 2);
                    libyuv::ARGBToI420(shown, image.stride(), y, width, u, chroma_width, v, chroma_width, width,
                                       height);
                    libyuv::I420Scale(y, width, u, chroma_width, v, chroma_width, width, height, target.y,
                                      frame->linesize[0], target.u, frame->linesize[1], target.v, frame->linesize[2],
                                      window.target.width(), window.target.height(), libyuv::kFilterBox);
                }
                const double compare_start = thread_seconds();
                // changed() stands first so that it runs for every window. The other way round,
                // one changed window would skip the rest, whose remembered images would then be
                // out of date at the next frame.
                is_new = image.changed() || is_new;
                comparing += thread_seconds() - compare_start;
            }
            return is_new;
        });
    // The images detach their segments through the connection, so they must go before it is
    // closed.
    images.clear();
    xcb_disconnect(x);
    return result;
}

capture_floor measure_camera_floor(const QString& camera, QSize size, int fps, int seconds, const char* x264_options)
{
    // Guards `newest`, `delivered` and `taken`, which the reader's callback and the encoding loop
    // share.
    std::mutex mutex;
    std::vector<uint8_t> newest(size_t(size.width()) * size.height() * 4);
    int delivered = 0;
    int taken = 0;
    camera_capture reader;
    reader.set_frame_callback([&](uchar* rgba, int width, int height) {
        // The copy below takes as many bytes as `newest` holds, so a picture of another size must
        // not reach it.
        if (width != size.width() || height != size.height())
            return;
        const std::lock_guard lock(mutex);
        std::memcpy(newest.data(), rgba, newest.size());
        ++delivered;
    });
    if (!reader.open_webcam(camera, QString("%1x%2").arg(size.width()).arg(size.height()), fps))
        std::abort();
    // The lock covers the conversion, so that no delivery overwrites a picture halfway, and is
    // released before encoding. `comparing` stays untouched, as no pixels are compared here.
    const capture_floor result = run_floor(size, fps, seconds, x264_options, [&](AVFrame* frame, double&) {
        const std::lock_guard lock(mutex);
        // RGBA in memory is libyuv's ABGR.
        libyuv::ABGRToI420(newest.data(), size.width() * 4, frame->data[0], frame->linesize[0], frame->data[1],
                           frame->linesize[1], frame->data[2], frame->linesize[2], size.width(), size.height());
        // Several deliveries between two frame times are one new picture: with 7 delivered and 5
        // taken it answers true once and sets `taken` to 7. Before the first delivery both are 0
        // and nothing is new.
        const bool is_new = delivered != taken;
        taken = delivered;
        return is_new;
    });
    // The callback refers to this function's locals, so the camera is closed before they go.
    reader.close_webcam();
    return result;
}
