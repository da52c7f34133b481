#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Language.h"

/// How a host is to run the game.
struct Options {
    enum class Program { Game, Drive };

    std::string saveFolder;   ///< Absolute. Made when it is missing.
    std::string assetFolder;  ///< Absolute.
    engine::Size size{1363, 768};
    engine::Language language = engine::Language::English;
    bool fullscreen = false;
    unsigned seed = 0;

    /// A file that every asset pack holds, by which a folder is known to be one.
    static constexpr const char* kPackMark = "game/json/p001_welcome.json";

    /// Reads a program's command line, taking what it leaves out from the environment. When the program should not
    /// run, because of a mistake or because help was asked for, prints why and answers the exit status.
    std::optional<int> parse(Program program, int argc, const char* const* argv);
};

/// Prints one line on standard error under the program's name.
void complain(const std::string& line);
