// Files gone, emptied or cut short, and a save folder that is full or cannot be written: the game names the file or
// says why it stops, and keeps the progress that is still whole.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Text.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "player/PlayerData.h"
#include "player/Stored.h"
#include "support/EngineTest.h"
#include "support/Shell.h"

using namespace engine;
namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

enum class Damage { Missing, Emptied, Truncated };

constexpr const char* kShopName = "Rosa";
constexpr int kLevel = 4;
constexpr int kExp = 7;
constexpr int kReturningVisit = 3;
constexpr const char* kPainting = "playerModelMakeupmodelLip.png";
/// Through the welcome screen to the hub, and to the screens that use most kinds of file.
constexpr const char* kRoad =
    "wait 7\ntap playSk\nwait 6\ngoto 7\nwait 5\ngoto 8\nwait 5\ngoto 10\nwait 5\ngoto 2\nwait 5\n";
constexpr int kLastScene = 10;
/// Longer than the slowest build takes for the road.
constexpr int kHangSeconds = 240;
/// A mount namespace of its own, where the save folder can be made read-only or small, without rights to the machine.
constexpr const char* kOwnMounts = "unshare --user --map-root-user --mount sh -c";
constexpr const char* kSanitizerReport = "Sanitizer";
constexpr const char* kUndefinedBehaviour = "runtime error";

/// VELANDRA_LONG_ROAD asks for every screen in turn.
std::string road() {
    if (!std::getenv("VELANDRA_LONG_ROAD")) return std::string(kRoad) + "events\n";
    std::string road = kRoad;
    for (int scene = 1; scene <= kLastScene; ++scene) road += format("goto %i\nwait 6\n", scene);
    return road + "goto 2\nwait 6\nevents\n";
}

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Does that to a file, which may be a link into the pack.
void damage(const fs::path& file, Damage how) {
    const std::string bytes = contentsOf(file);
    switch (how) {
        case Damage::Missing: fs::remove(file); break;
        case Damage::Emptied: writeFile(file, ""); break;
        case Damage::Truncated: writeFile(file, bytes.substr(0, bytes.size() / 2)); break;
    }
}

const char* nameOf(Damage how) {
    switch (how) {
        case Damage::Missing: return "Missing";
        case Damage::Emptied: return "Emptied";
        case Damage::Truncated: return "Truncated";
    }
    return "";
}

struct Played {
    int status = -1;
    std::string output;  ///< Standard output and error.
};

class DamagedFiles : public EngineTest {
protected:
    /// A player who has been here before, with a painted customer.
    DamagedFiles() {
        PlayerData::getInstance()->initData();
        stored::write(stored::kShopName, kShopName);
        stored::write(stored::kLevel, kLevel);
        stored::write(stored::kExp, kExp);
        stored::write(stored::kIsFirstHubVisit, false);
        stored::write(stored::kHubVisit, kReturningVisit);
        stored::write(stored::kHasCustomerMakeup, true);
        EXPECT_TRUE(Image::create(64, 64, {200, 40, 80, 255})->saveToFile(saveFolder.path(kPainting)));
        game.stop();
    }

    /// Plays the road with velandra-drive. A `mounting` script, if any, runs first in a mount namespace of its own;
    /// it has the command as $0, the save folder as $1 and an empty folder as $2.
    Played play(const std::string& arguments, const std::string& mounting = "") const {
        const std::string drive = driveCommand() + " --save-dir " + shellWord(saveFolder.path()) + " " + arguments;
        const std::string script = shellWord(scratch.write("road", road()));
        std::string line = format("timeout %i %s <%s", kHangSeconds, drive.c_str(), script.c_str());
        if (!mounting.empty()) {
            fs::create_directories(scratch.path("spare"));
            line = std::string(kOwnMounts) + " " + shellWord(mounting) + " " + shellWord(line) + " " +
                   shellWord(saveFolder.path()) + " " + shellWord(scratch.path("spare"));
        }
        const ShellResult result = shell(line + " 2>&1");
        Played run{result.status, {}};
        for (const std::string& answer : result.lines) run.output += answer + '\n';
        return run;
    }

    /// No crash, no hang and no sanitizer report: it played on, or stopped with a reason.
    static void expectAClearEnd(const Played& run, const std::string& what) {
        EXPECT_TRUE(run.status == 0 || run.status == 1) << what << " ended with " << run.status << '\n' << run.output;
        EXPECT_THAT(run.output, testing::Not(HasSubstr(kSanitizerReport))) << what;
        EXPECT_THAT(run.output, testing::Not(HasSubstr(kUndefinedBehaviour))) << what;
    }

