// The programs as they are run from a shell.

#include <filesystem>

#include "engine/io/Json.h"
#include "engine/io/Store.h"
#include "support/EngineTest.h"
#include "support/Shell.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Runs the built programs against the save folder of the fixture's own game, which is running when
// a test begins. Values stored here can so be read by a program, but the folder counts as in use
// until the game is stopped.
class Programs : public EngineTest {
protected:
    std::string command(const std::string& program) const {
        return shellWord(paths::built("bin/" + program)) + " --save-dir " + shellWord(saveFolder.path());
    }

    // The game has to stop first: a program that finds the save folder in use refuses to start, as
    // the "already running" case shows. The script goes in on standard input.
    ShellResult drive(const std::string& script) {
        game.stop();
        return shell(command("velandra-drive") + " <" + shellWord(scratch.write("script", script)));
    }
};

TEST_F(Programs, RefuseToStartInOneLineThatSaysWhatToDo) {
    // Without these variables, and with a runtime folder that holds no display's socket, the
    // player finds no screen even when the tests run on a desktop.
    const std::string player =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ " + command("velandra");
    const std::string tool = command("velandra-drive");
    // A second --save-dir on the same line, which has to win over the one from `command`: the
    // start then gets past the folder in use and on to the display.
    const std::string elsewhere = " --save-dir " + shellWord(scratch.path("save"));
    // A home given relative to wherever the game happens to start is no home.
    const auto homeless = [&](const std::string& data) {
        // Built without `command`, whose --save-dir would make the home folder irrelevant.
        return "cd " + shellWord(scratch.path("")) + " && env " + data + " HOME=relhome " +
               shellWord(paths::built("bin/velandra-drive"));
    };
    std::filesystem::create_directory(scratch.path("empty"));
    // Each command line with a text that its one line must contain. Most of them also name the
    // folder in use and still expect advice of their own, so options and assets are judged before
    // the folder is claimed; only the bare tool gets as far as "already running".
    const std::pair<std::string, std::string> cases[] = {
        {player + " --seed 1", "--help"},
        {tool + " --fullscreen", "--help"},
        {tool + " --seed many", "--help"},
        {tool + " --size 800", "1363x768"},
        {tool + " --size 0x600", "1363x768"},
        {tool + " --assets /no/such/folder", "./play --build-only"},
        {tool + " --assets " + shellWord(scratch.path("empty")), "./play --build-only"},
        {tool + " --assets /", "./play --build-only"},
        {tool + " --assets /proc", "./play --build-only"},
        {tool + " --save-dir /dev/null/save", "choose another"},
        {homeless("-u XDG_DATA_HOME"), "name a folder with --save-dir"},
        {homeless("XDG_DATA_HOME=reldata"), "name a folder with --save-dir"},
        {tool, "already running"},
        {player + elsewhere, "DISPLAY"},
        {"SDL_VIDEO_EGL_DRIVER=/dev/null __EGL_VENDOR_LIBRARY_FILENAMES=/dev/null " + tool + elsewhere, "install"},
    };
    for (const auto& [line, advice] : cases) {
        // Errors are merged into the output so that they count as lines, and the empty input keeps
        // a tool that does start from waiting for commands.
        const ShellResult result = shell(line + " 2>&1 </dev/null");
        EXPECT_GT(result.status, 0) << line;
        EXPECT_THAT(result.lines, ElementsAre(HasSubstr(advice))) << line;
    }

    // Help succeeds with neither a display nor a free save folder.
    const ShellResult help = shell(player + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.lines, testing::Contains(HasSubstr("--fullscreen")));
}

TEST_F(Programs, DriveAnswersEveryCommandWithOneLineOfJson) {
    Store::instance().setInt("number", 12);
    // Quotes and a line break must be escaped for the answer to stay on one line. The last two
    // bytes are no valid UTF-8, and each comes back as one U+FFFD.
    Store::instance().setString("text", "\"가\"\n\xFF\xEA");
    const ShellResult result = drive(
        "get number\nget text\nget unset\nnodes\nevents\nwait 0.1\ndown 1 1\nmove 2.5 2\nup\ntap 1 1\n"
        "drag 1 1 9 9 0.1\ntype Rose\nbackground\nforeground\nback\nmonkey 1\nshot " +
        scratch.path("a shot.png"));
    EXPECT_EQ(result.status, 0);
    // Seventeen commands, seventeen answers; the indexes below are the commands' places in the
    // script, so 3 is `nodes` and 4 is `events`.
    ASSERT_EQ(result.lines.size(), 17u);

    std::vector<std::unique_ptr<Json>> answers;
    for (const std::string& line : result.lines) {
        ASSERT_TRUE(answers.emplace_back(Json::parse(line))) << line;
        EXPECT_TRUE(answers.back()->getBool("ok")) << line;
    }
    EXPECT_EQ(answers[0]->getInt("value"), 12);
    EXPECT_EQ(answers[1]->getString("value"), "\"가\"\n\uFFFD\uFFFD");
    EXPECT_THAT(result.lines[2], HasSubstr(R"("value":null)"));
    for (const char* member : {"scene", "loading", "nodes"}) EXPECT_TRUE(answers[3]->has(member)) << member;
    for (const char* kind : {"sounds", "bridge", "log", "missing"}) EXPECT_TRUE((*answers[4])[kind].isArray()) << kind;
    EXPECT_EQ(shell("test -s " + shellWord(scratch.path("a shot.png"))).status, 0);
}

// The second goto comes 0.7 seconds after the first, while the first is still under way, and must
// not replace it: scene 2 is the one shown in the end.
TEST_F(Programs, DriveLeavesASecondRequestToTheLoadingScreen) {
    const ShellResult result = drive("wait 4\ngoto 2\nwait 0.7\ngoto 1\nwait 4\nnodes\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.lines, testing::Contains(HasSubstr(R"("scene":2,"loading":false)")));
}

TEST_F(Programs, DriveGoesOnAfterAFailedCommandAndEndsWithStatusOne) {
    const ShellResult result =
        drive("dance\nwait\nwait -1\nwait nan\ndown 1\nup 1\ntap nobody\ngoto 99\nshot /no/such/folder.png\nwait 0\n");
    // The status remembers the nine failures although the last command succeeds.
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.lines.size(), 10u);
    EXPECT_THAT(std::vector(result.lines.begin(), result.lines.end() - 1),
                testing::Each(HasSubstr(R"("ok":false,"error":")")));
    EXPECT_EQ(result.lines.back(), R"({"ok":true})");
}

}  // namespace
