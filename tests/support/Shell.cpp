/*
 * Runs a command through popen, splits its standard output into lines and keeps its exit status,
 * and quotes text for use in such commands.
 */
#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdio>
#include <utility>

#include "support/Paths.h"

ShellResult shell(const std::string& command) {
    ShellResult result;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) return result;

    std::string line;
    // The byte is held in an int so that EOF stays distinct from the byte 0xFF.
    for (int byte = 0; (byte = std::fgetc(output)) != EOF;) {
        if (byte == '\n') {
            result.lines.push_back(std::exchange(line, {}));
        } else {
            line += static_cast<char>(byte);
        }
    }
    // Keeps a last line that has no newline at its end.
    if (!line.empty()) result.lines.push_back(line);
    if (const int status = pclose(output); WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

std::string shellWord(const std::string& text) {
    std::string word = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (const char letter : text) word += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return word + "'";
}

std::string driveCommand() { return shellWord(paths::built("bin/velandra-drive")); }
