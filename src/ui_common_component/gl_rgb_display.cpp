/*
 * Hands frames from a producer thread to the GUI thread and draws them as one textured quad.
 * set_frame copies the pixels under frame_mutex and queues a repaint; paintGL then uploads the
 * copy and draws it. Frames that arrive faster than the repaints replace each other, so only the
 * latest is shown.
 */
#include "gl_rgb_display.h"

gl_rgb_display::gl_rgb_display(QWidget* parent) : QOpenGLWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_NoSystemBackground);
}

gl_rgb_display::~gl_rgb_display()
{
    // Contexts are shared throughout the program, so the texture would outlive this one.
    if (!texture_id || !isValid())
        return;
    // Deleting a texture needs a current context, and none is current outside the GL callbacks.
    makeCurrent();
    glDeleteTextures(1, &texture_id);
    doneCurrent();
}

void gl_rgb_display::set_frame(const uchar* bgra, int width, int height)
{
    if (!bgra || width <= 0 || height <= 0)
        return;
    QMutexLocker lock(&frame_mutex);
    frame_size = {width, height};
    // Widened to size_t before multiplying, so large frames do not overflow int. A 1920 x 1080
    // frame takes 8,294,400 bytes.
    frame_buffer.assign(bgra, bgra + size_t(width) * height * 4);
    lock.unlock();
    // Queued because update() may run only in the GUI thread.
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void gl_rgb_display::initializeGL()
{
    initializeOpenGLFunctions();
    glClearColor(0, 0, 0, 1);
    glGenTextures(1, &texture_id);
    glBindTexture(GL_TEXTURE_2D, texture_id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void gl_rgb_display::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

bool gl_rgb_display::upload_frame()
{
    // Held until the upload is done, as set_frame could otherwise reallocate the buffer while
    // OpenGL reads it.
    const QMutexLocker lock(&frame_mutex);
    if (frame_buffer.empty())
        return false;
    glBindTexture(GL_TEXTURE_2D, texture_id);
    // Stored without alpha: decoders leave that byte undefined, and our windows are translucent.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, frame_size.width(), frame_size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 frame_buffer.data());
    return true;
}

void gl_rgb_display::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT);
    if (!upload_frame())
        return;
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 1)}) {
        glTexCoord2i(corner.x(), corner.y());
        // Maps 0..1 to -1..1 with y flipped: corner (0, 0) goes to (-1, 1), the top left.
        glVertex2i(2 * corner.x() - 1, 1 - 2 * corner.y()); // the frame's first row is the top
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
}
