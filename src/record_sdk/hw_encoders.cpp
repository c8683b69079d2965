/*
 * Finds out which H.264 encoders work by trying to open each one under its libavcodec name. Both
 * searches get that name from h264_encoder_name() and the one they log or list from short_name().
 * Nothing is remembered here, so each call tries again.
 */
#include "record_sdk/hw_encoders.h"

#include "platform/deskmedia/video_encoder.h"

#include <glog/logging.h>

namespace {

const char* short_name(hw_encoder_type type)
{
    switch (type) {
    case hw_encoder_qsv:
        return "qsv";
    case hw_encoder_nvenc:
        return "nvenc";
    case hw_encoder_amf:
        return "amd";
    case hw_encoder_none:
        break;
    }
    return "soft";
}

} // namespace

hw_encoder_type probe_hw_encoder()
{
    hw_encoder_type found = hw_encoder_none;
    // The order is the preference: where NVENC opens, the loop stops and neither AMF nor Quick
    // Sync is tried.
    for (const hw_encoder_type type : {hw_encoder_nvenc, hw_encoder_amf, hw_encoder_qsv}) {
        if (deskmedia::video_encoder_opens(h264_encoder_name(type))) {
            found = type;
            break;
        }
    }
    LOG(INFO) << "support hardware " << short_name(found);
    return found;
}

QStringList list_working_encoders()
{
    // x264 is listed without a trial, so the list is never empty.
    QStringList names{"x264"};
    for (const hw_encoder_type type : {hw_encoder_qsv, hw_encoder_nvenc, hw_encoder_amf}) {
        if (deskmedia::video_encoder_opens(h264_encoder_name(type)))
            names.append(short_name(type));
    }
    return names;
}

const char* h264_encoder_name(hw_encoder_type type)
{
    switch (type) {
    case hw_encoder_qsv:
        return "h264_qsv";
    case hw_encoder_nvenc:
        return "h264_nvenc";
    case hw_encoder_amf:
        return "h264_amf";
    case hw_encoder_none:
        break;
    }
    return "libx264";
}
