/*
 * Checks that saved values survive quitting, failed writes and damaged files. Values are set on
 * the store in memory, a flush has them committed at the end of the frame, and the tests then read
 * the SQLite file through a connection of their own. Later tests write the file themselves, either
 * by changing bytes in a sound store or by running SQL, and see what is salvaged, what is left out
 * and where the damaged file is kept. A folder is locked by the store that has it open, so the
 * game is stopped before a test opens a StoreFile there that has to succeed.
 */
#include "engine/io/Store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/StoreFile.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// While it lives, no file of this process can grow beyond a few pages.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again afterwards.
        const rlimit small{32 * 1024, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Runs before the constructor's body, so the signal is ignored by the time the limit applies.
    // By default it would end the process; ignored, it lets the write fail with an error instead.
    // The destructor goes the other way round and lifts the limit first.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Saving : public EngineTest {
protected:
    /// What another program, or the game after a kill, would find: "key=value" as SQL literals, in order of key.
    std::string onDisk() const {
        std::string rows;
        sqlite3* database = nullptr;
        sqlite3_open(saveFolder.path("store.db").c_str(), &database);
        const auto addRow = [](void* text, int /*count*/, char** columns, char** /*names*/) {
            *static_cast<std::string*>(text) += std::string(columns[0]) + "=" + columns[1] + " ";
            return 0;
        };
        // Errors are ignored on purpose of the result: a file without the table gives the empty
        // text, just like one without rows. Changes not yet committed are invisible to this
        // connection. Quoting shows the type, '007' for a text and 7 for a number.
        sqlite3_exec(database, "SELECT key, quote(value) FROM kv ORDER BY key", addRow, &rows, nullptr);
        sqlite3_close(database);
        return rows;
    }

    Store& store = Store::instance();
};

TEST_F(Saving, ValuesSurviveQuittingEvenUnflushed) {
    const std::string awkward = "'); DROP TABLE kv; -- 가게";
    store.setBool("flag", true);
    store.setInt("gold", -5);
    store.setString("empty", "");
    store.setString("digits", "007");
    store.setString(awkward, awkward);
    store.setInt("gone", 1);
    // Quits without a flush. The key removed next is already on disk by then, so its removal has
    // to be saved as well.
    restart();
    store.remove("gone");
    restart();

    // The awkward key begins with a quotation mark, which sorts before the letters, so its row
    // comes first and the comparison starts behind it.
    EXPECT_THAT(onDisk(), testing::EndsWith("digits='007' empty='' flag=1 gold=-5 "));
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("gold"), -5);
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getInt("digits"), 7);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getInt("gone", 42), 42);
}

TEST_F(Saving, AFlushCommitsTheWholeFrameAtItsEnd) {
    store.setInt("gold", 50);
    // A frame alone commits nothing as long as no flush was asked for.
    game.step();
    EXPECT_EQ(onDisk(), "");

    store.setInt("gold", 0);
    store.flush();
    // Set after the flush but within the same frame, so it is committed along with the gold. A
    // flush that wrote at once would leave it out and show the gold too early.
    store.setBool("unlocked", true);
    EXPECT_EQ(onDisk(), "");
    game.step();
    EXPECT_EQ(onDisk(), "gold=0 unlocked=1 ");
}

TEST_F(Saving, NothingWaitsForAFrameThatWillNotCome) {
    store.setInt("a", 1);
    store.flush();
    // The flush still waits for the end of a frame, so stopping the loop has to carry it out. With
    // the loop stopped, the next flush writes at once.
    director().stopFrameLoop();
    EXPECT_EQ(onDisk(), "a=1 ");

    store.setInt("a", 2);
    store.flush();
    EXPECT_EQ(onDisk(), "a=2 ");

    director().startFrameLoop();
    store.setInt("a", 3);
    // Going to the background saves even what was never flushed.
    game.enterBackground();
    EXPECT_EQ(onDisk(), "a=3 ");
}

TEST_F(Saving, AFailedCommitIsWholeAndIsTriedAgainAtTheNextFlush) {
    store.setInt("a", 1);
    // Far more than the 32 KiB that a file may reach below, so the commit fails. The small value
    // set with it must then be missing from the disk too.
    store.setString("b", std::string(100000, 'x'));
    {
        const FullDisk full;
        store.flush();
        game.step();
    }
    EXPECT_TRUE(logged("not saved"));
    EXPECT_EQ(onDisk(), "");
    EXPECT_EQ(store.getInt("a"), 1);

    // Nothing is set again: the store has to remember by itself that both values are still
    // unsaved.
    store.flush();
    game.step();
    EXPECT_THAT(onDisk(), testing::StartsWith("a=1 b='xxx"));
}

