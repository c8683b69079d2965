/*
 * Translates a recording request into the settings object that the ffmpeg output reads. Constant
 * tables map the stored format name and quality code to muxer, codec, encoder and encoder options.
 * The video and the audio-only builder look up their rows, let common_settings() fill in what both
 * need, and add their own keys. The small parsers at the end work on file suffixes and the frame
 * rate text.
 */
#include "record_sdk/output_settings.h"

#include "platform/deskmedia/deskmedia.h"
#include "record_sdk/hw_encoders.h"

#include <QFileInfo>
#include <QStringList>

extern "C" {
#include <libavcodec/codec_id.h>
}

namespace {

// Hardware encoding aims at hardware_kbps. Software encoding gets no bit rate from here and is
// steered by the crf in its options, where a lower number means better quality.
struct quality_level {
    int hardware_kbps;
    const char* hardware_options;
    const char* software_options;
};

// By quality code: 4K, 2K, 1080P, 720P, 480P. Quality never changes the picture size.
constexpr quality_level quality_levels[] = {
    {30000, "profile=high bf=0", "profile=high bf=0 crf=20"},
    {20000, "profile=high bf=0", "profile=high bf=0 crf=20"},
    {8000, "profile=high bf=0", "profile=high bf=0 crf=20"},
    {3000, "profile=main bf=0", "profile=main bf=0 crf=23"},
    {1000, "profile=baseline bf=0", "profile=baseline bf=0 crf=26"},
};
constexpr quality_level other_quality{2500, "", ""};

// The setting is compared exactly, case included. Video rows leave encoder empty, because
// video_encoder_name() chooses it from the request.
struct file_format {
    const char* setting;
    const char* muxer;
    const char* mime_type;
    AVCodecID codec;
    const char* encoder = "";
};

// The encoder's name wins over the codec id, so FLV and AVI hold H.264 too.
constexpr file_format video_formats[] = {
    {"MP4", "MP4", "video/mp4", AV_CODEC_ID_H264},   {"MOV", "MOV", "", AV_CODEC_ID_H264},
    {"MKV", "matroska", "", AV_CODEC_ID_H264},       {"WMV", "asf", "", AV_CODEC_ID_H264},
    {"FLV", "FLV", "video/x-flv", AV_CODEC_ID_FLV1}, {"AVI", "AVI", "video/x-msvideo", AV_CODEC_ID_MPEG4},
    {"WEBM", "WEBM", "video/webm", AV_CODEC_ID_VP9}, {"WAV", "WAV", "", AV_CODEC_ID_VP9},
};

// Also the source of a video's sound: video_output_settings() looks up "AAC" or "OPUS" here.
constexpr file_format audio_formats[] = {
    {"MP3", "mp3", "audio/mpeg", AV_CODEC_ID_MP3, "libmp3lame"},
    {"AAC", "adts", "audio/aac", AV_CODEC_ID_AAC, "aac"},
    {"OPUS", "opus", "audio/ogg", AV_CODEC_ID_OPUS, "libopus"},
    {"OGG", "opus", "audio/ogg", AV_CODEC_ID_OPUS, "libopus"},
    {"FLAC", "flac", "audio/x-flac", AV_CODEC_ID_FLAC, "flac"},
    {"WAV", "wav", "audio/x-wav", AV_CODEC_ID_PCM_S16LE, "pcm_s16le"},
    {"WMA", "asf", "", AV_CODEC_ID_WMAV2, "wmav2"},
};

// Opus refuses 44100 Hz, which the settings offer.
constexpr int opus_sample_rate = 48000;

// Returns a copy, since callers pass a temporary as the fallback and a reference to it would
// dangle.
template <size_t Count>
file_format find_format(const file_format (&table)[Count], const QString& setting, const file_format& fallback)
{
    for (const file_format& format : table) {
        if (setting == format.setting)
            return format;
    }
    return fallback;
}

// Code 2 gives 8000 kbps; -1 or 5 lies outside the table and gives 2500 with no encoder options.
const quality_level& find_quality(int code)
{
    return code >= 0 && code < static_cast<int>(std::size(quality_levels)) ? quality_levels[code] : other_quality;
}

const char* video_encoder_name(const video_output_request& request)
{
    // What the machine has counts only when the setting asks for hardware.
    const hw_encoder_type encoder = request.hardware ? request.encoder : hw_encoder_none;
    // Any encoder type but qsv falls back to the software VP9 encoder here.
    if (request.format == "WEBM")
        return encoder == hw_encoder_qsv ? "vp9_qsv" : "libvpx-vp9";
    return h264_encoder_name(encoder);
}

// Takes the muxer and MIME type from container and the codec and encoder from sound. For an
// audio-only file both are the same row.
OBSDataAutoRelease common_settings(const QString& path, const file_format& container, const file_format& sound,
                                   int kbps)
{
    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, deskmedia::key::url, qUtf8Printable(path));
    obs_data_set_string(settings, deskmedia::key::format_name, container.muxer);
    obs_data_set_string(settings, deskmedia::key::format_mime_type, container.mime_type);
    obs_data_set_int(settings, deskmedia::key::audio_bitrate, kbps);
    obs_data_set_string(settings, deskmedia::key::audio_encoder, sound.encoder);
    obs_data_set_int(settings, deskmedia::key::audio_encoder_id, sound.codec);
    obs_data_set_string(settings, deskmedia::key::audio_settings, "");
    return settings;
}

