// Whole files, and the question whether one may be replaced.
#pragma once

#include "transcli/av.h"

#include <optional>

namespace transcli {

struct Run;

/// Opens a file or address in a way that a signal can break off. Returns 0 or an error code.
int open_io(IoContext& io, const std::string& name, int flags, AVDictionary** options = nullptr);
/// Closes the file and returns 0, or the error that lost some of what was written.
int close_io(IoContext& io);
/// Closes one of the run's log files, if it is open, and reports a failure under the name `what`.
void close_log_file(StdFile& file, const char* what);

std::string read_all(AVIOContext* io);
/// The whole file; logs an error and gives nothing when it cannot be opened.
std::optional<std::string> read_file(const std::string& name);

/// Ends the run unless `name` may be written: it is new or the user agrees, and it is none of the inputs.
void check_file_overwrite(const Run& run, const std::string& name);

} // namespace transcli
