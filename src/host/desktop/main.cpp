/*
 * Parses the options, starts the game on a desktop host and runs it; a status from parsing or a
 * failed start ends the program sooner.
 */
#include <cstdlib>

#include "host/Game.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> status = options.parse(Options::Program::Game, argc, argv)) return *status;

    DesktopHost host;
    if (std::string error; !host.start(options, createGame(), error)) {
        complain(error);
        return EXIT_FAILURE;
    }
    host.run();
    return EXIT_SUCCESS;
}