file_format find_audio_format(const QString& setting)
{
    // An unknown name yields empty strings and no codec rather than an error.
    return find_format(audio_formats, setting, {"", "", "", AV_CODEC_ID_NONE});
}

} // namespace

OBSDataAutoRelease video_output_settings(const video_output_request& request)
{
    // Must outlive container, whose muxer points into these bytes when the format is not in the
    // table. An unlisted "TS" is thus passed on as the muxer's own name, with H.264.
    const QByteArray format_name = request.format.toUtf8();
    const file_format container =
        find_format(video_formats, request.format, {"", format_name.constData(), "", AV_CODEC_ID_H264});
    // WebM does not take AAC. The choice follows the file's suffix, whereas the container follows
    // request.format.
    const file_format sound = find_audio_format(lower_suffix(request.path) == "webm" ? "OPUS" : "AAC");
    const quality_level& quality = find_quality(request.quality);

    OBSDataAutoRelease settings = common_settings(request.path, container, sound, request.audio_bitrate_kbps);
    // Moves the index of an MP4 or MOV to the front when the file is closed, so that playback can
    // begin before all of it is loaded.
    obs_data_set_string(settings, deskmedia::key::muxer_settings, "movflags=faststart");
    // As many frames as a second holds, so at 30 fps a key frame comes at least every 30 frames,
    // which keeps seeking quick.
    obs_data_set_int(settings, deskmedia::key::gop_size, request.fps);
    obs_data_set_string(settings, deskmedia::key::video_encoder, video_encoder_name(request));
    obs_data_set_int(settings, deskmedia::key::video_encoder_id, container.codec);
    obs_data_set_string(settings, deskmedia::key::video_settings,
                        request.hardware ? quality.hardware_options : quality.software_options);
    if (request.hardware)
        obs_data_set_int(settings, deskmedia::key::video_bitrate, quality.hardware_kbps);
    obs_data_set_int(settings, deskmedia::key::scale_width, request.size.width());
    obs_data_set_int(settings, deskmedia::key::scale_height, request.size.height());
    return settings;
}

OBSDataAutoRelease audio_output_settings(const QString& path, const QString& format, int bitrate_kbps, int sample_rate)
{
    const file_format sound = find_audio_format(format);
    OBSDataAutoRelease settings = common_settings(path, sound, sound, bitrate_kbps);
    // Tested by codec, so "OGG" is covered as well as "OPUS": a request for 44100 becomes 48000,
    // while MP3 keeps 44100.
    obs_data_set_int(settings, deskmedia::key::audio_out_sample_rate,
                     sound.codec == AV_CODEC_ID_OPUS ? opus_sample_rate : sample_rate);
    obs_data_set_int(settings, deskmedia::key::only_record_audio, 1);
    return settings;
}

int parse_frame_rate(const QString& text)
{
    // Works on a copy, as remove() edits in place. "30fps" gives 30; "30FPS" gives 0, because the
    // match is case-sensitive.
    return QString(text).remove("fps").toInt();
}

QString lower_suffix(const QString& path)
{
    // Only what follows the last dot: "a.b.MP4" gives "mp4", and a name without a dot gives an
    // empty string.
    return QFileInfo(path).suffix().toLower();
}

QString export_key_for_file(const QString& path)
{
    static const QStringList known{"mp4", "flv", "mov",  "avi", "mkv",  "wma", "webm",
                                   "mp3", "aac", "opus", "ogg", "flac", "wav"};
    const QString suffix = lower_suffix(path);
    // "clip.mkv" gives "export_files_MKV".
    return known.contains(suffix) ? "export_files_" + suffix.toUpper() : QString();
}
