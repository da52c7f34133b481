#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "player/SelectUILayer.h"
#include "scenes/common/MiniGameBase.h"

/// Dress-up: the player picks a gown, shoes, a tiara, a veil and gloves from the side bar, or one of her own designs,
/// and then gives the bride a bouquet from the flower stand.
///
///     "dressUp"  --next-->  "handFlower"  --next-->  the result dialog, or back to the competition
///                <--back--
///
/// The doll is saved at the end, and on the way to the designer; leaving by home keeps her as she came.
class P007 : public MiniGameBase {
public:
    /// The side bar's tabs, in order.
    enum Category : int { kDresses, kShoes, kTiaras, kVeils, kGloves, kDesigns, kCategoryCount };

    /// A category's key: its carousel's name, and what its items' tool keys begin with.
    static constexpr std::array<const char*, kCategoryCount> Bottom_Keys{
        "dressButtom", "shoeButtom", "tiaraButtom", "veilButtom", "glovesButtom", "diyDressButtom"};
    static constexpr std::array<const char*, kCategoryCount> Bottom_Thum_Path{
        "game/p007_dressup/dress/dressthum/",   "game/p007_dressup/shoe/shoeThumb/",
        "game/p007_dressup/tiara/tiaraThumb/",  "game/p007_dressup/mantilla/mantillathum/",
        "game/p007_dressup/mitten/mittenthum/", "game/p007_dressup/diy/dressthum/"};

    /// Flowers are numbered from 1.
    static constexpr int kFlowerCount = 10;

    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Dressup; }
    void startMiniGame() override;
    void onSnapshotBefore() override;
    void nextButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;
    void lastButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;

    /// The tools are the flowers.
    bool makeToolOnTouchAble(engine::Node* tool, DQTouchEvent* event) override;
    bool makeToolWillMoveTo(engine::Node* tool, DQTouchEvent* event) override;
    void makeToolOnTouchEnded(engine::Node* tool, DQTouchEvent* event) override;

    ModelLayer* getModelLayer() const { return modelLayer_; }

private:
    static constexpr const char* kDressUpStep = "dressUp";
    static constexpr const char* kHandFlowerStep = "handFlower";
    static constexpr int kNoDesign = -1;

    // ---- The scene and its steps (P007.cpp) ----

    void initWithSceneThing();
    bool initWithModel();
    void initWithUILayer();
    void startDressUp();
    void beginStepChange();
    void enterStep(const char* step);
    void returnDollToRest();
    /// Restarts the layout's emitter of that name, and sends hearts up from it.
    void celebrateAt(const char* emitter);

    std::vector<int> getLook() const;
    void finish();
    int getPlayerTaskStartCount() const;
    void matchFinished() const;

    // ---- The side bar (P007Wardrobe.cpp) ----

    static std::string getThumPath(const std::string& key);
    static float getDressItemSpace(const std::string& key);
    static int getSelectUILayerHorizontalCount(const std::string& key);
    static bool getIsShowItemBgSprite(const std::string& key);
    static bool getIsCheckAlphaOnClick(const std::string& key);
    /// The item of that category that she wears; -1 for none.
    int getSelectIntByBottomName(const std::string& key) const;

    void playDressupBottomBarEnterOrExitAni(bool enter);
    void dressupBottomOnClick(engine::Node* tab, DQTouchEvent* event);
    void showSelectBottomState(int category);
    void createSelectUILayer(int category);
    SelectUILayer* createCarousel(int category, DQLayer* window);
    void addSelectLight(const std::string& key, int item);
    void selectItemOnClick(int item);
    /// False when that took the item off.
    bool putOn(int category, int item);
    void createShowOrHideSelectUILayerButton();
    void showOrHideSelectUILayerButtonOnClick(engine::Node* sender, DQTouchEvent* event);

    // ---- Her own designs (P007Designs.cpp) ----
    // Item 0 of their carousel leads to the designer, so an item's index is its design's number.

    static SelectUILayer::Sprites getDIYDressThumVector();
    static void addDIYDressToDressBg(DQLayerJson* layout, DQSprite* background, const std::vector<int>& design);
    void showIsGotoDIYSceneDialog();
    /// Presents the design that has just been saved.
    void savedDIYDressEnter();
    void selectUILayerAniStopedCallBack(int item);
    void showDIYRemoveButton(int item);
    void hideDIYRemoveButton();
    void removeDIYRemoveButton();
    void DIYRemoveButtonOnClick(engine::Node* sender, DQTouchEvent* event);

    // ---- The flower stand (P007Flowers.cpp) ----

    /// The points that the bouquets fly along, read the first time they come out; none without a path.
    const std::vector<engine::Vec2>& flowerPath();
    DQSprite* getFlower(int number) const;
    void playHandFlowerEnterOrExitAni(bool enter);
    void playHandFlowerDropAni(DQSprite* flower, int number, float delay, int lockType);
    void settleFlower(DQSprite* flower, int lockType);
    /// 0 selects none.
    void setSelectedStateWithHandFlower(int number);
    bool isMoveToModel(DQSprite* flower) const;
    void giveFlower(DQSprite* flower);

    /// A category's carousel sweeps through its items the first time it is opened after the program starts.
    static inline std::array<bool, kCategoryCount> s_isFirstShowBottom{true, true, true, true, true, true};

    ModelLayer* modelLayer_ = nullptr;
    SelectUILayer* selectUILayer_ = nullptr;
    /// Null until it has been shown, and again in any other category.
    DQSprite* diyRemoveButton_ = nullptr;
    /// The design that the button would delete.
    int diyRemoveIndex_ = kNoDesign;
    int bottomIndex_ = kDresses;
    /// Read once, however often the bouquets come out.
    std::optional<std::vector<engine::Vec2>> flowerPath_;
};
