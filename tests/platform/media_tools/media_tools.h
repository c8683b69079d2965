#pragma once

#include "platform/base/child_process.h"
#include "platform/base/folders.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

/// Runs each test in a folder of its own, with two clips at 25 frames a second and a 440 Hz tone:
/// "my clip.mp4" (10 s of 320x240 H.264, index at the end) and "short.mkv" (2 s of 64x48 MPEG-4).
class media_tools : public testing::Test
{
protected:
    void SetUp() override
    {
        static const QTemporaryDir shared;
        QDir::setCurrent(shared.path());
        if (!QFile::exists("short.mkv")) {
            make("-filter_complex testsrc=d=10:r=25;sine=d=10 -pix_fmt yuv420p -preset veryfast -g 40 \"my clip.mp4\"");
            make("-filter_complex testsrc=d=2:r=25:s=64x48;sine=d=2 -c:v mpeg4 -c:a pcm_s16le short.mkv");
        }
        for (const char* name : {"my clip.mp4", "short.mkv"})
            QFile::copy(name, m_folder.filePath(name));
        QDir::setCurrent(m_folder.path());
    }

    static QString program(const char* name = "vesk_transcode") { return platform::program_folder() + "/" + name; }

    /// Double quotes keep the words of a name together.
    static platform::program_result transcode(const QString& command_line)
    {
        platform::program_options options;
        options.timeout_ms = 120000;
        return platform::run_program(program(), QProcess::splitCommand("-hide_banner " + command_line), options);
    }

    /// Runs a command line that must succeed, and returns its log.
    static QString make(const QString& command_line)
    {
        const platform::program_result result = transcode("-y " + command_line);
        EXPECT_TRUE(result.succeeded()) << qPrintable(command_line) << "\n" << result.errors.constData();
        return result.errors;
    }

    /// The same, but decodes the output, which is the last word.
    static support::media made(const QString& command_line)
    {
        make(command_line);
        return support::read_media(QProcess::splitCommand(command_line).last());
    }

private:
    QTemporaryDir m_folder;
};
