#pragma once

#include "record_sdk/av_utils.h"

#include <QString>

extern "C" {
#include <libavfilter/avfilter.h>
}

/// One run of media_filter::filter_video: decoder, filter graph, encoder, file.
class video_filter_job
{
public:
    /// A failure is logged.
    bool run(const QString& input, const QString& output, const QString& description, qint64 start, double end);

private:
    /// These answer null, or what went wrong.
    const char* open_input(const QString& path, qint64 start);
    const char* build_graph(const QString& description);
    const char* open_output(const QString& path);
    const char* transcode(double end);

    /// A null argument ends the stream.
    bool decode(const AVPacket* packet);
    bool filter(AVFrame* picture);
    bool encode(AVFrame* picture);

    deskmedia::InputContextPtr m_input;
    const AVStream* m_stream = nullptr;
    deskmedia::CodecContextPtr m_decoder;
    deskmedia::Handle<AVFilterGraph, avfilter_graph_free> m_graph;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    deskmedia::CodecContextPtr m_encoder;
    single_stream_file m_file;
    int64_t m_first_pts = AV_NOPTS_VALUE;
    int64_t m_last_frame_number = -1;
};

/// For debugging: appends the planes of a YUV 4:2:0 picture to 1.yuv in the cache folder. Ignores other formats.
void dump_yuv_frame(const AVFrame& picture);
