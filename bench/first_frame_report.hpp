#pragma once

#include <time.h>

#include <cstdio>

namespace bench {

// This process's peak resident memory so far in KiB (Linux's VmHWM), 0 where unknown. Read by the
// process itself: a child started with posix_spawn shares its parent's memory until it execs, and
// the peak the parent's wait4 reports for it starts at the parent's own.
inline long peak_resident_kib()
{
    long kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
                break;
        std::fclose(status);
    }
    return kib;
}

// Writes this process's CPU time and the monotonic clock (both in ms) and its peak resident memory
// (KiB) to the file, once: called right after the first frame is presented, so the parent can
// split start-up from shutdown.
inline void report_first_frame(const char* file)
{
    static bool written = false;
    if (written || !file)
        return;
    written = true;
    timespec cpu{};
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%.6f %.6f %ld\n", static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6,
                     static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6, peak_resident_kib());
        std::fclose(out);
    }
}

}  // namespace bench
