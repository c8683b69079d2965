#pragma once

#include "vesk_core/export.h"

#include <QString>

/// Opens an address with the desktop's default handler.
VESK_CORE_EXPORT void open_url(const QString& url);

/// Opens a file with its default program; false when that could not be done.
VESK_CORE_EXPORT bool open_file(const QString& path);

/// Opens the folder `path` in the file manager.
VESK_CORE_EXPORT void open_file_folder(const QString& path);

/// Shows the file, selected, in the file manager. Does not block.
VESK_CORE_EXPORT void open_file_folder_and_select_file(const QString& path);

VESK_CORE_EXPORT QString clipboard_text();
VESK_CORE_EXPORT void clipboard_set_text(const QString& text);

/// Registers a font file for this process and answers its first family; empty on failure.
VESK_CORE_EXPORT QString loadFontFamilyFromFiles(const QString& path);
