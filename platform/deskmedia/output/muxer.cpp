#include "platform/deskmedia/output/muxer.h"

extern "C" {
#include <libavutil/opt.h>
}
#include <util/base.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <limits>
#include <string_view>

namespace deskmedia {
namespace {

/// No container holds more than a quarter of a second back, which with what the encoders hold back keeps what a kill
/// loses under a second, and a WAV file may pass 4 GB. Each muxer picks its own options.
/// The header of a fragmented file waits for the first fragment, so that it can tell of the audio encoder's delay.
constexpr char safety_options[] = "movflags=frag_keyframe+empty_moov+delay_moov+default_base_moof frag_duration=250000 "
                                  "cluster_time_limit=250 page_duration=250000 rf64=auto";
/// ASF writes packets of a fixed size only, which a still screen with quiet sound fills in a quarter of a second at
/// this size. Sound alone comes at its constant rate and fills the usual size (3200 bytes) in a fifth of a second at
/// 128 kbit/s; since ASF puts no piece of sound across two packets, most of what this size leaves would be padding.
constexpr char picture_options[] = "packet_size=1000";

/// Upper bounds for the index of an MP4 file. Reserving its room saves moving the whole recording a second time.
constexpr int64_t index_bytes_fixed = 16 * 1024;
constexpr int64_t index_bytes_per_packet = 48;

/// The disk space kept beyond the end of the file, so that a file whose disk fills is still closed whole and tells no
/// more than it holds: for what the muxer holds back, with what its container wraps around it, and for the trailer,
/// which may hold an entry for each packet. While the disk also keeps room for what the encoders hold (x264 most of
/// a second), the recording goes on; once it does not, the recording ends, and what the encoders still give goes in
/// while the room takes it. A packet that it does not take cuts the file there: no later packet of any stream goes
/// in, so that the picture and the sound end together and the trailer counts no more than the file holds.
constexpr int64_t room_fixed = 512 * 1024;
/// What the fixed part comes down to on a disk that has less room than that when the recording begins: the largest
/// trailer's fixed part, with the last packet of ASF padded out, is a few KiB.
constexpr int64_t least_room_fixed = 32 * 1024;
constexpr int64_t room_per_packet = 32;
/// Of each byte held back: ASF cuts a picture into packets of 1000 bytes with a header each.
constexpr double room_per_byte = 1.125;

/// Containers that keep no start time for a stream, nor the sound encoder's delay: the first packet of AAC, which comes
/// before time 0, would move every stream later by that delay, and AVI rounds the picture's move up to a whole frame.
/// The sound starts at 0 in them instead, with the encoder's first samples in front of it.
bool keeps_no_start(const AVOutputFormat* format)
{
    const std::string_view name = format->name;
    return name == "avi" || name == "asf";
}

/// A stream that gives no packet for this long holds those of the others back no longer.
constexpr double interleave_seconds_most = 10;

/// A file is made under this suffix and then renamed.
constexpr char unfinished_suffix[] = ".part";

OutputContextPtr make_context(const AVOutputFormat* format, const std::vector<const AVCodecContext*>& encoders)
{
    AVFormatContext* created = nullptr;
    if (avformat_alloc_output_context2(&created, format, nullptr, nullptr) < 0)
        return {};
    OutputContextPtr context(created);
    for (const AVCodecContext* encoder : encoders) {
        AVStream* stream = avformat_new_stream(created, nullptr);
        if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder) < 0)
            return {};
        stream->time_base = encoder->time_base;
        stream->avg_frame_rate = encoder->framerate;
        stream->sample_aspect_ratio = encoder->sample_aspect_ratio;
    }
    return context;
}

} // namespace

int Muxer::open(const std::string& path, const AVOutputFormat* format, std::vector<const AVCodecContext*> encoders,
                const std::string& options)
{
    m_encoders = std::move(encoders);
    m_queues.resize(m_encoders.size());
    m_last_seconds.assign(m_encoders.size(), -std::numeric_limits<double>::infinity());
    m_ended.assign(m_encoders.size(), false);
    m_start_shift.assign(m_encoders.size(), std::nullopt);
    m_context = make_context(format, m_encoders);
    if (!m_context)
        return AVERROR(ENOMEM);
    int error = m_file.create(path);
    if (error >= 0)
        error = write_header(options);
    if (error < 0)
        m_file.remove();
    return error;
}

int Muxer::write_header(const std::string& options)
{
    m_context->pb = m_file.io();
    const bool pictures = std::any_of(m_encoders.begin(), m_encoders.end(), [](const AVCodecContext* encoder) {
        return encoder->codec_type == AVMEDIA_TYPE_VIDEO;
    });
    apply_options(m_context.get(), options + ' ' + safety_options + ' ' + (pictures ? picture_options : ""));
    const int error = avformat_write_header(m_context.get(), nullptr);
    return first_error(error, m_file.commit());
}

