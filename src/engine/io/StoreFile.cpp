#include "engine/io/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// How long a commit waits for another program, such as a backup, that is reading the file.
constexpr int kBusyMilliseconds = 250;
/// What the game may write under one key, which is far more than it does.
constexpr int kMostWrittenBytes = static_cast<int>(Files::kMostStoreBytes);

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string columnText(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

void bindText(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int checkPages(sqlite3* database) {
    const Statement check = prepare(database, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    return columnText(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// Every answer of a query, each as its columns' texts, "(null)" for none; nothing when it fails.
std::optional<std::vector<std::vector<std::string>>> answersOf(sqlite3* database, const char* sql) {
    const Statement query = prepare(database, sql);
    if (!query) return std::nullopt;
    std::vector<std::vector<std::string>> answers;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW) {
        auto& answer = answers.emplace_back();
        for (int column = 0; column < sqlite3_column_count(query.get()); ++column) {
            const bool isNull = sqlite3_column_type(query.get(), column) == SQLITE_NULL;
            answer.push_back(isNull ? "(null)" : columnText(query, column));
        }
    }
    return result == SQLITE_DONE ? std::optional(answers) : std::nullopt;
}

/// SQLITE_OK when kv is the table that the game makes and nothing but its key's index is named after it or made on
/// it; SQLITE_NOTFOUND when there is no kv at all; SQLITE_CORRUPT for anything else, such as a view or a trigger.
/// SQL takes names in any case, and keeps them as they were written: a trigger made on "KV" is made on kv.
int checkTable(sqlite3* database) {
    using Answers = std::vector<std::vector<std::string>>;
    const auto objects = answersOf(database,
                                   "SELECT type, name FROM sqlite_schema WHERE name = 'kv' COLLATE NOCASE OR "
                                   "tbl_name = 'kv' COLLATE NOCASE ORDER BY type DESC, name");
    if (!objects) return sqlite3_errcode(database);
    if (objects->empty()) return SQLITE_NOTFOUND;

    const Answers ours{{"table", "kv"}, {"index", "sqlite_autoindex_kv_1"}};
    // Name, type, not null, default, key and hidden, so that no constraint, default or generated column comes along.
    const Answers columns{{"key", "TEXT", "0", "(null)", "1", "0"}, {"value", "", "0", "(null)", "0", "0"}};
    const Answers keyOrder{{"BINARY", "0"}};
    const bool isOurs =
        *objects == ours &&
        answersOf(database, R"(SELECT name, type, "notnull", dflt_value, pk, hidden FROM pragma_table_xinfo('kv'))") ==
            columns &&
        answersOf(database, "SELECT coll, desc FROM pragma_index_xinfo('sqlite_autoindex_kv_1') WHERE cid = 0") ==
            keyOrder;
    return isOurs ? SQLITE_OK : SQLITE_CORRUPT;
}

/// Gathers the rows of a file within a budget, and names what it leaves out.
class Reading {
public:
    Reading(const std::string& path, const Store::Budget& budget, Store::Entries& entries)
        : path_(path), budget_(budget), entries_(entries) {}

    const Store::Budget& budget() const { return budget_; }
    bool has(const std::string& key) const { return entries_.contains(key); }
    /// Whether no more rows under keys that the budget does not name are read.
    bool isOthersFull() const {
        return otherRows_ >= StoreFile::kMostOtherRows || otherBytes_ >= StoreFile::kMostOtherBytes;
    }

    /// Keeps a row's value, unless it is past its key's budget, or the rows of other keys are past theirs.
    void keep(const std::string& key, const Statement& row, int column) {
        const int type = sqlite3_column_type(row.get(), column);
        if (type == SQLITE_NULL || has(key)) return;
        Store::Entry entry = type == SQLITE_INTEGER ? Store::Entry(sqlite3_column_int64(row.get(), column))
                                                    : Store::Entry(columnText(row, column));
        const auto* text = std::get_if<std::string>(&entry);
        const std::size_t bytes = text ? text->size() : 0;

        if (const auto budget = budget_.find(key); budget != budget_.end()) {
            if (bytes > budget->second) return tellTooLong(key);
        } else if (!countOther(key.size() + bytes)) {
            return;
        }
        entries_[key] = std::move(entry);
    }

    /// A row that is not read: too long to be, or not the one that the index names. It counts as a row, though not
    /// its bytes, which were never loaded.
    void skip(const std::string& key) {
        if (budget_.contains(key)) return tellTooLong(key);
        countOther(0);
    }

    void tellTooLong(const std::string& key) {
        if (!toldKeys_.insert(key).second) return;
        log("%s: the value under \"%s\" is longer than the %zu bytes that the game writes there, so it is left out and "
            "starts afresh",
            path_.c_str(), key.c_str(), budget_.at(key));
    }

    void tellOthersLeft() {
        if (std::exchange(toldOthers_, true)) return;
        log("%s holds more rows under keys that the game does not write than it reads: the rest are left in the file "
            "unread",
            path_.c_str());
    }

private:
    /// Counts a row under a key that the budget does not name, and answers whether it is within their bound.
    bool countOther(std::size_t bytes) {
        const bool isWithin = !isOthersFull() && otherBytes_ + bytes <= StoreFile::kMostOtherBytes;
        ++otherRows_;
        otherBytes_ += bytes;
        if (!isWithin) tellOthersLeft();
        return isWithin;
    }

    const std::string& path_;
    const Store::Budget& budget_;
    Store::Entries& entries_;
    std::set<std::string> toldKeys_;
    int otherRows_ = 0;
    std::size_t otherBytes_ = 0;
    bool toldOthers_ = false;
};

/// The first row after one, by its number; nothing at the end, or when the table cannot say.
std::optional<sqlite3_int64> rowAfter(sqlite3* database, sqlite3_int64 row) {
    const Statement next = prepare(database, "SELECT rowid FROM kv NOT INDEXED WHERE rowid > ? ORDER BY rowid LIMIT 1");
    if (!next) return std::nullopt;
    sqlite3_bind_int64(next.get(), 1, row);
    if (sqlite3_step(next.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(next.get(), 0);
}

/// The key of a row by its number; "" when it cannot be read.
std::string keyAt(sqlite3* database, sqlite3_int64 row) {
    const Statement key = prepare(database, "SELECT key FROM kv NOT INDEXED WHERE rowid = ?");
    if (!key) return "";
    sqlite3_bind_int64(key.get(), 1, row);
    return sqlite3_step(key.get()) == SQLITE_ROW ? columnText(key, 0) : "";
}

/// Reads the table's rows in their order, as far as it gives them and the reading wants more, stepping over a row too
/// long to be read. The table itself is read, not its index. Answers how it ended.
int scanRows(sqlite3* database, Reading& reading) {
    const Statement row =
        prepare(database, "SELECT rowid, key, value FROM kv NOT INDEXED WHERE rowid > ? ORDER BY rowid");
    if (!row) return sqlite3_errcode(database);

    sqlite3_int64 after = std::numeric_limits<sqlite3_int64>::min();
    while (true) {
        sqlite3_reset(row.get());
        sqlite3_bind_int64(row.get(), 1, after);
        int result = SQLITE_OK;
        while (!reading.isOthersFull() && (result = sqlite3_step(row.get())) == SQLITE_ROW) {
            after = sqlite3_column_int64(row.get(), 0);
            reading.keep(columnText(row, 1), row, 2);
        }
        if (reading.isOthersFull()) {
            if (sqlite3_step(row.get()) == SQLITE_ROW) reading.tellOthersLeft();
            return SQLITE_OK;
        }
        if (result != SQLITE_TOOBIG) return result == SQLITE_DONE ? SQLITE_OK : result;

        const std::optional<sqlite3_int64> tooLong = rowAfter(database, after);
        if (!tooLong) return SQLITE_OK;
        reading.skip(keyAt(database, *tooLong));
        after = *tooLong;
    }
}

/// Reads a sound file within the budget: each key of the budget by itself, then the other rows as far as their bound.
int readEntries(sqlite3* database, Reading& reading) {
    const Statement lookUp = prepare(database, "SELECT value FROM kv WHERE key = ?");
    if (!lookUp) return sqlite3_errcode(database);
    for (const auto& [key, mostBytes] : reading.budget()) {
        sqlite3_reset(lookUp.get());
        bindText(lookUp, 1, key);
        const int result = sqlite3_step(lookUp.get());
        if (result == SQLITE_ROW) {
            reading.keep(key, lookUp, 0);
        } else if (result == SQLITE_TOOBIG) {
            reading.tellTooLong(key);
        } else if (result != SQLITE_DONE) {
            return result;
        }
    }
    return scanRows(database, reading);
}

/// Keeps the row that the index lists for a key, when it holds that key. False when it does not.
bool confirmRow(sqlite3* database, Reading& reading, const std::string& key, sqlite3_int64 rowid) {
    const Statement row = prepare(database, "SELECT key, value FROM kv NOT INDEXED WHERE rowid = ?");
    if (!row) return false;
    sqlite3_bind_int64(row.get(), 1, rowid);
    const int result = sqlite3_step(row.get());
    if (result == SQLITE_TOOBIG) {
        reading.skip(key);
        return true;
    }
    if (result != SQLITE_ROW || columnText(row, 0) != key) return false;
    reading.keep(key, row, 1);
    return true;
}

/// Looks up, one by one, the rows that the index still lists and that are not yet read: first those of the budget's
/// keys, then others as far as their bound. A damaged index may name any row, so a row is kept only when it holds the
/// key that its entry names. Answers how many were left out.
int readByIndex(sqlite3* database, Reading& reading) {
    const Statement found = prepare(database, "SELECT rowid FROM kv INDEXED BY sqlite_autoindex_kv_1 WHERE key = ?");
    const Statement listed = prepare(database, "SELECT key, rowid FROM kv INDEXED BY sqlite_autoindex_kv_1");
    if (!found || !listed) return 0;

    int leftOut = 0;
    for (const auto& [key, mostBytes] : reading.budget()) {
        if (reading.has(key)) continue;
        sqlite3_reset(found.get());
        bindText(found, 1, key);
        if (sqlite3_step(found.get()) == SQLITE_ROW &&
            !confirmRow(database, reading, key, sqlite3_column_int64(found.get(), 0)))
            ++leftOut;
    }
    while (!reading.isOthersFull() && sqlite3_step(listed.get()) == SQLITE_ROW) {
        const std::string key = columnText(listed, 0);
        if (reading.has(key) || reading.budget().contains(key)) continue;
        if (!confirmRow(database, reading, key, sqlite3_column_int64(listed.get(), 1))) {
            ++leftOut;
            reading.skip("");
        }
    }
    return leftOut;
}

/// Counts the steps of a statement from its start, and stops it past the most that one may take.
constexpr int kStepsPerCall = 1000;

int stopWhenLong(void* steps) {
    auto& count = *static_cast<long*>(steps);
    count += kStepsPerCall;
    return count > StoreFile::kMostStatementSteps ? 1 : 0;
}

int countFromStart(unsigned /*event*/, void* steps, void* /*statement*/, void* /*sql*/) {
    *static_cast<long*>(steps) = 0;
    return 0;
}

/// Opens a file as one from outside, which may have been made to do harm, as SQLite advises: nothing that its schema
/// holds is run, no key or value longer than `mostBytes` is loaded, and no statement runs without end.
int openFromOutside(const std::string& path, int flags, sqlite3*& database, long& steps, std::size_t mostBytes) {
    const int result = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    if (result != SQLITE_OK) return result;
    const auto set = [database](int option, int value) {
        return sqlite3_db_config(database, option, value, nullptr) == SQLITE_OK;
    };
    const bool guarded = set(SQLITE_DBCONFIG_DEFENSIVE, 1) && set(SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0) &&
                         set(SQLITE_DBCONFIG_ENABLE_TRIGGER, 0) && set(SQLITE_DBCONFIG_ENABLE_VIEW, 0);
    if (!guarded) return SQLITE_MISUSE;
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, static_cast<int>(mostBytes));
    sqlite3_progress_handler(database, kStepsPerCall, stopWhenLong, &steps);
    sqlite3_trace_v2(database, SQLITE_TRACE_STMT, countFromStart, &steps);
    return SQLITE_OK;
}

/// The most bytes of a key or value that a reading within the budget loads.
std::size_t mostReadBytes(const Store::Budget& budget) {
    std::size_t most = StoreFile::kMostReadBytes;
    for (const auto& [key, mostBytes] : budget) most = std::max(most, mostBytes);
    return most;
}

/// What a damaged file still holds.
struct Remains {
    Store::Entries entries;
    int leftOut = 0;  ///< Keys that its index lists, whose rows could not be confirmed.
};

/// Every row of a damaged file that can still be read within the budget: those that the table gives before its
/// damage, then those that its index still finds. The file is only read.
Remains readWhatIsLeft(const std::string& path, const Store::Budget& budget) {
    Remains remains;
    sqlite3* database = nullptr;
    long steps = 0;
    if (openFromOutside(path, SQLITE_OPEN_READONLY, database, steps, mostReadBytes(budget)) == SQLITE_OK) {
        Reading reading(path, budget, remains.entries);
        scanRows(database, reading);
        remains.leftOut = readByIndex(database, reading);
    }
    sqlite3_close(database);
    return remains;
}

/// A store file and its journal gone, as far as they were there.
void removeStore(const std::string& path) {
    unlink(path.c_str());
    unlink((path + "-journal").c_str());
}

bool syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    return synced;
}

/// Whether a name is in use, even by a link that leads nowhere: a new link could not take it.
bool isTaken(const std::string& name) {
    struct stat status {};
    return lstat(name.c_str(), &status) == 0;
}

/// Whether two names are links to one file. Neither is followed, as a new link to a link would not be.
bool isSameFile(const std::string& name, const std::string& other) {
    struct stat first {};
    struct stat second {};
    return lstat(name.c_str(), &first) == 0 && lstat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

/// A second name for a file; a copy where the file system has no such thing.
bool keepUnder(const std::string& path, const std::string& name) {
    if (link(path.c_str(), name.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    const std::optional<std::string> bytes = Files::instance().read(path, Files::kMostStoreBytes);
    return bytes && Files::write(name, *bytes);
}

/// What stands under a name of the store, when that is neither a file nor nothing. A link is followed, and one that
/// leads nowhere is named too: SQLite could not make the file there.
const char* oddKindAt(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return Files::isBrokenLink(path) ? "a link that leads to no file" : nullptr;
    if (S_ISREG(status.st_mode)) return nullptr;
    return S_ISDIR(status.st_mode) ? "a folder" : "not a file";
}

/// As opposed to a file that is sound but out of reach just now. A plain error means the table is not ours, and a
/// statement stopped for its length can only be the file's doing.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_INTERRUPT;
}

/// What SQLite writes beside a store, and calls an error when it cannot.
constexpr const char* kCompanions[][2] = {
    {"-journal", "the journal of a saved game"},
    {"-wal", "the log of a saved game"},
    {"-shm", "the shared memory of a saved game"},
};

}  // namespace

StoreFile::StoreFile(const std::string& folder, const Store::Budget& budget)
    : folder_(folder), path_(folder + (folder.ends_with('/') ? "" : "/") + "store.db"), budget_(budget) {}

StoreFile::~StoreFile() {
    closeDatabase();
    if (folderLock_ >= 0) close(folderLock_);
}

bool StoreFile::open(Store::Entries& entries) {
    if (!lockFolder() || refuseOddEntry(path_, "a saved game")) return false;
    // The file could not be opened, or no commit could be made, past a journal that is no file.
    for (const auto& [ending, meant] : kCompanions) {
        if (refuseOddEntry(path_ + ending, meant)) return false;
    }

    int result = load(entries);
    if (meansDamage(result)) {
        closeDatabase();
        if (!salvage()) return false;
        result = load(entries);
    }
    if (result == SQLITE_OK) return true;

    error_ = "cannot use " + path_ + " (" + sqlite3_errstr(result) + "): check its permissions and the free space";
    return false;
}

bool StoreFile::refuseOddEntry(const std::string& name, const char* meant) {
    const char* kind = oddKindAt(name);
    if (kind) error_ = name + " is " + kind + ", not " + meant + ": move it away, or choose another save folder";
    return kind != nullptr;
}

bool StoreFile::write(const Store::Entries& entries, const std::set<std::string>& keys) {
    return writeTo(path_, entries, keys);
}

bool StoreFile::writeTo(const std::string& path, const Store::Entries& entries, const std::set<std::string>& keys) {
    bool written = execute("BEGIN IMMEDIATE") == SQLITE_OK;
    for (const std::string& key : keys) {
        const auto entry = entries.find(key);
        written = written && writeEntry(key, entry == entries.end() ? nullptr : &entry->second);
    }
    if (written && execute("COMMIT") == SQLITE_OK) return true;

    error_ = "cannot write " + path + " (" + sqlite3_errmsg(database_) + ")";
    failure_ = sqlite3_errcode(database_);
    execute("ROLLBACK");
    return false;
}

bool StoreFile::lockFolder() {
    // Not inherited, or a browser opened from the game would keep the lock.
    folderLock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_ < 0) {
        error_ = "cannot open the save folder " + folder_ + " (" + std::strerror(errno) + "): choose another";
        return false;
    }
    // A file system without locks is no reason not to play.
    if (flock(folderLock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error_ = "the game is already running on the save folder " + folder_ + ": close that one first";
        return false;
    }
    return true;
}

int StoreFile::openDatabase(const std::string& path, int flags) {
    return openFromOutside(path, flags, database_, statementSteps_, mostReadBytes(budget_));
}

int StoreFile::load(Store::Entries& entries) {
    entries.clear();
    int result = openDatabase(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result != SQLITE_OK) return result;
    // Playing on would lose everything at exit. A commit writes its journal beside the file, so the folder counts too.
    if (sqlite3_db_readonly(database_, "main") == 1 || faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS) != 0)
        return SQLITE_READONLY;

    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    result = checkPages(database_);
    if (result == SQLITE_OK) result = checkTable(database_);
    if (result == SQLITE_NOTFOUND) result = execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)");
    if (result != SQLITE_OK) return result;

    Reading reading(path_, budget_, entries);
    result = readEntries(database_, reading);
    // The game's own writes are as long as they are.
    sqlite3_limit(database_, SQLITE_LIMIT_LENGTH, kMostWrittenBytes);
    return result;
}

bool StoreFile::salvage() {
    const Remains remains = readWhatIsLeft(path_, budget_);
    const std::string building = path_ + ".salvage";
    // Left by a start that was cut short; its journal would otherwise be taken for the new file's.
    removeStore(building);
    if (refuseOddEntry(building, "the salvage of a damaged saved game") ||
        refuseOddEntry(building + "-journal", "the journal of a salvage")) {
        return false;
    }
    if (!build(building, remains.entries)) {
        error_ = path_ + " is damaged, and what can still be read of it cannot be saved: " + error_ +
                 "; check the free space, and start again";
        removeStore(building);
        return false;
    }
    if (!keepAside()) {
        removeStore(building);
        return false;
    }
    // Until this rename, the next start finds the damaged file and salvages it again.
    if (std::rename(building.c_str(), path_.c_str()) != 0) {
        error_ = "cannot put the salvaged " + path_ + " in place (" + std::strerror(errno) + "): check the save folder";
        removeStore(building);
        return false;
    }
    // Should the rename not last, the damaged file stands as before, and is salvaged again.
    syncFolder(folder_);
    keptEntries_ = static_cast<int>(remains.entries.size());
    leftOutEntries_ = remains.leftOut;
    return true;
}

bool StoreFile::build(const std::string& path, const Store::Entries& entries) {
    std::set<std::string> keys;
    for (const auto& [key, value] : entries) keys.insert(key);
    // It must be whole on disk before it takes the damaged file's place.
    bool built = openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK &&
                 execute("PRAGMA synchronous = FULL") == SQLITE_OK &&
                 execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)") == SQLITE_OK;
    if (!built) error_ = "cannot write " + path + " (" + sqlite3_errmsg(database_) + ")";
    built = built && writeTo(path, entries, keys);
    closeDatabase();
    return built;
}

bool StoreFile::keepAside() {
    // A start cut short before its rename may have given the damaged file its aside name already.
    std::string aside = path_ + ".damaged";
    for (int copy = 2; isTaken(aside) && !isSameFile(aside, path_); ++copy) {
        aside = path_ + ".damaged-" + std::to_string(copy);
    }
    const bool keptAlready = isSameFile(aside, path_);

    if (!(keptAlready || keepUnder(path_, aside)) || !syncFolder(folder_)) {
        error_ =
            path_ + " is damaged and cannot be kept as " + aside + " (" + std::strerror(errno) + "): move it by hand";
        return false;
    }
    // A journal belongs to the file it was written for.
    std::rename((path_ + "-journal").c_str(), (aside + "-journal").c_str());
    damagedFile_ = aside;
    return true;
}

bool StoreFile::writeEntry(const std::string& key, const Store::Entry* value) {
    const Statement statement = prepare(
        database_, value ? "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)" : "DELETE FROM kv WHERE key = ?");
    if (!statement) return false;

    bindText(statement, 1, key);
    if (const auto* number = std::get_if<long long>(value)) sqlite3_bind_int64(statement.get(), 2, *number);
    if (const auto* text = std::get_if<std::string>(value)) bindText(statement, 2, *text);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

bool StoreFile::foundNoRoom() const { return failure_ == SQLITE_FULL; }

int StoreFile::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

void StoreFile::closeDatabase() {
    sqlite3_close(database_);
    database_ = nullptr;
}

}  // namespace engine
