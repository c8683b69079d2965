/*
 * Takes readings of the clock and of the process's CPU time, and logs tasks as the difference
 * between two of them. The readings share `current_time`: each logging call leaves its own reading
 * there as the start of the next task, so successive tasks adjoin without a gap.
 */
#include "transcli/benchmark.h"

#include "transcli/Settings.h"

#include <sys/resource.h>

namespace transcli {
namespace {

BenchmarkTimeStamps current_time{};

rusage process_usage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

} // namespace

BenchmarkTimeStamps get_benchmark_time_stamps()
{
    // 2 s and 500000 us give 2500000.
    const auto count = [](timeval time) { return int64_t(time.tv_sec) * AV_TIME_BASE + time.tv_usec; };
    const rusage usage = process_usage();
    return {av_gettime_relative(), count(usage.ru_utime), count(usage.ru_stime)};
}

int64_t getmaxrss()
{
    // Linux gives ru_maxrss in units of 1024 bytes.
    return int64_t(process_usage().ru_maxrss) * 1024;
}

void update_benchmark()
{
    if (settings.benchmark_all_on)
        current_time = get_benchmark_time_stamps();
}

void update_benchmark(const char* task, const char* media, int file_index, int stream_index)
{
    if (!settings.benchmark_all_on)
        return;
    // Saved first, because the next call overwrites it.
    const BenchmarkTimeStamps before = current_time;
    update_benchmark();
    av_log(nullptr, AV_LOG_INFO, "bench: %8" PRId64 " user %8" PRId64 " sys %8" PRId64 " real %s_%s %d.%d \n",
           current_time.user - before.user, current_time.system - before.system, current_time.real - before.real, task,
           media, file_index, stream_index);
}

} // namespace transcli