TEST_F(Saving, ADamagedFileIsKeptAsideAndNeverOverwritten) {
    store.setString("long", std::string(20000, 'x'));
    game.stop();
    const std::string sound = Files::instance().read(saveFolder.path("store.db"), Files::kMostStoreBytes).value();
    // Three kinds of damage: no database at all, one cut in half, and one whose first 4096 bytes
    // are sound while the rest is overwritten. Each finds the names before it taken and gets the
    // next number.
    const std::pair<std::string, std::string> damages[] = {
        {"store.db.damaged", std::string(5000, '?')},
        {"store.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"store.db.damaged-3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF')}};

    for (const auto& [aside, bytes] : damages) {
        saveFolder.write("store.db", bytes);
        restart();
        EXPECT_FALSE(store.has("long"));
        EXPECT_TRUE(logged(aside));
        store.setInt("fresh", 1);
        game.stop();
        EXPECT_EQ(onDisk(), "fresh=1 ");
    }
    // Compared after all the starts, so that a later one that overwrote an earlier copy would be
    // noticed.
    for (const auto& [aside, bytes] : damages)
        EXPECT_EQ(Files::instance().read(saveFolder.path(aside), Files::kMostStoreBytes), bytes) << aside;
}

TEST_F(Saving, ALinkThatLeadsNowhereIsNoPlaceForADamagedFile) {
    game.stop();
    const std::string link = saveFolder.path("store.db.damaged");
    // A check that follows links would call this name free. The name must count as taken, and
    // nothing may be written through the link, which would create the file it points to.
    ASSERT_EQ(symlink(saveFolder.path("gone").c_str(), link.c_str()), 0);
    const std::string damaged(5000, '?');
    saveFolder.write("store.db", damaged);

    Store::Entries entries;
    StoreFile file(saveFolder.path());
    EXPECT_TRUE(file.open(entries)) << file.error();
    EXPECT_EQ(file.damagedFile(), saveFolder.path("store.db.damaged-2"));
    EXPECT_EQ(Files::instance().read(file.damagedFile(), Files::kMostStoreBytes), damaged);
    EXPECT_TRUE(Files::isBrokenLink(link));
}

TEST_F(Saving, ADamagedFileKeptAsideByAStartCutShortBeforeItsRenameIsNotKeptAgain) {
    store.setInt("gold", 7);
    game.stop();
    const std::string sound = Files::instance().read(saveFolder.path("store.db"), Files::kMostStoreBytes).value();
    const std::string damaged(5000, '?');
    // The salvage of the start that was cut short may be there, committed, or not yet begun.
    for (const bool salvageLeft : {false, true}) {
        saveFolder.write("store.db", damaged);
        // The name is left from the first round, and link fails when its target already exists.
        unlink(saveFolder.path("store.db.damaged").c_str());
        // A hard link makes both names the same file. That is the state between keeping the
        // damaged file aside and renaming the new store into its place.
        ASSERT_EQ(link(saveFolder.path("store.db").c_str(), saveFolder.path("store.db.damaged").c_str()), 0);
        if (salvageLeft) saveFolder.write("store.db.salvage", sound);

        Store::Entries entries;
        StoreFile file(saveFolder.path());
        EXPECT_TRUE(file.open(entries)) << file.error();
        EXPECT_EQ(file.damagedFile(), saveFolder.path("store.db.damaged")) << salvageLeft;
        EXPECT_FALSE(Files::instance().exists(saveFolder.path("store.db.damaged-2"))) << salvageLeft;
        EXPECT_EQ(Files::instance().read(saveFolder.path("store.db.damaged"), Files::kMostStoreBytes), damaged)
            << salvageLeft;
        // The salvage left behind holds the gold, yet none of it may be taken over: what counts is
        // what the damaged file itself gives, which is nothing.
        EXPECT_TRUE(entries.empty()) << salvageLeft;
        EXPECT_NE(Files::instance().read(saveFolder.path("store.db"), Files::kMostStoreBytes), damaged) << salvageLeft;
    }
}

/// A big-endian number in a file.
std::size_t numberAt(const std::string& bytes, std::size_t offset, int length) {
    std::size_t number = 0;
    for (int index = 0; index < length; ++index)
        number = number * 256 + static_cast<unsigned char>(bytes[offset + index]);
    return number;
}

/// Where a page of the file begins.
std::size_t pageAt(const std::string& bytes, std::size_t page) { return (page - 1) * numberAt(bytes, 16, 2); }

// Three digits keep the order of the texts the same as that of the numbers, and make each key six
// letters long, on which the search for an index entry relies.
std::string keyOf(int number) { return format("key%03i", number); }

/// The game's rows, in order of key, and a long value taken away again, which leaves pages that no row uses.
class DamagedStore : public Saving {
protected:
    DamagedStore() {
        for (int key = 0; key < kKeys; ++key) store.setString(keyOf(key), std::string(kValueLength, 'a' + key % 26));
        store.setString("long", std::string(20000, 'x'));
        store.flush();
        // The long value has to be committed before it is removed. Taken away earlier, it would
        // never have used any pages, and there would be none free to damage.
        game.step();
        store.remove("long");
        game.stop();
        bytes = Files::instance().read(saveFolder.path("store.db"), Files::kMostStoreBytes).value();
    }

    /// Starts again on the damaged bytes, which are kept as they are. Answers how many keys go on.
    int restartOn(const std::string& damaged) {
        // Serves one call for each test, since a second damaged file would be kept under another
        // name than the one checked here.
        saveFolder.write("store.db", damaged);
        restart();
        EXPECT_TRUE(logged("store.db.damaged"));
        int kept = 0;
        for (int key = 0; key < kKeys; ++key) {
            if (!store.has(keyOf(key))) continue;
            // The letter depends on the key, so a value that was salvaged from another key's row
            // shows up, unless the two keys lie a multiple of 26 apart.
            EXPECT_EQ(store.getString(keyOf(key)), std::string(kValueLength, 'a' + key % 26)) << keyOf(key);
            ++kept;
        }
        EXPECT_FALSE(store.has("long"));
        if (kept > 0) {
            EXPECT_TRUE(logged(format("the %i values", kept))) << kept;
        }
        // Closes the store, so that the caller can look at what was really saved.
        game.stop();
        EXPECT_EQ(Files::instance().read(saveFolder.path("store.db.damaged"), Files::kMostStoreBytes), damaged);
        return kept;
    }

    static constexpr int kKeys = 300;
    static constexpr int kValueLength = 40;
    std::string bytes;
};

TEST_F(DamagedStore, DamageWhereNoRowIsLosesNoRow) {
    // In the header of a SQLite file, the number at 36 counts the free pages and the one at 32
    // names the first page of their list.
    ASSERT_GT(numberAt(bytes, 36, 4), 0U) << "no free pages";
    const std::size_t freeList = pageAt(bytes, numberAt(bytes, 32, 4));
    std::string damaged = bytes;
    // The list's page numbers begin 8 bytes into its page. Two of them are replaced by numbers far
    // beyond the end of the file, while every row stays whole.
    damaged.replace(freeList + 8, 8, "\xFF\x01\xFF\x02\xFF\x03\xFF\x04");

    EXPECT_EQ(restartOn(damaged), kKeys);
    EXPECT_THAT(onDisk(), HasSubstr(keyOf(kKeys - 1) + "='"));
}

/// The table's root page, and where in it its first cell's place and its right-most child are given.
constexpr std::size_t kTableRoot = 2;
// These places hold for a page that points to other pages. The root is one, since 300 keys of 6
// letters with values of 40 come to 13800 bytes, too much for one page of 4096.
constexpr std::size_t kCellPointers = 12;
constexpr std::size_t kRightMostChild = 8;

TEST_F(DamagedStore, RowsBeyondADamagedPageAreFoundByTheirKeys) {
    // The table's first page of rows, which the table's root points to first, holds the first keys.
    const std::size_t root = pageAt(bytes, kTableRoot);
    const std::size_t firstCell = root + numberAt(bytes, root + kCellPointers, 2);
    // A cell of such a page begins with the number of the page it leads to, in 4 bytes.
    const std::size_t firstLeaf = pageAt(bytes, numberAt(bytes, firstCell, 4));
    std::string damaged = bytes;
    // Overwrites the page's header and the start of its list of cells, so none of its rows can be
    // reached through the table.
    damaged.replace(firstLeaf, 64, std::string(64, '\xFF'));

    const int kept = restartOn(damaged);
    EXPECT_GT(kept, kKeys / 2);
    // Some keys must be lost, or the damage missed the rows; more than half must remain, or the
    // salvage stopped at the broken page.
    EXPECT_LT(kept, kKeys);
    EXPECT_THAT(onDisk(), testing::AllOf(testing::Not(HasSubstr(keyOf(0))), HasSubstr(keyOf(kKeys - 1) + "='")));
}

TEST_F(DamagedStore, AKeyIsKeptOnlyWithItsOwnRow) {
    // The last page of rows is broken, and the index's entry for the last key names the row of the first.
    const std::size_t root = pageAt(bytes, kTableRoot);
    const std::size_t lastLeaf = pageAt(bytes, numberAt(bytes, root + kRightMostChild, 4));
    std::string damaged = bytes;
    // With this page gone, the last keys are known from the index alone, and no row is left to
    // confirm them.
    damaged.replace(lastLeaf, 64, std::string(64, '\xFF'));
    // An entry of the index: its header (its length, a text of six letters, a two-byte number), the key, the row.
    const std::string entry = std::string("\x03\x19\x02", 3) + keyOf(kKeys - 1);
    const std::size_t at = damaged.find(entry);
    ASSERT_NE(at, std::string::npos);
    // The last key now points to row 1. A salvage that trusted the index would give it a row of
    // the letter a, where its own letter is n: 299 % 26 = 13.
    damaged.replace(at + entry.size(), 2, std::string("\x00\x01", 2));

    const int kept = restartOn(damaged);
    EXPECT_GT(kept, kKeys / 2);
    EXPECT_TRUE(logged(format("%i whose rows could not be confirmed are left out", kKeys - kept))) << kept;
}

/// Makes a store anew as some other program would.
void runSql(const std::string& file, const std::string& sql) {
    // Starts from nothing, since the SQL creates its table and would fail where one exists.
    unlink(file.c_str());
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(database);
}

// The value has no type, so a number stays a number and a text of digits stays a text.
constexpr const char* kTable = "CREATE TABLE kv(key TEXT PRIMARY KEY, value);";
/// A query that never ends, and takes ever more memory when its rows are kept.
constexpr const char* kEndless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";

TEST_F(Saving, AKvThatIsNotTheGamesPlainTableIsDamageAndNothingOfItRuns) {
    game.stop();
    const struct {
        const char* name;
        std::string sql;
        bool keepsGold;
    } cases[] = {
        {"a view", std::string("CREATE VIEW kv(key, value) AS ") + kEndless + "SELECT 'k' || i, i FROM n;", false},
        {"a trigger",
         std::string(kTable) + "INSERT INTO kv VALUES('gold', 7); CREATE TRIGGER t BEFORE INSERT ON kv " +
             "BEGIN SELECT max(i) FROM (" + kEndless + "SELECT i FROM n); END;",
         true},
        {"a trigger on its name in capitals",
         std::string(kTable) +
             "INSERT INTO kv VALUES('gold', 7); CREATE TRIGGER t AFTER UPDATE ON KV BEGIN SELECT 1; END;",
         true},
        {"a third column", "CREATE TABLE kv(key TEXT PRIMARY KEY, value, more); INSERT INTO kv VALUES('gold', 7, 0);",
         true},
        {"no rowid", "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO kv VALUES('gold', 7);",
         false},
    };
    for (const auto& [name, sql, keepsGold] : cases) {
        // Frees the name, so that each case is kept aside under the same one and not under the
        // next number.
        unlink(saveFolder.path("store.db.damaged").c_str());
        runSql(saveFolder.path("store.db"), sql);

        Store::Entries entries;
        {
            StoreFile file(saveFolder.path());
            // The view and the first trigger would never come to an end if the store read the one
            // or wrote through the other, so a failure may show as a test that hangs.
            ASSERT_TRUE(file.open(entries)) << name << ": " << file.error();
            EXPECT_EQ(file.damagedFile(), saveFolder.path("store.db.damaged")) << name;
            EXPECT_EQ(entries.contains("gold"), keepsGold) << name;
            entries["gold"] = 8LL;
            // Writes to the new store that took the place of the damaged one. The scope then
            // closes it before the disk is read and before the next case replaces the file.
            EXPECT_TRUE(file.write(entries, {"gold"})) << name << ": " << file.error();
        }
        EXPECT_THAT(onDisk(), HasSubstr("gold=8")) << name;
    }
}

TEST_F(Saving, AValueLongerThanItsKeysBudgetIsThatKeysDamageAlone) {
    game.stop();
    constexpr std::size_t kBudget = 16;
    // SQLite's printf repeats the letter as often as its precision says, which gives texts of 16
    // and 17 letters. The doubled percent signs leave that pattern for SQLite after the number is
    // filled in.
    const std::string path = saveFolder.path("store.db");
    // Just within, just past, and far past what any one value is ever read as.
    runSql(path, std::string(kTable) + format("INSERT INTO kv VALUES('within', printf('%%.%zuc', 'x'));", kBudget) +
                     format("INSERT INTO kv VALUES('past', printf('%%.%zuc', 'x'));", kBudget + 1) +
                     "INSERT INTO kv VALUES('far', zeroblob(60000000)); INSERT INTO kv VALUES('gold', 7);" +
                     "INSERT INTO kv VALUES('farOther', zeroblob(60000000)); INSERT INTO kv VALUES('other', 'o');");

    Store::Entries entries;
    // The gold has a budget of 0 and is still read, because it is a number and not a text.
    StoreFile file(saveFolder.path(), {{"within", kBudget}, {"past", kBudget}, {"far", kBudget}, {"gold", 0}});
    ASSERT_TRUE(file.open(entries)) << file.error();
    // A value that is too long is left out by itself; the file does not count as damaged and is
    // not kept aside.
    EXPECT_EQ(file.damagedFile(), "");
    EXPECT_EQ(entries, (Store::Entries{{"within", std::string(kBudget, 'x')}, {"gold", 7LL}, {"other", "o"}}));
    for (const char* key : {"past", "far"}) {
        EXPECT_TRUE(
            logged(format("the value under \"%s\" is longer than the 16 bytes that the game writes there", key)))
            << key;
    }
    // The game has no budget for this key, so its huge value is left out without a word.
    EXPECT_FALSE(logged("farOther"));
}

TEST_F(Saving, RowsUnderKeysThatTheGameDoesNotWriteAreReadOnlyUpToABound) {
    game.stop();
    const std::string path = saveFolder.path("store.db");
    // The game's row comes after the others, as one written again last would.
    constexpr int kOthers = 200'000;
    runSql(path, std::string(kTable) + "BEGIN; " + kEndless + "INSERT INTO kv SELECT 'other' || i, 'some text' FROM n" +
                     format(" LIMIT %i; INSERT INTO kv VALUES('gold', 7); COMMIT;", kOthers));

    Store::Entries entries;
    StoreFile file(saveFolder.path(), {{"gold", 0}});
    ASSERT_TRUE(file.open(entries)) << file.error();
    // The game's own row does not count towards the bound and is found although it stands behind
    // 200000 others. The size is checked first, because looking up the gold with brackets would
    // add it if it were missing.
    EXPECT_EQ(entries.size(), StoreFile::kMostOtherRows + 1);
    EXPECT_EQ(entries["gold"], Store::Entry(7LL));
    EXPECT_TRUE(logged("holds more rows under keys that the game does not write than it reads"));
}

TEST_F(Saving, AnythingButAFileBesideTheStoreIsCalledSo) {
    game.stop();
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
        const std::string name = saveFolder.path(std::string("store.db") + ending);
        // SQLite uses files with these endings beside the database. A link that leads nowhere
        // passes for absent when links are followed, so the store has to look at the name itself.
        ASSERT_EQ(symlink(saveFolder.path("gone").c_str(), name.c_str()), 0);
        Store::Entries entries;
        StoreFile file(saveFolder.path());
        EXPECT_FALSE(file.open(entries)) << ending;
        EXPECT_THAT(file.error(), HasSubstr(name + " is a link that leads to no file, not the ")) << ending;
        // Taken away again, so that each ending is refused on its own account.
        unlink(name.c_str());
    }
}

TEST_F(Saving, AFolderServesOneStoreAtATime) {
    Store::Entries entries;
    StoreFile second(saveFolder.path());
    // The fixture's game still has the folder's store open.
    EXPECT_FALSE(second.open(entries));
    EXPECT_THAT(second.error(), HasSubstr("already running"));

    game.stop();
    EXPECT_TRUE(StoreFile(saveFolder.path()).open(entries));
}

}  // namespace
