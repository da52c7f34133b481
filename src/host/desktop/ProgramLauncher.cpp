#include "host/desktop/ProgramLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

using namespace engine;

void ProgramLauncher::launch(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // A browser that inherited our files would hold the save folder's lock after the game has ended.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // In a process group of its own, it is spared the Ctrl-C that ends the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, argv[0], &files, &attributes, argv.data(), environ)) {
        log("Could not start %s: %s", argv[0], std::strerror(error));
    } else {
        running_[child] = arguments[0];
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
}

void ProgramLauncher::collectEnded() {
    std::erase_if(running_, [](const auto& program) {
        int status = 0;
        if (waitpid(program.first, &status, WNOHANG) == 0) return false;
        if (status != 0) log("%s could not do what was asked of it", program.second.c_str());
        return true;
    });
}
