/*
 * Helpers that prepare what a test finds on disk: plain files, settings, sound and media files,
 * and file systems that are small, full or layered. Most report failure by their return value, but
 * write_file() ends the program, since a test cannot go on without its input. The two mounting
 * helpers first give the caller a mount namespace of its own, which needs the right to do so.
 */
#include "tests/support/files.h"

#include "platform/base/child_process.h"
#include "platform/base/deployment.h"
#include "platform/base/folders.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStorageInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <sched.h>
#include <sys/mount.h>

namespace support {

// A file that cannot be opened reads as empty, so the caller cannot tell it from an empty one.
QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

void set_deployment(const QString& key, const QString& value)
{
    QSettings file(platform::deployment::user_file(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    file.setValue(key, value);
}

void write_tone(const QString& path, double seconds, double frequency, double amplitude)
{
    constexpr quint32 rate = 48000;
    // Two channels of 16 bits each.
    constexpr quint16 frame_bytes = 4;
    const auto frames = static_cast<quint32>(seconds * rate);

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: the 44 byte header counts as 36, plus the samples.
    // One second has 48000 frames or 192000 bytes, so 192036 is written.
    out << 36 + frames * frame_bytes;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(2) << rate << rate * frame_bytes << frame_bytes << quint16(16);
    out.writeRawData("data", 4);
    out << frames * frame_bytes;
    for (quint32 i = 0; i < frames; ++i) {
        // The amplitude must stay within -1 and 1; beyond that the product no longer fits 16 bits.
        const auto sample = static_cast<qint16>(32767 * amplitude * std::sin(2 * M_PI * frequency * i / rate));
        out << sample << sample;
    }
    write_file(path, wav);
}

QByteArray cut_at_media_data(const QByteArray& file)
{
    // Walks the top-level boxes, each starting with a 4 byte big-endian size and a 4 byte type.
    // After a first box of 32 bytes the next is read at 32. The result includes the header of mdat
    // but none of its content; without such a box it is empty.
    for (int box = 0; box + 8 <= file.size();) {
        if (file.mid(box + 4, 4) == "mdat")
            return file.left(box + 8);
        const auto size = int(qFromBigEndian<quint32>(file.constData() + box));
        // A size below 8 cannot even cover the box header, and 0 would keep the loop in place.
        if (size < 8)
            break;
        box += size;
    }
    return {};
}

bool make_media(const QStringList& arguments, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const auto result = platform::run_program(platform::program_folder() + "/vesk_transcode",
                                              QStringList{"-y"} + arguments + QStringList{path});
    if (!result.succeeded())
        qWarning().noquote() << "vesk_transcode:" << result.description() << result.errors;
    return result.succeeded();
}

render_threads llvmpipe_threads(const QString& process)
{
    const QString tasks = "/proc/" + process + "/task";
    const QByteArray prefix = "llvmpipe-";
    render_threads found;
    for (const QString& thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A thread may end during the scan; its name then reads as empty and it is passed over.
        const QByteArray name = read_file(tasks + '/' + thread + "/comm").trimmed();
        if (!name.startsWith(prefix))
            continue;
        ++found.all;
        // Thread numbers start at 0, so a highest name of "llvmpipe-7" means 8 threads per
        // context. With two such contexts, all is 16.
        found.per_context = std::max(found.per_context, name.mid(prefix.size()).toInt() + 1);
    }
    return found;
}

bool mount_small_disk(const QString& folder, int kilobytes)
{
    QDir().mkpath(folder);
    // The mounts are made private throughout the tree, because otherwise the new one could spread
    // to the namespace this one was copied from.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

bool lay_over(const QString& folder, const QString& changes)
{
    // An overlay needs its upper and work folders on the same file system, so both are made under
    // one parent. Writes to the folder then land in upper, and the original files stay as they
    // were.
    const QString upper = changes + "/upper";
    const QString work = changes + "/work";
    if (!QDir().mkpath(upper) || !QDir().mkpath(work) || unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "lowerdir=" + QFile::encodeName(folder) + ",upperdir=" + QFile::encodeName(upper) +
                               ",workdir=" + QFile::encodeName(work);
    return mount("overlay", QFile::encodeName(folder).constData(), "overlay", 0, options.constData()) == 0;
}

bool leave_free(const QString& folder, qint64 bytes)
{
    const QString path = folder + "/filler";
    // An old filler goes first, so that its space counts as available again.
    QFile::remove(path);
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    QFile filler(path);
    if (available < bytes || !filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    // With 10000 bytes available and 1000 to leave, it writes 4096, 4096 and 808.
    for (qint64 left = available - bytes; left > 0; left -= block.size()) {
        if (filler.write(block.constData(), std::min<qint64>(left, block.size())) < 0)
            return false;
    }
    // QFile buffers its writes, so a lack of space may show up only here.
    return filler.flush();
}

void fill(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    // Flushing after every block brings the error of a full disk into the loop condition, which is
    // what ends the loop.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

} // namespace support
