#pragma once

#include "platform/deskmedia/output/output_file.h"

#include <vector>

namespace deskmedia {

/// Writes a media file so that it plays however the recording ends: every packet goes to the system at once, and MP4
/// and MOV are written as fragments until finish(). Operations answer 0 or an FFmpeg error.
class Muxer
{
public:
    /// Creates the file, with a stream for each of these open encoders, which must outlive the muxer.
    /// A failure leaves no file.
    int open(const std::string& path, const AVOutputFormat* format, std::vector<const AVCodecContext*> encoders,
             const std::string& options);

    /// Where the packets of one of the encoders go.
    PacketSink sink_for(const AVCodecContext* encoder);

    /// Completes the file, also after a failure, and puts it back if it was taken away from its path meanwhile.
    int finish();

    int64_t size() const { return m_file.size(); }

private:
    int write_header(const std::string& options);
    int write(int stream, AVPacket* packet);
    bool is_fragmented() const;
    int replace_with_index_first();
    int copy_packets_into(OutputFile& file);
    int restore();

    OutputFile m_file;
    OutputContextPtr m_context;
    std::vector<const AVCodecContext*> m_encoders;
    int64_t m_packets = 0;
};

} // namespace deskmedia
