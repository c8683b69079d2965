// The progress line on standard error, and the same facts as key=value lines for -progress.
#pragma once

#include <cstdint>

namespace transcli {

struct Run;

/// Reports when -stats_period has passed, and always when it `is_last`. The times are the relative clock's.
void print_report(Run& run, bool is_last, int64_t timer_start, int64_t now);

} // namespace transcli
