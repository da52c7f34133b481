// The game killed at random moments of play, as a parent closes it. VELANDRA_KILLS and VELANDRA_KILL_SEED ask for
// more kills, and other moments, than the short run.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"
#include "support/Shell.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kShortRun = 3;
constexpr int kGold = 100000;
constexpr double kEarliestKill = 1;
constexpr double kLatestKill = 9;
// Far more rounds than fit before the latest kill, as a script that runs to its end fails the
// test.
constexpr int kRounds = 100;
constexpr int kFirstPlayedScene = 2;
constexpr int kLastScene = 10;
constexpr double kMonkeySeconds = 4;
constexpr int kShots = 3;
/// Lasting progress: none of it is ever taken back in play.
constexpr const char* kLevel = "playerLevelCount";
constexpr const char* kExp = "playerExpCount";
constexpr const char* kBought = "goldUnlockString";
// readBack counts on this order, and lastReadBack finds a set by its first line; change all three
// together.
constexpr const char* kReadBack =
    "get playerLevelCount\nget playerExpCount\nget goldUnlockString\nget goMainSceneTime\n";
constexpr const char* kToTheHub = "wait 7\ntap playSk\nwait 6\n";

// Only an unset variable gives the fallback; text that is no number reads as 0, as atoi has it.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string contentsOf(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The starting values are those of a new player, and they stand wherever nothing was read back.
struct Progress {
    long long level = 1;
    long long exp = 0;
    std::set<std::string> bought;
    long long visits = 1;

    // Exp and items decide only between equal levels, so level 3 with 10 exp is at least level 2
    // with 90. Visits may not fall in either case. std::ranges::includes needs sorted input, which
    // std::set gives.
    bool isAtLeast(const Progress& earlier) const {
        if (visits < earlier.visits) return false;
        if (level != earlier.level) return level > earlier.level;
        return exp >= earlier.exp && std::ranges::includes(bought, earlier.bought);
    }
};

// A separator at the very end adds no empty piece: "a\nb\n" gives two. Commands and answers can
// therefore be matched by index.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Empty entries and repeats vanish: "a!!b!a" gives a and b.
std::set<std::string> itemsOf(const std::string& list) {
    std::set<std::string> items;
    for (const std::string& item : splitAt(list, '!'))
        if (!item.empty()) items.insert(item);
    return items;
}

// Plays in child processes that share one save folder with each other and with the game that first
// fills it. Progress builds up from kill to kill, as nothing here resets the folder.
class Killed : public EngineTest {
protected:
    /// A new player, with gold to spend.
    Killed() {
        PlayerData::getInstance()->initData();
        PlayerData::getInstance()->setPlayerGoldCount(kGold, true);
        // The game in this process stops before a child opens the same save folder.
        game.stop();
    }

    std::string command(unsigned seed) const {
        return format("%s --seed %u --save-dir %s", driveCommand().c_str(), seed, shellWord(saveFolder.path()).c_str());
    }

    /// From the welcome screen to one screen after another, tapping at random, and reading the progress back after
    /// each; killed once `seconds` have passed. Answers the progress that was last read back.
    Progress playUntilKilled(unsigned seed, double seconds) {
        // The same seed gives the same script, yet the kill comes by the clock, so two runs may be
        // cut off at different commands.
        std::mt19937 random(seed);
        std::string script = kToTheHub;
        // Picture names go round, shot00 to shot02 and back to shot00, so later rounds write over
        // pictures that already exist.
        for (int round = 0; round < kRounds; ++round) {
            const int scene = std::uniform_int_distribution(kFirstPlayedScene, kLastScene)(random);
            // The screen is saved as the game saves its pictures, so that some kills come in the middle of one.
            script += format("goto %i\nwait 3\nmonkey %g\nshot %s\n%s", scene, kMonkeySeconds,
                             saveFolder.path(format("shot%02i.png", round % kShots)).c_str(), kReadBack);
        }
        // SIGKILL cannot be caught, so the game gets no chance to save or tidy up on its way out.
        // Error output is dropped; standard output holds the answers.
        const ShellResult result =
            shell(format("timeout -s KILL %.2f %s <%s 2>/dev/null", seconds, command(seed).c_str(),
                         shellWord(scratch.write("play", script)).c_str()));
        EXPECT_NE(result.status, 0) << "played to the end before the kill";
        return lastReadBack(script, result.lines);
    }

