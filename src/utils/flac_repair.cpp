#include "utils/flac_repair.h"

#include "platform/base/child_process.h"
#include "utils/file_utils.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/MediaProbe.h"
#include "vesk_core/media_programs.h"

#include <QFileInfo>

#include <cstdio>

namespace {
constexpr int repair_timeout_ms = 15 * 60 * 1000;
constexpr int probe_timeout_ms = 60000;

/// The transcoder finishes without an error when it had nothing to encode, and leaves a header alone.
bool sound_decodes(const QString& path)
{
    MediaProbe probe(MediaProbe::Decoding::check);
    return probe.run(path, probe_timeout_ms) && probe.audioDecodes();
}

} // namespace

bool repair_flac(const QString& path, std::function<bool()> is_cancelled)
{
    const QFileInfo file(path);
    if (file.suffix().toLower() != "flac" || !file.isFile())
        return false;

    const QString temporary = file_utils::unused_path(file.absolutePath() + '/' + file.baseName() + "_tmp.flac");
    platform::program_options options;
    options.timeout_ms = repair_timeout_ms;
    options.is_cancelled = std::move(is_cancelled);
    const platform::program_result result =
        platform::run_program(transcode_program(), {"-i", file.absoluteFilePath(), "-c:a", "flac", temporary}, options);

    // Unlike QFile::rename, this replaces the file in one step.
    if (result.succeeded() && QFileInfo(temporary).size() > 0 && sound_decodes(temporary) &&
        std::rename(QFile::encodeName(temporary), QFile::encodeName(path)) == 0)
        return true;

    LOG(INFO) << "FLAC repair failed:" << (result.succeeded() ? "no sound that decodes" : result.description());
    QFile::remove(temporary);
    return false;
}
