#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

/// Starts the desktop's own programs, without a shell and without waiting for them. They may outlive the game.
class ProgramLauncher {
public:
    /// `arguments[0]` is looked for on the PATH. A failure is logged.
    void launch(std::vector<std::string> arguments);
    /// Collects the programs that have ended, and logs those that failed.
    void collectEnded();

private:
    std::map<pid_t, std::string> running_;
};
