/*
 * Opens decoders from stream parameters and writes media files that hold one stream. The writer's
 * steps build on each other: create, add_stream, open_file, write_header, write for each packet,
 * then finish.
 */
#include "record_sdk/av_utils.h"

deskmedia::CodecContextPtr open_decoder(const AVStream& stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    deskmedia::CodecContextPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

single_stream_file::~single_stream_file()
{
    // Does nothing after finish(), which has already set pb to null.
    if (m_output)
        avio_closep(&m_output->pb);
}

bool single_stream_file::create(const std::string& path)
{
    AVFormatContext* output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, nullptr, path.c_str());
    m_output.reset(output);
    return output != nullptr;
}

bool single_stream_file::add_stream(const AVCodecContext& encoder)
{
    AVStream* stream = avformat_new_stream(m_output.get(), nullptr);
    if (!stream)
        return false;
    // Kept separately because avformat_write_header may give the stream another time base.
    stream->time_base = m_encoder_time_base = encoder.time_base;
    return avcodec_parameters_from_context(stream->codecpar, &encoder) >= 0;
}

bool single_stream_file::open_file()
{
    return avio_open(&m_output->pb, m_output->url, AVIO_FLAG_WRITE) >= 0;
}

bool single_stream_file::write_header()
{
    return avformat_write_header(m_output.get(), nullptr) >= 0;
}

int single_stream_file::write(AVPacket* packet)
{
    packet->stream_index = 0;
    // From 1/48000 to 1/1000, for example, a timestamp of 48000 becomes 1000.
    av_packet_rescale_ts(packet, m_encoder_time_base, m_output->streams[0]->time_base);
    return av_interleaved_write_frame(m_output.get(), packet);
}

bool single_stream_file::finish()
{
    // The trailer needs the open file. Closing is attempted even if the trailer failed, and both
    // must succeed.
    const bool trailer_written = av_write_trailer(m_output.get()) >= 0;
    return avio_closep(&m_output->pb) >= 0 && trailer_written;
}
