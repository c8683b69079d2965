#pragma once

#include <QByteArray>

namespace veskmobileutil {

/// Turns WebVTT or SRT subtitles into LRC lyrics, one line for each cue.
QByteArray lyricsFromSubtitles(const QByteArray& subtitles);

} // namespace veskmobileutil
