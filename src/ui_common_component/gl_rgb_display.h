#pragma once

#include <QMutex>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <vector>

/// Stretches the latest 32-bit frame over its whole area with OpenGL; black until the first frame.
class gl_rgb_display : public QOpenGLWidget, protected QOpenGLFunctions
{
public:
    explicit gl_rgb_display(QWidget* parent = nullptr);
    ~gl_rgb_display() override;

    /// Copies a frame of B G R A bytes. Callable from any thread.
    void set_frame(const uchar* bgra, int width, int height);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    bool upload_frame();

    QMutex frame_mutex; // guards the next two
    std::vector<uchar> frame_buffer;
    QSize frame_size;
    GLuint texture_id = 0;
};
