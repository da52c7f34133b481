#pragma once

#include <string>
#include <vector>

#include "engine/io/Store.h"

/// The player's values in the store: each one's key, and what it reads as until it is written. Saved games depend on
/// all of this.
namespace stored {

template <class T>
struct Value {
    const char* key;
    T fallback;
};
using Flag = Value<bool>;
using Number = Value<int>;
using Text = Value<const char*>;

/// No count, index or amount of the game comes near it, and a sum of two stays an int: a number read beyond it, or
/// below its negative, is taken as the nearest of the two. So a damaged store can make nothing overflow.
inline constexpr int kLargestNumber = 999'999'999;

/// A number that must name one of `first` to `last`, as an item, a host or a skin does: one outside them is taken as
/// `fallback`. What the store holds is left as it is.
constexpr int among(int number, int first, int last, int fallback) {
    return number >= first && number <= last ? number : fallback;
}

bool read(const Flag& value);
int read(const Number& value);
/// A stored number that names one of `first` to `last`; one outside them reads as its fallback.
int readAmong(const Number& value, int first, int last);
std::string read(const Text& value);
void write(const Flag& value, bool flag, bool flush = true);
void write(const Number& value, int number, bool flush = true);
void write(const Text& value, const std::string& text, bool flush = true);
/// Adds to a number that is never below `least`, and writes the sum, which stops there and at the largest number.
void add(const Number& value, int delta, int least = -kLargestNumber);

/// Goes back to the fallback, by writing it.
template <class T>
void reset(const Value<T>& value, bool flush = true) {
    write(value, value.fallback, flush);
}

/// Ends each item of a list: "005!-01!".
inline constexpr const char* kItemEnd = "!";

/// A list as it stands; the empty text reads as the list of one 0. One that is garbled, or has fewer than `length`
/// items, is logged. Its numbers are held to the largest, as a stored number is.
std::vector<int> readInts(const Text& value, int length = 0);
/// The same for a list within a stored value, such as one design of "DIYDress".
std::vector<int> intsOf(const std::string& text, const char* key, int length);
std::vector<float> readReals(const Text& value, int length);
void writeInts(const Text& value, const std::vector<int>& list, bool flush = true);

inline constexpr Flag kIsSetUp{"initPlayerData", false};
inline constexpr Number kGold{"playerGoldCount", 0};
inline constexpr Number kLevel{"playerLevelCount", 1};
inline constexpr Number kExp{"playerExpCount", 0};
inline constexpr Text kBoughtKeys{"goldUnlockString", ""};

inline constexpr Number kCustomer{"customerModelNoKey", -1};
inline constexpr Number kTask{"playerModelTaskNoKey", -1};
inline constexpr Flag kIsNewPlayer{"isCareOfNewPlayer", true};
inline constexpr Number kNewPlayerTaskCount{"newPlayerCareCount", 1};
inline constexpr Number kLastTaskInTurn{"debugWithShowAllTask", 0};
inline constexpr Text kStars{"playerMiniGameStarCountKey", ""};
inline constexpr Number kNewlyStarredGame{"playerNewGetStarMiniGameKey", 5};

inline constexpr Text kShopName{"playerMallNameKey", ""};
inline constexpr Number kShopHost{"playerMallModelNoIntKey", 1};
inline constexpr Number kWindowDress{"mainSceneShowDressNo", 1};
/// Until the hub has led a new player to her first mini-game.
inline constexpr Flag kIsFirstHubVisit{"isShowShopInfoDialog", true};
/// Which visit after that comes next. It stops counting at 3, when the one-time prompts are over.
inline constexpr Number kHubVisit{"goMainSceneTime", 1};

/// Until the guide to the first offer has been followed.
inline constexpr Flag kIsFirstMatchVisit{"isFirstEnterMatch", true};
inline constexpr Flag kIsInMatch{"isMatchGame", false};
inline constexpr Number kMatch{"matchNoKey", -1};
inline constexpr Number kMatchBody{"matchSelectModelNoKey", -1};
inline constexpr Text kMatchRowKey{"matchMessageKey", ""};
inline constexpr Number kMatchStyle{"matchStyleKey", 4};
inline constexpr Text kOfferedStyles{"randomThreeMatchStyle", ""};
inline constexpr Text kMatchScores{"matchMiniGameScorePercentage", "0!0!0!0!0!0!"};
inline constexpr Number kNewlyScoredGame{"matchNewFinishedGame", 5};

inline constexpr Text kCustomerDress{"playerModelDress", ""};
inline constexpr Text kCustomerDefaults{"modelDefaultThreeThing", "-1!-1!-1!"};
inline constexpr Text kMatchDress{"matchModelDress", ""};
inline constexpr Text kMatchDefaults{"matchModelDefaultThreeThing", "-1!-1!-1!"};
inline constexpr Flag kHasCustomerMakeup{"isSavedPlayerModelMakeup", false};
inline constexpr Flag kHasCustomerHair{"isSavedPlayerModelDrawnHair", false};
inline constexpr Flag kHasMatchMakeup{"isSavedMatchModelMakeup", false};
inline constexpr Flag kHasMatchHair{"isSavedMatchModelDrawnHair", false};

inline constexpr Number kNextGroom{"photoManModelNo", 1};
inline constexpr Number kNextPhotoSlot{"photoNo", 1};
inline constexpr Number kNextLetter{"photoMessage", 1};

inline constexpr Text kDesigns{"DIYDress", ""};

/// The most bytes that the game writes under each key of the store, with room: every key of these, and those of the
/// layers below. A store from outside that holds more under a key has damaged it.
engine::Store::Budget budget();

}  // namespace stored
