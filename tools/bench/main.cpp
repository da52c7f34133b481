#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Figures.h"
#include "ScreenBench.h"
#include "SpriteBench.h"
#include "Visits.h"
#include "host/Options.h"

namespace {

constexpr int kBadUsage = 2;

const char* const kUsage =
    "Measures how fast the game draws, off screen. A whole run plays every screen and takes a few minutes.\n"
    "Usage: velandra-bench [--json] [--screen N]\n"
    "  --json        print the figures as one JSON object\n"
    "  --screen N    measure only that screen, numbered from 1 to 10 as in velandra-drive\n";

/// 0 when the text is not the number of a screen.
int screenNumbered(std::string_view text) {
    for (const Visit& visit : allVisits()) {
        if (const int number = static_cast<int>(visit.screen); text == std::to_string(number)) return number;
    }
    return 0;
}

int refuse(const std::string& mistake) {
    complain(mistake + "; see --help");
    return kBadUsage;
}

/// Times taken on a busy machine mean little, so the figures say how busy it was.
void addLoad(Figures& figures, const char* name) {
    if (double load = 0; getloadavg(&load, 1) == 1) figures.add(name, load);
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    int onlyScreen = 0;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (option == "--json") {
            json = true;
        } else if (option == "--screen") {
            onlyScreen = ++index < argc ? screenNumbered(argv[index]) : 0;
            if (onlyScreen == 0) return refuse("--screen takes the number of a screen");
        } else {
            return refuse("unknown option " + std::string(option));
        }
    }

    Figures figures;
    addLoad(figures, "load_average");
    std::string error;
    // The screens go first: the sprites' second GL context would count as the game's memory.
    if (!measureScreens(figures, onlyScreen, error) || (onlyScreen == 0 && !measureSprites(figures, error))) {
        complain(error);
        return EXIT_FAILURE;
    }
    addLoad(figures, "load_average_after");
    json ? figures.printJson() : figures.printTable();
    return EXIT_SUCCESS;
}
