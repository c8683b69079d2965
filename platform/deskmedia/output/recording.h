#pragma once

#include "platform/deskmedia/audio_encoder.h"
#include "platform/deskmedia/output/intake.h"
#include "platform/deskmedia/output/muxer.h"
#include "platform/deskmedia/video_encoder.h"

#include <atomic>

namespace deskmedia {

/// One recording: its encoders and its file, made from the settings of the file output.
class Recording
{
public:
    /// What went wrong, in words for the log and the user.
    struct Failure {
        int error = 0; ///< FFmpeg's number.
        std::string message;
    };

    /// Opens the encoders and the file, and begins to take from libobs.
    std::optional<Failure> open(obs_data_t* settings, size_t mix);

    /// Encodes and writes until the intake has finished or something fails, then completes the file.
    std::optional<Failure> run();

    /// Only after a successful open().
    Intake& intake() { return *m_intake; }

    /// What the file holds, with the packets that wait to go into it, and as much again for each picture that waits
    /// to be encoded as the pictures before took: x264 holds most of a second back.
    uint64_t bytes_written() const { return m_bytes_written; }

    bool has_video() const { return m_video.has_value(); }

    /// Whether its pictures come through libobs's canvas. Only after a successful open().
    bool draws_on_canvas() const { return m_pictures && m_pictures->draws_on_canvas(); }

    /// The pictures that went into the file.
    int64_t pictures_written() const { return m_pictures_written; }

private:
    int open_video(obs_data_t* settings, const AVOutputFormat& format);
    int open_audio(obs_data_t* settings, const AVOutputFormat& format);
    int encode(const AVFrame& frame);
    int encode_sound(const AVFrame& block);
    int drain();
    int write_out();
    /// Where the video encoder's packets go, counted.
    PacketSink video_sink();
    uint64_t bytes_to_come();
    /// What a picture took in the file so far, on average.
    int64_t bytes_per_picture() const;

    std::string m_path;
    std::optional<VideoEncoder> m_video;
    AudioEncoder m_audio;
    Muxer m_muxer;
    std::unique_ptr<PictureFeed> m_pictures;
    std::optional<Intake> m_intake;
    int64_t m_samples_encoded = 0;
    int64_t m_pictures_encoded = 0; ///< handed to the video encoder
    int64_t m_picture_packets = 0;  ///< that came out of it
    int64_t m_picture_bytes = 0;
    std::atomic<int64_t> m_pictures_written = 0;
    std::atomic<uint64_t> m_bytes_written = 0;
};

} // namespace deskmedia
