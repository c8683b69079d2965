/*
 * Lists the cameras that can be recorded and works out how libavformat should open one. Plugged-in
 * cameras are found by asking the video nodes in /dev for their formats, sizes and rates through
 * V4L2; others are read from numbered deployment values. Both become the same camera structure,
 * and their names are then made distinct. input_for() later picks one of the modes and turns it
 * into an address and options. It relies on the order of the modes, in which better codings come
 * first.
 */
#include "platform/desktop/cameras.h"

#include "platform/base/deployment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <linux/videodev2.h>
#include <sys/ioctl.h>

namespace platform {
namespace {

constexpr char v4l2_input[] = "v4l2";
constexpr int usual_fps = 30;

// The codings that we read, best first: where a camera offers a mode in several, the uncompressed one looks better.
constexpr std::pair<quint32, const char*> codings[] = {
    {V4L2_PIX_FMT_YUYV, "yuyv422"},   {V4L2_PIX_FMT_UYVY, "uyvy422"}, {V4L2_PIX_FMT_NV12, "nv12"},
    {V4L2_PIX_FMT_YUV420, "yuv420p"}, {V4L2_PIX_FMT_RGB24, "rgb24"},  {V4L2_PIX_FMT_BGR24, "bgr24"},
    {V4L2_PIX_FMT_MJPEG, "mjpeg"},    {V4L2_PIX_FMT_JPEG, "mjpeg"},   {V4L2_PIX_FMT_H264, "h264"},
    {V4L2_PIX_FMT_GREY, "gray"},
};

// What to offer of a camera that takes any size within a range.
constexpr QSize usual_sizes[] = {{320, 240}, {640, 480}, {1280, 720}, {1920, 1080}};

// A signal can interrupt the call, which is then simply repeated. Any other error gives false. The
// enumerations below count their index up until that happens, since the driver refuses an index
// past its last entry.
template <typename Argument>
bool ask(int device, unsigned long request, Argument& argument)
{
    int result = 0;
    do {
        result = ioctl(device, request, &argument);
    } while (result < 0 && errno == EINTR);
    return result == 0;
}

QList<quint32> pixel_formats(int device)
{
    QList<quint32> formats;
    v4l2_fmtdesc format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (; ask(device, VIDIOC_ENUM_FMT, format); ++format.index)
        formats.append(format.pixelformat);
    return formats;
}

QSize to_size(quint32 width, quint32 height)
{
    return {static_cast<int>(width), static_cast<int>(height)};
}

QList<QSize> frame_sizes(int device, quint32 pixel_format)
{
    QList<QSize> sizes;
    v4l2_frmsizeenum entry{};
    entry.pixel_format = pixel_format;
    for (; ask(device, VIDIOC_ENUM_FRAMESIZES, entry); ++entry.index) {
        if (entry.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            sizes.append(to_size(entry.discrete.width, entry.discrete.height));
            continue;
        }
        const QSize smallest = to_size(entry.stepwise.min_width, entry.stepwise.min_height);
        const QSize largest = to_size(entry.stepwise.max_width, entry.stepwise.max_height);
        // Keeps the usual sizes that lie within the range in both directions. With a range from
        // 160x120 to 1280x720, 640x480 is unchanged by both bounds and stays, while 1920x1080 is
        // cut to 1280x720, differs and is left out.
        std::copy_if(std::begin(usual_sizes), std::end(usual_sizes), std::back_inserter(sizes),
                     [&](QSize size) { return size.expandedTo(smallest).boundedTo(largest) == size; });
        // A range is described by a single entry, so there is nothing more to ask.
        break;
    }
    return sizes;
}

int whole_rate(v4l2_fract interval)
{
    // An interval is the time of one frame, so the rate is its inverse: 1001/30000 s gives 29. An
    // interval of more than a second gives 0, as does a numerator of 0, and read_modes() leaves
    // such rates out.
    return interval.numerator == 0 ? 0 : static_cast<int>(interval.denominator / interval.numerator);
}

QList<int> frame_rates(int device, quint32 pixel_format, QSize size)
{
    QList<int> rates;
    v4l2_frmivalenum entry{};
    entry.pixel_format = pixel_format;
    entry.width = static_cast<quint32>(size.width());
    entry.height = static_cast<quint32>(size.height());
    for (; ask(device, VIDIOC_ENUM_FRAMEINTERVALS, entry); ++entry.index) {
        // For a range, one rate is offered: 30, or the nearest that the camera manages. The
        // longest interval is the slowest rate and the shortest the fastest. From 1/60 to 1/5 s
        // gives 30; if the shortest is 1/15 s, it gives 15.
        if (entry.type != V4L2_FRMIVAL_TYPE_DISCRETE)
            return {std::min(std::max(usual_fps, whole_rate(entry.stepwise.max)), whole_rate(entry.stepwise.min))};
        rates.append(whole_rate(entry.discrete));
    }
    return rates;
}

QList<camera_mode> read_modes(int device)
{
    QList<camera_mode> modes;
    const QList<quint32> offered = pixel_formats(device);
    // The outer loop follows our order of codings, not the camera's, so that among modes of equal
    // size and rate the preferred coding comes first, where best_mode() finds it.
    for (const auto& [pixel_format, coding] : codings) {
        if (!offered.contains(pixel_format))
            continue;
        for (const QSize size : frame_sizes(device, pixel_format)) {
            for (const int fps : frame_rates(device, pixel_format, size)) {
                if (fps > 0)
                    modes.append({size, fps, coding});
            }
        }
    }
    return modes;
}

// Nothing for a node that cannot be opened or captures no video, such as the metadata node beside most cameras.
std::optional<camera> read_node(const QString& path)
{
    QFile node(path);
    v4l2_capability capability{};
    if (!node.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !ask(node.handle(), VIDIOC_QUERYCAP, capability))
        return std::nullopt;
    // The general capabilities cover the whole device, with all its nodes. Where the driver also
    // gives those of this node alone, they decide; otherwise a metadata node would pass for a
    // camera.
    const quint32 abilities =
        capability.capabilities & V4L2_CAP_DEVICE_CAPS ? capability.device_caps : capability.capabilities;
    if (!(abilities & V4L2_CAP_VIDEO_CAPTURE))
        return std::nullopt;
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(capability.card)).trimmed();
    return camera{name.isEmpty() ? path : name, v4l2_input, path, read_modes(node.handle())};
}

QList<camera> plugged_in_cameras()
{
    const QDir devices("/dev");
    // Device nodes count as system files for QDir, and would be missing without that flag. Sorting
    // by name gives video0, video10, video2; the stable sort by length then moves video10 to the
    // end and keeps the order among names of equal length.
    QStringList nodes = devices.entryList({"video[0-9]*"}, QDir::System | QDir::Files, QDir::Name);
    // video2 before video10
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const QString& a, const QString& b) { return a.size() < b.size(); });

    QList<camera> found;
    for (const QString& node : qAsConst(nodes)) {
        if (const std::optional<camera> device = read_node(devices.filePath(node)))
            found.append(*device);
    }
    return found;
}

