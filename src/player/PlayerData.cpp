/*
 * Keeps the player's progress in the typed entries of `stored`, which every getter reads afresh,
 * so nothing here can go stale. Getters turn damaged or missing values into harmless ones:
 * negative gold reads as 0, an unknown game as `MiniGame::None`, and a bad set of offers as none.
 * Setters that change two entries leave the first uncommitted and let the last write ask for the
 * commit. A customer's task is drawn when it is first asked for and then stays stored until it is
 * removed.
 */
#include "player/PlayerData.h"

#include <algorithm>

#include "app/BuildOptions.h"
#include "app/Upcalls.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "player/Stored.h"

using namespace stored;

namespace {

constexpr int kDebugGold = 90000;

// A new player's first tasks ask only for free items.
constexpr int kNewPlayerTasks = 4;
constexpr int kFirstEasyTask = 81;
constexpr int kEasyTaskCount = 10;
// This is 81 + 10 - 1 = 90, the highest number that `hasPlayerTask` accepts. The easy tasks start
// just above the 80 that a level can open, so a draw by level does not reach them.
constexpr int kLastTask = kFirstEasyTask + kEasyTaskCount - 1;

// The stored scores have a place for MiniGame::None too.
constexpr int kScoreCount = kMiniGameCount + 1;
constexpr int kOfferCount = 3;
constexpr int kLastMatchStyle = static_cast<int>(MatchStyle::None);

// A higher level widens the range and closes nothing: level 5 opens tasks 1 to 20, level 6 opens 1
// to 40, and level 21 opens 1 to 80.
int tasksOpenAtLevel(int level) {
    if (level <= 5) return 20;
    if (level <= 10) return 40;
    return level <= 20 ? 60 : 80;
}

// The table is initialised first because its size decides where the turn wraps: with 90 rows, 90
// is followed by 1. The place is stored, so the turn goes on after a restart.
int nextTaskInTurn() {
    PlayerTask::InitData();
    const int next = read(kLastTaskInTurn) + 1;
    const int task = next > std::ssize(ConfigDataTemplateXml<PlayerTask>::mapdata) ? 1 : next;
    write(kLastTaskInTurn, task);
    return task;
}

int drawEasyTask() {
    const int count = read(kNewPlayerTaskCount) + 1;
    // The count is raised before it is compared, so the draw that takes it past 4 clears the flag
    // but still answers an easy task; the draw after it goes by level. The flag waits for the
    // commit of the next write.
    if (count > kNewPlayerTasks) write(kIsNewPlayer, false, false);
    write(kNewPlayerTaskCount, count);
    return kFirstEasyTask + DQUtils::randomInt(kEasyTaskCount);
}

// `None` is 5, so it passes against `kScoreCount`, which is 6, and fails against `kMiniGameCount`,
// which is 5.
bool isAmong(MiniGame game, int count) { return static_cast<int>(game) >= 0 && static_cast<int>(game) < count; }

// The bound is the list's real size and not its expected one, so an entry that a short list lacks
// reads as 0.
template <class T>
T entryOf(const std::vector<T>& list, MiniGame game) {
    return isAmong(game, static_cast<int>(list.size())) ? list[static_cast<int>(game)] : T{};
}

/// The list with one entry replaced, after filling up one that damage has left short.
template <class T>
std::vector<T> withEntry(std::vector<T> list, int length, MiniGame game, T entry) {
    if (std::ssize(list) < length) list.resize(length);
    // There is no check here: a caller must first have tested the game against the same length.
    list[static_cast<int>(game)] = entry;
    return list;
}

MiniGame readMiniGame(const Number& value) {
    const auto game = static_cast<MiniGame>(read(value));
    return isAmong(game, kMiniGameCount) ? game : MiniGame::None;
}

}  // namespace

void initPlayerProgress() { PlayerData::getInstance()->initData(); }

PlayerData* PlayerData::getInstance() {
    if (!s_playerData) s_playerData = new PlayerData;
    return s_playerData;
}

