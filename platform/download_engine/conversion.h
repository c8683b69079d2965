#pragma once

#include "platform/download_engine/requests.h"

#include <QJsonObject>
#include <QStringList>
#include <QVector>

class QIODevice;

/// Everything that is done to media after or instead of fetching it, through vesk_transcode. Every call blocks.
namespace veskmobileutil {

struct MediaFacts {
    double seconds = 0;
    bool isMp4 = false;
    QString videoCodec; ///< Empty without such a stream.
    QString audioCodec;
};

MediaFacts inspectMedia(const QString& path);

/// The MP3 rate in kbps for a wanted quality.
int mp3Rate(int quality);

/// Makes one MP3 or MP4 of fetched streams. Streams that an MP4 can hold are copied, not encoded again.
bool convertMedia(const QStringList& inputs, const MediaChoice& media, const QString& output,
                  const StopCheck& shouldStop, const std::function<void(int percent)>& onProgress);

/// Appends live streams to `file` as a transport stream, which stays readable wherever it is cut off. `onTick` is
/// called several times a second, also while the broadcast sends nothing. True when the broadcast ended by itself.
bool recordLive(const QVector<QJsonObject>& streams, const QUrl& proxy, QIODevice& file, const StopCheck& shouldStop,
                const std::function<void()>& onTick);

} // namespace veskmobileutil