    void expectProgressKept(const std::string& what) {
        restart();
        EXPECT_EQ(stored::read(stored::kShopName), kShopName) << what;
        EXPECT_EQ(stored::read(stored::kLevel), kLevel) << what;
        EXPECT_EQ(stored::read(stored::kExp), kExp) << what;
    }
};

bool canHaveOwnMounts() { return shell(std::string(kOwnMounts) + " true 2>/dev/null").status == 0; }

// ---- The pack ----

struct Kind {
    const char* name;
    std::vector<std::string> endings;
};

const Kind kKinds[] = {
    {"Pictures", {".png"}}, {"Layouts", {".json"}},    {"Sheets", {".plist"}},      {"Tables", {".xml"}},
    {"Sounds", {".mp3"}},   {"Skeletons", {".atlas"}}, {"Fonts", {".ttf", ".ttc"}},
};

class DamagedPack : public DamagedFiles, public testing::WithParamInterface<std::tuple<Kind, Damage>> {
protected:
    /// A copy of the pack made of links, where every file of that kind is damaged. Answers their names.
    std::vector<std::string> damagePack(const Kind& kind, Damage how) const {
        const fs::path pack = scratch.path("pack");
        EXPECT_EQ(shell("cp -rs " + shellWord(paths::built("assets")) + " " + shellWord(pack)).status, 0);
        std::vector<std::string> damaged;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(pack)) {
            if (std::ranges::find(kind.endings, file.path().extension().string()) == kind.endings.end()) continue;
            damage(file.path(), how);
            damaged.push_back(fs::relative(file.path(), pack).string());
        }
        return damaged;
    }
};

TEST_P(DamagedPack, IsNamedAndLosesNoProgress) {
    const auto& [kind, how] = GetParam();
    const std::string what = std::string(kind.name) + " " + nameOf(how);
    const std::vector<std::string> damaged = damagePack(kind, how);
    ASSERT_FALSE(damaged.empty()) << what;

    const Played run = play("--assets " + shellWord(scratch.path("pack")));
    expectAClearEnd(run, what);
    EXPECT_TRUE(std::ranges::any_of(
        damaged, [&](const std::string& file) { return run.output.find(file) != std::string::npos; }))
        << what << ": no damaged file was named\n"
        << run.output;
    expectProgressKept(what);
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedPack,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Damage::Missing, Damage::Emptied, Damage::Truncated)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + nameOf(std::get<1>(info.param));
                         });

// ---- The save folder ----

class DamagedSave : public DamagedFiles, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, PictureIsNamedAndTheRestKept) {
    damage(saveFolder.path(kPainting), GetParam());
    const Played run = play("");
    expectAClearEnd(run, nameOf(GetParam()));
    EXPECT_THAT(run.output, HasSubstr(kPainting));
    expectProgressKept(nameOf(GetParam()));
}

TEST_P(DamagedSave, StoreIsSetAsideAndNamed) {
    damage(saveFolder.path("store.db"), GetParam());
    const Played run = play("");
    expectAClearEnd(run, nameOf(GetParam()));
    // Nothing to keep, and nothing to say, when there has never been a game; and an empty file is a new one.
    if (GetParam() != Damage::Truncated) return;
    EXPECT_THAT(run.output, HasSubstr("store.db.damaged"));
    EXPECT_TRUE(fs::exists(saveFolder.path("store.db.damaged")));
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedSave, testing::Values(Damage::Missing, Damage::Emptied, Damage::Truncated),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_F(DamagedFiles, ReadOnlySaveFolderStopsWithAReasonAndKeepsProgress) {
    if (!canHaveOwnMounts()) GTEST_SKIP() << "no user namespaces here";
    const Played run = play("", R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && sh -c "$0")");
    expectAClearEnd(run, "read-only");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("store.db"));
    expectProgressKept("read-only");
}

TEST_F(DamagedFiles, FullSaveFolderIsNamedAndKeepsProgress) {
    if (!canHaveOwnMounts()) GTEST_SKIP() << "no user namespaces here";
    // The save is copied onto a small disk of its own, which is then filled, and the store copied back after play.
    const Played run = play("", R"(mount -t tmpfs -o size=256k small "$2" && cp -a "$1/." "$2" && )"
                                R"({ cat /dev/zero >"$2/filler" 2>/dev/null; mount --bind "$2" "$1"; } && sh -c "$0"; )"
                                R"(status=$?; umount "$1" && cp "$2/store.db" "$1/"; exit $status)");
    expectAClearEnd(run, "full");
    EXPECT_THAT(run.output, HasSubstr("store.db"));
    expectProgressKept("full");
}

}  // namespace
