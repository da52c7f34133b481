#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

/// What the process holds in memory now.
inline double residentMegabytes() {
    double mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The most the process has held in memory at once, so far.
inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
