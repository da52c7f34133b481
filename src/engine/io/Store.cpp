/*
 * Keeps the saved values in a map in memory and writes only what changed to the store file.
 * Setters and `remove` change the map and note the key; a commit hands the noted keys to `write`,
 * which passes them on with the map. The notes go only once that succeeds, so a failed commit
 * loses no change while the store stays open.
 */
#include "engine/io/Store.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/StoreFile.h"

namespace engine {
namespace {

// Text is read as far as it is a number: "12abc" gives 12 and "abc" gives 0, so `getBool` finds
// "abc" false.
long long toNumber(const Store::Entry& entry) {
    const auto* text = std::get_if<std::string>(&entry);
    return text ? std::strtoll(text->c_str(), nullptr, 10) : std::get<long long>(entry);
}

/// What became of a damaged file, for the player.
std::string reportOf(const StoreFile& file) {
    std::string report = "The saved game was damaged: it is kept as " + file.damagedFile() + "; ";
    report += file.keptEntries() == 0
                  ? "starting fresh"
                  : "the " + std::to_string(file.keptEntries()) + " values that could still be read go on";
    if (file.leftOutEntries() > 0)
        report += ", and " + std::to_string(file.leftOutEntries()) + " whose rows could not be confirmed are left out";
    return report;
}

}  // namespace

Store::Store() = default;
Store::~Store() = default;

Store& Store::instance() {
    // Never destroyed, so that other statics may use it to the last.
    static auto* store = new Store;
    return *store;
}

const Store::Entry* Store::find(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

bool Store::getBool(const std::string& key, bool fallback) const {
    const Entry* entry = find(key);
    return entry ? toNumber(*entry) != 0 : fallback;
}

int Store::getInt(const std::string& key, int fallback) const {
    const Entry* entry = find(key);
    // Stored numbers are wider than an int, so they are held to its range: 3000000000 comes back
    // as 2147483647.
    return entry ? static_cast<int>(std::clamp<long long>(toNumber(*entry), INT_MIN, INT_MAX)) : fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    const Entry* entry = find(key);
    if (!entry) return fallback;
    const auto* text = std::get_if<std::string>(entry);
    return text ? *text : std::to_string(std::get<long long>(*entry));
}

void Store::setInt(const std::string& key, int value) { set(key, static_cast<long long>(value)); }

void Store::setString(const std::string& key, const std::string& value) { set(key, value); }

void Store::set(const std::string& key, Entry value) {
    // Writing the same value again costs no commit. The kind counts too: the number 1 over the
    // text "1" is a change.
    if (const Entry* old = find(key); old && *old == value) return;
    values_[key] = std::move(value);
    changedKeys_.insert(key);
}

void Store::remove(const std::string& key) {
    // The key is noted though its value is gone: a noted key that the map lacks is what makes the
    // file delete its row.
    if (values_.erase(key) > 0) changedKeys_.insert(key);
}

void Store::flush() {
    flushAsked_ = true;
    if (commitAtOnce_) commit();
}

bool Store::open(const std::string& folder, const Budget& budget, std::string& error) {
    // Must come first: it commits to the old file and releases its folder lock, so the same folder
    // can be opened again. Values set before the first `open` are dropped here too.
    close();
    auto file = std::make_unique<StoreFile>(folder, budget);
    if (!file->open(values_)) {
        values_.clear();
        error = file->error();
        return false;
    }
    damagedFile_ = file->damagedFile();
    damageReport_ = damagedFile_.empty() ? "" : reportOf(*file);
    if (!damageReport_.empty()) log("%s", damageReport_.c_str());
    // Only a file that opened gets here. After a failure the store has none, and goes on in memory
    // alone.
    file_ = std::move(file);
    return true;
}

void Store::close() {
    // Needs the file and the values, so it runs before both are let go.
    commit();
    file_.reset();
    values_.clear();
    changedKeys_.clear();
    damagedFile_.clear();
    damageReport_.clear();
    unsaved_ = Unsaved::kSaved;
    commitAtOnce_ = false;
}

void Store::endFrame() {
    if (flushAsked_) commit();
}

void Store::setCommitAtOnce(bool atOnce) {
    commitAtOnce_ = atOnce;
    if (atOnce) endFrame();
}

bool Store::commit() {
    // Cleared even if the write then fails, so a full disk is tried again at the next flush and
    // not at every frame.
    flushAsked_ = false;
    // Without a file there is nothing to write: the notes are dropped, the values stay, and the
    // commit counts as done.
    if (file_ && !changedKeys_.empty() && !write(changedKeys_)) return false;
    changedKeys_.clear();
    return true;
}

bool Store::commit(const std::string& key) {
    if (!changedKeys_.contains(key)) return true;
    if (file_ && !write({key})) return false;
    // Only this key is settled. A flush already asked for stays asked, and takes the other keys at
    // the end of the frame.
    changedKeys_.erase(key);
    return true;
}

// Needs an open file, which both commits check. The noted keys are left to the caller, who clears
// them on success.
bool Store::write(const std::set<std::string>& keys) {
    if (file_->write(values_, keys)) {
        unsaved_ = Unsaved::kSaved;
        return true;
    }
    log("The game was not saved: %s; trying again at the next flush", file_->error().c_str());
    unsaved_ = file_->foundNoRoom() ? Unsaved::kNoRoom : Unsaved::kNotWritable;
    return false;
}

}  // namespace engine
