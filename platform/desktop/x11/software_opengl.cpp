#include "platform/desktop/software_opengl.h"

#include <QThread>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

constexpr char threads_variable[] = "LP_NUM_THREADS";
constexpr char software_renderer[] = "llvmpipe";
constexpr unsigned renderer_name = 0x1F01; // GL_RENDERER

struct display_closer {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

/// Ends the EGL display's use by this thread, and the display itself.
struct egl_terminator {
    void operator()(void* display) const
    {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(display);
        eglReleaseThread();
    }
};

} // namespace

QByteArray software_render_threads_for(const QString& renderer, const QProcessEnvironment& environment, int cores)
{
    if (environment.contains(threads_variable) || !renderer.startsWith(software_renderer))
        return {};
    return QByteArray::number(std::clamp(cores, 1, software_render_threads));
}

QString opengl_renderer()
{
    // The same connection and interface that the engine draws through; Qt's GLX contexts get the same renderer.
    const std::unique_ptr<Display, display_closer> x_display(XOpenDisplay(nullptr));
    if (!x_display)
        return {};
    const auto platform_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(eglGetProcAddress("glGetString"));
    if (!platform_display || !get_string)
        return {};
    EGLDisplay display = platform_display(EGL_PLATFORM_X11_KHR, x_display.get(), nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return {};
    const std::unique_ptr<void, egl_terminator> terminator(display);

    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display, wanted, &config, 1, &configs) || configs < 1)
        return {};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT)
        return {};
    QString renderer;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        if (const char* name = get_string(renderer_name))
            renderer = QString::fromLatin1(name);
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display, context);
    return renderer;
}

void choose_software_render_threads()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A count that the user chose needs no question, which costs a context.
    if (environment.contains(threads_variable))
        return;
    const QByteArray threads = software_render_threads_for(opengl_renderer(), environment, QThread::idealThreadCount());
    if (!threads.isEmpty())
        qputenv(threads_variable, threads);
}

} // namespace platform