PacketSink Muxer::sink_for(const AVCodecContext* encoder)
{
    const auto stream = int(std::find(m_encoders.begin(), m_encoders.end(), encoder) - m_encoders.begin());
    return [this, stream](AVPacket* packet) { return write(stream, packet); };
}

int Muxer::write(int stream, AVPacket* packet)
{
    if (m_encoders[stream]->codec_type == AVMEDIA_TYPE_VIDEO)
        packet->duration = 1;
    const int64_t bytes = packet->size;
    // After a failed write nothing reaches the file. Packets without data still go in: the last one of FLAC carries
    // what its header tells.
    if (bytes > 0 && m_file.error())
        return m_file.error();
    packet->stream_index = stream;
    if (m_encoders[stream]->codec_type == AVMEDIA_TYPE_AUDIO && keeps_no_start(m_context->oformat))
        move_to_start(stream, packet);
    av_packet_rescale_ts(packet, m_encoders[stream]->time_base, m_context->streams[stream]->time_base);
    const int64_t time = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    const double seconds =
        time != AV_NOPTS_VALUE ? double(time) * av_q2d(m_context->streams[stream]->time_base) : m_last_seconds[stream];
    m_last_seconds[stream] = std::max(m_last_seconds[stream], seconds);
    if (bytes > 0) {
        if (const int error = admit(stream, seconds, bytes); error < 0)
            return error;
    }

    Queued queued{PacketPtr(av_packet_alloc()), seconds};
    if (!queued.packet)
        return AVERROR(ENOMEM);
    av_packet_move_ref(queued.packet.get(), packet);
    m_queues[stream].push_back(std::move(queued));
    m_queued_bytes += bytes;
    m_queued_packets += bytes > 0;
    return pass_on(false);
}

void Muxer::move_to_start(int stream, AVPacket* packet)
{
    const int64_t first = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    if (!m_start_shift[stream])
        m_start_shift[stream] = first != AV_NOPTS_VALUE ? std::max<int64_t>(-first, 0) : 0;
    if (packet->pts != AV_NOPTS_VALUE)
        packet->pts += *m_start_shift[stream];
    if (packet->dts != AV_NOPTS_VALUE)
        packet->dts += *m_start_shift[stream];
}

int Muxer::admit(int stream, double seconds, int64_t bytes)
{
    if (m_cut && seconds >= *m_cut) {
        m_ended[stream] = true;
        return AVERROR(ENOSPC);
    }
    if (m_out_of_room >= 0)
        m_out_of_room = m_file.keep_room(room_with(bytes + m_bytes_to_come), least_room_with(bytes + m_bytes_to_come));
    if (m_out_of_room >= 0)
        return 0;
    const int error = m_file.keep_room(room_with(bytes), least_room_with(bytes));
    if (error < 0)
        cut_at(seconds);
    return error;
}

int64_t Muxer::room_with(int64_t bytes) const
{
    return room_fixed + least_room_with(bytes) - least_room_fixed;
}

int64_t Muxer::least_room_with(int64_t bytes) const
{
    const int64_t packets = m_packets + m_queued_packets + 1;
    const int64_t waiting = m_waiting_bytes + m_queued_bytes + bytes;
    return least_room_fixed + packets * room_per_packet + int64_t(room_per_byte * double(waiting));
}

void Muxer::cut_at(double seconds)
{
    m_cut = std::min(m_cut.value_or(seconds), seconds);
    for (size_t stream = 0; stream < m_queues.size(); ++stream) {
        m_ended[stream] = m_ended[stream] || m_last_seconds[stream] >= *m_cut;
        std::deque<Queued>& queue = m_queues[stream];
        const auto kept = std::stable_partition(queue.begin(), queue.end(), [&](const Queued& queued) {
            return queued.seconds < *m_cut || queued.packet->size == 0;
        });
        for (auto left_out = kept; left_out != queue.end(); ++left_out) {
            m_queued_bytes -= left_out->packet->size;
            --m_queued_packets;
        }
        queue.erase(kept, queue.end());
    }
}

int Muxer::pass_on(bool all)
{
    int error = 0;
    for (;;) {
        std::deque<Queued>* earliest = nullptr;
        bool complete = true;
        double latest = -std::numeric_limits<double>::infinity();
        for (size_t stream = 0; stream < m_queues.size(); ++stream) {
            std::deque<Queued>& queue = m_queues[stream];
            if (queue.empty()) {
                complete = complete && m_ended[stream];
                continue;
            }
            latest = std::max(latest, queue.back().seconds);
            if (!earliest || queue.front().seconds < earliest->front().seconds)
                earliest = &queue;
        }
        if (!earliest || !(all || complete || latest - earliest->front().seconds > interleave_seconds_most))
            return error;

        const PacketPtr packet = std::move(earliest->front().packet);
        earliest->pop_front();
        const int64_t bytes = packet->size;
        m_queued_bytes -= bytes;
        m_queued_packets -= bytes > 0;
        m_packets += bytes > 0;
        const int64_t size_before = m_file.size();
        error =
            first_error(error, first_error(av_interleaved_write_frame(m_context.get(), packet.get()), m_file.commit()));
        m_waiting_bytes = std::max<int64_t>(m_waiting_bytes + bytes - (m_file.size() - size_before), 0);
    }
}

