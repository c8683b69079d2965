#pragma once

#include <QMutex>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <array>
#include <memory>
#include <vector>

class QOpenGLShaderProgram;
class QOpenGLTexture;

/// Stretches the latest planar YUV 4:2:0 frame over its whole area, converting it in a shader.
class gl_video_display : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit gl_video_display(QWidget* parent = nullptr);
    ~gl_video_display() override;

    /// Copies the Y, U and V planes, full-range BT.601, lying one after another. Callable from any thread.
    void set_frame(const uchar* yuv, int width, int height);
    void set_full_screen(bool on) { is_full_screen = on; }

signals:
    void sig_is_visible_player_bar(bool visible);
    void sig_close_full_screen();

public slots:
    void slot_update();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    bool upload_frame();
    void release_gl();

    QMutex frame_mutex; // guards the next two
    std::vector<uchar> frame_buffer;
    QSize frame_size;
    bool is_full_screen = false;
    std::unique_ptr<QOpenGLShaderProgram> program;
    std::array<std::unique_ptr<QOpenGLTexture>, 3> planes;
};
