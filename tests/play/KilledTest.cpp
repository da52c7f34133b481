// The game killed at random moments of play, as a parent closes it, while a child makes real progress by touches:
// customers served, games starred, dresses designed, paintings and postcards saved. VELANDRA_KILLS and
// VELANDRA_KILL_SEED ask for more kills, and other moments, than the short run.

#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "play/PlayTest.h"
#include "scenes/hub/HubGames.h"
#include "support/Shell.h"
#include "support/players/DesignerPlayer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kShortRun = 3;
constexpr int kGold = 100000;
constexpr int kHost = 2;
const std::vector<int> kFreeDesign{1, 102, 203};

// The road runs in a process of its own, which is told by these where to play and when it dies.
constexpr const char* kRoadFolder = "VELANDRA_ROAD_FOLDER";
constexpr const char* kRoadSeed = "VELANDRA_ROAD_SEED";
constexpr const char* kRoadKill = "VELANDRA_ROAD_KILL";
constexpr const char* kRoadTest = "--gtest_filter=Road.* --gtest_also_run_disabled_tests";
/// What the hub may open with: the choice of a host, a customer's talk, the guide, or the card of her wishes.
constexpr const char* kArrivals[] = {"model001", "talkTouchLayer", "guideHand", "taskBar"};
constexpr const char* kProgressLine = "progress\t";
constexpr char kBetweenValues = '\t';

// A kill comes either at a moment of the clock, or a little after the game has begun to write its n-th picture or
// its n-th commit of the store, which is in the middle of a save.
constexpr double kEarliestKill = 2;
constexpr double kLatestKill = 20;
constexpr double kLongestRoad = 60;
constexpr const char* kPictureBeingWritten = ".png.part";
constexpr const char* kCommitBeingWritten = "store.db-journal";
constexpr int kMostPictures = 10;
constexpr int kMostCommits = 40;
constexpr int kMostMicroseconds = 3000;
constexpr int kKilledStatus = 128 + SIGKILL;

/// What a child has made that play never takes back.
constexpr const char* kLevel = "playerLevelCount";
constexpr const char* kExp = "playerExpCount";
constexpr const char* kStars = "playerMiniGameStarCountKey";
constexpr const char* kBought = "goldUnlockString";
constexpr const char* kDesigns = "DIYDress";
constexpr const char* kVisits = "goMainSceneTime";
constexpr const char* kProgressKeys[] = {kLevel, kExp, kStars, kBought, kDesigns, kVisits};
constexpr const char* kToTheHub = "wait 7\ntap playSk\nwait 6\n";

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string contentsOf(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// The items of a stored list such as "005!-01!", which does not keep its empty items.
std::vector<std::string> itemsOf(const std::string& list, char end = '!') {
    std::vector<std::string> items;
    for (std::string& item : splitAt(list, end))
        if (!item.empty()) items.push_back(std::move(item));
    return items;
}

long long numberOr(const std::string& text, long long fallback) { return text.empty() ? fallback : std::stoll(text); }

struct Progress {
    long long level = 1;
    long long exp = 0;
    std::vector<long long> stars;  ///< The customer's, by game; they go when she leaves with her reward.
    std::set<std::string> bought;
    std::size_t designs = 0;
    long long visits = 1;

    /// From the stored texts, by key; a key that is missing is unset.
    static Progress of(const std::map<std::string, std::string>& values) {
        const auto value = [&](const char* key) { return values.contains(key) ? values.at(key) : std::string(); };
        Progress progress;
        progress.level = numberOr(value(kLevel), progress.level);
        progress.exp = numberOr(value(kExp), progress.exp);
        for (const std::string& star : itemsOf(value(kStars))) progress.stars.push_back(std::stoll(star));
        for (std::string& item : itemsOf(value(kBought))) progress.bought.insert(std::move(item));
        progress.designs = itemsOf(value(kDesigns), '#').size();
        progress.visits = numberOr(value(kVisits), progress.visits);
        return progress;
    }

    bool isAtLeast(const Progress& earlier) const {
        if (visits < earlier.visits || designs < earlier.designs || !std::ranges::includes(bought, earlier.bought))
            return false;
        const auto rewards = std::tie(level, exp), earlierRewards = std::tie(earlier.level, earlier.exp);
        if (rewards != earlierRewards) return rewards > earlierRewards;
        for (std::size_t game = 0; game < earlier.stars.size(); ++game)
            if (starsIn(game) < earlier.stars[game]) return false;
        return true;
    }

    long long starsIn(std::size_t game) const { return game < stars.size() ? stars[game] : 0; }
    long long allStars() const { return std::accumulate(stars.begin(), stars.end(), 0LL); }

    std::string describe() const {
        return format("level %lli, %lli exp, %lli stars, %zu bought, %zu designs, visit %lli", level, exp, allStars(),
                      bought.size(), designs, visits);
    }
};

// ---- The road, played in the process that is killed ----

/// Kills this process a moment after the game has begun to write the n-th file of a name that ends so, as a parent
/// closing the app in the middle of a save.
void killInTheMiddleOf(const std::string& folder, const std::string& ending, int count, int microseconds) {
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0) {
        ADD_FAILURE() << "cannot watch " << folder;
        return;
    }
    std::thread([=] {
        alignas(inotify_event) char events[4096];
        for (int seen = 0;;) {
            const ssize_t length = read(watch, events, sizeof events);
            if (length <= 0) return;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0 || !std::string_view(event->name).ends_with(ending) || ++seen < count) continue;
                usleep(static_cast<useconds_t>(microseconds));
                kill(getpid(), SIGKILL);
            }
        }
    }).detach();
}

