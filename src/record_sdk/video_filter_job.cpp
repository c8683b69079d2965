/*
 * Re-encodes a span of a video through a libavfilter description into an H.264 file of at most 25
 * pictures a second. The steps of run build on each other: the graph needs the opened decoder, the
 * encoder takes its size from the configured graph, and transcode needs them all. Pictures then
 * pass from decode to filter to encode; each stage hands on what it has ready before it returns,
 * and a null argument flushes it. An object serves one run, since the first timestamp and the last
 * frame number are not reset.
 */
#include "record_sdk/video_filter_job.h"

#include "platform/base/folders.h"
#include "record_sdk/output_settings.h"

#include <QDir>
#include <QFile>

#include <glog/logging.h>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}

namespace {

constexpr int output_fps = 25;
constexpr int output_bit_rate = 100000;

// avfilter_inout_free frees the name too, so it has to be a copy from av_strdup. Null when memory
// runs out.
AVFilterInOut* open_end(const char* name, AVFilterContext* filter)
{
    AVFilterInOut* end = avfilter_inout_alloc();
    if (end) {
        end->name = av_strdup(name);
        end->filter_ctx = filter;
    }
    return end;
}

// run recognises this failure by its address, not its text, so transcode has to return this very
// array.
constexpr char no_picture[] = "No picture to encode";

} // namespace

bool video_filter_job::run(const QString& input, const QString& output, const QString& description, qint64 start,
                           double end)
{
    const char* failure = open_input(input, start);
    if (!failure)
        failure = build_graph(description);
    if (!failure)
        failure = open_output(output);
    if (!failure)
        failure = transcode(end);
    LOG_IF(INFO, failure) << failure;
    if (failure == no_picture)
        QFile::remove(output);
    return !failure;
}

const char* video_filter_job::open_input(const QString& path, qint64 start)
{
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, qUtf8Printable(path), nullptr, nullptr) < 0)
        return "Cannot open input file";
    m_input.reset(input);
    if (avformat_find_stream_info(input, nullptr) < 0)
        return "Cannot find stream information";
    const int video_index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video_index < 0)
        return "Cannot find a video stream in the input file";
    if (av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) < 0)
        return "Cannot find an audio stream in the input file";
    m_stream = input->streams[video_index];
    m_decoder = open_decoder(*m_stream);
    if (!m_decoder)
        return "Cannot open video decoder";
    // The position is in AV_TIME_BASE units because no stream is named, so 10 seconds become
    // 10000000. Seeking backward lands on a key frame at or before start, from which the decoder
    // can build whole pictures.
    const int seek_flag = lower_suffix(path) == "flv" ? AVSEEK_FLAG_FRAME : AVSEEK_FLAG_BACKWARD;
    return av_seek_frame(input, -1, start * AV_TIME_BASE, seek_flag) < 0 ? "Error seek" : nullptr;
}

const char* video_filter_job::build_graph(const QString& description)
{
    m_graph.reset(avfilter_graph_alloc());
    AVFilterGraph* graph = m_graph.get();
    // The buffer source has to be told what the decoder delivers; time_base is the stream's, in
    // which decode leaves its timestamps.
    const QString arguments =
        QString::asprintf("video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", m_decoder->width,
                          m_decoder->height, m_decoder->pix_fmt, m_stream->time_base.num, m_stream->time_base.den,
                          m_decoder->sample_aspect_ratio.num, m_decoder->sample_aspect_ratio.den);
    if (!graph || avfilter_graph_create_filter(&m_source, avfilter_get_by_name("buffer"), "in", qPrintable(arguments),
                                               nullptr, graph) < 0)
        return "Cannot create buffer source";
    if (avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph) < 0)
        return "Cannot create buffer sink";
    // Makes the graph convert to the one format that open_output gives the encoder.
    const AVPixelFormat format = AV_PIX_FMT_YUV420P;
    if (av_opt_set_bin(m_sink, "pix_fmts", reinterpret_cast<const uint8_t*>(&format), sizeof format,
                       AV_OPT_SEARCH_CHILDREN) < 0)
        return "Cannot set output pixel format";

    // The names are seen from the description: its input "in" is fed by the source's open output,
    // and its "out" goes to the sink's open input. The parser changes both lists, so what remains
    // is freed afterwards, also on failure.
    AVFilterInOut* outputs = open_end("in", m_source);
    AVFilterInOut* inputs = open_end("out", m_sink);
    const int parsed = avfilter_graph_parse_ptr(graph, qUtf8Printable(description), &inputs, &outputs, nullptr);
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    return parsed < 0 || avfilter_graph_config(graph, nullptr) < 0 ? "Cannot build the filter graph" : nullptr;
}

