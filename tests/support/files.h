#pragma once

#include <QByteArray>
#include <QStringList>

namespace support {

/// The whole file; empty when it cannot be read.
QByteArray read_file(const QString& path);

/// Writes a file, making its folder first.
void write_file(const QString& path, const QByteArray& content);

/// Sets a key in the per-user deployment.ini of this test's HOME.
void set_deployment(const QString& key, const QString& value);

/// Writes a stereo 48 kHz WAV file with a sine tone.
void write_tone(const QString& path, double seconds, double frequency = 440, double amplitude = 0.5);

/// Makes a media file with vesk_transcode, such as {"-f", "lavfi", "-i", "testsrc=duration=2"}. The test needs
/// `NEEDS vesk_transcode`.
[[nodiscard]] bool make_media(const QStringList& arguments, const QString& path);

/// An MP4 or MOV file cut short where its media data begins, as a copy cut short leaves one: the index whole, if it
/// comes first, and no packet. Empty when the file has no media data.
QByteArray cut_at_media_data(const QByteArray& file);

/// llvmpipe's render threads in a process ("self" or a process id), from their names, which count from llvmpipe-0 in
/// each OpenGL context: how many there are in all, and the most that one context has.
struct render_threads {
    int all = 0;
    int per_context = 0;
};
render_threads llvmpipe_threads(const QString& process = "self");

/// Mounts a small file system in the place of a folder, seen by this thread and the programs that it starts, until
/// `umount2(folder, MNT_DETACH)`. False where that is not allowed.
[[nodiscard]] bool mount_small_disk(const QString& folder, int kilobytes);

/// Lays a folder of changes over a folder, seen by this thread and the programs that it starts, until
/// `umount2(folder, MNT_DETACH)`: what is written into the folder goes into `changes`, and the rest of the machine
/// sees none of it. False where that is not allowed.
[[nodiscard]] bool lay_over(const QString& folder, const QString& changes);

/// Leaves that many bytes free on the disk of a folder, with a file of its own there; false when the disk has less.
[[nodiscard]] bool leave_free(const QString& folder, qint64 bytes);

/// Writes a file that takes up all the room that is left.
void fill(const QString& path);

} // namespace support
