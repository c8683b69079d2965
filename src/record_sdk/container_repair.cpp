#include "record_sdk/container_repair.h"

#include "platform/deskmedia/av_handles.h"
#include "record_sdk/av_utils.h"
#include "utils/glog_wrapper.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

using deskmedia::InputContextPtr;
using deskmedia::OutputContextPtr;
using deskmedia::PacketPtr;

/// The suffixes that the engine gives files in these containers.
const QStringList& closing_suffixes()
{
    static const QStringList suffixes{"avi", "mkv", "webm", "wmv", "wma", "asf"};
    return suffixes;
}

/// The demuxers that read them.
bool is_read_as_closing_container(const AVInputFormat* format)
{
    static const QStringList names{"avi", "matroska,webm", "asf"};
    return format && names.contains(QString::fromLatin1(format->name));
}

/// The "file:" protocol, so that no part of the name is taken for another protocol or an option.
std::string file_url(const QString& path)
{
    return "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

/// The status of the file at the path, if that is a regular file.
std::optional<struct stat> regular_file_status(const QString& path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status;
}

/// Whether the file that was read is still the one at its path, as it was.
bool is_unchanged(const struct stat& before, const std::optional<struct stat>& now)
{
    return now && now->st_dev == before.st_dev && now->st_ino == before.st_ino && now->st_size == before.st_size &&
           now->st_mtim.tv_sec == before.st_mtim.tv_sec && now->st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

/// The copy: its muxer and the file under it, which it alone closes, when it goes at the latest. The file is removed
/// then unless it was kept.
class copy_file
{
public:
    explicit copy_file(QString path) : m_path(std::move(path)) {}
    ~copy_file()
    {
        close();
        m_muxer.reset();
        if (!m_kept)
            QFile::remove(m_path);
    }
    Q_DISABLE_COPY_MOVE(copy_file)

    /// Makes the muxer, for the container that the path of the file that is copied names; 0 or an FFmpeg error.
    int create(const QString& copied)
    {
        const AVOutputFormat* format = av_guess_format(nullptr, QFile::encodeName(copied).constData(), nullptr);
        if (!format)
            return AVERROR_MUXER_NOT_FOUND;
        AVFormatContext* created = nullptr;
        const int error = avformat_alloc_output_context2(&created, format, nullptr, nullptr);
        m_muxer.reset(created);
        return error;
    }

    AVFormatContext& muxer() const { return *m_muxer; }
    int open() { return avio_open(&m_muxer->pb, file_url(m_path).c_str(), AVIO_FLAG_WRITE); }
    int close() { return m_muxer ? avio_closep(&m_muxer->pb) : 0; }
    void keep() { m_kept = true; }

private:
    QString m_path;
    OutputContextPtr m_muxer;
    bool m_kept = false;
};

/// Waits until the file's content is on the disk, so that the rename never leaves an empty file in its place.
bool sync_file(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

/// Gives the copy the times and permissions of the file that it replaces: it is still the recording of that time.
void take_over_attributes(const QString& copy, const struct stat& original)
{
    const QByteArray name = QFile::encodeName(copy);
    const timespec times[2] = {original.st_atim, original.st_mtim};
    if (utimensat(AT_FDCWD, name.constData(), times, 0) != 0 || chmod(name.constData(), original.st_mode & 07777) != 0)
        LOG(INFO) << "the rewritten recording did not take over the times or permissions of " << qUtf8Printable(copy);
}

struct stream_copy {
    /// The copy's stream for each of the file's streams; -1 for one that is left out.
    std::vector<int> targets;
    int64_t packets = 0;
};

/// The samples in a frame of each sound stream of the file, by its index, as its first frame that decodes has them;
/// 0 where none decodes.
std::vector<int> samples_per_frame(const QString& path)
{
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, file_url(path).c_str(), nullptr, nullptr) < 0)
        return {};
    const InputContextPtr input(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0)
        return {};
    std::vector<int> samples(input->nb_streams, 0);
    std::vector<deskmedia::CodecContextPtr> decoders(input->nb_streams);
    size_t missing = 0;
    for (unsigned index = 0; index < input->nb_streams; ++index) {
        if (input->streams[index]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            decoders[index] = open_decoder(*input->streams[index]);
            missing += decoders[index] != nullptr;
        }
    }
    const PacketPtr packet(av_packet_alloc());
    const deskmedia::FramePtr frame(av_frame_alloc());
    // The first seconds hold a frame of every stream that has any.
    constexpr int packets_to_read = 2000;
    for (int read = 0;
         packet && frame && missing > 0 && read < packets_to_read && av_read_frame(opened, packet.get()) >= 0; ++read) {
        AVCodecContext* decoder = decoders[size_t(packet->stream_index)].get();
        if (decoder && samples[size_t(packet->stream_index)] == 0 && avcodec_send_packet(decoder, packet.get()) >= 0 &&
            avcodec_receive_frame(decoder, frame.get()) >= 0) {
            samples[size_t(packet->stream_index)] = frame->nb_samples;
            --missing;
        }
        av_packet_unref(packet.get());
    }
    return samples;
}

/// A stream for each picture and sound stream of the file, with its parameters as they are.
int add_streams(const AVFormatContext& input, AVFormatContext& output, stream_copy& copy,
                const std::vector<int>& frame_samples)
{
    copy.targets.assign(input.nb_streams, -1);
    for (unsigned index = 0; index < input.nb_streams; ++index) {
        const AVStream& from = *input.streams[index];
        const AVMediaType kind = from.codecpar->codec_type;
        if (kind != AVMEDIA_TYPE_VIDEO && kind != AVMEDIA_TYPE_AUDIO)
            continue;
        AVStream* to = avformat_new_stream(&output, nullptr);
        if (!to)
            return AVERROR(ENOMEM);
        if (const int error = avcodec_parameters_copy(to->codecpar, from.codecpar); error < 0)
            return error;
        // The muxer picks the tag that it writes for the codec.
        to->codecpar->codec_tag = 0;
        // AVI counts its sound in frames of this length, which the file does not say; and in blocks of the size that
        // its header names for AAC, which the packets, each a frame of its own size, do not have: it would state the
        // length of a frame or two.
        if (kind == AVMEDIA_TYPE_AUDIO && to->codecpar->frame_size == 0 && index < frame_samples.size())
            to->codecpar->frame_size = frame_samples[index];
        if (to->codecpar->codec_id == AV_CODEC_ID_AAC)
            to->codecpar->block_align = 0;
        to->time_base = from.time_base;
        to->avg_frame_rate = from.avg_frame_rate;
        to->r_frame_rate = from.r_frame_rate;
        to->sample_aspect_ratio = from.sample_aspect_ratio;
        to->disposition = from.disposition;
        av_dict_copy(&to->metadata, from.metadata, 0);
        copy.targets[index] = to->index;
    }
    av_dict_copy(&output.metadata, input.metadata, 0);
    return output.nb_streams > 0 ? 0 : AVERROR_STREAM_NOT_FOUND;
}

/// Copies packets until the file ends. A killed recording ends in the middle of a packet, or of what holds it: what
/// can be read before that is what plays.
int copy_packets(AVFormatContext& input, AVFormatContext& output, stream_copy& copy,
                 const std::function<bool()>& is_cancelled)
{
    const PacketPtr packet(av_packet_alloc());
    if (!packet)
        return AVERROR(ENOMEM);
    while (av_read_frame(&input, packet.get()) >= 0) {
        if (is_cancelled && is_cancelled())
            return AVERROR_EXIT;
        const int target = copy.targets[size_t(packet->stream_index)];
        if (target < 0) {
            av_packet_unref(packet.get());
            continue;
        }
        av_packet_rescale_ts(packet.get(), input.streams[packet->stream_index]->time_base,
                             output.streams[target]->time_base);
        packet->stream_index = target;
        packet->pos = -1;
        if (const int error = av_interleaved_write_frame(&output, packet.get()); error < 0)
            return error;
        ++copy.packets;
    }
    return copy.packets > 0 ? 0 : AVERROR_INVALIDDATA;
}

/// Makes the closed copy; 0 or an FFmpeg error.
int write_copy(AVFormatContext& input, const QString& path, copy_file& file, const std::function<bool()>& is_cancelled)
{
    if (const int error = file.create(path); error < 0)
        return error;
    AVFormatContext& output = file.muxer();
    stream_copy copy;
    int error = add_streams(input, output, copy, samples_per_frame(path));
    if (error >= 0)
        error = file.open();
    if (error >= 0)
        error = avformat_write_header(&output, nullptr);
    if (error < 0)
        return error;
    error = copy_packets(input, output, copy, is_cancelled);
    const int trailer_error = av_write_trailer(&output);
    return deskmedia::first_error(error, deskmedia::first_error(trailer_error, file.close()));
}

} // namespace

