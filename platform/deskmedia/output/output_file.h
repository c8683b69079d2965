#pragma once

#include "platform/deskmedia/av_handles.h"

namespace deskmedia {

/// The file under a muxer. Once a write has failed, the file keeps its last sound state and grows no more, while the
/// muxer is left to believe that all is well, so that it still puts the duration into the header.
/// Operations answer 0 or an FFmpeg error.
class OutputFile
{
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    int create(const std::string& path);

    const std::string& path() const { return m_path; }
    AVIOContext* io() const { return m_io.get(); }
    int64_t size() const { return m_size; }

    /// The first write that failed, else 0.
    int error() const { return m_error; }

    /// Hands what the muxer has written to the system, as a state worth going back to. Answers the first failure.
    int commit();

    /// Keeps at least that much space on the disk taken beyond the end of the file, so that what the muxer holds back
    /// and its trailer still fit once the disk is full. Answers AVERROR(ENOSPC), or the system's like error, once that
    /// room can no longer be had: the file should be finished then, while the room is there for it. A disk that never
    /// had that much room keeps the `least` that finishes the file instead, from then on, and answers the error once
    /// that cannot be had, which may be at once. A file system that cannot keep room answers 0, and the file ends
    /// where a write fails.
    int keep_room(int64_t bytes, int64_t least);

    /// Gives the room beyond the end of the file back to the disk.
    void release_room();

    /// Waits until the content is on the disk.
    int sync();

    /// False when the file, or a folder above it, has been removed or renamed since it was created.
    bool is_at_its_path() const;

    /// A path to the content that works even then.
    std::string content_path() const;

    /// False for a device or a pipe, which must never be removed or replaced.
    bool is_regular() const;

    void remove();

private:
    static void free_io(AVIOContext* io);
    int write(uint8_t* data, int size);
    int64_t seek(int64_t offset, int whence);

    std::string m_path;
    int m_descriptor = -1;
    Handle<AVIOContext, free_io> m_io;
    int64_t m_position = 0;
    int64_t m_size = 0;
    int64_t m_committed_size = 0;
    int64_t m_room_end = 0; ///< up to where the disk space is taken
    bool m_keeps_room = true;
    bool m_had_room = false;
    bool m_keeps_least = false; ///< since the room asked for could not be had at first
    int m_error = 0;
};

} // namespace deskmedia
