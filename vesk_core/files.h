#pragma once

#include "vesk_core/export.h"

#include <QString>

/// Whether a file or folder is there.
VESK_CORE_EXPORT bool file_exists(const QString& path);

/// Like file_exists(), true for a file as well.
VESK_CORE_EXPORT bool dir_exists(const QString& path);

/// The folder part of a path, not made absolute; "." for a bare name.
VESK_CORE_EXPORT QString file_dir(const QString& path);

/// Creates a missing folder with its parents. Answers `path`, also when that failed.
VESK_CORE_EXPORT QString check_and_makedir(const QString& path);

/// The same for `folder + sub`; no separator is put between them.
VESK_CORE_EXPORT QString check_and_makedir_with_subdir(const QString& folder, const QString& sub);

VESK_CORE_EXPORT QString system_picture_path();

/// The absolute path if it is free, otherwise the first free one of "name(1).ext", "name(2).ext", ...
VESK_CORE_EXPORT QString generate_not_duplication_filename(const QString& path);

/// Reads a text file, joining its lines without separators. Answers 0, or -1 with `out` untouched.
VESK_CORE_EXPORT int file_text(const QString& path, QString* out);

/// The digest of the text's UTF-8 bytes, in lower-case hexadecimal.
VESK_CORE_EXPORT QString md5(const QString& text);

/// The digest of a file's content; empty when the file cannot be read.
VESK_CORE_EXPORT QString md5_file(const QString& path);

/// False when the volume that would hold the file has less than 100 MB free.
VESK_CORE_EXPORT bool check_disk_has_free_space(const QString& path);