bool states_length_when_closed(const QString& path)
{
    return closing_suffixes().contains(QFileInfo(path).suffix().toLower());
}

QString unclosed_copy_path(const QString& path)
{
    return path + ".part";
}

container_rewrite rewrite_unclosed_container(const QString& path, const std::function<bool()>& is_cancelled)
{
    const std::optional<struct stat> original = regular_file_status(path);
    if (!original || !states_length_when_closed(path))
        return container_rewrite::failed;

    AVFormatContext* opened = nullptr;
    int error = avformat_open_input(&opened, file_url(path).c_str(), nullptr, nullptr);
    if (error < 0) {
        LOG(INFO) << "the recording to be rewritten cannot be read: " << deskmedia::error_text(error);
        return container_rewrite::failed;
    }
    const InputContextPtr input(opened);
    if (!is_read_as_closing_container(input->iformat) ||
        (error = avformat_find_stream_info(input.get(), nullptr)) < 0) {
        LOG(INFO) << "the recording to be rewritten is not in the container that its name says";
        return container_rewrite::failed;
    }

    const QString copy_path = unclosed_copy_path(path);
    copy_file copy(copy_path);
    error = write_copy(*input, path, copy, is_cancelled);
    if (error == AVERROR_EXIT)
        return container_rewrite::cancelled;
    if (error < 0) {
        LOG(INFO) << "the recording could not be rewritten: " << deskmedia::error_text(error);
        return container_rewrite::failed;
    }
    if (!sync_file(copy_path)) {
        LOG(INFO) << "the rewritten recording could not be written to the disk";
        return container_rewrite::failed;
    }
    // Someone may have moved or replaced the file meanwhile: then the copy has no place.
    if (!is_unchanged(*original, regular_file_status(path))) {
        LOG(INFO) << "the recording changed while it was rewritten; it stays as it is";
        return container_rewrite::failed;
    }
    take_over_attributes(copy_path, *original);
    if (std::rename(QFile::encodeName(copy_path).constData(), QFile::encodeName(path).constData()) != 0) {
        LOG(INFO) << "the rewritten recording could not take the place of the file";
        return container_rewrite::failed;
    }
    copy.keep();
    return container_rewrite::rewritten;
}