/// A child who serves one customer after another from where the last one left off, and designs a dress for each
/// until her wardrobe of designs is full. After each step she tells what the game has committed.
class Road : public PlayTest {
protected:
    void arrive() {
        options.saveFolder = std::getenv(kRoadFolder);
        options.seed = static_cast<unsigned>(fromEnvironment(kRoadSeed, 0));
        std::istringstream plan(std::getenv(kRoadKill) ? std::getenv(kRoadKill) : "");
        std::string ending;
        int count = 0, microseconds = 0;
        if (plan >> ending >> count >> microseconds) killInTheMiddleOf(options.saveFolder, ending, count, microseconds);

        launch();
        pressPlay();
        tell();
    }

    void takeTheNextStep() {
        ASSERT_TRUE(game.waitUntil([&] {
            return std::ranges::any_of(kArrivals, [&](const char* name) { return shows(name); });
        })) << "the shop never opened";
        if (shows("model001")) {
            hub.chooseHost(kHost);
            ASSERT_TRUE(game.waitUntil([&] { return !shows("model001"); }));
            return;
        }
        if (shows("guideHand")) {
            hub.followGuide();
            return grantWish(MiniGame::Makeup);
        }
        if (!shows("taskBar")) return hub.welcomeCustomer();
        hub.settle();
        if (const MiniGame next = firstGameToStar(); next != MiniGame::None) return playForThreeStars(next);
        hub.finishTask();
        hub.keepPostcard();
        tell();
        ASSERT_NO_FATAL_FAILURE(hub.welcomeCustomer());
        // Once the wardrobe of designs is full, a new one would ask which to give up.
        if (player().getSavedDIYDressCount() < PlayerData::kMaxDesigns) designADress();
    }

