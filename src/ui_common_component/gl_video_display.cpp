/*
 * Takes YUV frames from a producer, keeps the latest under frame_mutex and draws it in the GUI
 * thread. set_frame queues slot_update, and the repaint uploads each plane as a texture of its
 * own, which the fragment shader combines into RGB. The GL objects live from initializeGL to
 * release_gl, which runs when the context goes away or the widget is destroyed. In full screen,
 * mouse moves also tell whether the pointer is in the zone at the bottom of the screen.
 */
#include "gl_video_display.h"

#include "utils/cwgt_utils.h"

#include <QMouseEvent>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

namespace {

constexpr int player_bar_zone = 50; // physical pixels
constexpr int vertex_attribute = 3;
constexpr int texture_attribute = 4;
constexpr GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
// Pairs with vertices, point by point: the bottom left (-1, -1) takes (0, 1), the last row of the
// frame, so the first row ends up on top.
constexpr GLfloat texture_corners[] = {0, 1, 1, 1, 0, 0, 1, 0};
constexpr const char* samplers[] = {"tex_y", "tex_u", "tex_v"};

constexpr auto vertex_shader = R"(
attribute vec4 vertexIn;
attribute vec2 textureIn;
varying vec2 textureOut;
void main()
{
    gl_Position = vertexIn;
    textureOut = textureIn;
})";

constexpr auto fragment_shader = R"(
varying vec2 textureOut;
uniform sampler2D tex_y, tex_u, tex_v;
void main()
{
    float y = texture2D(tex_y, textureOut).r;
    float u = texture2D(tex_u, textureOut).r - 0.5;
    float v = texture2D(tex_v, textureOut).r - 0.5;
    gl_FragColor = vec4(y + 1.402 * v, y - 0.34414 * u - 0.71414 * v, y + 1.772 * u, 1.0);
})";

} // namespace

gl_video_display::gl_video_display(QWidget* parent) : QOpenGLWidget(parent) {}

gl_video_display::~gl_video_display()
{
    // The base class destroys the context after this destructor, when the members are gone;
    // release_gl must not be called then.
    if (context())
        context()->disconnect(this);
    release_gl();
}

void gl_video_display::release_gl()
{
    // Textures and program can be freed only with their context current, so they go before
    // doneCurrent and not with the other members.
    makeCurrent();
    planes = {};
    program.reset();
    doneCurrent();
}

void gl_video_display::set_frame(const uchar* yuv, int width, int height)
{
    if (!yuv || width <= 0 || height <= 0)
        return;
    QMutexLocker lock(&frame_mutex);
    frame_size = {width, height};
    // A full Y plane plus two quarter planes: 640 x 480 gives 307,200 + 2 * 76,800 = 460,800
    // bytes.
    frame_buffer.assign(yuv, yuv + size_t(width) * height * 3 / 2);
    lock.unlock();
    QMetaObject::invokeMethod(this, &gl_video_display::slot_update, Qt::QueuedConnection);
}

void gl_video_display::slot_update()
{
    update();
}

void gl_video_display::initializeGL()
{
    initializeOpenGLFunctions();
    // Qt may replace the context, for example when the widget moves to another window. The old
    // objects are then released, and initializeGL runs again for the new context.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &gl_video_display::release_gl);
    glClearColor(0.3F, 0.3F, 0.3F, 0);

    program = std::make_unique<QOpenGLShaderProgram>();
    program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex_shader);
    program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment_shader);
    // Attribute locations take effect at linking, so they are bound before link().
    program->bindAttributeLocation("vertexIn", vertex_attribute);
    program->bindAttributeLocation("textureIn", texture_attribute);
    program->link();

    for (auto& plane : planes) {
        plane = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        plane->create();
        plane->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
        plane->setWrapMode(QOpenGLTexture::ClampToEdge);
    }
}

void gl_video_display::resizeGL(int w, int h)
{
    glViewport(0, 0, w, qMax(h, 1));
}

bool gl_video_display::upload_frame()
{
    const QMutexLocker lock(&frame_mutex);
    if (frame_buffer.empty())
        return false;
    const size_t luma_bytes = size_t(frame_size.width()) * frame_size.height();
    // For 640 x 480, U starts at byte 307,200 and V at 384,000.
    const size_t offsets[] = {0, luma_bytes, luma_bytes * 5 / 4};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // rows are not padded
    for (uint unit = 0; unit < planes.size(); ++unit) {
        const int subsampling = unit == 0 ? 1 : 2;
        // Leaves this unit active, so the glTexImage2D below fills this plane's texture. It
        // allocates the storage anew each time, which lets the frame size change.
        planes[unit]->bind(unit);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, frame_size.width() / subsampling,
                     frame_size.height() / subsampling, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                     frame_buffer.data() + offsets[unit]);
        program->setUniformValue(samplers[unit], int(unit));
    }
    return true;
}

void gl_video_display::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT);
    // The program is bound first because upload_frame sets its sampler uniforms. Without a frame
    // only the clear colour shows.
    if (!program->bind() || !upload_frame())
        return;
    program->setAttributeArray(vertex_attribute, vertices, 2);
    program->setAttributeArray(texture_attribute, texture_corners, 2);
    program->enableAttributeArray(vertex_attribute);
    program->enableAttributeArray(texture_attribute);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void gl_video_display::mouseMoveEvent(QMouseEvent* event)
{
    if (is_full_screen) {
        const int zone_top = cwgt_utils::get_screen_rect(true).height() - player_bar_zone;
        // Qt's y is in logical pixels and the zone in physical ones. On a screen 1080 high the
        // zone starts below 1030: at a ratio of 1.5, y = 687 gives 1030.5 and is inside, 686 gives
        // 1029 and is not.
        emit sig_is_visible_player_bar(event->y() * devicePixelRatioF() > zone_top);
    }
    QOpenGLWidget::mouseMoveEvent(event);
}

void gl_video_display::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit sig_close_full_screen();
}
