#pragma once

#include "vesk_core/MediaInspector.h"

class QJsonObject;

/// Measures a media file with vesk_probe: run(), then read the results. A failed probe keeps the results before it.
class VESK_CORE_EXPORT MediaProbe : public MediaInspector
{
    Q_OBJECT

public:
    struct AudioStreamInfo {
        bool present = false;
        int sampleRate = 0;
        int bitRate = 0;
        int channels = 2;
        QString codec;
        bool decodes = false; ///< Only found by a probe that checks decoding.
        double held = 0;      ///< Seconds in the measured stretch, by the packets' times; only found by a probe that
                              ///< measures one.
    };

    /// MediaProbe fills `present`, `width` and `height`.
    struct VideoStreamInfo {
        bool present = false;
        int streamIndex = 0;
        int width = 0;
        int height = 0;
        int bitRate = 0;
        double frameRate = 0;
        QString codec;
        bool decodes = false; ///< Only found by a probe that checks decoding; a cover picture does not count.
        double held = 0;      ///< As for sound; a cover picture holds none.
    };

    struct MediaInfo {
        double duration = 0;  ///< Seconds.
        double startTime = 0; ///< Seconds.
        qint64 size = 0;      ///< Bytes.
        int bitRate = 0;      ///< Not filled by MediaProbe.
        AudioStreamInfo audio;
        VideoStreamInfo video;
    };

    /// Whether the probe also decodes the first frames of each stream, which a file cut off at its start lacks.
    enum class Decoding { skip, check };

    /// A stretch of a file in seconds from its start; a negative end is the file's end.
    struct Stretch {
        double from = 0;
        double to = -1;
    };

    explicit MediaProbe(QObject* parent = nullptr);
    explicit MediaProbe(Decoding decoding, QObject* parent = nullptr);
    /// Also measures how much sound and picture the file's packets hold in `measured`, which reads those packets.
    MediaProbe(Decoding decoding, Stretch measured, QObject* parent = nullptr);
    ~MediaProbe() override;

    /// Whether the probe program can be started.
    static bool available();

    MediaInfo getMediaInfo() const { return m_info; }
    double mediaDuration() const { return m_info.duration; }
    int mediaBitRate() const { return m_info.bitRate; }

    /// After a failed run: the probe ran, and could not read the file as media.
    bool fileUnreadable() const { return m_unreadable; }

    bool hasAudio() const { return m_info.audio.present; }
    bool audioDecodes() const { return m_info.audio.decodes; }
    int audioSampleRate() const { return m_info.audio.sampleRate; }
    int audioBitRate() const { return m_info.audio.bitRate; }
    int audioChannels() const { return m_info.audio.channels; }
    const QString& audioCodec() const { return m_info.audio.codec; }
    /// Of the longest stream of sound.
    double audioHeld() const { return m_info.audio.held; }

    bool hasVideo() const { return m_info.video.present; }
    bool videoDecodes() const { return m_info.video.decodes; }
    int videoStreamIndex() const { return m_info.video.streamIndex; }
    int videoWidth() const { return m_info.video.width; }
    int videoHeight() const { return m_info.video.height; }
    int videoBitRate() const { return m_info.video.bitRate; }
    double videoFrameRate() const { return m_info.video.frameRate; }
    const QString& videoCodec() const { return m_info.video.codec; }
    double videoHeld() const { return m_info.video.held; }

protected:
    bool read_result(int exit_code, QProcess& process) override;
    /// Fills m_info from the report of a successful run.
    virtual void read_report(const QJsonObject& report);

    MediaInfo m_info;

private:
    bool m_unreadable = false;
};
