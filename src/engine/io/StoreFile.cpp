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

/// Looks up, one by one, the keys that the index still lists and that are not yet read.
void readByIndex(sqlite3* database, Store::Entries& entries) {
    const Statement key = prepare(database, "SELECT key FROM kv INDEXED BY sqlite_autoindex_kv_1");
    const Statement value = prepare(database, "SELECT value FROM kv WHERE key = ? AND value IS NOT NULL");
    if (!key || !value) return;
    while (sqlite3_step(key.get()) == SQLITE_ROW) {
        const std::string name = columnText(key, 0);
        if (entries.contains(name)) continue;
        sqlite3_reset(value.get());
        bindText(value, 1, name);
        if (sqlite3_step(value.get()) == SQLITE_ROW) entries[name] = entryOf(value, 0);
    }
}

/// Every row of a damaged file that can still be read: those that the table gives before its damage, then those that
/// its index still finds. The file is only read.
Store::Entries readWhatIsLeft(const std::string& path) {
    Store::Entries entries;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        readEntries(database, entries, "SELECT key, value FROM kv NOT INDEXED WHERE value IS NOT NULL");
        readByIndex(database, entries);
    }
    sqlite3_close(database);
    return entries;
}

/// What stands where the store should be, when that is neither a file nor nothing.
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
    if (!lockFolder()) return false;
    if (const char* kind = oddKindAt(path_)) {
        error_ = path_ + " is " + kind + ", not a saved game: move it away, or choose another save folder";
        return false;
    }

    int result = load(entries);
    if (meansDamage(result)) {
        closeDatabase();
        if (!moveAside()) return false;
        result = load(entries);
        if (result == SQLITE_OK) return keepWhatIsLeft(entries);
    }
    if (result == SQLITE_OK) return true;

    error_ = "cannot use " + path_ + " (" + sqlite3_errstr(result) + "): check its permissions and the free space";
    return false;
}

bool StoreFile::write(const Store::Entries& entries, const std::set<std::string>& keys) {
    bool written = execute("BEGIN IMMEDIATE") == SQLITE_OK;
    for (const std::string& key : keys) {
        const auto entry = entries.find(key);
        written = written && writeEntry(key, entry == entries.end() ? nullptr : &entry->second);
    }
    if (written && execute("COMMIT") == SQLITE_OK) return true;

    error_ = "cannot write " + path_ + " (" + sqlite3_errmsg(database_) + ")";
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

bool StoreFile::moveAside() {
    std::string aside = path_ + ".damaged";
    for (int copy = 2; access(aside.c_str(), F_OK) == 0; ++copy) aside = path_ + ".damaged-" + std::to_string(copy);

    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        error_ = path_ + " is damaged and cannot be moved aside (" + std::strerror(errno) + "): move it by hand";
        return false;
    }
    // A journal belongs to the file it was written for.
    std::rename((path_ + "-journal").c_str(), (aside + "-journal").c_str());
    damagedFile_ = aside;
    return true;
}

bool StoreFile::keepWhatIsLeft(Store::Entries& entries) {
    entries = readWhatIsLeft(damagedFile_);
    keptEntries_ = static_cast<int>(entries.size());
    std::set<std::string> keys;
    for (const auto& [key, value] : entries) keys.insert(key);
    return keys.empty() || write(entries, keys);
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
