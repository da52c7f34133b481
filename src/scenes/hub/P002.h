#pragma once

#include <string>
#include <vector>

#include "scenes/common/MiniGameBase.h"

class AllTaskFinishedLayer;
class DQScrollLayer;
class DQSkeletonAnimation;
class GameDialog;
class ModelLayer;

/// The hub: the player's boutique, which scrolls behind the customer and her task card, and leads to every mini-game.
///
/// A customer's visit goes round like this, and may be left for a mini-game whenever the card is there:
///
///     talk -> task card -> "finish" -> reward -> (level-up) -> postcard, kept or discarded -> next customer's talk
///
/// Nothing here outlives a visit to the hub: the customer, her stars and the photos are PlayerData's.
class P002 : public MiniGameBase {
public:
    /// True until the hub has come up once since the program started.
    static inline bool s_isFirstHubEntry = true;

    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    P002();
    ~P002() override;

    GameNumber getGameNumber() const override { return GameNumber::Hub; }
    /// False when the layout, its shop or its host is missing.
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// Slides the customer a little way along with the shop.
    void update(float dt) override;
    void onSnapshotBefore() override;

    /// Pays both, and counts the bar up. Gold comes first, whatever the name says.
    void addExpAndGold(int gold, int exp);
    /// Photographs the customer beside a groom. The photo's tag is its frame on the wall, and it is also the last
    /// screenshot. Null when it cannot be made.
    static DQSprite* getModelPhotoSprite();

    /// Does nothing while there is no bubble.
    void hideModelBubble();
    void stopModelBubbleWithRandom();

private:
    static constexpr int kPendingShrinkTag = 1111;
    static constexpr int kAutoScrollTag = 4315;
    static constexpr int kPendingAutoScrollTag = 7894;

    /// How long the shop is left alone before it starts to scroll by itself.
    static constexpr float kIdleSeconds = 6;
    static constexpr float kCardSeconds = 0.3f;
    static constexpr float kBubbleSeconds = 4;
    static constexpr int kFree = -1;
    /// What the host and the customer appear in.
    static constexpr const char* kEntranceParticles[] = {"particles/mainModel001.plist",
                                                         "particles/changedress01.plist"};

    // ---- Building (P002.cpp) ----

    void initWithVariables();
    bool initWithSceneThing();
    void initBackground();
    void initWithCustomerModel();
    /// Switches all touches but those of the scene's open dialogs, which must stay able to close.
    void setTouchesEnabled(bool enabled);
    /// Binds a handler to a node, which shows no press effect. Answers the node, or null.
    static DQBase* setOnQuietClick(DQBase* node, const TouchCallback& onClick);

    // ---- The ways to the mini-games (P002Entries.cpp) ----

    void initEntries();
    void initCompetitionSign();
    /// For an entry in the shop and for a button of the card, whose user string is its name.
    void gotoMiniGameThingOnClick(engine::Node* sender, DQTouchEvent* event);
    /// What the card's price tag asks; `kFree` when none is shown.
    int getPlayGameGoldCount(const std::string& key) const;
    void showGoldBuyPlayDialog(engine::Node* sender, int price);
    void showButtonAsPaid(DQSprite* button);

    // ---- The task card (P002TaskCard.cpp) ----

    /// Builds a big card, in place of any other.
    void initWithTaskMenu();
    void bindTaskCard();
    void showGameOnCard(MiniGame game);
    void removeTaskCard();
    DQSprite* cardSprite(MiniGame game, const char* ending) const;
    DQSprite* starSlot(MiniGame game, int number) const;
    int starsOf(MiniGame game) const { return taskStars_[static_cast<std::size_t>(game)]; }
    bool isPlayAllMiniGame() const;

    /// To `kBigState` or `kSmallState`; any other text toggles. At most one request in half a second is heard.
    void autoChangeTaskFrameState(const std::string& state, float duration, bool withSound);
    bool isTaskCardSmall() const;
    void setTaskCardContentEnabled(bool enabled);
    void playerMessageDialogShowCallBack();

    void setAllGotoButtonBreatheAni(bool breathing);
    /// One price tag after another swings, until this is stopped.
    void playTaskPriceActiveAni();
    void stopTaskPriceActiveAni();
    /// The entrance of a new card. It blocks all touches, and gives them back at its end only when asked to.
    void playLivelyActionWithTaskLayer(bool enableAtEnd);
    static void playLivelyAniWithTaskIcon(DQSprite* icon, float delay);
    static void playLivelyAniWithStar(DQSprite* star, float delay);
    static void playLivelyAniWithGotoButton(DQSprite* button, float delay);
    void playNewGetStarAni();

    // ---- The host (P002Host.cpp) ----

    void initHost();
    void refreshMallModelState(bool animate);
    bool isSelectedSameWithShowMallModelState() const;
    void changeMallModelStateCallBack();
    void mallModelOnClick(engine::Node* sender, DQTouchEvent* event);