    /// The answers to the last whole set of `get`s that came before the kill.
    static Progress lastReadBack(const std::string& script, const std::vector<std::string>& answers) {
        // Each command is taken to answer with one line, so answer n belongs to command n.
        const std::vector<std::string> commands = splitAt(script, '\n');
        Progress progress;
        // All four answers must be there. The first set begins at index 7, after three commands to
        // the hub and four of the round: with 10 answers it is ignored, with 11 it counts. Adding
        // 3 on the left avoids an unsigned wrap when there are fewer than three answers.
        for (std::size_t line = 0; line + 3 < std::min(commands.size(), answers.size()); ++line) {
            if (commands[line] != "get playerLevelCount") continue;
            // Later sets replace earlier ones, so the last whole one remains.
            progress = readBack(answers, line);
        }
        return progress;
    }

    // `first` is the index of the level's answer and three more must follow it. A level, exp or
    // visit count that is null, or an answer that does not parse, leaves the new player's value in
    // place.
    static Progress readBack(const std::vector<std::string>& answers, std::size_t first) {
        const auto value = [&](std::size_t line) { return Json::parse(answers[line]); };
        Progress progress;
        if (const auto level = value(first); level && !(*level)["value"].isNull())
            progress.level = level->getInt("value");
        if (const auto exp = value(first + 1); exp && !(*exp)["value"].isNull()) progress.exp = exp->getInt("value");
        if (const auto bought = value(first + 2)) progress.bought = itemsOf(bought->getString("value"));
        if (const auto visits = value(first + 3); visits && !(*visits)["value"].isNull()) {
            progress.visits = visits->getInt("value");
        }
        return progress;
    }

    /// Starts the game again and goes to the hub by touches, as a player would.
    void expectToComeBackWith(const Progress& committed, int kill) {
        // Three commands to the hub, then `nodes`, then four gets make eight answers: `nodes` is
        // at index 3 and the gets start at 4.
        const std::string script = std::string(kToTheHub) + "nodes\n" + kReadBack;
        const std::string errors = scratch.path("errors");
        const ShellResult result =
            shell(format("timeout 120 %s <%s 2>%s", command(0).c_str(),
                         shellWord(scratch.write("again", script)).c_str(), shellWord(errors).c_str()));
        // A start that hangs is ended after 120 seconds and fails here too. These two checks must
        // be fatal, since the lines below index into the answers.
        ASSERT_EQ(result.status, 0) << "kill " << kill << ": " << contentsOf(errors);
        ASSERT_EQ(result.lines.size(), 8u);
        EXPECT_THAT(result.lines[3], testing::HasSubstr(R"("scene":2,"loading":false)")) << "kill " << kill;
        // More than `committed` is fine: play went on between the last read back and the kill, and
        // some of it may have been saved.
        EXPECT_TRUE(readBack(result.lines, 4).isAtLeast(committed)) << "kill " << kill << ": progress was lost";
        EXPECT_FALSE(fs::exists(saveFolder.path("store.db.damaged"))) << "kill " << kill;
        // Kept in a member because a function using ASSERT macros must return void.
        pictures_ = expectWholePictures(kill);
    }

    int pictures_ = 0;

    /// Answers how many there are.
    int expectWholePictures(int kill) const {
        int pictures = 0;
        // Looks through subfolders too, and at every .png, whether this test's shots or the game's
        // own pictures.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(saveFolder.path())) {
            if (file.path().extension() != ".png") continue;
            const Ref<Image> picture = Image::load(file.path());
            EXPECT_TRUE(picture && picture->getWidth() > 0) << "kill " << kill << ": " << file.path() << " is broken";
            ++pictures;
        }
        return pictures;
    }
};

TEST_F(Killed, ComesBackToTheHubWithAllItsProgressAndWholePictures) {
    const auto firstSeed = static_cast<unsigned>(fromEnvironment("VELANDRA_KILL_SEED", 1));
    const int kills = fromEnvironment("VELANDRA_KILLS", kShortRun);
    // The moments have their own generator, so the choice of scenes does not shift them. A longer
    // run with the same seed begins with the same moments.
    std::mt19937 moments(firstSeed);
    for (int kill = 1; kill <= kills; ++kill) {
        const double seconds = std::uniform_real_distribution(kEarliestKill, kLatestKill)(moments);
        // Seed 1 gives the plays 1001, 1002, 1003, and so on; up to 999 kills, neighbouring first
        // seeds share none.
        const Progress committed = playUntilKilled(firstSeed * 1000 + static_cast<unsigned>(kill), seconds);
        // Ends the run at the first fatal failure, as the next kill would start from the same save
        // folder.
        ASSERT_NO_FATAL_FAILURE(expectToComeBackWith(committed, kill));
        std::printf("kill %i after %.2f s: level %lli, %lli exp, %zu bought, visit %lli, %i pictures\n", kill, seconds,
                    committed.level, committed.exp, committed.bought.size(), committed.visits, pictures_);
    }
}

}  // namespace
