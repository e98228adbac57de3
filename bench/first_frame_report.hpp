#pragma once

#include <time.h>

#include <cstdio>

namespace bench {

// Writes this process's CPU time and the monotonic clock (both in ms) to the file, once: called
// right after the first frame is presented, so the parent can split start-up from shutdown.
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
        std::fprintf(out, "%.6f %.6f\n", static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6,
                     static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
        std::fclose(out);
    }
}

}  // namespace bench