    /// What the store holds, once the frame that wrote it has ended.
    void tell() const {
        std::string line = kProgressLine;
        for (const char* key : kProgressKeys) {
            const Store::Entry* entry = Store::instance().find(key);
            const std::string text = !entry                                      ? ""
                                     : std::holds_alternative<long long>(*entry) ? std::to_string(std::get<0>(*entry))
                                                                                 : std::get<1>(*entry);
            line += text + kBetweenValues;
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

private:
    static MiniGame firstGameToStar() {
        for (const MiniGame miniGame : hub::kTaskGames)
            if (player().getPlayerTaskStar(miniGame) < 3) return miniGame;
        return MiniGame::None;
    }

    void designADress() {
        hub.playFromShop("diy");
        waitForScene(GameNumber::Designer);
        ASSERT_TRUE(DesignerPlayer(game).make(kFreeDesign));
        waitForScene(GameNumber::Hub);
    }
};

TEST_F(Road, DISABLED_GoesOnUntilItIsKilled) {
    ASSERT_NE(std::getenv(kRoadFolder), nullptr) << "only the kill test plays this road";
    ASSERT_NO_FATAL_FAILURE(arrive());
    for (;;) {
        ASSERT_NO_FATAL_FAILURE(takeTheNextStep());
        tell();
    }
}

// ---- The kills ----

/// The progress in the last line of `kProgressLine` before the kill.
Progress lastTold(const std::vector<std::string>& lines) {
    Progress progress;
    for (const std::string& line : lines) {
        if (!line.starts_with(kProgressLine)) continue;
        const std::vector<std::string> words =
            splitAt(line.substr(std::string_view(kProgressLine).size()), kBetweenValues);
        std::map<std::string, std::string> values;
        for (std::size_t key = 0; key < std::min(words.size(), std::size(kProgressKeys)); ++key)
            values[kProgressKeys[key]] = words[key];
        progress = Progress::of(values);
    }
    return progress;
}

class Killed : public EngineTest {
protected:
    /// A new player, with gold to spend.
    Killed() {
        PlayerData::getInstance()->initData();
        PlayerData::getInstance()->setPlayerGoldCount(kGold, true);
        game.stop();
    }

    /// Plays the road until it is killed, and answers what it had committed by then.
    Progress playUntilKilled(unsigned seed, int kill) {
        std::mt19937 random(seed);
        const double seconds = std::uniform_real_distribution(kEarliestKill, kLatestKill)(random);
        const int microseconds = std::uniform_int_distribution(0, kMostMicroseconds)(random);
        std::string moment;
        switch (std::uniform_int_distribution(0, 2)(random)) {
            case 0:
                moment = format("%s %i %i", kPictureBeingWritten, pickUpTo(kMostPictures, random), microseconds);
                break;
            case 1:
                moment = format("%s %i %i", kCommitBeingWritten, pickUpTo(kMostCommits, random), microseconds);
                break;
            default: break;
        }
        const std::string self = fs::read_symlink("/proc/self/exe");
        const std::string errors = scratch.path("road");
        const ShellResult result = shell(
            format("timeout -s KILL %.2f env %s=%s %s=%u %s=%s %s %s 2>%s", moment.empty() ? seconds : kLongestRoad,
                   kRoadFolder, shellWord(saveFolder.path()).c_str(), kRoadSeed, seed, kRoadKill,
                   shellWord(moment).c_str(), shellWord(self).c_str(), kRoadTest, shellWord(errors).c_str()));
        const Progress told = lastTold(result.lines);
        EXPECT_EQ(result.status, kKilledStatus) << "kill " << kill << ": the road ended before the kill\n"
                                                << testing::PrintToString(result.lines) << contentsOf(errors);
        moment_ = moment.empty() ? format("after %.2f s", seconds) : "at " + moment;
        return told;
    }

    static int pickUpTo(int most, std::mt19937& random) { return std::uniform_int_distribution(1, most)(random); }

    /// Starts the game again and goes to the hub by touches, as a player would, and answers what it kept.
    Progress expectToComeBackWith(const Progress& committed, int kill) {
        std::string script = std::string(kToTheHub) + "nodes\n";
        for (const char* key : kProgressKeys) script += format("get %s\n", key);
        const std::string errors = scratch.path("errors");
        const ShellResult result = shell(format(
            "timeout 120 %s --save-dir %s <%s 2>%s", driveCommand().c_str(), shellWord(saveFolder.path()).c_str(),
            shellWord(scratch.write("again", script)).c_str(), shellWord(errors).c_str()));
        const std::size_t firstValue = 4;
        EXPECT_EQ(result.status, 0) << "kill " << kill << ": " << contentsOf(errors);
        if (result.lines.size() != firstValue + std::size(kProgressKeys)) {
            ADD_FAILURE() << "kill " << kill << ": " << testing::PrintToString(result.lines);
            return {};
        }
        EXPECT_THAT(result.lines[3], testing::HasSubstr(R"("scene":2,"loading":false)")) << "kill " << kill;
        EXPECT_FALSE(fs::exists(saveFolder.path("store.db.damaged"))) << "kill " << kill;

        std::map<std::string, std::string> values;
        for (std::size_t key = 0; key < std::size(kProgressKeys); ++key) {
            const auto answer = Json::parse(result.lines[firstValue + key]);
            if (!answer || (*answer)["value"].isNull()) continue;
            const Json& value = (*answer)["value"];
            values[kProgressKeys[key]] = value.isString() ? value.asString() : std::to_string(value.asInt());
        }
        const Progress kept = Progress::of(values);
        EXPECT_TRUE(kept.isAtLeast(committed)) << "kill " << kill << ": progress was lost: " << committed.describe()
                                               << " came back as " << kept.describe();
        pictures_ = expectWholePictures(kill);
        return kept;
    }

    int pictures_ = 0;
    std::string moment_;

    /// Answers how many there are.
    int expectWholePictures(int kill) const {
        int pictures = 0;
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
    const Progress start;
    Progress kept;
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int kill = 1; kill <= kills; ++kill) {
        const int failuresBefore = result.total_part_count();
        const Progress committed = playUntilKilled(firstSeed * 1000 + static_cast<unsigned>(kill), kill);
        kept = expectToComeBackWith(committed, kill);
        std::printf("kill %i %s: %s; came back %s with %s and %i pictures\n", kill, moment_.c_str(),
                    committed.describe().c_str(), result.total_part_count() == failuresBefore ? "whole" : "BROKEN",
                    kept.describe().c_str(), pictures_);
        std::fflush(stdout);
    }
    EXPECT_TRUE(kept.level > start.level || kept.exp > start.exp || kept.allStars() > 0 || kept.designs > 0)
        << "the road never made progress: " << kept.describe();
}

}  // namespace
