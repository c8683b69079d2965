// The log level and the report file. Both outlive a run.
#pragma once

#include "transcli/command_line.h"

#include <cstdarg>
#include <ctime>

namespace transcli {

/// Applies the log level, the report file and -hide_banner before anything else can log.
void parse_loglevel(const Words& words);

void opt_loglevel(const OptionCall& call);
void opt_report(const OptionCall& call);

/// Prints every message, bare, on standard output.
void log_callback_help(void* context, int level, const char* format, va_list arguments);
void log_callback_null(void* context, int level, const char* format, va_list arguments);

std::tm local_time();

} // namespace transcli
