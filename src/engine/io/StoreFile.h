#pragma once

#include <set>
#include <string>

#include "engine/io/Store.h"

struct sqlite3;

namespace engine {

/// The store on disk: the SQLite file "store.db" with the table `kv(key TEXT PRIMARY KEY, value)`, and a lock on its
/// folder that lasts as long as this object, or the process.
class StoreFile {
public:
    explicit StoreFile(const std::string& folder);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Locks the folder and reads every entry. A damaged file is moved aside, and a new one started with what can still
    /// be read of it.
    bool open(Store::Entries& entries);
    /// Writes the given keys in one transaction, deleting those that have no entry.
    bool write(const Store::Entries& entries, const std::set<std::string>& keys);

    /// Why the last call failed.
    const std::string& error() const { return error_; }
    /// Where a damaged file went; "" when there was none.
    const std::string& damagedFile() const { return damagedFile_; }
    /// How many entries of the damaged file could still be read, and were kept.
    int keptEntries() const { return keptEntries_; }

private:
    bool lockFolder();
    int load(Store::Entries& entries);
    bool moveAside();
    bool keepWhatIsLeft(Store::Entries& entries);
    bool writeEntry(const std::string& key, const Store::Entry* value);
    int execute(const char* sql);
    void closeDatabase();

    std::string folder_;
    std::string path_;
    std::string error_;
    std::string damagedFile_;
    sqlite3* database_ = nullptr;
    int folderLock_ = -1;
    int keptEntries_ = 0;
};

}  // namespace engine
