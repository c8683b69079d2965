#include "platform/deskmedia/picture/canvas.h"

#include <sys/shm.h>

namespace deskmedia {
namespace {

constexpr size_t bytes_per_pixel = 4;
constexpr uint32_t all_planes = ~0U;

} // namespace

Canvas::Canvas(const XConnection& x, int width, int height)
    : m_x(x)
    , m_width(width)
    , m_height(height)
    , m_pixmap(x.make_argb_pixmap(width, height))
    , m_picture(x.make_argb_picture(m_pixmap))
{
    const xcb_rectangle_t all = Rect{0, 0, width, height}.to_x();
    xcb_render_fill_rectangles(x, XCB_RENDER_PICT_OP_CLEAR, m_picture, {}, 1, &all);
    if (x.has(xcb_shm_id))
        attach_shared_memory();
}

Canvas::~Canvas()
{
    if (!m_shared_memory)
        return;
    xcb_shm_detach(m_x, m_segment);
    shmdt(m_shared_memory);
}

void Canvas::attach_shared_memory()
{
    const int id = shmget(IPC_PRIVATE, bytes_per_pixel * m_width * m_height, IPC_CREAT | 0600);
    if (id < 0)
        return;
    void* memory = shmat(id, nullptr, 0);
    shmctl(id, IPC_RMID, nullptr); // It now goes with its last user, also after a crash.
    if (reinterpret_cast<intptr_t>(memory) == -1)
        return;
    m_segment = xcb_generate_id(m_x);
    if (Reply<xcb_generic_error_t>(xcb_request_check(m_x, xcb_shm_attach_checked(m_x, m_segment, id, false))))
        shmdt(memory);
    else
        m_shared_memory = memory;
}

void Canvas::copy(xcb_render_picture_t source, int x, int y) const
{
    xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, source, XCB_NONE, m_picture, x, y, 0, 0, 0, 0, m_width, m_height);
}

const uint8_t* Canvas::read()
{
    if (m_shared_memory) {
        const auto request = xcb_shm_get_image(m_x, m_pixmap, 0, 0, m_width, m_height, all_planes,
                                               XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, 0);
        return m_x.reply(xcb_shm_get_image_reply, request) ? static_cast<const uint8_t*>(m_shared_memory) : nullptr;
    }
    auto image = m_x.reply(xcb_get_image_reply, xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, m_pixmap, 0, 0, m_width,
                                                              m_height, all_planes));
    if (!image)
        return nullptr;
    m_image = std::move(image);
    return xcb_get_image_data(m_image.get());
}

} // namespace deskmedia