void PlayerData::initData() {
    // Every later start leaves here, so that nothing the player has earned is reset.
    if (read(kIsSetUp)) return;
    write(kIsSetUp, true, false);
    reset(kLevel, false);
    reset(kExp, false);
    // The first two of these removals and the customer's ignore the argument and commit by
    // themselves; only the competition's heeds it, and the gold written last commits that one.
    removeOldModelMakeupSprite(false);
    removeOldModelDrawnHairSprite(false);
    removeOldCustomerModelNoInt(false);
    removeMatchSelectModelNoInt(false);
    setPlayerGoldCount(DEBUG_NO_GOLD_LOCK ? kDebugGold : 0, true);
}

// Gold, level and experience

int PlayerData::getPlayerGoldCount() const { return std::max(read(kGold), 0); }
void PlayerData::setPlayerGoldCount(int gold, bool flush) { write(kGold, gold, flush); }
// The 0 is the floor: taking 50 from 30 leaves 0. Experience, below, is added without one.
void PlayerData::addPlayerGoldCount(int delta) { add(kGold, delta, 0); }

int PlayerData::getPlayerLevelCount() const { return read(kLevel); }
// Only the top is limited: 51 is stored as 50, but a level below 1 is kept, and `drawTask` allows
// for it.
void PlayerData::setPlayerLevelCount(int level, bool flush) { write(kLevel, std::min(level, kMaxLevel), flush); }

int PlayerData::getPlayerExpCount() const { return read(kExp); }
void PlayerData::setPlayerExpCount(int exp, bool flush) { write(kExp, exp, flush); }
void PlayerData::addPlayerExpCount(int delta) { add(kExp, delta); }

// The customer and her task

int PlayerData::getCustomerModelNoInt() const { return read(kCustomer); }
void PlayerData::setCustomerModelNoInt(int customer, bool flush) { write(kCustomer, customer, flush); }
void PlayerData::removeOldCustomerModelNoInt(bool /*ignored*/) { reset(kCustomer); }

int PlayerData::getPlayerTaskModelNoInt() {
    // A task that the tables do not hold is none, and she is given one.
    if (!hasPlayerTask()) setPlayerTaskModelNoInt(drawTask(), true);
    return read(kTask);
}

// The debug switch comes before the new player's tasks, and those before the level. A level below
// 1 gets task 1. The result is only answered; storing it is left to the caller.
int PlayerData::drawTask() {
    if (DEBUG_WITH_SHOW_ALL_TASK) return nextTaskInTurn();
    if (read(kIsNewPlayer)) return drawEasyTask();
    const int level = getPlayerLevelCount();
    return level < 1 ? 1 : 1 + DQUtils::randomInt(tasksOpenAtLevel(level));
}

// A stored number outside 1 to 90 counts as no task, so that the next request replaces it with a
// new draw.
bool PlayerData::hasPlayerTask() const { return readAmong(kTask, 1, kLastTask) != kNone; }

void PlayerData::setPlayerTaskModelNoInt(int task, bool flush) { write(kTask, task, flush); }
void PlayerData::removeOldPlayerTaskModelNoInt(bool /*ignored*/) { reset(kTask); }

std::vector<int> PlayerData::getPlayerTaskStarVectorInt() const {
    // Before the first star is stored the text is empty, and five zeros stand in for it. A damaged
    // list may still come back short.
    return read(kStars).empty() ? std::vector<int>(kMiniGameCount) : readInts(kStars, kMiniGameCount);
}

int PlayerData::getPlayerTaskStar(MiniGame game) const { return entryOf(getPlayerTaskStarVectorInt(), game); }

void PlayerData::setPlayerTaskStar(MiniGame game, int stars, bool flush) {
    if (!isAmong(game, kMiniGameCount)) return;
    // Left uncommitted, so that the mark and the stars go out together when the caller asks for a
    // flush.
    write(kNewlyStarredGame, static_cast<int>(game), false);
    writeInts(kStars, withEntry(getPlayerTaskStarVectorInt(), kMiniGameCount, game, stars), flush);
}

void PlayerData::removePlayerTaskStar() { reset(kStars); }
MiniGame PlayerData::getNewGetStarMiniGame() const { return readMiniGame(kNewlyStarredGame); }
void PlayerData::removeNewGetStarState() { reset(kNewlyStarredGame); }

// The shop

std::string PlayerData::getPlayerMallName() const { return read(kShopName); }
void PlayerData::setPlayerMallName(const std::string& name, bool flush) { write(kShopName, name, flush); }

