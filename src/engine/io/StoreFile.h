#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "engine/io/Store.h"

struct sqlite3;

namespace engine {

/// The store on disk: the SQLite file "store.db" with the table `kv(key TEXT PRIMARY KEY, value)`, and a lock on its
/// folder that lasts as long as this object, or the process.
///
/// The file may have come from anywhere, so it is read as one from outside: nothing that its schema holds is run, no
/// statement runs without end, and it costs no more than a file the game wrote itself. A `kv` that is not the plain
/// table of two columns, or that anything hangs on, is damage. A value longer than the budget of its key is that key's
/// damage: a line names the key, which then reads as unset. Rows under keys that the budget does not name, which the
/// game never writes, are read only up to a bound; the rest stay in the file unread.
class StoreFile {
public:
    /// Rows under keys that the budget does not name that are read, and their bytes in all.
    static constexpr int kMostOtherRows = 1000;
    static constexpr std::size_t kMostOtherBytes = std::size_t{1} << 20;
    /// The most bytes of any one key or value that is read, unless the budget gives a key more; a longer one is never
    /// loaded.
    static constexpr std::size_t kMostReadBytes = std::size_t{64} << 10;
    /// The steps of SQLite's machine that one statement may take. The game's own take a few thousand.
    static constexpr long kMostStatementSteps = 50'000'000;

    StoreFile(const std::string& folder, const Store::Budget& budget = {});
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Locks the folder and reads every entry. A damaged file is kept under another name, and replaced by a new one
    /// that holds what can still be read of it. At every moment one of the two stands as "store.db".
    bool open(Store::Entries& entries);
    /// Writes the given keys in one transaction, deleting those that have no entry.
    bool write(const Store::Entries& entries, const std::set<std::string>& keys);

    /// Why the last call failed.
    const std::string& error() const { return error_; }
    /// Whether the last write that failed found the disk full.
    bool foundNoRoom() const;
    /// Where a damaged file went; "" when there was none.
    const std::string& damagedFile() const { return damagedFile_; }
    /// How many entries of the damaged file could still be read, and were kept.
    int keptEntries() const { return keptEntries_; }
    /// How many keys the damaged file still listed whose rows could not be confirmed, and were left out.
    int leftOutEntries() const { return leftOutEntries_; }

private:
    bool lockFolder();
    /// Whether something that is neither a file nor nothing stands under that name; if so, the error names it.
    bool refuseOddEntry(const std::string& name, const char* meant);
    /// Opens a file as one from outside; see above.
    int openDatabase(const std::string& path, int flags);
    int load(Store::Entries& entries);
    bool salvage();
    bool build(const std::string& path, const Store::Entries& entries);
    bool keepAside();
    bool writeTo(const std::string& path, const Store::Entries& entries, const std::set<std::string>& keys);
    bool writeEntry(const std::string& key, const Store::Entry* value);
    int execute(const char* sql);
    void closeDatabase();

    std::string folder_;
    std::string path_;
    std::string error_;
    std::string damagedFile_;
    Store::Budget budget_;
    sqlite3* database_ = nullptr;
    long statementSteps_ = 0;
    int folderLock_ = -1;
    int keptEntries_ = 0;
    int leftOutEntries_ = 0;
    int failure_ = 0;  ///< SQLite's result of the last write that failed.
};

}  // namespace engine
