#pragma once

#include "platform/deskmedia/output/output_file.h"

#include <set>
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

    /// Where the packets of `replacement` go from now on: those of `encoder`, which it takes the place of.
    void replace_encoder(const AVCodecContext* encoder, const AVCodecContext* replacement);

    /// Hands every packet that it holds back to the file: those that wait to be interleaved, and a fragment or a
    /// cluster that is not complete yet.
    int flush();

    /// Completes the file, also after a failure, and puts it back if it was taken away from its path meanwhile.
    int finish();

    int64_t size() const { return m_file.size(); }

    /// About what the file will hold once what it was given is in it: the size, and the packets that wait.
    int64_t size_with_waiting() const { return m_file.size() + m_waiting_bytes; }

private:
    int write_header(const std::string& options);
    int write(int stream, AVPacket* packet);
    /// The disk space to keep beyond the end of the file once a packet of that many bytes is given to the muxer.
    int64_t room_with(int64_t bytes) const;
    bool is_fragmented() const;
    int replace_with_index_first();
    int copy_packets_into(OutputFile& file);
    int restore();

    OutputFile m_file;
    OutputContextPtr m_context;
    std::vector<const AVCodecContext*> m_encoders;
    int64_t m_packets = 0;
    /// About the bytes of the packets that the muxer holds back: those given less what the file grew by since. The
    /// container's own bytes make it count a little less, so that the count never runs ahead of the file.
    int64_t m_waiting_bytes = 0;
    std::set<int> m_closed_streams; ///< whose packets no longer fit
};

} // namespace deskmedia