// "640x480@30 1280x720@15"
QList<camera_mode> parse_modes(const QString& text)
{
    QList<camera_mode> modes;
    // Finds sizes anywhere in the text, whatever stands between them. "640x480" without a rate
    // gets 30, and "640x480@0" is left out. The coding stays empty.
    auto matches = QRegularExpression(R"((\d+)x(\d+)(?:@(\d+))?)").globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const int fps = match.captured(3).isEmpty() ? usual_fps : match.captured(3).toInt();
        if (fps > 0)
            modes.append({{match.captured(1).toInt(), match.captured(2).toInt()}, fps, {}});
    }
    return modes;
}

QList<camera> declared_cameras()
{
    QList<camera> declared;
    for (int number = 1;; ++number) {
        const auto value = [number](const char* field) {
            return deployment::value(QStringLiteral("camera%1_%2").arg(number).arg(field));
        };
        // The numbers start at 1 and must have no holes: with camera1_name and camera3_name but no
        // camera2_name, only the first camera is declared.
        if (value("name").isEmpty())
            return declared;
        declared.append({value("name"), value("format"), value("input"), parse_modes(value("sizes"))});
    }
}

void make_names_distinct(QList<camera>& list)
{
    QStringList taken;
    for (camera& device : list) {
        const QString base = device.name;
        // Three cameras named "Cam" become "Cam", "Cam (2)" and "Cam (3)". The first keeps its
        // plain name, so a plugged-in camera goes before a declared one. Each try starts from the
        // base name, so the numbers do not pile up.
        for (int number = 2; taken.contains(device.name); ++number)
            device.name = QStringLiteral("%1 (%2)").arg(base, QString::number(number));
        taken.append(device.name);
    }
}

// The first mode of that size and rate; failing that, the fastest of that size.
camera_mode best_mode(const camera& device, const QString& size, int fps)
{
    // With 640x480 at 30 in yuyv422 and at 60 in mjpeg, asking for 30 gives the first and asking
    // for 25 the second. A rate of 0 matches no mode, since none is listed with it, and so gives
    // the fastest; among equals the first stays. If no mode has the size, the result has a rate of
    // 0 and no coding.
    camera_mode best;
    for (const camera_mode& mode : device.modes) {
        if (!size.isEmpty() && size_text(mode.size) != size)
            continue;
        if (mode.fps == fps)
            return mode;
        if (mode.fps > best.fps)
            best = mode;
    }
    return best;
}

} // namespace

QList<camera> cameras()
{
    QList<camera> all = plugged_in_cameras() + declared_cameras();
    make_names_distinct(all);
    return all;
}

camera_input input_for(const camera& device, const QString& size, int fps)
{
    const camera_mode mode = best_mode(device, size, fps);
    camera_input input{device.input_format, device.address, {}};
    // The address gets the caller's size and rate where they are given, and the chosen mode's
    // otherwise. An address without placeholders is left as it is.
    input.address.replace("{size}", size.isEmpty() ? size_text(mode.size) : size);
    input.address.replace("{rate}", QString::number(fps == 0 ? mode.fps : fps));
    // Only what the caller asked for becomes an option; the rest is left to the device.
    if (!size.isEmpty())
        input.options.insert("video_size", size);
    if (fps != 0)
        input.options.insert("framerate", QString::number(fps));
    // A coding is known to be offered only together with its mode's size, so it is not demanded
    // when the size is left open.
    if (!size.isEmpty() && !mode.coding.isEmpty())
        input.options.insert("input_format", mode.coding);
    return input;
}

QString size_text(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace platform
