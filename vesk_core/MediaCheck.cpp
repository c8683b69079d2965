/*
 * Runs the transcoder on a file without naming an output, and judges the file by what is printed
 * to standard error.
 */
#include "vesk_core/MediaCheck.h"

#include "vesk_core/media_programs.h"

#include <QDebug>
#include <QFile>

MediaCheck::MediaCheck(QObject* parent) : MediaInspector(transcode_program(), {"-v", "error", "-i"}, parent) {}

MediaCheck::~MediaCheck()
{
    // read_result() is pure in the base, so no child may finish after this destructor.
    stop();
}

bool MediaCheck::available()
{
    return MediaCheck().start(QString());
}

bool MediaCheck::read_result(int exit_code, QProcess& process)
{
    // Given no output file, the transcoder exits with 1 for a good input too.
    if (exit_code != 0 && exit_code != 1)
        return false;

    const QString errors = QString::fromUtf8(process.readAllStandardError());
    qDebug() << "ffmpeg output:" << errors;
    // The message below speaks only of bad content, so an unreadable file is caught here.
    const bool readable = QFile(process.arguments().last()).open(QIODevice::ReadOnly);
    m_valid = readable && !errors.contains("Invalid data found when processing input");
    return true;
}
