#pragma once

#include <QString>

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

/// Gives back the disk space that a regular file holds beyond its end, as a recording that was cut short holds it, and
/// leaves its content and times as they were.
void release_space_beyond_end(const QString& path);

} // namespace platform
