#pragma once

#include <unistd.h>

#include <fstream>

/// What the process holds in memory now.
inline double residentMegabytes() {
    double mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
