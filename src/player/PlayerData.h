#pragma once

#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "engine/core/Object.h"
#include "player/MiniGame.h"
#include "player/ModelDressStyle.h"

namespace engine {
class RenderTexture;
}
class DQSprite;

/// The player's progress. It keeps nothing in memory: every call goes to the store. A setter that takes `flush` asks
/// for a commit only when it is set; the others always do.
///
/// Lists are answered as they are stored, so a damaged one may be short: pad it before indexing.
class PlayerData {
public:
    using Canvases = std::vector<engine::Ref<engine::RenderTexture>>;
    using Sprites = std::vector<engine::Ref<DQSprite>>;
    /// The codes of a design's coat, dress and drape, each style x 100 + colour.
    using Design = std::vector<int>;
    /// A scene's groups of tools, with the lock type of each tool.
    using ToolStates = std::vector<std::vector<int>>;

    /// No customer, task, competition, doll or item.
    static constexpr int kNone = -1;
    static constexpr int kMaxLevel = 50;
    static constexpr int kMaxDesigns = 8;
    static constexpr int kPhotoSlots = 4;
    /// The hosts that the shop can have, from 1.
    static constexpr int kShopHosts = 3;

    static PlayerData* getInstance();
    /// Called at every start; it acts only at the first.
    void initData();

    // ---- Gold, level and experience ----

    int getPlayerGoldCount() const;
    void setPlayerGoldCount(int gold, bool flush);
    /// Never goes below 0.
    void addPlayerGoldCount(int delta);
    int getPlayerLevelCount() const;
    /// Never goes above `kMaxLevel`.
    void setPlayerLevelCount(int level, bool flush);
    /// Towards the next level. The gold and level bar turns it into levels.
    int getPlayerExpCount() const;
    void setPlayerExpCount(int exp, bool flush);
    void addPlayerExpCount(int delta);

    // ---- Spending gold ----

    /// Pays and records the key. With too little gold it opens the dialog below instead, and answers false.
    bool goldBuyThing(const std::string& key, int price);
    /// The empty key is not recorded.
    void setGoldUnlock(const std::string& key);
    bool isGoldUnlock(const std::string& key) const;
    void showNoEnoughGoldMessageDialog();

    /// Empty for a scene without tools.
    ToolStates getMiniGameMakeToolUseCount(GameNumber scene) const { return getMoreGetFreeCount(scene); }
    ToolStates getMoreGetFreeCount(GameNumber scene) const;

    // ---- The customer and her task ----

    /// `kNone` until her dress is first asked for.
    int getCustomerModelNoInt() const;
    void setCustomerModelNoInt(int customer, bool flush);
    /// Always flushes, as does the removal of the task.
    void removeOldCustomerModelNoInt(bool ignored);
    /// Draws a task when there is none.
    int getPlayerTaskModelNoInt();
    /// Whether she has a task already, so that asking for it draws none.
    bool hasPlayerTask() const;
    void setPlayerTaskModelNoInt(int task, bool flush);
    void removeOldPlayerTaskModelNoInt(bool ignored);

    /// By `MiniGame`.
    std::vector<int> getPlayerTaskStarVectorInt() const;
    /// One entry of that list; 0 when it has none.
    int getPlayerTaskStar(MiniGame game) const;
    /// Overwrites, even with fewer stars, and marks the game as newly starred.
    void setPlayerTaskStar(MiniGame game, int stars, bool flush);
    void removePlayerTaskStar();
    MiniGame getNewGetStarMiniGame() const;
    void removeNewGetStarState();

    // ---- The shop ----

    std::string getPlayerMallName() const;
    void setPlayerMallName(const std::string& name, bool flush);
    /// The host. `kNone` is stored as 1.
    int getMallModelNoInt() const;
    void setMallModelNoInt(int model, bool flush);
    /// The dress in the window.
    int getShowDressNoInt() const;
    void setShowDressNoInt(int dress);

    // ---- The competition ----

    bool isMatchGame() const;
    void setIsMatchGameState(bool playing);
    int getMatchNoInt() const;
    void setMatchNoInt(int match, bool flush);
    /// The body chosen for the competition doll.
    int getMatchSelectModelNoInt() const;
    void setMatchSelectModelNoInt(int model, bool flush);
    /// Forgets the body, the competition and that doll's painting.
    void removeMatchSelectModelNoInt(bool flush);
    /// The key of the chosen competition's `MatchMeassage` row.
    std::string getMatchMessageKey() const;
    void setMatchMessageKey(const std::string& key);
    MatchStyle getMatchStyle() const;
    void setMatchStyle(MatchStyle style);
    void removeMatchStyle();
    /// The styles on offer; empty until they are drawn.
    std::vector<int> getRandomThreeMatchStyle() const;
    void setRandomThreeMatchStyle(const std::vector<int>& styles);
    void removeRandomThreeMatchStyle();

