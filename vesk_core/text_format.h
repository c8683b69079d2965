#pragma once

#include "vesk_core/export.h"

#include <QString>

/// "512B", "1.50KB", "2.00MB", "3.00GB". With `dash_when_empty`, a size of 0 or less reads "--".
VESK_CORE_EXPORT QString format_size_string(qint64 size, bool dash_when_empty);

/// "02:03", and "01:02:03" from an hour on.
VESK_CORE_EXPORT QString format_duration_string(int seconds);

/// "02m03s", and "01h02m03s" from an hour on.
VESK_CORE_EXPORT QString format_duration_string_use_hms(int seconds);

/// The seconds of a clock text such as "01:02:03". A part that is no number counts 0.
VESK_CORE_EXPORT int str_to_time(const QString& text);

/// Makes any text usable as a file name, short enough to leave room for a counter and a suffix.
VESK_CORE_EXPORT QString format_path_name_string(const QString& name);

/// Forward slashes and a trailing slash. Not for local paths, where a backslash is part of a name.
VESK_CORE_EXPORT QString format_dir_path(const QString& path);

/// Backslashes for slashes. Not for local paths.
VESK_CORE_EXPORT QString format_windows_dir_path(const QString& path);

/// What separates the folders of a local path.
VESK_CORE_EXPORT QString file_seperator();

/// Doubles every apostrophe, for use inside an SQL string literal.
VESK_CORE_EXPORT QString format_sqlite_text(const QString& text);

/// Simplifies white space and drops the characters that a search does not take.
VESK_CORE_EXPORT QString format_search_text(const QString& text);

/// Rich text for a tooltip that shows the plain `text` as it stands.
VESK_CORE_EXPORT QString format_tooltip_text(const QString& text);

VESK_CORE_EXPORT QString tooltip_stylesheet();
