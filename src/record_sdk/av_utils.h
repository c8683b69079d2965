#pragma once

#include "platform/deskmedia/av_handles.h"

/// An open decoder for the stream; null on failure.
deskmedia::CodecContextPtr open_decoder(const AVStream& stream);

/// A media file with a single stream. Each step answers whether it worked; an unfinished file is closed as it is.
class single_stream_file
{
public:
    single_stream_file() = default;
    single_stream_file(const single_stream_file&) = delete;
    single_stream_file& operator=(const single_stream_file&) = delete;
    ~single_stream_file();

    /// Chooses the container by the path's suffix.
    bool create(const std::string& path);
    const AVOutputFormat& container() const { return *m_output->oformat; }
    bool needs_global_header() const { return container().flags & AVFMT_GLOBALHEADER; }

    bool add_stream(const AVCodecContext& encoder);
    bool open_file();
    bool write_header();
    /// Takes a packet in the encoder's time base. Answers 0 or an FFmpeg error.
    int write(AVPacket* packet);
    /// Writes the trailer and closes the file.
    bool finish();

private:
    deskmedia::OutputContextPtr m_output;
    AVRational m_encoder_time_base{};
};