int PlayerData::getMallModelNoInt() const { return readAmong(kShopHost, 1, kShopHosts); }
void PlayerData::setMallModelNoInt(int model, bool flush) { write(kShopHost, model == kNone ? 1 : model, flush); }

int PlayerData::getShowDressNoInt() const { return read(kWindowDress); }
void PlayerData::setShowDressNoInt(int dress) { write(kWindowDress, dress); }

// The competition

bool PlayerData::isMatchGame() const { return read(kIsInMatch); }
void PlayerData::setIsMatchGameState(bool playing) { write(kIsInMatch, playing); }

int PlayerData::getMatchNoInt() const { return read(kMatch); }
void PlayerData::setMatchNoInt(int match, bool flush) { write(kMatch, match, flush); }

int PlayerData::getMatchSelectModelNoInt() const { return read(kMatchBody); }
void PlayerData::setMatchSelectModelNoInt(int model, bool flush) { write(kMatchBody, model, flush); }

void PlayerData::removeMatchSelectModelNoInt(bool flush) {
    // Only the flags are reset, and the picture files stay. Nothing loads them while the flags are
    // down, and the `resumeMatchModel` methods can raise the flags again.
    reset(kHasMatchMakeup, false);
    reset(kHasMatchHair, false);
    reset(kMatchBody, false);
    reset(kMatch, flush);
}

std::string PlayerData::getMatchMessageKey() const { return read(kMatchRowKey); }
void PlayerData::setMatchMessageKey(const std::string& key) { write(kMatchRowKey, key); }

MatchStyle PlayerData::getMatchStyle() const { return static_cast<MatchStyle>(read(kMatchStyle)); }
void PlayerData::setMatchStyle(MatchStyle style) { write(kMatchStyle, static_cast<int>(style)); }
void PlayerData::removeMatchStyle() { reset(kMatchStyle); }

std::vector<int> PlayerData::getRandomThreeMatchStyle() const {
    if (read(kOfferedStyles).empty()) return {};
    std::vector<int> styles = readInts(kOfferedStyles, kOfferCount);
    // A style that the competition does not have leaves the offers undrawn.
    const auto isStyle = [](int style) { return style >= 0 && style <= kLastMatchStyle; };
    // One bad style discards the whole set: 1, 7, 2 is answered as empty. `MatchStyle::None`,
    // which is 4, still passes.
    return std::ranges::all_of(styles, isStyle) ? styles : std::vector<int>{};
}
void PlayerData::setRandomThreeMatchStyle(const std::vector<int>& styles) { writeInts(kOfferedStyles, styles); }
void PlayerData::removeRandomThreeMatchStyle() { reset(kOfferedStyles); }

std::vector<float> PlayerData::getMatchMiniGameScorePercentage() const { return readReals(kMatchScores, kScoreCount); }

float PlayerData::getMatchMiniGameScorePercentage(MiniGame game) const {
    return entryOf(getMatchMiniGameScorePercentage(), game);
}

void PlayerData::setMatchMiniGameScorePercentage(MiniGame game, float percentage) {
    // The negated comparison also turns away a NaN. An equal score changes nothing, and as a
    // missing score counts as 0, a first result of 0 is not stored either.
    if (!isAmong(game, kScoreCount) || !(percentage > getMatchMiniGameScorePercentage(game))) return;

    // Each score is followed by `kItemEnd`, the last one too. `%f` writes six decimals, so 87.5
    // becomes 87.500000.
    std::string text;
    for (const float score : withEntry(getMatchMiniGameScorePercentage(), kScoreCount, game, percentage))
        text += engine::format("%f", score) + kItemEnd;
    setNewFinishMatchMiniGame(game, false);
    write(kMatchScores, text);
}

void PlayerData::removeMatchMiniGameScorePercentage() { reset(kMatchScores); }

MiniGame PlayerData::getNewFinishMatchMiniGame() const { return readMiniGame(kNewlyScoredGame); }
// Passing `None` clears the mark, because 5 reads back as `None`.
void PlayerData::setNewFinishMatchMiniGame(MiniGame game, bool flush) {
    write(kNewlyScoredGame, static_cast<int>(game), flush);
}
