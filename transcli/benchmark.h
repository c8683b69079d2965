// The times and the memory that -benchmark and -benchmark_all report.
#pragma once

#include <cstdint>

namespace transcli {

/// Microseconds on the clock, and of the whole process's user and system time.
struct BenchmarkTimeStamps {
    int64_t real;
    int64_t user;
    int64_t system;
};

BenchmarkTimeStamps get_benchmark_time_stamps();
/// The process's peak memory, in bytes.
int64_t getmaxrss();

/// Under -benchmark_all: starts timing a task.
void update_benchmark();
/// Under -benchmark_all: logs the time since the last call as that of `task` on one stream.
void update_benchmark(const char* task, const char* media, int file_index, int stream_index);

} // namespace transcli
