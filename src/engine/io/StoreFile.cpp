#include "engine/io/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/io/Files.h"

namespace engine {
namespace {

/// How long a commit waits for another program, such as a backup, that is reading the file.
constexpr int kBusyMilliseconds = 250;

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

Store::Entry entryOf(const Statement& row, int column) {
    const bool isInteger = sqlite3_column_type(row.get(), column) == SQLITE_INTEGER;
    return isInteger ? Store::Entry(sqlite3_column_int64(row.get(), column)) : Store::Entry(columnText(row, column));
}

/// Adds the rows that a query of key and value gives, as far as it goes.
int readEntries(sqlite3* database, Store::Entries& entries,
                const char* sql = "SELECT key, value FROM kv WHERE value IS NOT NULL") {
    const Statement row = prepare(database, sql);
    if (!row) return sqlite3_errcode(database);

    int result = SQLITE_OK;
    while ((result = sqlite3_step(row.get())) == SQLITE_ROW) entries[columnText(row, 0)] = entryOf(row, 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

/// Looks up, one by one, the rows that the index still lists and that are not yet read. A damaged index may name any
/// row, so a row is kept only when it holds the key that its entry names. Answers how many were left out.
int readByIndex(sqlite3* database, Store::Entries& entries) {
    const Statement listed = prepare(database, "SELECT key, rowid FROM kv INDEXED BY sqlite_autoindex_kv_1");
    const Statement row = prepare(database, "SELECT key, value FROM kv NOT INDEXED WHERE rowid = ?");
    if (!listed || !row) return 0;

    int leftOut = 0;
    while (sqlite3_step(listed.get()) == SQLITE_ROW) {
        const std::string key = columnText(listed, 0);
        if (entries.contains(key)) continue;
        sqlite3_reset(row.get());
        sqlite3_bind_int64(row.get(), 1, sqlite3_column_int64(listed.get(), 1));
        if (sqlite3_step(row.get()) != SQLITE_ROW || columnText(row, 0) != key) {
            ++leftOut;
        } else if (sqlite3_column_type(row.get(), 1) != SQLITE_NULL) {
            entries[key] = entryOf(row, 1);
        }
    }
    return leftOut;
}

/// What a damaged file still holds.
struct Remains {
    Store::Entries entries;
    int leftOut = 0;  ///< Keys that its index lists, whose rows could not be confirmed.
};

/// Every row of a damaged file that can still be read: those that the table gives before its damage, then those that
/// its index still finds. The file is only read.
Remains readWhatIsLeft(const std::string& path) {
    Remains remains;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        readEntries(database, remains.entries, "SELECT key, value FROM kv NOT INDEXED WHERE value IS NOT NULL");
        remains.leftOut = readByIndex(database, remains.entries);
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

/// What stands under a name of the store, when that is neither a file nor nothing.
const char* oddKindAt(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return nullptr;
    return S_ISDIR(status.st_mode) ? "a folder" : "not a file";
}

/// As opposed to a file that is sound but out of reach just now. A plain error means the table is not ours.
bool meansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

}  // namespace

StoreFile::StoreFile(const std::string& folder)
    : folder_(folder), path_(folder + (folder.ends_with('/') ? "" : "/") + "store.db") {}

StoreFile::~StoreFile() {
    closeDatabase();
    if (folderLock_ >= 0) close(folderLock_);
}

bool StoreFile::open(Store::Entries& entries) {
    if (!lockFolder() || refuseOddEntry(path_, "a saved game")) return false;
    // The file could not be opened past a journal that is no file.
    if (refuseOddEntry(path_ + "-journal", "the journal of a saved game")) return false;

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

int StoreFile::load(Store::Entries& entries) {
    entries.clear();
    int result = sqlite3_open(path_.c_str(), &database_);
    if (result != SQLITE_OK) return result;
    // Playing on would lose everything at exit. A commit writes its journal beside the file, so the folder counts too.
    if (sqlite3_db_readonly(database_, "main") == 1 || faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS) != 0)
        return SQLITE_READONLY;

    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    result = checkPages(database_);
    if (result == SQLITE_OK) result = execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    return result == SQLITE_OK ? readEntries(database_, entries) : result;
}

bool StoreFile::salvage() {
    const Remains remains = readWhatIsLeft(path_);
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
    bool built = sqlite3_open(path.c_str(), &database_) == SQLITE_OK &&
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

int StoreFile::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

void StoreFile::closeDatabase() {
    sqlite3_close(database_);
    database_ = nullptr;
}

}  // namespace engine
