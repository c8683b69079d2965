#pragma once

#include <QString>

#include <functional>

/// Where Quelmo's files lie. The answers are the same in every program of the product, have no trailing slash, and
/// need no application object. No folder is created here.
namespace platform {

/// The folder of the running program, with its libraries, modules and companion programs. Treat it as read-only.
QString program_folder();

/// ~/.local/share/Quelmo: databases and logs.
QString data_folder();

/// ~/.config/Quelmo
QString config_folder();

/// ~/.cache/Quelmo
QString cache_folder();

/// "logs" in the data folder: what the crash reporter packs.
QString log_folder();

/// Creates a folder and the parents that it lacks, unlike the above, and answers why no file can be made in it, in
/// the system's words ("Read-only file system", "Not a directory"); empty when files can be made there.
QString make_writable_folder(const QString& path);

/// Makes the file at the path one that only the user may read or write, an empty one if there is none yet, so that
/// settings or a database written into it later are never open to others, not even for a moment: whatever rewrites or
/// opens it keeps its rights. False for a symbolic link, which is left as it is, or where no file can be made.
bool make_private_file(const QString& path);

/// Whether the path itself, not followed if it is a symbolic link, is a regular file that this user owns: what the
/// program may take for a file of its own. A pipe, a device, a folder or another user's file is none.
bool is_own_regular_file(const QString& path);

/// Whether the path, followed if it is a link, leads to a regular file, which can be opened and read without
/// waiting for another program, as a pipe or a device makes a reader wait or read without end.
bool is_regular_file(const QString& path);

/// Moves aside whatever lies at the path and is not a regular file of this user's (a symbolic link, a pipe, a folder,
/// another user's file), before anything opens it: it is renamed to a free name beside it, neither opened nor
/// followed, so that it and what it leads to stay as they are; that is logged and told to set_aside_notice(). True
/// when the path is now free or holds a regular file of the user's; false when what lies there could not be moved,
/// and then nothing may open the path.
bool set_aside_foreign_file(const QString& path);

/// Makes the path ready to hold one of the program's stored files (settings, a database, a note): what lies there is
/// set aside as set_aside_foreign_file() does, and the file is made private as make_private_file() does. False when
/// the path is still not fit: then nothing may open it.
bool claim_stored_file(const QString& path);

/// Told of each stored file set aside, on whichever thread set it aside, with its path and the name that it has
/// now; also at once of those set aside before it was given. One receiver, which the application gives at its start.
void set_aside_notice(std::function<void(const QString& path, const QString& moved_to)> notice);

/// Gives back the disk space that a regular file holds beyond its end, as a recording that was cut short holds it, and
/// leaves its content and times as they were.
void release_space_beyond_end(const QString& path);

/// What tells this file from any other one that lies or lay at the path: its device, its number there and, where the
/// file system keeps it, the time it was made. Empty for a symbolic link, which is not followed, or what is not a
/// regular file, or where there is nothing, or a file that has more names than this one (a hard link): what it is
/// cannot be told from the one name. A file that takes the place of another has another identity, even with the same
/// name.
QString file_identity(const QString& path);

/// A lock on a folder that the process holds for as long as the object lives, and that the system lets go of however
/// the process ends, a crash too: one process at a time holds it, on this machine or another that shares the folder.
/// It is the folder's own, so no file in it, which a link or another user's file may have replaced, takes part.
class held_lock
{
public:
    enum class state {
        held,   ///< this process holds it now
        taken,  ///< another process holds it
        failed, ///< the folder cannot be opened or locked here: nothing is known of other processes
    };

    /// Tries once, without waiting. Nothing is made: a path that is no folder fails.
    explicit held_lock(const QString& folder);
    ~held_lock();
    held_lock(const held_lock&) = delete;
    held_lock& operator=(const held_lock&) = delete;

    state result() const { return m_state; }

private:
    int m_descriptor = -1;
    state m_state = state::failed;
};

/// Takes, for as long as the process runs, the lock of the data folder that tells every other start of the program,
/// of any login or machine, that this process uses the folder. The folder is made where it is missing. Tried once: a
/// later call answers what the first found.
held_lock::state lock_data_folder();

/// Whether this process tried to lock the data folder and could not: another copy of the program may then be using
/// it unbeknown to this one, with a recording under way.
bool data_folder_lock_failed();

} // namespace platform
