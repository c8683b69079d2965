#pragma once

#include "utils/file_utils.h"

#include <functional>

/// Remembers the file of a recording that has begun, so that a start after a crash can enter it into the library. The
/// engine has made the file: the note tells it from whatever may take its name later. Not where the data folder could
/// not be locked, since another copy of the program may share it.
void note_recording_begun(const QString& path, media_type type);

/// Enters the recording that the last run began and never closed into the library: the process was killed or crashed.
/// The file stays as the engine last wrote it, unless nothing of it plays: then it is removed and `nothing_kept` is
/// called, so that the user hears of it. Where the note does not show that the file at its path is the one that the
/// recording made, under a name and in a place that recordings are given, the note is forgotten and nothing is done
/// to the file or beside it. A process that could not lock the data folder leaves the note as it is. While the library
/// cannot be read (another program holds record.db), it is read again until it can, so that the file is judged once.
void register_interrupted_recording(std::function<void()> nothing_kept);

/// Stops the engine, waits until the file is closed, repairs it if it is FLAC and enters it into the library.
/// Events are handled during the wait unless the program is quitting. False when nothing was recorded that plays:
/// what there was of it is removed, and the caller tells the user.
bool close_recording(const QString& path, media_type type, bool quitting);

/// The analytics event for a recording of that length.
QString duration_event(qint64 seconds);

/// Carries out an end_action.
void run_end_action(int action);