void Muxer::replace_encoder(const AVCodecContext* encoder, const AVCodecContext* replacement)
{
    std::replace(m_encoders.begin(), m_encoders.end(), encoder, replacement);
}

int Muxer::flush()
{
    int error = pass_on(true);
    error = first_error(error, av_interleaved_write_frame(m_context.get(), nullptr));
    if (error >= 0 && (m_context->oformat->flags & AVFMT_ALLOW_FLUSH))
        error = av_write_frame(m_context.get(), nullptr);
    error = first_error(m_file.commit(), error);
    m_waiting_bytes = 0;
    return error;
}

int Muxer::finish()
{
    const bool fragmented = is_fragmented(); // The trailer takes the muxer's options with it.
    const int passed_error = pass_on(true);
    const int trailer_error = av_write_trailer(m_context.get());
    const int error = first_error(first_error(m_file.commit(), passed_error), trailer_error);
    m_file.release_room();
    if (!m_file.is_regular())
        return error;

    if (!m_file.is_at_its_path()) {
        blog(LOG_WARNING, "[deskmedia] %s was taken away during the recording and is put back", m_file.path().c_str());
        std::error_code reported_below;
        std::filesystem::create_directories(std::filesystem::path(m_file.path()).parent_path(), reported_below);
    }
    if (fragmented && error >= 0) {
        const int copy_error = replace_with_index_first();
        if (copy_error >= 0)
            return 0;
        blog(LOG_WARNING, "[deskmedia] the recording stays in fragments: %s", error_text(copy_error).c_str());
    }
    return m_file.is_at_its_path() ? error : first_error(error, restore());
}

bool Muxer::is_fragmented() const
{
    return m_context->oformat->priv_class && av_opt_find(m_context->priv_data, "movflags", nullptr, 0, 0);
}

int Muxer::replace_with_index_first()
{
    OutputFile copy;
    int error = copy.create(m_file.path() + unfinished_suffix);
    if (error >= 0)
        error = copy_packets_into(copy);
    if (error >= 0)
        error = copy.sync();
    if (error >= 0 && rename(copy.path().c_str(), m_file.path().c_str()) != 0)
        error = AVERROR(errno);
    if (error < 0)
        copy.remove();
    return error;
}

int Muxer::copy_packets_into(OutputFile& file)
{
    AVFormatContext* opened = nullptr;
    int error = avformat_open_input(&opened, m_file.content_path().c_str(), av_find_input_format("mov"), nullptr);
    if (error < 0)
        return error;
    const InputContextPtr input(opened);
    const OutputContextPtr output = make_context(m_context->oformat, m_encoders);
    const PacketPtr packet(av_packet_alloc());
    if (!output || !packet)
        return AVERROR(ENOMEM);
    if (input->nb_streams != output->nb_streams)
        return AVERROR_INVALIDDATA;
    // The packets are in the container's form by now, and the muxer tells their form from the codec's header.
    for (unsigned stream = 0; stream < input->nb_streams; ++stream) {
        if (error = avcodec_parameters_copy(output->streams[stream]->codecpar, input->streams[stream]->codecpar);
            error < 0)
            return error;
        output->streams[stream]->codecpar->frame_size = m_encoders[stream]->frame_size;
    }

    output->pb = file.io();
    const int64_t index_bytes = std::min<int64_t>(index_bytes_fixed + m_packets * index_bytes_per_packet, INT_MAX);
    av_opt_set_int(output->priv_data, "moov_size", index_bytes, 0);
    error = avformat_write_header(output.get(), nullptr);

    int64_t copied = 0;
    for (; error >= 0 && av_read_frame(input.get(), packet.get()) >= 0; ++copied) {
        const int stream = packet->stream_index;
        av_packet_rescale_ts(packet.get(), input->streams[stream]->time_base, output->streams[stream]->time_base);
        error = av_interleaved_write_frame(output.get(), packet.get());
        error = first_error(error, file.commit());
    }
    if (error >= 0)
        error = copied == m_packets ? av_write_trailer(output.get()) : AVERROR_INVALIDDATA;
    return first_error(error, file.commit());
}

int Muxer::restore()
{
    std::error_code error;
    std::filesystem::copy_file(m_file.content_path(), m_file.path(), std::filesystem::copy_options::overwrite_existing,
                               error);
    return AVERROR(error.value());
}

} // namespace deskmedia
