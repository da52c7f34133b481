// Files gone, emptied or cut short, and a save folder that is full or cannot be written: the game names the file or
// says why it stops, and keeps the progress that is still whole.

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <variant>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "host/HostTexts.h"
#include "host/Options.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "player/Stored.h"
#include "support/ClaimingFonts.h"
#include "support/ClaimingPictures.h"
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

/// A copy of the pack made of links, in which files can be written over.
fs::path linkedPack(const TemporaryFolder& scratch) {
    const fs::path pack = scratch.path("pack");
    EXPECT_EQ(shell("cp -rs " + shellWord(paths::built("assets")) + " " + shellWord(pack)).status, 0);
    return pack;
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

    /// Plays the road, or other commands, with velandra-drive. A `mounting` script, if any, runs first in a mount
    /// namespace of its own; it has the command as $0, the save folder as $1 and an empty folder as $2.
    Played play(const std::string& arguments, const std::string& mounting = "",
                const std::string& commands = road()) const {
        const std::string drive = driveCommand() + " --save-dir " + shellWord(saveFolder.path()) + " " + arguments;
        const std::string script = shellWord(scratch.write("road", commands));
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

int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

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
        const fs::path pack = linkedPack(scratch);
        std::vector<std::string> damaged;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(pack)) {
            if (std::ranges::find(kind.endings, file.path().extension().string()) == kind.endings.end()) continue;
            const std::string name = file.path().lexically_relative(pack).string();
            // Without it the folder is refused as no pack at all, which the programs' own tests show.
            if (how == Damage::Missing && name == Options::kPackMark) continue;
            damage(file.path(), how);
            damaged.push_back(name);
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
    // Told once, in the player's words, however often it fails.
    std::string told = hostText("unsaved_no_room");
    // As the drive's answers spell its line break.
    told.replace(told.find('\n'), 1, "\\n");
    EXPECT_EQ(count(run.output, "\"dialogs\":[\"" + told + "\"]"), 1) << run.output;
    EXPECT_EQ(count(run.output, told), 1);
    expectProgressKept("full");
}

TEST_F(DamagedFiles, ProgressThatCannotBeSavedIsToldAgainOnlyOnceSavingHasWorkedInBetween) {
    restart();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(saveFolder.path("store.db").c_str(), &other), SQLITE_OK);
    const std::string told = hostText("unsaved_not_writable");
    // Each commit in turn while another program holds the file, or not; and what the player is told after it.
    const struct {
        bool held;
        std::vector<std::string> dialogs;
    } commits[] = {{true, {told}}, {true, {}}, {false, {}}, {true, {told}}};
    int gold = kLevel;
    for (const auto& [held, dialogs] : commits) {
        if (held) {
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        stored::write(stored::kGold, ++gold);
        game.wait(0.1);
        if (held) sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        EXPECT_EQ(game.takeEvents().dialogs, dialogs) << "commit of " << gold;
    }
    sqlite3_close(other);
    restart();
    EXPECT_EQ(stored::read(stored::kGold), gold);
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

TEST_F(DamagedFiles, AMissingPhotoIsNamedOnceTheWallHasComeRound) {
    // The fifth and sixth photos went into the first slots again; the third is gone.
    restart();
    stored::write(stored::kNextPhotoSlot, 2);
    for (const int slot : {1, 2, 4})
        ASSERT_TRUE(
            Image::create(8, 8, {90, 90, 200, 255})->saveToFile(saveFolder.path(format("photoShow%03i.png", slot))));

    EXPECT_EQ(PlayerData::getInstance()->getPhotoSprite(3), nullptr);
    EXPECT_TRUE(logged(saveFolder.path("photoShow003.png") + " is missing"));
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
    // A stored number that names no picture of the pack, such as a shop window dress, reads as its default.
    EXPECT_THAT(run.output, testing::Not(testing::ContainsRegex(R"("game/[^"]*" is missing)"))) << run.output;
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
    EXPECT_GT(readable, 0) << "no copy set aside could be read row by row: the case showed nothing";
}

/// The store with the first page of its key index broken: every row can still be read, but the file is damaged.
void breakKeyIndex(const fs::path& store) {
    sqlite3* database = nullptr;
    sqlite3_stmt* root = nullptr;
    sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'", -1, &root,
                       nullptr);
    const int page = sqlite3_step(root) == SQLITE_ROW ? sqlite3_column_int(root, 0) : 0;
    sqlite3_finalize(root);
    sqlite3_close(database);
    ASSERT_GT(page, 1) << store;

    constexpr std::size_t kPageSizeAt = 16;
    std::string bytes = contentsOf(store);
    const std::size_t pageSize =
        static_cast<unsigned char>(bytes[kPageSizeAt]) * 256 + static_cast<unsigned char>(bytes[kPageSizeAt + 1]);
    bytes.replace((page - 1) * pageSize, pageSize, std::string(pageSize, '\xFF'));
    writeFile(store, bytes);
}

/// A way to cut short the start that salvages a damaged store.
struct CutShort {
    const char* name;
    const char* mounting;
    int status;
    const char* said;  ///< By the start that was cut short.
};

void PrintTo(const CutShort& cut, std::ostream* out) { *out << cut.name; }

/// A kill by the file size limit, which lands as the first file grows beyond a page: while the salvage is written.
constexpr int kKilledAtFileLimit = 128 + SIGXFSZ;

const CutShort kCuts[] = {
    // The save is copied onto a small disk of its own, which is then filled; after play, the save folder is made to
    // hold what that disk holds.
    {"FullDisk",
     R"(mount -t tmpfs -o size=256k small "$2" && cp -a "$1/." "$2" && )"
     R"({ cat /dev/zero >"$2/filler" 2>/dev/null; mount --bind "$2" "$1"; } && sh -c "$0"; status=$?; )"
     R"(umount "$1" && rm "$2/filler" && find "$1" -mindepth 1 -delete && cp -a "$2/." "$1"; exit $status)",
     1, "store.db is damaged, and what can still be read of it cannot be saved"},
    {"Killed", R"(prlimit --fsize=4096 sh -c "$0")", kKilledAtFileLimit, ""},
};

class DamagedStoreCutShort : public DamagedFiles, public testing::WithParamInterface<CutShort> {};

TEST_P(DamagedStoreCutShort, LeavesTheDamagedFileToBeSalvagedAtTheNextStart) {
    if (!canHaveOwnMounts()) GTEST_SKIP() << "no user namespaces here";
    breakKeyIndex(saveFolder.path("store.db"));
    const std::string damaged = contentsOf(saveFolder.path("store.db"));

    const Played cut = play("", GetParam().mounting);
    EXPECT_EQ(cut.status, GetParam().status) << cut.output;
    EXPECT_THAT(cut.output, HasSubstr(GetParam().said));
    EXPECT_TRUE(contentsOf(saveFolder.path("store.db")) == damaged) << "store.db is no longer the damaged file";

    const Played next = play("");
    expectAClearEnd(next, "the next start");
    // Both in the log and on the drive's own line, which is all a player of the drive may see.
    EXPECT_THAT(next.output, HasSubstr("values that could still be read go on"));
    EXPECT_THAT(next.output, testing::Not(HasSubstr("starting fresh")));
    expectProgressKept(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedStoreCutShort, testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedFiles, FoldersUnderTheNamesTheStoreUsesBesideItAreCalledSo) {
    const std::string sound = contentsOf(saveFolder.path("store.db"));
    breakKeyIndex(saveFolder.path("store.db"));
    const std::string damaged = contentsOf(saveFolder.path("store.db"));
    const struct {
        const char* name;
        const std::string& store;
        const char* said;
    } cases[] = {
        {"store.db.salvage", damaged, " is a folder, not the salvage of a damaged saved game: move it away"},
        {"store.db.salvage-journal", damaged, " is a folder, not the journal of a salvage: move it away"},
        {"store.db-journal", sound, " is a folder, not the journal of a saved game: move it away"},
    };
    for (const auto& [name, store, said] : cases) {
        writeFile(saveFolder.path("store.db"), store);
        fs::create_directory(saveFolder.path(name));
        const Played run = play("");
        expectAClearEnd(run, name);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_THAT(run.output, HasSubstr(saveFolder.path(name) + said)) << name;
        EXPECT_TRUE(contentsOf(saveFolder.path("store.db")) == store) << name << ": store.db is no longer as it was";
        fs::remove(saveFolder.path(name));
    }
}

TEST_F(DamagedFiles, LinksToNothingUnderTheNamesTheStoreUsesBesideItAreCalledSoAtTheStart) {
    for (const char* name : {"store.db-journal", "store.db-wal", "store.db-shm"}) {
        fs::create_symlink(saveFolder.path("gone"), saveFolder.path(name));
        const Played run = play("");
        expectAClearEnd(run, name);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_THAT(run.output, HasSubstr(saveFolder.path(name) + " is a link that leads to no file")) << name;
        fs::remove(saveFolder.path(name));
        expectProgressKept(name);
        game.stop();
    }
}

/// A store that another program has made to do harm, or to cost the game all its memory.
struct HostileStore {
    const char* name;
    std::string sql;
    const char* said;
    bool keepsLevel;
};

void PrintTo(const HostileStore& store, std::ostream* out) { *out << store.name; }

/// A query that never ends.
constexpr const char* kEndless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";

const HostileStore kHostileStores[] = {
    {"View", std::string("DROP TABLE kv; CREATE VIEW kv(key, value) AS ") + kEndless + "SELECT 'k' || i, i FROM n;",
     "store.db.damaged", false},
    {"Trigger",
     std::string("CREATE TRIGGER t BEFORE INSERT ON kv BEGIN SELECT max(i) FROM (") + kEndless +
         "SELECT i FROM n); END;",
     "store.db.damaged", true},
    {"LongShopName", "UPDATE kv SET value = printf('%.60000000c', 'W') WHERE key = 'playerMallNameKey';",
     R"(the value under \"playerMallNameKey\" is longer than)", true},
    // The level written again after them, as the game would.
    {"ManyRows",
     std::string(kEndless) + "INSERT INTO kv SELECT 'other' || i, 'a text of some length' FROM n LIMIT 1000000; " +
         "INSERT OR REPLACE INTO kv VALUES('playerLevelCount', 4);",
     "holds more rows under keys that the game does not write than it reads", true},
};

class DamagedStoreFromOutside : public DamagedFiles, public testing::WithParamInterface<HostileStore> {};

TEST_P(DamagedStoreFromOutside, IsNamedAndPlaysOnAsAnyStore) {
    const HostileStore& store = GetParam();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(saveFolder.path("store.db").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, store.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << store.name;
    sqlite3_close(database);

    const auto start = std::chrono::steady_clock::now();
    const Played run = play("", "", road() + "get playerLevelCount\n");
    expectAClearEnd(run, store.name);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(store.said));
    if (store.keepsLevel) {
        EXPECT_THAT(run.output, HasSubstr(format("{\"value\":%i", kLevel)));
    }
    std::printf("%s: played in %.1f s\n", store.name,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedStoreFromOutside, testing::ValuesIn(kHostileStores),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A pack that a modder has edited: nodes too large to paint on, screens that cannot be built, and pictures that
// claim more pixels than any device can hold ----

constexpr const char* kLayouts = "game/json/";
constexpr int kHub = 2;
constexpr int kWelcome = 1;
constexpr int kDressup = 8;
/// Through the welcome screen to the hub, and on to one screen and then another: the answers of `nodes` on both.
constexpr const char* kToAScreenAndOn = "wait 7\ntap playSk\nwait 6\ngoto %i\nwait 6\nnodes\ngoto %i\nwait 6\nnodes\n";

/// The long runs go to every screen in turn, and ask after each which is shown.
std::string everyScreenAsked() {
    std::string commands = "wait 7\ntap playSk\nwait 6\n";
    for (int scene = 1; scene <= kLastScene; ++scene) commands += format("goto %i\nwait 6\nnodes\n", scene);
    return commands;
}

constexpr const char* kScale = "\"Scale\":{";
constexpr const char* kHundredfold = R"("Scale":{"ScaleX":100,"ScaleY":100})";

/// The node's scale set to a hundred, which makes it larger than any texture can be.
std::string scaledUp(std::string layout, const std::string& node) {
    const std::size_t named = layout.find("\"Name\":\"" + node + '"');
    const std::size_t scale = layout.find(kScale, named);
    EXPECT_NE(named, std::string::npos) << node;
    EXPECT_LT(scale, layout.find("\"Children\"", named)) << node << " has no scale of its own";
    if (scale == std::string::npos) return layout;
    return layout.replace(scale, layout.find('}', scale) + 1 - scale, kHundredfold);
}

std::string everyNodeScaledUp(std::string layout) {
    for (std::size_t scale = layout.find(kScale); scale != std::string::npos; scale = layout.find(kScale, scale + 1))
        layout.replace(scale, layout.find('}', scale) + 1 - scale, kHundredfold);
    return layout;
}

/// Every number outside the texts made -1e9.
std::string everyNumberAbsurd(const std::string& layout) {
    std::string edited;
    bool inText = false;
    for (std::size_t at = 0; at < layout.size(); ++at) {
        const char letter = layout[at];
        const bool startsNumber = !inText && (letter == '-' || std::isdigit(static_cast<unsigned char>(letter)));
        if (!startsNumber) {
            if (letter == '"' && (at == 0 || layout[at - 1] != '\\')) inText = !inText;
            edited += letter;
            continue;
        }
        edited += "-1e9";
        while (at + 1 < layout.size() && std::strchr("+-.eE0123456789", layout[at + 1])) ++at;
    }
    return edited;
}

/// The lines that the game logged, from the answers of `events`.
std::vector<std::string> loggedLines(const Played& run) {
    std::vector<std::string> lines;
    std::istringstream answers(run.output);
    for (std::string answer; std::getline(answers, answer);) {
        const std::unique_ptr<Json> reply = Json::parse(answer);
        if (reply) std::ranges::transform((*reply)["log"], std::back_inserter(lines), &Json::asString);
    }
    return lines;
}

testing::Matcher<std::vector<std::string>> hasLineWith(const std::string& text) {
    return testing::Contains(HasSubstr(text));
}

testing::Matcher<std::vector<std::string>> hasLineEndingWith(const std::string& text) {
    return testing::Contains(testing::EndsWith(text));
}

struct LayoutEdit {
    const char* name;
    const char* layout;
    const char* node;  ///< Scaled up; without one, every number is made absurd.
    int screen;
    int shown;  ///< The screen shown instead, when it cannot be built.
    const char* named;
};

void PrintTo(const LayoutEdit& edit, std::ostream* out) { *out << edit.name; }

const LayoutEdit kEdits[] = {
    {"LipsTooLargeToPaint", "modelLayer.json", "modelLip", 7, 7, R"("modelLip" in "game/json/modelLayer.json")"},
    {"HairTooLargeToPaint", "modelLayer.json", "modelDrawnHair", 5, 5,
     R"("modelDrawnHair" in "game/json/modelLayer.json")"},
    {"NailPolishTooLarge", "p005_nail.json", "nailPolishSprite", 6, kHub, "built from \"game/json/p005_nail.json\""},
    {"ConditionerTooLarge", "p004_hair.json", "hair_conditioner", 5, kHub, "built from \"game/json/p004_hair.json\""},
    {"NailNumbersAbsurd", "p005_nail.json", nullptr, 6, kHub, "built from \"game/json/p005_nail.json\""},
    {"HairNumbersAbsurd", "p004_hair.json", nullptr, 5, kHub, "built from \"game/json/p004_hair.json\""},
};

class DamagedScreens : public DamagedFiles {
protected:
    struct Visit {
        Played run;
        std::vector<int> scenes;  ///< As `nodes` gave them.
    };

    /// Plays the commands on the pack.
    Visit playOn(const fs::path& pack, const std::string& commands) const {
        Visit visit{play("--assets " + shellWord(pack.string()), "", commands + "events\n"), {}};
        std::istringstream answers(visit.run.output);
        for (std::string answer; std::getline(answers, answer);) {
            const std::unique_ptr<Json> reply = Json::parse(answer);
            if (reply && reply->has("scene")) visit.scenes.push_back(reply->getInt("scene"));
        }
        return visit;
    }
};

class DamagedLayout : public DamagedScreens, public testing::WithParamInterface<LayoutEdit> {};

TEST_P(DamagedLayout, IsNamedAndLeadsOnToAScreenThatTakesTheNextRequest) {
    const LayoutEdit& edit = GetParam();
    const fs::path pack = linkedPack(scratch);
    const fs::path layout = pack / kLayouts / edit.layout;
    writeFile(layout, edit.node ? scaledUp(contentsOf(layout), edit.node) : everyNumberAbsurd(contentsOf(layout)));

    const Visit visit = playOn(pack, format(kToAScreenAndOn, edit.screen, kDressup));
    expectAClearEnd(visit.run, edit.name);
    EXPECT_THAT(loggedLines(visit.run), hasLineWith(edit.named));
    EXPECT_THAT(visit.scenes, testing::ElementsAre(edit.shown, kDressup)) << visit.run.output;
    expectProgressKept(edit.name);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedLayout, testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

/// Each layout of the pack with every node scaled up, and with every number made absurd; for the long runs alone.
class DamagedLayoutEverywhere : public DamagedScreens,
                                public testing::WithParamInterface<std::tuple<std::string, bool>> {};

std::vector<std::string> layoutsForTheLongRuns() {
    std::vector<std::string> names;
    if (!std::getenv("VELANDRA_LONG_ROAD")) return names;
    for (const fs::directory_entry& file : fs::directory_iterator(paths::asset(kLayouts)))
        names.push_back(file.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST_P(DamagedLayoutEverywhere, LeavesNoScreenBlank) {
    const auto& [name, scaled] = GetParam();
    const fs::path pack = linkedPack(scratch);
    const fs::path layout = pack / kLayouts / name;
    writeFile(layout, scaled ? everyNodeScaledUp(contentsOf(layout)) : everyNumberAbsurd(contentsOf(layout)));

    const Visit visit = playOn(pack, everyScreenAsked());
    expectAClearEnd(visit.run, name);
    EXPECT_THAT(visit.scenes, testing::Each(testing::Ne(0))) << visit.run.output;
    expectProgressKept(name);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DamagedLayoutEverywhere);
INSTANTIATE_TEST_SUITE_P(Long, DamagedLayoutEverywhere,
                         testing::Combine(testing::ValuesIn(layoutsForTheLongRuns()), testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).substr(0, std::get<0>(info.param).find('.'));
                             return name + (std::get<1>(info.param) ? "Scaled" : "Absurd");
                         });

TEST_F(DamagedScreens, AHubThatCannotBeBuiltGivesWayToTheWelcomeScreen) {
    const fs::path pack = linkedPack(scratch);
    writeFile(pack / kLayouts / "p002_main.json", "");

    const Visit visit = playOn(pack, format(kToAScreenAndOn, kHub, kDressup));
    expectAClearEnd(visit.run, "hub");
    EXPECT_THAT(loggedLines(visit.run), hasLineWith("built from \"game/json/p002_main.json\""));
    EXPECT_THAT(visit.scenes, testing::ElementsAre(kWelcome, kDressup)) << visit.run.output;
}

TEST_F(DamagedScreens, AWelcomeScreenThatCannotBeBuiltGivesWayToTheShop) {
    constexpr std::size_t kCut = 700;
    constexpr const char* kFromTheStartAndOn = "wait 7\nnodes\ngoto %i\nwait 6\nnodes\ngoto %i\nwait 6\nnodes\n";
    const fs::path pack = linkedPack(scratch);
    const fs::path layout = pack / kLayouts / "p001_welcome.json";
    writeFile(layout, contentsOf(layout).substr(0, kCut));

    const Visit visit = playOn(pack, format(kFromTheStartAndOn, kWelcome, kDressup));
    expectAClearEnd(visit.run, "welcome");
    EXPECT_THAT(loggedLines(visit.run), hasLineWith("built from \"game/json/p001_welcome.json\""));
    EXPECT_THAT(visit.scenes, testing::ElementsAre(kHub, kHub, kDressup)) << visit.run.output;
    expectProgressKept("welcome");
}

TEST_F(DamagedScreens, ALayoutFarLongerThanAnyOfThePackIsRefusedUnreadAndTheScreenGivesWay) {
    constexpr int kMakeup = 7;
    const fs::path pack = linkedPack(scratch);
    const fs::path layout = pack / kLayouts / "p007_dressup.json";
    // Whole, but for its length.
    writeFile(layout, contentsOf(layout) + std::string(DQLayerJson::kLargestFileBytes, ' '));

    const Visit visit = playOn(pack, format(kToAScreenAndOn, kDressup, kMakeup));
    expectAClearEnd(visit.run, "long");
    EXPECT_THAT(loggedLines(visit.run),
                hasLineWith("The layout \"game/json/p007_dressup.json\" cannot be used: it is"));
    EXPECT_THAT(visit.scenes, testing::ElementsAre(kHub, kMakeup)) << visit.run.output;
    expectProgressKept("long");
}

/// Three layouts of a few KB, each nesting the next a hundred times: a million nodes, when the welcome screen's layout
/// nests the first.
void nestAHundredfoldInTheWelcome(const fs::path& pack) {
    constexpr int kFanOut = 100;
    const auto layout = [](const std::string& children) {
        return R"({"Content":{"Content":{"ObjectData":{"ctype":"LayerObjectData","Children":[)" + children + "]}}}}";
    };
    const auto nesting = [](const char* file) {
        std::string children;
        for (int each = 0; each < kFanOut; ++each)
            children += format(R"(%s{"ctype":"ProjectNodeObjectData","Name":"n%i","FileData":{"Path":"game/json/%s"}})",
                               each ? "," : "", each, file);
        return children;
    };
    std::string leaves;
    for (int each = 0; each < kFanOut; ++each)
        leaves += format(R"(%s{"ctype":"SpriteObjectData","Name":"leaf%i","Position":{"X":%i,"Y":9}})", each ? "," : "",
                         each, each);
    writeFile(pack / kLayouts / "fanOutFirst.json", layout(nesting("fanOutSecond.json")));
    writeFile(pack / kLayouts / "fanOutSecond.json", layout(nesting("fanOutThird.json")));
    writeFile(pack / kLayouts / "fanOutThird.json", layout(leaves));

    const fs::path welcome = pack / kLayouts / "p001_welcome.json";
    std::string text = contentsOf(welcome);
    const std::size_t children = text.find(R"("Children":[)") + std::strlen(R"("Children":[)");
    text.insert(
        children,
        R"({"ctype":"ProjectNodeObjectData","Name":"fanOut","FileData":{"Path":"game/json/fanOutFirst.json"}},)");
    writeFile(welcome, text);
}

TEST_F(DamagedScreens, LayoutsThatNestEachOtherAHundredfoldAreCutShortByNameAndTheWelcomeOpensWithinSeconds) {
    // What the road takes with no such layouts is a few seconds; with them it took nearly a minute.
    constexpr double kSeconds = 30;
    const fs::path pack = linkedPack(scratch);
    nestAHundredfoldInTheWelcome(pack);

    const auto start = std::chrono::steady_clock::now();
    const Visit visit = playOn(pack, "wait 7\nnodes\ntap playSk\nwait 6\nnodes\n");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    expectAClearEnd(visit.run, "fan-out");
    EXPECT_LT(took.count(), kSeconds);
    EXPECT_THAT(loggedLines(visit.run), hasLineWith("The layout \"game/json/fanOutThird.json\" cannot be used: it"));
    EXPECT_THAT(visit.scenes, testing::ElementsAre(kWelcome, kHub)) << visit.run.output;
    expectProgressKept("fan-out");
}

/// Tiny files whose headers claim 40 GB of pixels.
class DamagedPictures : public DamagedFiles {
protected:
    const std::string claiming = pngClaiming(100000, 100000);

    void expectNamed(const Played& run, const std::string& picture) const {
        EXPECT_THAT(loggedLines(run), hasLineWith(picture + "\" is 100000 x 100000 pixels, more than the device's"));
    }
};

TEST_F(DamagedPictures, InThePackClaimingMoreThanTheDeviceHoldsAreNamed) {
    const fs::path pack = linkedPack(scratch);
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(pack))
        if (file.path().extension() == ".png") writeFile(file.path(), claiming);

    const Played run = play("--assets " + shellWord(pack.string()));
    expectAClearEnd(run, "pack");
    expectNamed(run, "game/p001_welcome/garden.png");
    expectProgressKept("pack");
}

TEST_F(DamagedPictures, SavedClaimingMoreThanTheDeviceHoldsAreNamedAtEveryStart) {
    constexpr const char* kPhoto = "photoShow001.png";
    writeFile(saveFolder.path(kPainting), claiming);
    writeFile(saveFolder.path(kPhoto), claiming);

    for (const char* start : {"first", "second"}) {
        const Played run = play("");
        expectAClearEnd(run, start);
        expectNamed(run, kPainting);
        expectNamed(run, kPhoto);
    }
    expectProgressKept("saved");
}

TEST_F(DamagedPictures, InThePackClaimingMorePixelsThanTheirBytesCanHoldAreNamed) {
    constexpr std::uint32_t kSide = 2048;  // Within the pack's budget: 16 MB, from 68 bytes.
    constexpr const char* kGarden = "game/p001_welcome/garden.png";
    const std::string tiny = pngClaiming(kSide, kSide);
    const fs::path pack = linkedPack(scratch);
    writeFile(pack / kGarden, tiny);
    if (std::getenv("VELANDRA_LONG_ROAD"))
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(pack))
            if (file.path().extension() == ".png") writeFile(file.path(), tiny);

    const Played run = play("--assets " + shellWord(pack.string()));
    expectAClearEnd(run, "pack");
    EXPECT_THAT(loggedLines(run), hasLineWith(format("%s\" is damaged: its %zu bytes cannot hold the %u x %u pixels",
                                                     kGarden, tiny.size(), kSide, kSide)));
    expectProgressKept("pack");
}

/// Saved pictures in the real kinds that once froze the shop or made every start fail for want of memory.
struct HostileSave {
    const char* name;
    std::function<void(const fs::path&)> write;
    const char* why;          ///< How the line that names a photo ends.
    const char* paintingWhy;  ///< A painting's budget is smaller.
};

void PrintTo(const HostileSave& save, std::ostream* out) { *out << save.name; }

const HostileSave kHostileSaves[] = {
    // 512 KB that would take 2.3 GB and eleven seconds each.
    {"HugeProgressive", [](const fs::path& file) { writeFile(file, progressiveJpeg(16384, 16384)); },
     "is damaged: it claims 16384 x 16384 pixels, more than the 760 x 640 it may have",
     "is damaged: it is 524424 bytes long, more than 460736"},
    {"ThousandsOfScans", [](const fs::path& file) { writeFile(file, progressiveJpeg(256, 160, 20000)); },
     "is damaged: it is coded in 20001 scans, more than the 64 a picture may have",
     "is damaged: it is coded in 20001 scans, more than the 64 a picture may have"},
    {"SparseGigabytes",
     [](const fs::path& file) {
         writeFile(file, "");
         fs::resize_file(file, std::uintmax_t{20} << 30);
     },
     "is damaged: it is 21474836480 bytes long, more than 3956736",
     "is damaged: it is 21474836480 bytes long, more than 460736"},
    // 152 bytes that once drew 16000 x 16000 pixels each, unnamed. The second fails in the decoder of its kind, as it
    // must: a decoder that took it for a drawing would give other sides than its header, and a longer line.
    {"DrawingBehindAJpegStart", [](const fs::path& file) { writeFile(file, drawingBehindAJpegStart(16000)); },
     "is damaged: its header gives no size", "is damaged: its header gives no size"},
    {"DrawingBehindAFrameHeader", [](const fs::path& file) { writeFile(file, drawingBehindAFrameHeader(16000)); },
     "is damaged", "is damaged: it claims 257 x 257 pixels, more than the 260 x 190 it may have"},
};

/// The shop, and the dress-up that puts the saved make-up on her again.
constexpr const char* kToTheDressup = "wait 7\ntap playSk\nwait 6\nevents\ngoto 8\nwait 5\nevents\n";
/// What the road takes with no picture in the way is far less.
constexpr double kFewSeconds = 30;

class DamagedSavedPicture : public DamagedFiles, public testing::WithParamInterface<HostileSave> {};

TEST_P(DamagedSavedPicture, IsLeftOutByNameAndTheShopOpensWithinSeconds) {
    const HostileSave& save = GetParam();
    std::vector<std::string> photos;
    for (int slot = 1; slot <= PlayerData::kPhotoSlots; ++slot) photos.push_back(format("photoShow%03i.png", slot));
    for (const std::string& picture : photos) save.write(saveFolder.path(picture));
    save.write(saveFolder.path(kPainting));

    const auto start = std::chrono::steady_clock::now();
    const Played run = play("", "", kToTheDressup);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    expectAClearEnd(run, save.name);
    EXPECT_LT(took.count(), kFewSeconds) << run.output;
    for (const std::string& photo : photos)
        EXPECT_THAT(loggedLines(run), hasLineEndingWith(photo + "\" " + save.why)) << photo;
    EXPECT_THAT(loggedLines(run), hasLineEndingWith(std::string(kPainting) + "\" " + save.paintingWhy));
    expectProgressKept(save.name);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSavedPicture, testing::ValuesIn(kHostileSaves),
                         [](const auto& info) { return std::string(info.param.name); });

/// Pictures of the pack in the real kinds that once kept gigabytes, unnamed.
struct HostilePackPicture {
    const char* name;
    std::function<std::string()> bytes;
    const char* why;  ///< How the line that names it ends.
};

void PrintTo(const HostilePackPicture& picture, std::ostream* out) { *out << picture.name; }

const HostilePackPicture kHostilePackPictures[] = {
    // 1.9 MB of one colour, which took 7 seconds and 2.2 GB.
    {"OneColourGiant", [] { return oneColourPng(16384, 16384); },
     "is damaged: it claims 16384 x 16384 pixels, more than the 8192 x 8192 it may have"},
    {"DrawingBehindAJpegStart", [] { return drawingBehindAJpegStart(16000); }, "is damaged: its header gives no size"},
    {"DrawingBehindAFrameHeader", [] { return drawingBehindAFrameHeader(16000); }, "is damaged"},
};

class DamagedPackPicture : public DamagedScreens, public testing::WithParamInterface<HostilePackPicture> {};

TEST_P(DamagedPackPicture, IsLeftOutByNameAndTheWelcomeOpensWithinSeconds) {
    constexpr const char* kGarden = "game/p001_welcome/garden.png";
    const HostilePackPicture& picture = GetParam();
    const fs::path pack = linkedPack(scratch);
    writeFile(pack / kGarden, picture.bytes());

    const auto start = std::chrono::steady_clock::now();
    const Visit visit = playOn(pack, "wait 7\nnodes\ntap playSk\nwait 6\nnodes\n");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    expectAClearEnd(visit.run, picture.name);
    EXPECT_LT(took.count(), kFewSeconds) << visit.run.output;
    EXPECT_THAT(loggedLines(visit.run), hasLineEndingWith(std::string(kGarden) + "\" " + picture.why));
    EXPECT_THAT(visit.scenes, testing::ElementsAre(kWelcome, kHub)) << visit.run.output;
    expectProgressKept(picture.name);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedPackPicture, testing::ValuesIn(kHostilePackPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Numbers in the pack beyond what they can be ----

constexpr const char* kBouquetPath = "game/p007_dressup/flower.plist";
/// To the bouquets of the dress-up, and a look at them.
constexpr const char* kToTheBouquets = "wait 7\ntap playSk\nwait 6\ngoto 8\nwait 10\ntap next\nwait 4\nnodes\nevents\n";

struct FarPoint {
    const char* name;
    const char* coordinate;  ///< In place of the path's first.
    int entries;             ///< When not 0, the curve goes back and forth between the first two points this often.
    bool named;              ///< Whether the path is refused, by name.
};

const FarPoint kFarPoints[] = {
    {"FarOff", "2147483648", 0, false}, {"NotFinite", "1e39", 0, true}, {"BackAndForth", "1e6", 10'000, true}};

class DamagedBouquetPath : public DamagedFiles, public testing::WithParamInterface<FarPoint> {};

TEST_P(DamagedBouquetPath, NeitherFreezesNorGoesUnnamed) {
    const FarPoint& far = GetParam();
    const fs::path pack = linkedPack(scratch);
    std::string path = contentsOf(pack / kBouquetPath);
    const std::size_t first = path.find("<string>{") + std::strlen("<string>{");
    path.replace(first, path.find(',', first) - first, far.coordinate);
    if (far.entries) {
        std::string curve = "0";
        for (int entry = 1; entry < far.entries; ++entry) curve += entry % 2 ? ",1" : ",0";
        const std::size_t start = path.find("<string>", path.find("<key>curves</key>")) + std::strlen("<string>");
        path.replace(start, path.find("</string>", start) - start, curve);
    }
    writeFile(pack / kBouquetPath, path);

    const Played run = play("--assets " + shellWord(pack.string()), "", kToTheBouquets);
    expectAClearEnd(run, far.name);
    EXPECT_THAT(run.output, HasSubstr("\"flowerThum001\"")) << "the bouquets never opened\n" << run.output;
    // Read once for the ten bouquets, so named once.
    EXPECT_THAT(
        loggedLines(run),
        testing::Contains(HasSubstr(format("The path \"%s\" is damaged", kBouquetPath))).Times(far.named ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedBouquetPath, testing::ValuesIn(kFarPoints),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedTable : public DamagedFiles, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedTable, NumberBeyondAnIntIsNamedAndReadAsAMissingOne) {
    constexpr const char* kTasks = "configXml/PlayerTask.xml";
    const fs::path pack = linkedPack(scratch);
    std::string table = contentsOf(pack / kTasks);
    for (std::size_t at = table.find(" lip=\""); at != std::string::npos; at = table.find(" lip=\"", at + 1)) {
        const std::size_t value = at + std::strlen(" lip=\"");
        table.replace(value, table.find('"', value) - value, GetParam());
    }
    writeFile(pack / kTasks, table);

    const Played run = play("--assets " + shellWord(pack.string()));
    expectAClearEnd(run, GetParam());
    EXPECT_THAT(loggedLines(run),
                hasLineWith(format("\"%s\" is damaged: row \"task001\" has lip=\"%s\"", kTasks, GetParam())));
    // Her wish asks for the lips of a missing number, and for none named after the number itself.
    EXPECT_THAT(run.output, testing::Not(testing::ContainsRegex(R"(lip-?[0-9]{3,}\.png)"))) << run.output;
    expectProgressKept(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachEnd, DamagedTable, testing::Values("2147483648", "-2147483649"),
                         [](const auto& info) { return std::string(info.param[0] == '-' ? "Under" : "Over"); });

// ---- Files far longer than the game reads of their kind: refused before room is made for them ----

/// A terabyte, which takes no room on the disk.
constexpr std::uintmax_t kSparseBytes = std::uintmax_t{1} << 40;

struct SparseFile {
    const char* name;
    const char* file;  ///< In the pack, or in the save folder when `saved`.
    bool saved;
    const char* commands;  ///< A road on which the game reads it; the usual one when null.
    const char* said;      ///< What the line that names the file says of it.
};

void PrintTo(const SparseFile& sparse, std::ostream* out) { *out << sparse.name; }

const SparseFile kSparseFiles[] = {
    {"Table", "configXml/LevelUpExpCount.xml", false, nullptr, "is damaged: it is 1099511627776 bytes long, more"},
    {"Layout", "game/json/p007_dressup.json", false, nullptr, "cannot be used: it is 1099511627776 bytes long, more"},
    {"Atlas", "game/p001_welcome/bride.atlas", false, nullptr, "is damaged: it is 1099511627776 bytes long, more"},
    {"PropertyList", kBouquetPath, false, kToTheBouquets, ": it is 1099511627776 bytes long, more"},
    {"Photo", "photoShow001.png", true, nullptr, "is damaged: it is 1099511627776 bytes long, more"},
    {"Sound", "sound/bgm_001.mp3", false, nullptr, ": it is 1099511627776 bytes long, more"},
};

class DamagedBySize : public DamagedFiles, public testing::WithParamInterface<SparseFile> {};

TEST_P(DamagedBySize, AFileFarLongerThanItsKindIsNamedAndPlayGoesOn) {
    const SparseFile& sparse = GetParam();
    std::string arguments;
    std::string named = sparse.file;
    if (sparse.saved) {
        restart();
        stored::write(stored::kNextPhotoSlot, 2);
        game.stop();
        named = saveFolder.path(sparse.file);
    } else {
        const fs::path pack = linkedPack(scratch);
        arguments = "--assets " + shellWord(pack.string());
        named = (pack / sparse.file).string();
    }
    fs::remove(named);
    std::ofstream{named};
    fs::resize_file(named, kSparseBytes);
    if (!sparse.saved) named = sparse.file;

    const Played run = play(arguments, "", sparse.commands ? std::string(sparse.commands) : road());
    expectAClearEnd(run, sparse.name);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(loggedLines(run), testing::Contains(testing::AllOf(HasSubstr(named), HasSubstr(sparse.said))))
        << run.output;
    expectProgressKept(sparse.name);
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedBySize, testing::ValuesIn(kSparseFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Skeletons of the pack that would build far more than their bytes ----

constexpr const char* kBride = "game/p001_welcome/bride.json";

/// `pattern` for each number from `first` to before `end`, given it and the one before it, with commas between.
std::string numbered(const char* pattern, int first, int end) {
    std::string list;
    for (int i = first; i < end; ++i) list += (i > first ? "," : "") + format(pattern, i, i - 1);
    return list;
}

/// `skeleton` with `inserted` after the first `mark`.
std::string withAfter(std::string skeleton, const std::string& mark, const std::string& inserted) {
    const std::size_t at = skeleton.find(mark);
    EXPECT_NE(at, std::string::npos) << mark;
    return at == std::string::npos ? skeleton : skeleton.insert(at + mark.size(), inserted);
}

/// An animation "aniHeavy" of these channels.
std::string withAnimation(const std::string& skeleton, const std::string& channels) {
    return withAfter(skeleton, R"("animations":{)", R"("aniHeavy":{)" + channels + "},");
}

/// A mesh of the most vertices a mesh can have, shown by no slot, and 4,000 keys that leave it as it is.
std::string deformKeysOnALargeMesh(const std::string& bride) {
    const std::string zeros = numbered("0", 0, 2 * 65'535);
    const std::string mesh = R"("mesh":{"type":"mesh","path":"default/body/body","uvs":[)" + zeros +
                             R"(],"vertices":[)" + zeros + R"(],"triangles":[0,1,2]},)";
    return withAnimation(withAfter(bride, R"("body":{)", mesh),
                         R"("deform":{"default":{"body":{"mesh":[)" + numbered(R"({"time":%i})", 0, 4000) + "]}}}");
}

/// 30,000 slots more, with 300 keys that each move one of them.
std::string drawOrderKeysOnManySlots(const std::string& bride) {
    return withAnimation(
        withAfter(bride, R"("slots":[)", numbered(R"({"name":"s%i","bone":"root"})", 0, 30'000) + ","),
        R"("drawOrder":[)" + numbered(R"({"time":%i,"offsets":[{"slot":"s0","offset":1}]})", 0, 300) + "]");
}

std::string aChainOfManyBones(const std::string& bride) {
    return withAfter(
        bride, R"({"name":"root"},)",
        R"({"name":"b0","parent":"root"},)" + numbered(R"({"name":"b%i","parent":"b%i"})", 1, 100'000) + ",");
}

struct HostileSkeleton {
    const char* name;
    std::string (*edit)(const std::string& skeleton);
    const char* said;  ///< In the line that names the file.
};

void PrintTo(const HostileSkeleton& hostile, std::ostream* out) { *out << hostile.name; }

/// The kinds that kept 2.2 GB all game, froze the welcome for minutes, and took 21 s to read.
const HostileSkeleton kHostileSkeletons[] = {
    {"DeformKeysOnALargeMesh", deformKeysOnALargeMesh, "its deform keys move more than 1048576 vertices in all"},
    {"DrawOrderKeysOnManySlots", drawOrderKeysOnManySlots, "it has more than 1024 slots"},
    {"AChainOfManyBones", aChainOfManyBones, "it has more than 1024 bones"},
};

class DamagedSkeleton : public DamagedScreens, public testing::WithParamInterface<HostileSkeleton> {};

TEST_P(DamagedSkeleton, IsLeftOutByNameAndPlayGoesOnWithinSeconds) {
    const HostileSkeleton& hostile = GetParam();
    const fs::path pack = linkedPack(scratch);
    writeFile(pack / kBride, hostile.edit(contentsOf(pack / kBride)));
    ASSERT_LE(fs::file_size(pack / kBride), Files::kMostSkeletonBytes);

    const auto start = std::chrono::steady_clock::now();
    const Visit visit = playOn(pack, format(kToAScreenAndOn, kHub, kDressup));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    expectAClearEnd(visit.run, hostile.name);
    EXPECT_LT(took.count(), kFewSeconds) << visit.run.output;
    EXPECT_THAT(loggedLines(visit.run), testing::Contains(testing::AllOf(HasSubstr(kBride), HasSubstr(hostile.said))))
        << visit.run.output;
    EXPECT_THAT(visit.scenes, testing::ElementsAre(kHub, kDressup)) << visit.run.output;
    expectProgressKept(hostile.name);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSkeleton, testing::ValuesIn(kHostileSkeletons),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Pack files that would stop the start, fill the memory or take many seconds a frame ----

constexpr const char* kGameFont = "fonts/Quicksand-Bold.ttf";
constexpr const char* kPetals = "particles/petals.plist";

/// The welcome screen's petals, that many of them at once from the start, each three screens wide.
std::string screenWidePetals(int count) {
    std::string petals = contentsOf(paths::asset(kPetals));
    const std::size_t size = petals.find("<key>size</key>");
    const std::size_t end = petals.find("</array>", size) + std::strlen("</array>");
    petals.replace(size, end - size, "<key>size</key><integer>4000</integer>");
    const std::string many =
        format("<key>burst</key><integer>%i</integer><key>limit</key><integer>%i</integer>", count, count);
    return petals.insert(petals.rfind("</dict>"), many);
}

struct HostileAsset {
    const char* name;
    const char* file;  ///< In the pack.
    std::function<void(const fs::path&)> write;
    std::vector<std::string> said;         ///< Each in one line, and in one only.
    std::vector<std::string> unsaid = {};  ///< In no line.
};

void PrintTo(const HostileAsset& asset, std::ostream* out) { *out << asset.name; }

const HostileAsset kHostileAssets[] = {
    {"FontThatIsAPipe",
     kGameFont,
     [](const fs::path& file) { mkfifo(file.c_str(), S_IRUSR | S_IWUSR); },
     {"\"fonts/Quicksand-Bold.ttf\" is missing or damaged"}},
    // Whole for its first 96 KB, which claim two gigabytes, and as long.
    {"FontOfSparseGigabytes",
     kGameFont,
     [](const fs::path& file) {
         writeFile(file, fontWithALongTable());
         fs::resize_file(file, std::uintmax_t{2} << 30);
     },
     {"fonts/Quicksand-Bold.ttf\" is damaged: it is 2147483648 bytes long, more than",
      "\"fonts/Quicksand-Bold.ttf\" is missing or damaged"}},
    {"ParticlesManyAndScreenWide",
     kPetals,
     [](const fs::path& file) { writeFile(file, screenWidePetals(10000)); },
     {"\"particles/petals.plist\" is damaged: up to 10000 particles live at once"}},
    {"ParticlesScreenWide",
     kPetals,
     [](const fs::path& file) { writeFile(file, screenWidePetals(1000)); },
     {"\"particles/petals.plist\" is damaged: its particles cover up to"}},
    // A game in English never opens the face of Korean, and so never finds it damaged.
    {"KoreanFontOfALongTable",
     "fonts/NanumSquareRoundB.ttf",
     [](const fs::path& file) { writeFile(file, fontWithALongTable()); },
     {},
     {"NanumSquareRoundB.ttf"}},
};

class DamagedAsset : public DamagedFiles, public testing::WithParamInterface<HostileAsset> {};

TEST_P(DamagedAsset, IsNamedOnceAndTheGamePlaysOnWithinSeconds) {
    const HostileAsset& asset = GetParam();
    const fs::path pack = linkedPack(scratch);
    fs::remove(pack / asset.file);
    asset.write(pack / asset.file);
    // Each look draws the welcome screen in full, as a window does at every frame.
    const std::string look = "shot " + scratch.path("look.png") + "\nwait 1\n";
    const std::string commands = "wait 6\n" + look + look + look + "tap playSk\nwait 6\nevents\n";

    const auto start = std::chrono::steady_clock::now();
    const Played run = play("--assets " + shellWord(pack.string()), "", commands);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    expectAClearEnd(run, asset.name);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_LT(took.count(), kFewSeconds) << run.output;
    for (const std::string& said : asset.said)
        EXPECT_THAT(loggedLines(run), testing::Contains(HasSubstr(said)).Times(1)) << said << '\n' << run.output;
    for (const std::string& unsaid : asset.unsaid)
        EXPECT_THAT(loggedLines(run), testing::Not(testing::Contains(HasSubstr(unsaid)))) << unsaid << '\n'
                                                                                          << run.output;
    expectProgressKept(asset.name);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedAsset, testing::ValuesIn(kHostileAssets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
