// vesk_transcode against the least that the libraries need for the same work. See bench/transcode.

#include "platform/base/child_process.h"
#include "platform/base/folders.h"
#include "transcli/Dictionary.h"
#include "transcli/errors.h"
#include "transcli/files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <sys/resource.h>

using namespace transcli;

namespace {

constexpr int rounds = 3;
constexpr double allowed_ratio = 1.1;
constexpr const char* preset = "veryfast";
constexpr AVRational frame_rate{30, 1};

CodecContext open_decoder(const AVStream& stream)
{
    CodecContext decoder(allocated(avcodec_alloc_context3(avcodec_find_decoder(stream.codecpar->codec_id))));
    check(avcodec_parameters_to_context(decoder.get(), stream.codecpar));
    // Zero lets the library choose the number of threads, here as in the encoder.
    decoder->thread_count = 0;
    check(avcodec_open2(decoder.get(), nullptr, nullptr));
    return decoder;
}

CodecContext open_encoder(const AVCodecContext& decoder)
{
    CodecContext encoder(allocated(avcodec_alloc_context3(avcodec_find_encoder_by_name("libx264"))));
    encoder->width = decoder.width;
    encoder->height = decoder.height;
    encoder->pix_fmt = decoder.pix_fmt;
    encoder->framerate = frame_rate;
    encoder->time_base = av_inv_q(frame_rate);
    // MP4 keeps the codec's parameter sets in its header, so the encoder must deliver them when it
    // is opened; avcodec_parameters_from_context then passes them to the stream.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    encoder->thread_count = 0;
    Dictionary options;
    options.set("preset", preset);
    check(avcodec_open2(encoder.get(), nullptr, options.address()));
    return encoder;
}

// Decodes the first stream and encodes it again, without filters or sound: the floor that main
// measures against. The encoder is set up from the decoder's parameters, before any frame is
// decoded.
void bare_loop(const char* from, const char* to)
{
    Demuxer input;
    check(avformat_open_input(Out(input), from, nullptr, nullptr));
    check(avformat_find_stream_info(input.get(), nullptr));
    const CodecContext decoder = open_decoder(*input->streams[0]);
    const CodecContext encoder = open_encoder(*decoder);

    IoContext file;
    Muxer output;
    check(open_io(file, to, AVIO_FLAG_WRITE));
    check(avformat_alloc_output_context2(Out(output), nullptr, nullptr, to));
    output->pb = file.get();
    AVStream* stream = allocated(avformat_new_stream(output.get(), nullptr));
    check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
    check(avformat_write_header(output.get(), nullptr));

    const Packet packet = new_packet();
    const Frame frame = new_frame();
    const auto encode = [&](const AVFrame* picture) {
        check(avcodec_send_frame(encoder.get(), picture));
        while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
            // avformat_write_header may change the stream's time base, so the value is read from
            // the stream and not assumed to be 1/30.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            check(av_interleaved_write_frame(output.get(), packet.get()));
        }
    };
    int64_t frames = 0;
    for (bool more = true; more;) {
        more = av_read_frame(input.get(), packet.get()) >= 0;
        // The null packet at the end makes the decoder hand out the frames it still holds; the
        // loop ends after that pass.
        check(avcodec_send_packet(decoder.get(), more ? packet.get() : nullptr));
        // The decoder has its own reference by now, and encode uses the same packet for its
        // output.
        av_packet_unref(packet.get());
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            // Counts in the encoder's time base: frame 45 is shown at 45/30 = 1.5 s. This relies
            // on a constant frame rate, which the generated clip has.
            frame->pts = frames++;
            // Otherwise the encoder would be asked to repeat the frame types of the input instead
            // of choosing its own.
            frame->pict_type = AV_PICTURE_TYPE_NONE;
            encode(frame.get());
        }
    }
    // Fetches the packets of frames that the encoder held back to look ahead; they must be written
    // before the trailer.
    encode(nullptr);
    check(av_write_trailer(output.get()));
}

// The system adds up children that have ended and been waited for, since the start of this
// process, so run takes the difference around one child.
double processor_seconds_of_children()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// The best times, in seconds, of the runs of one program.
struct best_times {
    // Infinity lets the first run replace it. Each minimum is kept by itself, so the two may come
    // from different rounds.
    double clock = INFINITY;
    double processor = INFINITY;

    void run(const QString& program, const QStringList& arguments)
    {
        const double processor_before = processor_seconds_of_children();
        QElapsedTimer timer;
        timer.start();
        const auto result = platform::run_program(platform::program_folder() + "/" + program, arguments);
        if (!result.succeeded())
            qFatal("%s: %s\n%s", qPrintable(program), qPrintable(result.description()), result.errors.constData());
        clock = std::min(clock, double(timer.elapsed()) / 1000);
        processor = std::min(processor, processor_seconds_of_children() - processor_before);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The floor runs as a child too, so that both sides pay for starting up.
    if (argc == 4 && argv[1] == std::string("--bare-loop"))
        return result_of([&] { bare_loop(argv[2], argv[3]); }) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;

    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString clip = folder.filePath("clip.mp4");
    const QString out = folder.filePath("out.mp4");
    // Without an argument the clip lasts 10 seconds, which makes 300 frames.
    const QString source = QString("testsrc2=s=1920x1080:r=%1:d=%2").arg(frame_rate.num).arg(argc > 1 ? argv[1] : "10");
    best_times().run("vesk_transcode", {"-filter_complex", source, "-preset", preset, clip});

    best_times floor;
    best_times ours;
    // The two programs take turns, so that a slow spell of the machine is likely to hit both.
    for (int round = 0; round < rounds; ++round) {
        floor.run("bench_transcode", {"--bare-loop", clip, out});
        ours.run("vesk_transcode", {"-y", "-i", clip, "-c:v", "libx264", "-preset", preset, out});
    }
    const double ratio = ours.clock / floor.clock;
    std::printf("                 clock   processor\n");
    std::printf("bare loop       %5.2f s   %5.2f s\n", floor.clock, floor.processor);
    std::printf("vesk_transcode  %5.2f s   %5.2f s\n", ours.clock, ours.processor);
    std::printf("ratio           %5.2f     %5.2f     (target: %.1f)\n", ratio, ours.processor / floor.processor,
                allowed_ratio);
    // Clock time alone decides: 4.2 s against 4.0 s is 1.05 and passes, 4.6 s is 1.15 and fails.
    return ratio <= allowed_ratio ? EXIT_SUCCESS : EXIT_FAILURE;
}
