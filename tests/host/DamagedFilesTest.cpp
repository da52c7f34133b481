// Files gone, emptied or cut short, and a save folder that is full or cannot be written: the game names the file or
// says why it stops, and keeps the progress that is still whole.

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <variant>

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

// ---- Lines that name what is damaged: a photo on the wall, a table without rows ----

TEST_F(DamagedFiles, PhotosAndATableWithoutRowsAreNamed) {
    // Three photos have been kept: the first is gone, the second is a link to nothing, the third a link to itself.
    restart();
    stored::write(stored::kNextPhotoSlot, 4);
    game.stop();
    fs::create_symlink("/nowhere/photo.png", saveFolder.path("photoShow002.png"));
    fs::create_symlink("photoShow003.png", saveFolder.path("photoShow003.png"));
    const fs::path pack = scratch.path("pack");
    ASSERT_EQ(shell("cp -rs " + shellWord(paths::built("assets")) + " " + shellWord(pack)).status, 0);
    writeFile(pack / "configXml/LevelUpExpCount.xml", "<XML_TABLE>\n</XML_TABLE>\n");

    const Played run = play("--assets " + shellWord(pack));
    expectAClearEnd(run, "photos and a table");
    for (const char* photo : {"photoShow001.png", "photoShow002.png", "photoShow003.png"})
        EXPECT_THAT(run.output, HasSubstr(saveFolder.path(photo))) << run.output;
    EXPECT_THAT(run.output, HasSubstr(R"(there is no row \"level004\" in configXml/LevelUpExpCount.xml)"));
    expectProgressKept("photos and a table");
}

// ---- Numbers in the store at the ends of their range ----

struct Extreme {
    const char* name;
    long long number;  ///< For each number the game keeps.
    const char* item;  ///< For each item of its lists.
    const char* real;  ///< For each item of its lists of fractions.
};

const Extreme kExtremes[] = {{"Largest", LLONG_MAX, "2147483647", "1e39"},
                             {"Smallest", LLONG_MIN, "-2147483648", "nan"}};

/// Every number that the game keeps.
const char* const kNumberKeys[] = {stored::kGold.key,
                                   stored::kLevel.key,
                                   stored::kExp.key,
                                   stored::kCustomer.key,
                                   stored::kTask.key,
                                   stored::kNewPlayerTaskCount.key,
                                   stored::kLastTaskInTurn.key,
                                   stored::kNewlyStarredGame.key,
                                   stored::kShopHost.key,
                                   stored::kWindowDress.key,
                                   stored::kHubVisit.key,
                                   stored::kMatch.key,
                                   stored::kMatchBody.key,
                                   stored::kMatchStyle.key,
                                   stored::kNewlyScoredGame.key,
                                   stored::kNextGroom.key,
                                   stored::kNextPhotoSlot.key,
                                   stored::kNextLetter.key,
                                   "LanguageType",
                                   "isBGMusicMute",
                                   "isEffectMute"};
/// Every list of them.
const char* const kListKeys[] = {stored::kStars.key,         stored::kOfferedStyles.key,
                                 stored::kCustomerDress.key, stored::kCustomerDefaults.key,
                                 stored::kMatchDress.key,    stored::kMatchDefaults.key};
constexpr int kListLength = 20;
constexpr int kDesigns = 3;
constexpr int kCodesPerDesign = 3;
constexpr int kScores = 6;

/// A stored list of one item.
std::string repeated(const std::string& item, int count) {
    std::string list;
    for (int each = 0; each < count; ++each) list += item + stored::kItemEnd;
    return list;
}

class DamagedNumbers : public DamagedFiles, public testing::WithParamInterface<Extreme> {
protected:
    /// Written as another program would, since the game itself keeps no number beyond an int.
    void storeEverywhere(const Extreme& extreme) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(saveFolder.path("store.db").c_str(), &database), SQLITE_OK);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", -1, &row, nullptr);
        const auto put = [row](const char* key, const std::variant<long long, std::string>& value) {
            sqlite3_bind_text(row, 1, key, -1, SQLITE_TRANSIENT);
            if (const auto* number = std::get_if<long long>(&value)) sqlite3_bind_int64(row, 2, *number);
            if (const auto* text = std::get_if<std::string>(&value))
                sqlite3_bind_text(row, 2, text->c_str(), -1, SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(row), SQLITE_DONE) << key;
            sqlite3_reset(row);
        };
        for (const char* key : kNumberKeys) put(key, extreme.number);
        for (const char* key : kListKeys) put(key, repeated(extreme.item, kListLength));
        std::string designs;
        for (int design = 0; design < kDesigns; ++design) designs += repeated(extreme.item, kCodesPerDesign) + "#";
        put(stored::kDesigns.key, designs);
        put(stored::kMatchScores.key, repeated(extreme.real, kScores));
        // So that the doll of the competition reads her lists too.
        put(stored::kIsInMatch.key, 1LL);
        sqlite3_finalize(row);
        sqlite3_close(database);
    }
};

