#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Figures.h"
#include "SpriteBench.h"
#include "host/Options.h"

namespace {

constexpr int kBadUsage = 2;

const char* const kUsage =
    "Measures how fast the game draws, off screen.\n"
    "Usage: velandra-bench [--json]\n"
    "  --json    print the figures as one JSON object\n";

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    for (const std::string_view option : std::vector(argv + 1, argv + argc)) {
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (option != "--json") {
            complain("unknown option " + std::string(option) + "; see --help");
            return kBadUsage;
        }
        json = true;
    }

    Figures figures;
    // Times taken on a busy machine mean little, so the figures say how busy it was.
    if (double load = 0; getloadavg(&load, 1) == 1) figures.add("load_average", load);

    std::string error;
    if (!measureSprites(figures, error)) {
        complain(error);
        return EXIT_FAILURE;
    }
    json ? figures.printJson() : figures.printTable();
    return EXIT_SUCCESS;
}