const char* video_filter_job::open_output(const QString& path)
{
    if (!m_file.create(path.toStdString()))
        return "Cannot find a container for the output file";
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    m_encoder.reset(avcodec_alloc_context3(codec));
    if (!m_encoder)
        return "avcodec open2 fail";
    m_encoder->width = av_buffersink_get_w(m_sink);
    m_encoder->height = av_buffersink_get_h(m_sink);
    // One tick per picture, so the timestamps that encode sets are plain frame numbers.
    m_encoder->time_base = {1, output_fps};
    m_encoder->framerate = {output_fps, 1};
    m_encoder->bit_rate = output_bit_rate;
    m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // Has to be set before avcodec_open2, which then puts the parameter sets into extradata.
    if (m_file.needs_global_header())
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    deskmedia::apply_options(m_encoder.get(), "preset=veryfast");
    if (avcodec_open2(m_encoder.get(), codec, nullptr) < 0 || !m_file.add_stream(*m_encoder))
        return "avcodec open2 fail";
    if (!m_file.open_file())
        return "avio open fail";
    return m_file.write_header() ? nullptr : "avformat write header fail";
}

const char* video_filter_job::transcode(double end)
{
    const deskmedia::PacketPtr packet(av_packet_alloc());
    bool working = true;
    for (; working && av_read_frame(m_input.get(), packet.get()) >= 0; av_packet_unref(packet.get())) {
        if (packet->stream_index != m_stream->index)
            continue;
        if (static_cast<double>(packet->pts) * av_q2d(m_stream->time_base) > end)
            break;
        working = decode(packet.get());
    }
    // Flushed front to back, since each flush can still push pictures into the next stage.
    working = working && decode(nullptr) && filter(nullptr) && encode(nullptr);
    // finish comes first in the condition, so it is called after a failure too.
    if (!m_file.finish() || !working)
        return "Cannot write the output file";
    // A span beyond the end, or a file cut off where its pictures begin, gives a file of headers alone.
    return m_first_pts == AV_NOPTS_VALUE ? no_picture : nullptr;
}

bool video_filter_job::decode(const AVPacket* packet)
{
    // A damaged packet only costs its own picture.
    avcodec_send_packet(m_decoder.get(), packet);
    const deskmedia::FramePtr picture(av_frame_alloc());
    while (avcodec_receive_frame(m_decoder.get(), picture.get()) == 0) {
        // Stands in where a picture carries no usable timestamp of its own.
        picture->pts = picture->best_effort_timestamp;
        if (!filter(picture.get()))
            return false;
    }
    return true;
}

bool video_filter_job::filter(AVFrame* picture)
{
    if (av_buffersrc_add_frame(m_source, picture) < 0) {
        LOG(INFO) << "Error while feeding the filtergraph";
        return false;
    }
    const deskmedia::FramePtr filtered(av_frame_alloc());
    // One picture in may give none or several out.
    for (; av_buffersink_get_frame(m_sink, filtered.get()) >= 0; av_frame_unref(filtered.get())) {
        if (!encode(filtered.get()))
            return false;
    }
    return true;
}

bool video_filter_job::encode(AVFrame* picture)
{
    if (picture) {
        if (m_first_pts == AV_NOPTS_VALUE)
            m_first_pts = picture->pts;
        // Counts from the first picture, whatever its timestamp. With a sink time base of 1/1000,
        // a first timestamp of 2000 and 2080 now, 80 ms become frame 2.
        picture->pts =
            av_rescale_q(picture->pts - m_first_pts, av_buffersink_get_time_base(m_sink), m_encoder->time_base);
        // Otherwise the encoder would be held to the picture types of the input.
        picture->pict_type = AV_PICTURE_TYPE_NONE;
        // A faster input has more pictures than the output has places.
        if (picture->pts <= m_last_frame_number)
            return true;
        // Keeps frame numbers strictly rising, starting from -1 so that 0 passes. Pictures at 0,
        // 17, 33 and 50 ms round to 0, 0, 1 and 1, so the second and fourth are dropped.
        m_last_frame_number = picture->pts;
    }
    return deskmedia::encode_frame(m_encoder.get(), picture,
                                   [this](AVPacket* packet) { return m_file.write(packet); }) >= 0;
}

void dump_yuv_frame(const AVFrame& picture)
{
    QFile file(platform::cache_folder() + "/1.yuv");
    if (picture.format != AV_PIX_FMT_YUV420P || !QDir().mkpath(platform::cache_folder()) ||
        !file.open(QIODevice::Append))
        return;
    av_log(nullptr, AV_LOG_INFO, "save 1 frame\n");
    // Written row by row because linesize may include padding. The two chroma planes are halved
    // both ways: 640x480 gives 307200 bytes, then 76800 twice.
    for (int plane = 0; plane < 3; ++plane) {
        const int divisor = plane == 0 ? 1 : 2;
        for (ptrdiff_t row = 0; row < picture.height / divisor; ++row)
            file.write(reinterpret_cast<const char*>(picture.data[plane] + row * picture.linesize[plane]),
                       picture.width / divisor);
    }
}