    // ---- The customer's talk and her mood (P002Customer.cpp) ----

    /// She appears in a shower of sparkles, and talks.
    void greetCustomer();
    void showCustomerAndMallPeopleTalkLayer();
    static void playPeopleTalkFrameAni(DQSprite* frame, bool showing, float delay, const Callback& then);
    void customerAndMallPeopleTalkLayerOnClick(engine::Node* sender, DQTouchEvent* event);
    /// Does nothing before the first tap: the talk waits for the player.
    void peopleTalkFinished(DQLayerJson* talk);

    void customerModelOnClick(engine::Node* sender, DQTouchEvent* event);
    void showModelBubble(int unused, float seconds);
    /// Never the same face twice in a row.
    int getBubbleEmojiNo();

    // ---- Scrolling (P002Scrolling.cpp) ----

    /// The shop's position with the host near the right edge of the screen.
    engine::Vec2 getStartBgScrollLayer() const;
    /// The shop's position with that x of it in the middle of the screen.
    engine::Vec2 getScrollToCentre(float shopX) const;
    float getLayoutLeft() const;
    /// 0 at the shop's start, 1 at its end.
    float getScrolledShare() const;
    /// Pans from the far end. The shop cannot be touched meanwhile, nor afterwards when `then` is given.
    void playSceneFromEndToStartBgAni(float delay, const Callback& then);

    void initScreenTouchLayer();
    void startDelayTimeAutoRunScene(float delay);
    void playAutoRunSceneAni();
    void stopAutoRunScene();

    // ---- Signs, the window dress and props (P002Decoration.cpp) ----

    void showMiniGameSignAni();
    void setSignPlayed(const char* sign, bool played);
    void initShowWindowDressStyle();
    void showWindowDress(DQSprite* dress, int number);
    void showWindowDressOnClick(engine::Node* sender, DQTouchEvent* event);
    void initLittleThingEvent();

    // ---- Coming up (P002Opening.cpp) ----

    /// Until the guide has been followed: the host is chosen, and the first customer comes.
    void enterWithInstall();
    void selectFinishedWithInstall();
    void showNewPlayerCourse();
    void enterWithoutInstall();
    static void showOneTimePrompts();
    void enterFromMiniGame();
    void savedDIYDressEnter();
    /// The card that follows a customer's talk.
    void createNewTaskMenu();

    // ---- Finishing a task (P002Completion.cpp) ----

    void showIsSureFinishDialog();
    void showAllTaskDialog();
    void allTaskLayerOkButtonOnClickCallBack(int tier);
    /// With the dialog, the reward flies from its badges; without, it is paid at once.
    void payTaskReward(int tier);
    /// Goes on to the postcard once no level-up dialog is open.
    void checkIsLevelUp(int tier);
    void offerPostcard(int tier);
    void showPhotoPostcardJson(DQSprite* photo, int tier);
    void keepPhotoPostcard(DQSprite* photo);
    void cancelSavePhotoPostcard(DQSprite* photo);
    void removeOldCustomerModelAndTaskMenu();
    void callNextCustomer(float scrollDelay, float arrivalDelay);
    void createNewCustomerModelAndTaskMenu();

    // ---- The photo and the photo wall (P002Photos.cpp) ----

    /// Lays a photo beside a placeholder, at a share of its scale.
    static void placePhoto(DQSprite* photo, engine::Node* placeholder);
    /// Hangs one more photo with an entrance, or else all the stored ones.
    void initPhotoLayer(bool adding, DQSprite* photo);
    static DQSprite* getModelPhotoShow(int number);
    bool hangPhoto(DQSprite* photo);
    static void showPhotoSpriteAni(DQSprite* photo, float delay, float scale);
    void removeOldPhotoSprite(int number);
    void setWallPhotoEvent(DQSprite* photo);
    void wallPhotoOnClick(engine::Node* sender, DQTouchEvent* event);

    DQScrollLayer* bgScrollLayer_ = nullptr;
    DQLayer* customerLayer_ = nullptr;
    DQSkeletonAnimation* host_ = nullptr;
    /// Null between two customers, as are the card and the bubble.
    ModelLayer* customerModel_ = nullptr;
    bool isReplayPaid_ = false;
    DQLayerJson* taskCard_ = nullptr;
    /// By `MiniGame`.
    std::vector<int> taskStars_;
    /// The game whose stars have yet to light up on the card.
    MiniGame newStarMiniGame_ = MiniGame::None;
    DQSprite* modelBubble_ = nullptr;
    int lastBubbleEmoji_ = -1;
    std::vector<engine::Ref<DQSprite>> wallPhotos_;
    /// Null from the moment that the player has decided.
    GameDialog* postcardDialog_ = nullptr;
    int talkTapCount_ = 0;
    AllTaskFinishedLayer* allTaskDialog_ = nullptr;
};
