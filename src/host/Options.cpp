/*
 * Works out how a host is to run, from built-in defaults, the environment and the command line, in
 * rising order of precedence. parse() first fills its targets with defaults and lets the parser
 * overwrite those that were given, then checks the results. An empty return means go on; a number
 * is the exit status to end with. Each refusal goes through refuse(), which prints one line by
 * complain() and gives the usage status.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
// The limit for either side of the window, itself still allowed.
constexpr int kLargestSide = 8192;

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A relative folder would lead somewhere else from wherever the game is started, so it counts as none.
std::string defaultSaveFolder() {
    // An unset, empty or relative XDG_DATA_HOME falls through to HOME: with HOME=/home/me the
    // result is /home/me/.local/share/velandra. If neither is absolute the result is empty, which
    // parse() refuses unless --save-dir names a folder.
    if (const std::string data = environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/velandra";
    const std::string home = environment("HOME");
    return home.starts_with('/') ? home + "/.local/share/velandra" : "";
}

/// The pack lies beside the folder that holds the program.
std::string defaultAssetFolder() {
    std::error_code ignored;
    // For /opt/velandra/bin/game this gives /opt/velandra/assets. If the link cannot be read the
    // path is empty, and what remains is "assets" in the current folder.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

std::string localeName() {
    // The usual order of precedence for the language of messages; a variable that is set but empty
    // is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string name = environment(variable); !name.empty()) return name;
    }
    return "";
}

std::optional<engine::Size> parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char excess = 0;
    // The last %c is there to catch leftovers: "800x600" fills two values and passes, "800x600a"
    // fills three and is refused. Five characters a number keep the values within an int, and
    // "123456x700" fails because a digit stands where the x should be.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2) return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) return std::nullopt;
    return engine::Size{width, height};
}

std::string absolutePath(const std::string& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

// An error while looking, such as an unreadable folder, counts as no pack.
bool holdsAPack(const std::string& folder) {
    std::error_code ignored;
    return fs::is_regular_file(fs::path(folder) / Options::kPackMark, ignored);
}

int refuse(const std::string& line) {
    complain(line);
    return kUsageError;
}

}  // namespace

std::optional<int> Options::parse(Program program, int argc, const char* const* argv) {
    // Defaults come first, because the parser leaves the variable of an absent option as it is.
    saveFolder = defaultSaveFolder();
    assetFolder = defaultAssetFolder();
    std::string sizeText = "1363x768";
    std::string languageCode = localeName();

    CLI::App line(program == Program::Game
                      ? "Velandra, a bridal-shop dress-up game."
                      : "Plays Velandra unseen: one command a line on standard input, one line of JSON for each.");
    // When an option is repeated the last one wins. Options take over these defaults as they are
    // added, so this has to stand before the first add_option().
    line.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    line.add_option("--save-dir", saveFolder, "Where progress is kept ($XDG_DATA_HOME/velandra)")->type_name("DIR");
    line.add_option("--assets", assetFolder, "The asset pack (the one built with this program)")->type_name("DIR");
    line.add_option("--size", sizeText, "The window's size in pixels (1363x768)")->type_name("WxH");
    line.add_option("--lang", languageCode, "The language, such as en or ko (the locale's)")->type_name("CODE");
    // Each program knows only its own extra option; the other's is refused as a mistake.
    if (program == Program::Game) {
        line.add_flag("--fullscreen", fullscreen, "Fill the screen");
    } else {
        line.add_option("--seed", seed, "The same seed and commands give the same run (0)")->type_name("N");
    }

    // The only exceptions in the program: this is how the parser reports.
    try {
        // CallForHelp derives from ParseError, so its handler must stay first, or a call for help
        // would be refused as a mistake. Help goes to standard output with a status of success.
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(line.help().c_str(), stdout);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& mistake) {
        return refuse(std::string(mistake.what()) + "; see --help");
    }

    const std::optional<engine::Size> parsedSize = parseSize(sizeText);
    if (!parsedSize) return refuse("--size takes a width and a height such as 1363x768, not \"" + sizeText + "\"");
    if (saveFolder.empty()) return refuse("there is no home folder to save in: name a folder with --save-dir");
    if (!holdsAPack(assetFolder)) {
        return refuse("no asset pack in " + assetFolder + " (there is no " + kPackMark +
                      "): build it with ./play --build-only, or use --assets");
    }

    // Size and language are set only once every check has passed. The other members may already
    // have changed when parse() refuses.
    size = *parsedSize;
    language = engine::languageFromCode(languageCode);
    saveFolder = absolutePath(saveFolder);
    assetFolder = absolutePath(assetFolder);
    return std::nullopt;
}

void complain(const std::string& line) {
    // The line is passed as an argument and not as the format, so a percent sign in a path prints
    // as it is.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
}
