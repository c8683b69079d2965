#include "platform/deskmedia/output/output_file.h"

#include "platform/deskmedia/module.h"

#include <algorithm>

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deskmedia {
namespace {

constexpr int buffer_size = 256 * 1024;

int write_fully(int descriptor, const uint8_t* data, int64_t size, int64_t position)
{
    for (int64_t done = 0; done < size;) {
        const ssize_t count = pwrite(descriptor, data + done, size_t(size - done), position + done);
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            return AVERROR(count == 0 ? EIO : errno);
    }
    return 0;
}

} // namespace

OutputFile::~OutputFile()
{
    if (m_descriptor < 0)
        return;
    release_room();
    close(m_descriptor);
}

void OutputFile::free_io(AVIOContext* io)
{
    av_free(io->buffer);
    avio_context_free(&io);
}

int OutputFile::create(const std::string& path)
{
    m_path = path;
    m_descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        return AVERROR(errno);
    auto* buffer = static_cast<uint8_t*>(av_malloc(buffer_size));
    if (buffer) {
        m_io.reset(avio_alloc_context(buffer, buffer_size, true, this, nullptr, callback<&OutputFile::write>,
                                      callback<&OutputFile::seek>));
    }
    if (m_io)
        return 0;
    av_free(buffer);
    return AVERROR(ENOMEM);
}

int OutputFile::commit()
{
    avio_flush(m_io.get());
    m_committed_size = m_size;
    return m_error;
}

int OutputFile::keep_room(int64_t bytes, int64_t least)
{
    if (m_keeps_least)
        bytes = least;
    if (!m_keeps_room || m_error || m_room_end >= m_size + bytes)
        return 0;
    // Taken a good deal at a time, and only the least when the disk has no more.
    int error = 0;
    for (const int64_t wanted : {2 * bytes, bytes}) {
        const int64_t start = std::max(m_room_end, m_size);
        const int64_t end = m_size + wanted;
        if (fallocate(m_descriptor, FALLOC_FL_KEEP_SIZE, start, end - start) == 0) {
            m_room_end = end;
            m_had_room = true;
            return 0;
        }
        error = errno;
        if (error != ENOSPC && error != EDQUOT && error != EFBIG) {
            m_keeps_room = false;
            return 0;
        }
    }
    // A recording that begins on a disk with little room left keeps what fits: without any room, the file would take
    // packets until a write fails, and then tell of more than it holds.
    if (!m_had_room && !m_keeps_least && least < bytes) {
        m_keeps_least = true;
        return keep_room(least, least);
    }
    return AVERROR(error);
}

void OutputFile::release_room()
{
    // Some file systems give back what lies beyond the end only to a truncation, others only to a hole.
    if (m_room_end > m_size && ftruncate(m_descriptor, m_size) != 0)
        fallocate(m_descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, m_size, m_room_end - m_size);
    m_room_end = 0;
}

int OutputFile::sync()
{
    return fdatasync(m_descriptor) == 0 ? 0 : AVERROR(errno);
}

bool OutputFile::is_at_its_path() const
{
    struct stat ours = {};
    struct stat there = {};
    return fstat(m_descriptor, &ours) == 0 && stat(m_path.c_str(), &there) == 0 && ours.st_dev == there.st_dev &&
           ours.st_ino == there.st_ino;
}

std::string OutputFile::content_path() const
{
    return "/proc/self/fd/" + std::to_string(m_descriptor);
}

bool OutputFile::is_regular() const
{
    struct stat status = {};
    return fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

void OutputFile::remove()
{
    if (is_regular() && is_at_its_path())
        unlink(m_path.c_str());
}

int OutputFile::write(uint8_t* data, int size)
{
    const int64_t position = m_position;
    m_position += size;
    if (m_error) {
        write_fully(m_descriptor, data, std::min(m_position, m_size) - position, position);
        return size;
    }
    m_error = write_fully(m_descriptor, data, size, position);
    m_size = std::max(m_size, m_position);
    // Half a fragment would be a broken end to a file that is otherwise whole.
    if (m_error && ftruncate(m_descriptor, m_committed_size) == 0)
        m_size = m_committed_size;
    return size;
}

int64_t OutputFile::seek(int64_t offset, int whence)
{
    if (whence == AVSEEK_SIZE)
        return m_size;
    if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    return m_position = offset;
}

} // namespace deskmedia