TEST_P(DamagedNumbers, NeitherOverflowNorWrap) {
    storeEverywhere(GetParam());
    const Played run = play("");
    expectAClearEnd(run, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EachEnd, DamagedNumbers, testing::ValuesIn(kExtremes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The store: a folder that takes no writes, a store that is no file, bytes flipped ----

/// Inside `kOwnMounts`, a shell with no privileges over files, even over those of its own user: a folder's mode holds.
constexpr const char* kWithoutPrivileges = "setpriv --bounding-set=-all --inh-caps=-all --";
constexpr int kFlippedBytes = 8;
/// Copies of a store each with bytes flipped; VELANDRA_LONG_ROAD asks for the long count.
constexpr int kFlippedCopies = 40;
constexpr int kLongFlippedCopies = 400;

TEST_F(DamagedFiles, SaveFolderThatTakesNoWritesIsRefusedAtStart) {
    if (!canHaveOwnMounts()) GTEST_SKIP() << "no user namespaces here";
    const std::string unprivileged = std::string(kWithoutPrivileges) + R"( sh -c "$0")";
    fs::permissions(saveFolder.path(), fs::perms::owner_all, fs::perm_options::remove);
    fs::permissions(saveFolder.path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::add);
    const ShellResult probe = shell(std::string(kOwnMounts) + " " + shellWord(unprivileged) + " " +
                                    shellWord("touch " + shellWord(saveFolder.path("probe"))) + " 2>/dev/null");
    const Played run = play("", unprivileged);
    fs::permissions(saveFolder.path(), fs::perms::owner_all, fs::perm_options::add);
    ASSERT_NE(probe.status, 0) << "the folder took a write: the case shows nothing here";

    expectAClearEnd(run, "no writes");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("cannot use " + saveFolder.path("store.db") + " (attempt to write a readonly"));
    expectProgressKept("no writes");
}

TEST_F(DamagedFiles, StoreThatIsAFolderIsCalledSo) {
    fs::remove(saveFolder.path("store.db"));
    fs::create_directory(saveFolder.path("store.db"));
    const Played run = play("");
    expectAClearEnd(run, "a folder");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr(saveFolder.path("store.db") + " is a folder, not a saved game"));
}

/// Every row of the table by key, as its text, or nothing when a plain reading of the table meets damage.
std::optional<std::map<std::string, std::string>> rowsOf(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const auto addRow = [](void* rows, int /*count*/, char** columns, char** /*names*/) {
        (*static_cast<std::map<std::string, std::string>*>(rows))[columns[0]] = columns[1];
        return 0;
    };
    const bool read = opened && sqlite3_exec(database, "SELECT key, value FROM kv WHERE value IS NOT NULL", addRow,
                                             &rows, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    return read ? std::optional(rows) : std::nullopt;
}

TEST_F(DamagedFiles, StoreWithFlippedBytesKeepsEveryRowThatCanBeRead) {
    // A design taken away again leaves pages that no row uses.
    restart();
    stored::write(stored::kDesigns, std::string(20000, '1'));
    game.step();
    stored::write(stored::kDesigns, "");
    game.stop();
    const std::string sound = contentsOf(saveFolder.path("store.db"));
    const fs::path copy = scratch.path("copy.db");

    const int copies = std::getenv("VELANDRA_LONG_ROAD") ? kLongFlippedCopies : kFlippedCopies;
    int setAside = 0;
    int readable = 0;
    for (int seed = 1; seed <= copies; ++seed) {
        std::mt19937 random(seed);
        std::string bytes = sound;
        for (int flip = 0; flip < kFlippedBytes; ++flip)
            bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] ^=
                static_cast<char>(std::uniform_int_distribution<int>(1, UCHAR_MAX)(random));
        writeFile(copy, bytes);
        writeFile(saveFolder.path("store.db"), bytes);
        fs::remove(saveFolder.path("store.db.damaged"));
        const auto rows = rowsOf(copy);

        restart();
        const bool wasSetAside = !Store::instance().damagedFile().empty();
        setAside += wasSetAside ? 1 : 0;
        if (wasSetAside && rows) {
            ++readable;
            for (const auto& [key, value] : *rows)
                EXPECT_EQ(Store::instance().getString(key, "(lost)"), value) << "seed " << seed << ": " << key;
        }
        game.stop();
        if (wasSetAside) {
            EXPECT_EQ(contentsOf(saveFolder.path("store.db.damaged")), bytes) << "seed " << seed;
        }
    }
    std::printf("store: %i copies with %i bytes flipped; %i set aside, %i of them readable row by row\n", copies,
                kFlippedBytes, setAside, readable);
}

}  // namespace
