#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace support {

/// What decoding a whole media file showed.
struct media {
    bool opened = false;
    QString container;   ///< libavformat's name, such as "matroska,webm".
    double duration = 0; ///< Seconds, as the container states them.
    int decode_errors = 0;
    int64_t payload_bytes = 0; ///< Of all the packets: what the file holds beyond them is the container's.

    QString video_codec; ///< Empty without a video stream.
    QSize size;
    std::vector<double> frame_times; ///< Seconds, one for each decoded frame.
    QImage first_frame;
    QImage last_frame;

    QString audio_codec; ///< Empty without an audio stream.
    int sample_rate = 0;
    int channels = 0;
    double audio_start = 0;     ///< The time of the first sample.
    std::vector<float> samples; ///< The first channel.

    double audio_seconds() const;

    /// The root mean square of the samples between two times; a negative end is the end of the sound.
    double rms(double from = 0, double to = -1) const;

    /// The amplitude of one frequency there: about 0.5 for the default tone of write_tone(), about 0 without it.
    double tone(double frequency, double from = 0, double to = -1) const;
};

using frame_visitor = std::function<void(const QImage& frame, double seconds)>;

/// Decodes a file from start to end. `visit` sees every picture.
media read_media(const QString& path, const frame_visitor& visit = {});

/// The time of the first picture (or, without one, sound) that decodes after a seek to `seconds`, which lands on the
/// key frame before it; negative when the file cannot be sought.
double time_after_seek(const QString& path, double seconds);

/// The length that the file states to another program, mediainfo, for the whole file or its first stream of a kind
/// ("General", "Video", "Audio"): 0 when it states none.
double stated_length(const QString& path, const QString& part = "General");

/// Whether two colours are the same but for what lossy coding does.
bool similar(QColor a, QColor b, int tolerance = 24);

} // namespace support
