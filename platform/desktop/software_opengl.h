#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

/// Mesa's software OpenGL renderer, llvmpipe, which draws where the display has no driver for a graphics card.
namespace platform {

/// By default llvmpipe starts a render thread for each core in every OpenGL context. A recording of 1920 x 1080 takes
/// some 80 ms of one core a frame: at 30 frames a second, eight threads kept them at less processor time than one
/// for each of 15 cores, where four or fewer fell behind on a busy machine.
inline constexpr int software_render_threads = 8;

/// What the program sets LP_NUM_THREADS to for this OpenGL renderer in this environment, on a machine with this many
/// cores; empty where it sets nothing: for any renderer but llvmpipe, and where the environment already has a count.
QByteArray software_render_threads_for(const QString& renderer, const QProcessEnvironment& environment, int cores);

/// The renderer that an OpenGL context on the display gets, from a context that is made for the question and then
/// ended; empty when there is no display or no context.
QString opengl_renderer();

/// Sets LP_NUM_THREADS as software_render_threads_for() says. Only contexts made afterwards take the count, so this
/// comes before the first OpenGL context of the process, before the application object exists.
void choose_software_render_threads();

} // namespace platform
