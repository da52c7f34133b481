#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

class StoreFile;

/// The values that outlive the program: booleans, integers and texts by key. Main thread only.
///
/// Values live in memory, so a write can be read back at once. A frame is a transaction: `flush` asks for one commit
/// at the end of the frame, which takes everything written until then, so a kill never splits one callback's writes.
/// A store that was never opened works too, and keeps nothing.
class Store {
public:
    static Store& instance();

    /// The value under a key, converted when it is of another kind; `fallback` when the key is unset.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const { return values_.contains(key); }

    void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Asks for everything written so far to reach the disk.
    void flush();

    // For the director and the hosts.

    /// A value as it is kept. Booleans are 0 and 1.
    using Entry = std::variant<long long, std::string>;
    using Entries = std::map<std::string, Entry>;
    /// Null when the key is unset.
    const Entry* find(const std::string& key) const;

    /// The most bytes of the text under each key that the game writes; a value kept as a number counts none. A file
    /// read from outside costs no more than one the game wrote: a longer value is that key's damage and reads as unset,
    /// and rows under other keys are read only up to a bound.
    using Budget = std::map<std::string, std::size_t, std::less<>>;

    /// Loads "store.db" from a folder, which no other store may have open. A damaged file is kept aside and the store
    /// goes on with what could still be read of it. On failure `error` is a line for the player.
    bool open(const std::string& folder, const Budget& budget, std::string& error);
    /// Commits, lets go of the folder and forgets all values.
    void close();
    /// Where `open` put a damaged file; "" when it found none.
    const std::string& damagedFile() const { return damagedFile_; }
    /// The line that `open` logged of a damaged file, saying what went on; "" when it found none.
    const std::string& damageReport() const { return damageReport_; }

    /// Commits if this frame flushed. Called after the frame is drawn, when the pictures it saved are on disk.
    void endFrame();
    /// While frames are stopped there is no end of frame to wait for: a flush, also one still waiting, commits at once.
    void setCommitAtOnce(bool atOnce);
    /// Writes all changes now. A failure is logged, and the changes wait for the next commit.
    bool commit();
    /// Writes the change of one key now, alone, and leaves the others to the end of the frame. A failure is logged,
    /// and the change waits for the next commit.
    bool commit(const std::string& key);

    /// Why the last commit failed, in the player's terms; `kSaved` once one has not.
    enum class Unsaved { kSaved, kNoRoom, kNotWritable };
    Unsaved unsaved() const { return unsaved_; }

private:
    Store();
    ~Store();

    void set(const std::string& key, Entry value);
    bool write(const std::set<std::string>& keys);

    std::unique_ptr<StoreFile> file_;
    Entries values_;
    std::set<std::string> changedKeys_;
    std::string damagedFile_;
    std::string damageReport_;
    Unsaved unsaved_ = Unsaved::kSaved;
    bool flushAsked_ = false;
    bool commitAtOnce_ = false;
};

}  // namespace engine
