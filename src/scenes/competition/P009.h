#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/PicturesAhead.h"
#include "scenes/common/MiniGameBase.h"

namespace engine {
class Label;
class ProgressNode;
class Texture;
}  // namespace engine
class GameDialog;
class PlayerData;
struct MatchMeassage;

/// The style competition: the player picks one of three offers and a doll, prepares her in four mini-games, watches
/// five duels of rival brides, and collects the prize for her rank.
///
/// Each mini-game is a change of scene, so all of a match lives in `PlayerData`: a visit shows the offers, or else the
/// dialog of the stored match. The show and the results store nothing until the prize is claimed.
class P009 : public MiniGameBase {
public:
    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    P009();
    ~P009() override;

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Competition; }
    void onEnterTransitionDidFinish() override;

    /// A bride in random finery, copied from the whole body of the doll's layout. Null when that has none.
    static DQSprite* getRandomPkShowModel(DQLayerJson* dollLayout);
    /// How many of the scores are full marks.
    static int getFullGameCount(const std::vector<float>& scores);

private:
    /// What a rival wears: the picture of each of her parts, in the order that she is dressed in them.
    using RivalLook = std::vector<std::pair<const char*, std::string>>;

    /// Of the match dialog and the guide: under the gold and level bar.
    static constexpr int kDialogZ = 900;
    /// Of which the show's rivals are copies.
    static constexpr const char* kDollLayout = "game/json/modelLayer.json";
    /// The price of a mini-game that has no score yet.
    static constexpr int kFree = -1;

    static PlayerData& player();

    // ---- The visit (P009.cpp) ----

    void initWithVariable();
    static bool hasStoredMatch();
    /// Forgets the scores, the style and the row key. The match number, the body and the offers stay.
    static void clearMatchProgress();
    static void dropUnfinishableMatch();
    /// Brings in the offers, or opens the dialog of the stored match.
    void startMatchGame();
    /// Adds a layout over the middle of the scene's own. Null when it cannot be read.
    DQLayerJson* addStageLayout(const char* file);

    // A null sprite is left alone.
    static void playButtonShowAni(DQSprite* sprite, float wait, float scale);
    static void playScaleToBigShowAni(DQSprite* sprite, float wait);
    static void playScaleToSmallHideAni(DQSprite* sprite, float wait);

    // ---- The offers, counted from 1 (P009Offers.cpp) ----

    void initWithSceneThing();
    /// The styles on offer, which are drawn when there are none.
    static std::vector<int> getMatchVector();
    DQSprite* offerButton(int offer) const;
    void initOffer(int offer, MatchStyle style);
    void presentOffers();
    static void playMathShowAni(DQSprite* button, float wait, int offer);
    void newPlayerGuide();
    void matchBottomOnClick(engine::Node* sender, DQTouchEvent* event);
    void showNotEnoughLevelDialog();

    // ---- The match dialog (P009Dialog.cpp) ----

    /// `body` is `PlayerData::kNone` until one is chosen.
    void showMatchThingDialog(const std::string& key, int matchNo, MatchStyle style, int body);
    void writeDialogTexts(const MatchMeassage& row);
    void bindDialogButtons(GameDialog* dialog, int matchNo);
    void closeMatchThingDialog(GameDialog* dialog);
    /// Drops the match, and brings the offers back.
    void returnToOffers(int matchNo, bool drawNewOffers);
    DQSprite* dialogSprite(const std::string& name) const;

    void offerBodies();
    void selectModelOnClick(engine::Node* sender, DQTouchEvent* event);
    void playSelectModelFinishedAni(int body);
    /// From the choice of a body to the four entries.
    void changeMatchThingDialogStyle();
    void showEntries();

    // ---- The dialog's entries, scores and replays (P009Entries.cpp) ----

    void initEntries(int matchNo);
    static engine::ProgressNode* createProgressBySprite(DQSprite* picture);
    /// Null for a game that is no part of a match.
    engine::ProgressNode* getShowProgressByMiniGame(MiniGame game) const;
    static float getShowPercentageByMiniGame(MiniGame game);
    /// Whether nothing has been scored yet.
    static bool isAllZoreProgress();
    /// Leaves the bar of the newly scored game empty, for `showNewGetScoreProgressAni`.
    void refreshMatchMiniGameScorePercentage(bool ignored);
    void showNewGetScoreProgressAni();
    void playMatchPriceActiveAni();

    void matchGameOnClick(engine::Node* sender, DQTouchEvent* event);
    /// The price on the tag of the mini-game whose key starts `name`, or `kFree`.
    int getPlayGameGoldCount(const std::string& name) const;
    void showGoldBuyPlayDialog(engine::Node* entry, int price);

    // ---- The show (P009Show.cpp, P009Rivals.cpp) ----

    void showTheMatchShow();
    void addShowButtons();
    bool isShowRunning() const;
    /// The next duel, or the end of the show after the last.
    void startMatchPkShow();
    void createPkShowModel();
    /// Draws the rivals of the next duel, and has their pictures decoded in the background meanwhile.
    void planNextDuel();
    /// Forgets the rivals drawn ahead, and the pictures asked for them that nobody wears.
    void dropNextDuel();
    /// Finery drawn by chance, as `getRandomPkShowModel` draws it.
    static RivalLook drawRivalLook();
    /// A bride in each look, copied from the whole body of the doll's layout; null for each when that has none.
    static std::vector<engine::Ref<DQSprite>> getPkShowModels(DQLayerJson* dollLayout,
                                                              const std::vector<RivalLook>& looks);
    /// Hides the part when there is no such picture. The texture that it has put on; null when the part is hidden or
    /// missing, or wears what the doll's layout gave it.
    static const engine::Texture* changeRandomModelDress(DQSprite* doll, const char* part, const char* picture);
    void offerVote(DQSprite* button);
    static void pkButtonRotateAni(DQSprite* button);
    void pkButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    static void pkButtonClickEnd(DQSprite* button);
    void lightDuelMark();
    /// Clears the stage after `wait` seconds, and then opens the results. Only the first call counts.
    void finishedMatchPkShow(float wait);

    // ---- The results (P009Results.cpp) ----

    void showMatchEndJson();
    void showOwnDoll();
    void launchFireworks();
    void fillResultBars();
    static void playMatchEndProgressAni(engine::ProgressNode* bar, float wait, float percentage);
    void changePlayerMark(int fullGames, float wait);
    void presentPrize(int fullGames);
    /// Experience and gold, in the stored match.
    static std::vector<int> getPlayerGetExpAndGoldVector(int fullGames);
    void playLabelChangeNoAni(engine::Label* label, float wait, int from, int to, float seconds);

    void matchEndGetAwardButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    /// Pays the prize of the stored match.
    static void addExpAndGold();
    /// Pays the prize and takes the match off, as a claim does; the results are then over for good.
    static void claimPrize();
    /// What the claim would have done, for results that could not be built.
    void endWithoutResults();
    void playGetEXPAndGoldAni();
    static void leaveFinishedMatch();

    /// Null while the dialog is not open.
    DQLayerJson* matchThingJson_ = nullptr;
    /// In the order of `Match_Node_Keys`.
    std::vector<engine::Ref<engine::ProgressNode>> scoreBars_;
    bool isReplayPaid_ = false;

    /// Enabled for as long as the show runs.
    DQLayerJson* matchShowJson_ = nullptr;
    /// The duels started.
    int pkCount_ = 0;
    DQSprite* skipButton_ = nullptr;
    DQSprite* showCameraButton_ = nullptr;
    /// The rivals of the current duel, left first.
    std::vector<engine::Ref<DQSprite>> pkShowModels_;
    /// The rivals of the next duel, left first, once drawn; and their pictures, which are on their way meanwhile.
    std::vector<RivalLook> nextLooks_;
    engine::PicturesAhead nextPictures_;

    DQLayerJson* matchEndJson_ = nullptr;
    /// Set when the results could not be built and the prize was paid without them, so that it is paid once.
    bool hasEndedWithoutResults_ = false;
};
