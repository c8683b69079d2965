#pragma once

#include "platform/deskmedia/output/output_file.h"

#include <deque>
#include <optional>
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

    /// About the bytes that the encoders hold and are still to give, which the room kept beyond the end of the file
    /// takes as well.
    void set_bytes_to_come(int64_t bytes) { m_bytes_to_come = bytes; }

    /// AVERROR(ENOSPC), or the system's like error, once the disk no longer keeps room beyond the end of the file for
    /// what the encoders still hold: the recording should end then, while that still fits. 0 until then.
    int out_of_room() const { return m_out_of_room; }

    /// Hands every packet that it holds back to the file: those that wait to be interleaved, and a fragment or a
    /// cluster that is not complete yet.
    int flush();

    /// Completes the file, also after a failure, and puts it back if it was taken away from its path meanwhile.
    int finish();

    int64_t size() const { return m_file.size(); }

    /// About what the file will hold once what it was given is in it: the size, and the packets that wait.
    int64_t size_with_waiting() const { return m_file.size() + m_waiting_bytes + m_queued_bytes; }

private:
    /// A packet that waits for those of the other streams, so that they go into the file in the order of their time.
    struct Queued {
        PacketPtr packet;
        double seconds = 0;
    };

    int write_header(const std::string& options);
    int write(int stream, AVPacket* packet);
    /// Moves the packets of a stream, in the encoder's time, by what puts its first one at 0 or later.
    void move_to_start(int stream, AVPacket* packet);
    /// Whether the file takes a packet of this stream and time with that many bytes; answers 0 or the error that
    /// leaves it out.
    int admit(int stream, double seconds, int64_t bytes);
    /// The disk space to keep beyond the end of the file once that many more bytes are given to the muxer.
    int64_t room_with(int64_t bytes) const;
    /// The least of that which still finishes the file whole, for a disk that has less room when the recording begins.
    int64_t least_room_with(int64_t bytes) const;
    /// Leaves out every packet from that time on, of every stream, also those that wait.
    void cut_at(double seconds);
    /// Hands the packets that wait to the container in the order of their time: while each stream that may still
    /// give one has one waiting, or all of them.
    int pass_on(bool all);
    bool is_fragmented() const;
    int replace_with_index_first();
    int copy_packets_into(OutputFile& file);
    int restore();

    OutputFile m_file;
    OutputContextPtr m_context;
    std::vector<const AVCodecContext*> m_encoders;
    int64_t m_packets = 0; ///< with data, handed to the container
    /// About the bytes of the packets that the container holds back: those given less what the file grew by since.
    /// The container's own bytes make it count a little less, so that the count never runs ahead of the file.
    int64_t m_waiting_bytes = 0;
    std::vector<std::deque<Queued>> m_queues; ///< for each stream
    int64_t m_queued_bytes = 0;
    int64_t m_queued_packets = 0;
    std::vector<double> m_last_seconds;                ///< of the latest packet that each stream gave
    std::vector<bool> m_ended;                         ///< streams that give nothing more that the file takes
    std::vector<std::optional<int64_t>> m_start_shift; ///< for each stream, once its first packet has come
    std::optional<double> m_cut;                       ///< from when on the file takes no packet, once the disk is full
    int64_t m_bytes_to_come = 0;
    int m_out_of_room = 0;
};

} // namespace deskmedia
