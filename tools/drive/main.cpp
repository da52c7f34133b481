// velandra-drive: the real game on the headless host, played through standard input.

#include <cstdlib>
#include <iostream>

#include "Interpreter.h"
#include "engine/io/Store.h"
#include "host/Game.h"

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> status = options.parse(Options::Program::Drive, argc, argv)) return *status;

    Driver game;
    if (std::string error; !game.start(options, createGame(), error)) {
        complain(error);
        return EXIT_FAILURE;
    }
    // The log goes to `events`, where this might never be seen.
    if (const std::string& report = engine::Store::instance().damageReport(); !report.empty()) complain(report);
    game.step();

    Interpreter interpreter(game, options.seed);
    bool anyFailed = false;
    for (std::string line; std::getline(std::cin, line);) {
        Reply reply;
        interpreter.run(line, reply);
        anyFailed = anyFailed || reply.hasFailed();
        std::cout << reply.finish() << '\n' << std::flush;
    }
    return anyFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
