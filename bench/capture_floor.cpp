#include "bench/capture_floor.h"

#include "platform/deskmedia/video_encoder.h"

#include <libyuv/convert_from_argb.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include <sys/shm.h>

namespace {

double thread_seconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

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

    VideoEncoder::Settings settings;
    settings.codec = avcodec_find_encoder_by_name("libx264");
    settings.width = width;
    settings.height = height;
    settings.frame_rate = {fps, 1};
    settings.options = x264_options;
    VideoEncoder encoder;
    if (encoder.open(settings) < 0)
        std::abort();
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
        new_pictures += frames > 0 && std::memcmp(memory, previous.data(), bytes) != 0;
        std::memcpy(previous.data(), memory, bytes);
        comparing += thread_seconds() - compare_start;
    }
    encoder.drain(discard);
    result.cores = (double(std::clock() - before) / CLOCKS_PER_SEC - comparing) / seconds;
    result.frames = double(frames) / seconds;
    result.new_pictures = double(new_pictures) / seconds;
    xcb_shm_detach(x, segment);
    shmdt(memory);
    xcb_disconnect(x);
    return result;
}