    /// The best scores from 0 to 100, by `MiniGame`.
    std::vector<float> getMatchMiniGameScorePercentage() const;
    /// One entry of that list; 0 when it has none.
    float getMatchMiniGameScorePercentage(MiniGame game) const;
    /// Only a better score is kept, and marks the game as newly finished.
    void setMatchMiniGameScorePercentage(MiniGame game, float percentage);
    void removeMatchMiniGameScorePercentage();
    MiniGame getNewFinishMatchMiniGame() const;
    void setNewFinishMatchMiniGame(MiniGame game, bool flush);

    // ---- What the dolls wear ----
    // Dress vectors go by `ModelDressStyle`, defaults by `ModelDefault`.

    /// Draws a customer when there is none.
    std::string getPlayerModelDressString();
    void setPlayerModelDressString(const std::string& text, bool flush);
    std::vector<int> getPlayerModelDressVectorInt();
    void setPlayerModelDressVectorInt(const std::vector<int>& dress, bool flush);
    std::vector<int> getModelDefaultThreeThing() const;
    void setModelDefaultThreeThing(const std::vector<int>& defaults);

    /// While no body is chosen, every call resets the doll to her configured look.
    std::vector<int> getMatchModelDressVectorInt();
    void setMatchModelDressVectorInt(const std::vector<int>& dress, bool flush);
    std::vector<int> getMatchModelDefaultThreeThing() const;
    void setMatchModelDefaultThreeThing(const std::vector<int>& defaults);

    // ---- What is painted on the dolls ----
    // Make-up is blusher, lip, shadow, liner and lash; drawn hair is front and back. A painting is its files and a
    // stored flag that calls them valid. The competition doll's can be saved and loaded only during a competition.

    /// The flag becomes whether every picture was written. An empty list changes nothing.
    void setPlayerModelMakeupSprite(const Canvases& canvases);
    void setPlayerModelDrawnHairSprite(const Canvases& canvases);
    void setMatchModelMakeupSprite(const Canvases& canvases);
    void setMatchModelDrawnHairSprite(const Canvases& canvases);

    /// Empty unless the painting is valid. Missing files are left out.
    Sprites getPlayerModelMakeupSprite() const;
    Sprites getPlayerModelDrawnHairSprite() const;
    Sprites getMatchModelMakeupSprite() const;
    Sprites getMatchModelDrawnHairSprite() const;
    /// The same part by part, for the doll that puts each on its own part: an entry for every part, null where its
    /// file is missing or damaged, and every one null unless the painting is valid.
    Sprites getModelMakeupByPart(bool isMatch) const;
    Sprites getModelDrawnHairByPart(bool isMatch) const;

    /// These delete the files for good, and call the painting not valid.
    void removeOldModelMakeupSprite(bool ignored);
    void removeOldModelDrawnHairSprite(bool ignored);
    void removeMatchModelMakeupSprite(bool ignored);
    void removeMatchModelDrawnHairSprite(bool ignored);

    /// These set the flag, whatever files there are.
    void resumeOldModelMakeupSprite(bool flush);
    void resumeOldModelDrawnHairSprite(bool flush);
    void resumeMatchModelMakeupSprite(bool flush);
    void resumeMatchModelDrawnHairSprite(bool flush);

    // ---- Postcards ----

    /// Each call answers the next in turn: of four grooms, four slots and five letters.
    int getPhotoManModelNo();
    int getSavedPhotoNo();
    int getPhotoMessageNo();
    /// Saves the last screenshot into a slot.
    void setPhotoPic(int slot);
    /// Gives a slot back for the next postcard. Its file stays.
    void removeSavedPhoto(int slot);
    /// Null for an empty slot.
    DQSprite* getPhotoSprite(int slot) const;

    // ---- Designed dresses ----
    // They are numbered from 0, oldest first. When one goes, both stored dolls go on wearing the design they wore, or
    // the first dress when it was that one.

    std::string getDIYDressString() const;
    /// One empty item when there is no design.
    std::vector<std::string> getDIYEveryDressStringVector() const;
    int getSavedDIYDressCount() const;
    std::vector<Design> getAllDIYDressIntVector() const;
    /// Empty when there is no such design.
    Design getDIYDressIntVectorByDIYNo(int number) const;
    /// Adds a design, dropping the oldest when there is no room.
    void setDIYDressString(const Design& design, bool flush);
    void removeDIYDressByNo(int number);

private:
    PlayerData() = default;

    int drawTask();

    static inline PlayerData* s_playerData = nullptr;
};
