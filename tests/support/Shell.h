#pragma once

#include <string>
#include <vector>

/// How a shell command ended.
struct ShellResult {
    int status = -1;                 ///< -1 when it was killed.
    std::vector<std::string> lines;  ///< Its standard output.
};

/// Runs a command to its end.
ShellResult shell(const std::string& command);

/// A text as one word of a command.
std::string shellWord(const std::string& text);

/// The command that starts this build's velandra-drive.
std::string driveCommand();
