/*
 * Prints collected figures as JSON or as a table, times drawing work and picks percentiles.
 */
#include "Figures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

void Figures::printJson() const {
    const char* separator = "";
    std::printf("{");
    for (const auto& [name, value] : figures_) {
        std::printf("%s\"%s\": %.3f", std::exchange(separator, ", "), name.c_str(), value);
    }
    std::printf("}\n");
}

void Figures::printTable() const {
    for (const auto& [name, value] : figures_) std::printf("%-36s %10.3f\n", name.c_str(), value);
}

double millisecondsToDraw(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // GL may only queue its calls; without this the clock would stop before the drawing is done.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // Takes the nearest sample without blending: of 5 samples, share 0.5 picks index 2. The share
    // must lie between 0 and 1.
    return samples[std::lround(share * static_cast<double>(samples.size() - 1))];
}
