/*
 * Fetches pixels from the X server and keeps a server-side pixmap to compose them in. An Image has
 * at most one request under way: request() sends it and read() collects its answer. The pixels
 * come through a shared memory segment or, where that cannot be set up, are copied out of the
 * reply.
 */
#include "platform/deskmedia/picture/canvas.h"

#include <sys/shm.h>

#include <cstring>

namespace deskmedia {
namespace {

constexpr size_t bytes_per_pixel = 4;
constexpr uint32_t all_planes = ~0U;

} // namespace

Image::Image(const XConnection& x, int width, int height) : m_x(x), m_width(width), m_height(height)
{
    const size_t size = bytes_per_pixel * size_t(width) * size_t(height);
    if (x.has(xcb_shm_id)) {
        const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        // shmat() reports failure as -1, not null, so a failed shmget() takes the same value and
        // one test below covers both.
        void* memory = id < 0 ? reinterpret_cast<void*>(-1) : shmat(id, nullptr, 0);
        if (id >= 0)
            shmctl(id, IPC_RMID, nullptr); // It now goes with its last user, also after a crash.
        if (reinterpret_cast<intptr_t>(memory) != -1) {
            m_segment = xcb_generate_id(x);
            // The checked request waits for the server's verdict. If it cannot attach the segment,
            // the constructor falls back to m_own.
            if (Reply<xcb_generic_error_t>(xcb_request_check(x, xcb_shm_attach_checked(x, m_segment, id, false))))
                shmdt(memory);
            else
                m_shared_memory = memory;
        }
    }
    if (m_shared_memory) {
        m_pixels = static_cast<uint8_t*>(m_shared_memory);
    } else {
        m_own.resize(size);
        m_pixels = m_own.data();
    }
}

Image::~Image()
{
    if (!m_shared_memory)
        return;
    // A request still under way writes into the segment: its answer comes first.
    (void)read();
    xcb_shm_detach(m_x, m_segment);
    shmdt(m_shared_memory);
}

void Image::request(xcb_drawable_t drawable, int x, int y)
{
    (void)read();
    // An earlier request has been collected by now, so its answer can neither be lost nor land in
    // the pixels of this one.
    if (m_shared_memory) {
        m_shared_request = xcb_shm_get_image(m_x, drawable, int16_t(x), int16_t(y), uint16_t(m_width),
                                             uint16_t(m_height), all_planes, XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, 0);
    } else {
        m_request = xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(x), int16_t(y), uint16_t(m_width),
                                  uint16_t(m_height), all_planes);
    }
}

bool Image::read()
{
    // The cookie is cleared as it is used, so a second read() without a new request returns false
    // instead of waiting again.
    if (m_shared_request)
        return bool(m_x.reply(xcb_shm_get_image_reply, *std::exchange(m_shared_request, std::nullopt)));
    if (!m_request)
        return false;
    const auto image = m_x.reply(xcb_get_image_reply, *std::exchange(m_request, std::nullopt));
    // The copy needs exactly four bytes a pixel: a 10 by 10 image expects 400 bytes, and a reply
    // of 200 from a 16-bit drawable is refused.
    if (!image || size_t(xcb_get_image_data_length(image.get())) != m_own.size())
        return false;
    std::memcpy(m_own.data(), xcb_get_image_data(image.get()), m_own.size());
    return true;
}

Canvas::Canvas(const XConnection& x, int width, int height)
    : m_x(x)
    , m_width(width)
    , m_height(height)
    , m_pixmap(x.make_argb_pixmap(width, height))
    , m_picture(x.make_argb_picture(m_pixmap))
{
    // A new pixmap has undefined contents, so it starts out fully transparent.
    const xcb_rectangle_t all = Rect{0, 0, width, height}.to_x();
    xcb_render_fill_rectangles(x, XCB_RENDER_PICT_OP_CLEAR, m_picture, {}, 1, &all);
}

void Canvas::copy(xcb_render_picture_t source, int x, int y) const
{
    xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, source, XCB_NONE, m_picture, x, y, 0, 0, 0, 0, m_width, m_height);
}

} // namespace deskmedia
