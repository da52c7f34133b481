/*
 * Reads and writes the player's values in the store, and keeps damaged numbers from spreading into
 * the game. Single values go to the store under their key, with a fallback for reading; a list is
 * kept as one text, split at its item ends on reading and joined again on writing. Numbers are
 * bounded as they are read, whether they stand alone or in a list. The budget at the end names the
 * bytes allowed under each key, so a new key needs its entry there too.
 */
#include "player/Stored.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Upcalls.h"
#include "app/config/ConfigLanguageSetting.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "framework/HVTextField.h"
#include "layout/KVPlayerSurvey.h"
#include "player/MiniGame.h"
#include "player/ModelDressStyle.h"
#include "player/PlayerData.h"

using engine::Store;

namespace stored {
namespace {

// A short or garbled list is logged but still returned as it is, so `length` is no promise: a
// caller must check the size before it indexes. In "5!x!" the x causes the log, and then reads as
// 0.
std::vector<std::string> itemsOf(const std::string& text, const char* key, int length) {
    std::vector<std::string> items;
    DQUtils::split(text, kItemEnd, items);
    if (std::ssize(items) < length || text.find_first_not_of("0123456789-.!") != std::string::npos)
        engine::log("PlayerData: \"%s\" is short or garbled", key);
    return items;
}

/// A number that is written as text, as one from outside may be: "-9223372036854775808".
constexpr std::size_t kNumberBytes = 20;
/// Room above the longest that the game writes, so that no value of its own comes near its budget.
constexpr std::size_t kRoom = 4;
/// An item of a list, at its longest: "-2147483648!". A score is held to a billion, as a float has it:
/// "1000000000.000000!".
constexpr std::size_t kListItemBytes = 12;
constexpr std::size_t kScoreItemBytes = 18;
/// Each bought item's key and its end, "dress03Buttom005_009!": 21 bytes, of at most 399 items (6869 bytes).
constexpr std::size_t kBoughtBytes = std::size_t{64} << 10;
/// A key of the competitions' table; the longest is 10 bytes.
constexpr std::size_t kRowKeyBytes = 64;
/// A character takes up to four bytes.
constexpr std::size_t kShopNameBytes = 4 * HVTextField::kMaxLength;
constexpr int kScores = kMiniGameCount + 1;
constexpr int kOffers = 3;
constexpr int kCodesPerDesign = 3;

// Three offers, for example, get 4 * 3 * 12 = 144 bytes.
constexpr std::size_t listOf(int items, std::size_t itemBytes = kListItemBytes) { return kRoom * items * itemBytes; }

// The clamp comes before the cast, which could otherwise change the value: 3000000000 becomes
// 999999999.
int heldNumber(long long number) {
    return static_cast<int>(std::clamp<long long>(number, -kLargestNumber, kLargestNumber));
}

/// A number that is no number reads as 0.
float heldFraction(float number) {
    // NaN needs its own test, since each comparison with it is false and the clamp would hand it
    // back unchanged. An infinity ends at the nearer limit.
    return std::isnan(number) ? 0 : std::clamp<float>(number, -kLargestNumber, kLargestNumber);
}

}  // namespace

bool read(const Flag& value) { return Store::instance().getBool(value.key, value.fallback); }

int read(const Number& value) { return heldNumber(Store::instance().getInt(value.key, value.fallback)); }

// The fallback need not lie in the range itself: with -1 as fallback, a stored 99 read among 1 to
// 10 gives -1, which can stand for none.
int readAmong(const Number& value, int first, int last) { return among(read(value), first, last, value.fallback); }

std::string read(const Text& value) { return Store::instance().getString(value.key, value.fallback); }

void write(const Flag& value, bool flag, bool flush) {
    Store::instance().setBool(value.key, flag);
    if (flush) Store::instance().flush();
}

// The number is written as given; it is reading that bounds it.
void write(const Number& value, int number, bool flush) {
    Store::instance().setInt(value.key, number);
    if (flush) Store::instance().flush();
}

// A caller with several values to write can pass false for `flush` on all but the last, since a
// flush is not tied to one key.
void write(const Text& value, const std::string& text, bool flush) {
    Store::instance().setString(value.key, text);
    if (flush) Store::instance().flush();
}

void add(const Number& value, int delta, int least) {
    // A stored number below `least` is raised before the sum: with `least` 0, a stored -5 plus 10
    // gives 10, and 50 less 80 stops at 0. The sum is made as a long long, so no `delta` overflows
    // it. `least` may not exceed the largest number, because std::clamp needs its bounds in order.
    const long long start = std::max(read(value), least);
    write(value, static_cast<int>(std::clamp<long long>(start + delta, least, kLargestNumber)));
}

std::vector<int> readInts(const Text& value, int length) { return intsOf(read(value), value.key, length); }

std::vector<int> intsOf(const std::string& text, const char* key, int length) {
    std::vector<int> list;
    // Base 10 is given outright, so that leading zeros do no harm: "005" is 5 and "-01" is -1.
    // Text without a number gives 0, and one too long for a long long stops at that type's limit
    // before it is held to ours.
    for (const std::string& item : itemsOf(text, key, length))
        list.push_back(heldNumber(std::strtoll(item.c_str(), nullptr, 10)));
    return list;
}

std::vector<float> readReals(const Text& value, int length) {
    std::vector<float> list;
    for (const std::string& item : itemsOf(read(value), value.key, length))
        list.push_back(heldFraction(std::strtof(item.c_str(), nullptr)));
    return list;
}

void writeInts(const Text& value, const std::vector<int>& list, bool flush) {
    write(value, GRUtils::getStringByIntVector(list, kItemEnd), flush);
}

// Numbers and flags get a fixed size, lists one that grows with their item count. When a list gets
// longer or its items wider, the constants behind it must follow, or the game's own saves could
// outgrow their budget.
engine::Store::Budget budget() {
    engine::Store::Budget budget;
    for (const Flag& flag : {kIsSetUp, kIsNewPlayer, kIsFirstHubVisit, kIsFirstMatchVisit, kIsInMatch,
                             kHasCustomerMakeup, kHasCustomerHair, kHasMatchMakeup, kHasMatchHair})
        budget[flag.key] = kNumberBytes;
    for (const Number& number : {kGold, kLevel, kExp, kCustomer, kTask, kNewPlayerTaskCount, kLastTaskInTurn,
                                 kNewlyStarredGame, kShopHost, kWindowDress, kHubVisit, kMatch, kMatchBody, kMatchStyle,
                                 kNewlyScoredGame, kNextGroom, kNextPhotoSlot, kNextLetter})
        budget[number.key] = kNumberBytes;
    // These keys belong to other classes but lie in the same store, so they are counted here too.
    for (const char* key : DQUtils::kStoredKeys) budget[key] = kNumberBytes;
    for (const char* key : KVPlayerSurvey::kStoredKeys) budget[key] = kNumberBytes;
    budget[ConfigLanguageSetting::kStoredKey] = kNumberBytes;
    budget[Common::kRatingOfferedKey] = kNumberBytes;

    budget[kBoughtKeys.key] = kBoughtBytes;
    budget[kStars.key] = listOf(kMiniGameCount);
    // That is 16 bytes for each character the name may have.
    budget[kShopName.key] = kRoom * kShopNameBytes;
    budget[kMatchRowKey.key] = kRowKeyBytes;
    budget[kOfferedStyles.key] = listOf(kOffers);
    budget[kMatchScores.key] = listOf(kScores, kScoreItemBytes);
    for (const Text& dress : {kCustomerDress, kMatchDress}) budget[dress.key] = listOf(ModelDressStyle::kCount);
    for (const Text& defaults : {kCustomerDefaults, kMatchDefaults})
        budget[defaults.key] = listOf(ModelDefault::kCount);
    // Each design ends in "#".
    budget[kDesigns.key] = listOf(PlayerData::kMaxDesigns * (kCodesPerDesign + 1));
    return budget;
}

}  // namespace stored

engine::Store::Budget storedBudget() { return stored::budget(); }
