#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scenes/common/MiniGameBase.h"
#include "scenes/nail/NailRules.h"

class GRCanvasLayer;

/// The nail salon: the player clips the five nails of a customer's hand, shapes, polishes and decorates them, and puts
/// rings on her fingers.
///
///     "nail"  --next-->  "nailPolish01"  --next-->  "decorate"  --next-->  "ring"  --next-->  the result dialog,
///             <--back--                  <--back--              <--back--                     or the competition
///
/// "nail" begins with the clippers, once a visit, and offers "next" when a shape has been chosen. Nothing of the nails
/// is stored. Tools are told apart by their layout names, which are also the keys that they are bought under.
class P005 : public MiniGameBase {
public:
    /// All of these are numbered from 1, the fingers from the thumb.
    static constexpr int kFingerCount = 5;
    static constexpr int kRingFinger = 4;
    static constexpr int kPolishCount = 15;
    static constexpr int kPolishesOnFirstPage = 7;
    static constexpr int kDecorationCount = 10;
    static constexpr int kRingCount = 10;

    /// Where the clippers cut, from their own position.
    static constexpr engine::Vec2 kClippersJaws{-98, -30};
    /// Where polish lands, from the finger.
    static constexpr engine::Vec2 kBrushTip{-68, 54};

    /// The clippers are hinted at in every visit until they have been touched once since the program started.
    static inline bool s_isClippersGuideShown = false;

    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Nail; }
    void startMiniGame() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void nextButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;
    void lastButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;

    /// The clippers and the appliers follow the finger; of a shape, a decoration or a ring, a copy does.
    bool makeToolOnTouchAble(engine::Node* node, DQTouchEvent* event) override;
    bool makeToolWillMoveTo(engine::Node* node, DQTouchEvent* event) override;
    void makeToolOnTouchEnded(engine::Node* node, DQTouchEvent* event) override;

    /// What would be judged now.
    NailRules::Manicure getManicure() const;

private:
    enum class Tool { Clippers, Shape, Applier, Decoration, Ring, Other };
    /// The groups of `toolStateTable_`.
    enum class ToolGroup : std::size_t { Shapes, Polishes, Decorations, Rings };

    struct NailShape {
        NailRules::Shape number;
        /// Of its picture on the nails.
        const char* name;
        const char* thumbnail;
    };
    /// In the order of the tray and of their lock types.
    static constexpr std::array<NailShape, 3> kShapes{{{NailRules::kCircular, "circular", "thumcircular"},
                                                       {NailRules::kPointed, "pointed", "thumpointed"},
                                                       {NailRules::kSquare, "square", "thumsquare"}}};

    static constexpr const char* kNailStep = "nail";
    static constexpr const char* kPolishStep = "nailPolish01";
    static constexpr const char* kDecorateStep = "decorate";
    static constexpr const char* kRingStep = "ring";

    /// The canvas's one target.
    static constexpr const char* kPolishTarget = "nailPolish";
    static constexpr const char* kSlideSound = "Nail:006";
    static constexpr int kNone = NailRules::kNone;
    /// A picture with no more alpha than this is not there, to a finger or to the coverage grid.
    static constexpr int kClearAlpha = 30;
    static constexpr int kHeldZ = 1000;
    static constexpr float kSlideSeconds = 0.3f;
    /// What a step's tools wait, so that the last step's are gone.
    static constexpr float kEntryDelay = 1;
    static constexpr float kStepChangeSeconds = 2;

    // ---- The scene and its steps (P005.cpp) ----

    bool initWithSceneThing();
    void hideTools();
    void initBackground();
    void startMakeNail();
    /// What the next, back and page buttons all do first.
    void beginToolChange();
    void enterPolishStep();
    void leavePolishStep();

    void finish();
    bool isOnlyWedingRing() const;
    int getPlayerTaskStartCount() const;
    void matchFinished() const;

    /// A sprite of the layout; null, and reported, when it is missing.
    DQSprite* getSprite(std::string_view name) const;
    /// One of the sprites "<family>01", "<family>02"...
    DQSprite* getSprite(std::string_view family, int number) const;
    bool isShown(std::string_view family, int number) const;
    static void showPicture(DQSprite* sprite, const std::string& file);

    // ---- Touches on tools, and the copy that follows the finger (P005Tools.cpp) ----

    static Tool kindOf(const engine::Node* tool);
    /// Offers a priced tool for sale instead.
    bool mayUse(const DQSprite* tool);
    /// Refuses a touch on a tool, and forgets the applier, so that no later stroke on the screen paints with it.
    bool refuseTool();
    void toolOnClick(DQSprite* tool, DQTouchEvent* event);
    void toolOnDrop(DQSprite* tool, DQTouchEvent* event);
    /// Where the finger holds `node`, in the space of its parent.
    engine::Vec2 getHoldPosition(const engine::Node* node, const DQTouchEvent* event) const;
    void pickUp(DQSprite* tool, const DQTouchEvent* event) const;

    /// Makes the copy if there is none. A click's copy stays hidden.
    void showMovingNailTool(DQSprite* tool, DQTouchEvent* event, bool isClick);
    static DQSprite* createMovingNailTool(DQSprite* tool, const DQTouchEvent* event);
    /// Lets go of the copy, and answers whether it was over a nail.
    bool removeMovingNailTool(DQSprite* tool);
    /// A copy that has not landed flies back to its tool.
    void releaseMovingNailTool(const DQSprite* tool, bool hasLanded);

    // ---- Clippers, shapes and decorations (P005Nails.cpp) ----

    bool isOverNail(int nail, engine::Vec2 worldPoint) const;
    bool isMoveToNailCheckArea(engine::Vec2 worldPoint) const;
    /// The first nail under the point that still has its hangnail; -1 for none.
    int getNailCheckLayerNo(engine::Vec2 worldPoint) const;
    bool isCutAllNail() const;
    void takeClippers(DQSprite* clippers, const DQTouchEvent* event);
    void clipAt(DQSprite* clippers, const DQTouchEvent* event);
    void playClippersCutNailAni();
    void putClippersAway(DQSprite* clippers);

    /// Starts the hand afresh: polish, decoration and rings go, and no longer count.
    void playerSelectedNailStyle(const std::string& thumbnail);
    /// Answers the shape's number; 0, and nothing changes, for a name that is no shape.
    int setNailNo(const std::string& shape);
    void changeNailPic(const std::string& shape);
    void setNailSelectedState(const std::string& thumbnail);

    void playerSelectedNailDecorate(int decoration);
    /// Decorations and rings share one half-second throttle.
    static bool mayChoose();
    /// A chime, and sparkles on every nail.
    void celebrateNails();

    // ---- Polish (P005Polish.cpp) ----

    bool initPolishCanvas();
    void takeApplier(DQSprite* applier, DQTouchEvent* event);
    /// Draws the brush out of its bottle and begins a stroke.
    void liftApplier(DQSprite* applier, const DQTouchEvent* event);
    void brushWithApplier(DQTouchEvent* event);
    /// Commits the stroke, and finishes the coat when enough is covered.
    void endApplierStroke(int polish, const DQTouchEvent* event);
    void returnApplier(DQSprite* applier);
    void wipeOldPolish();
    void setVisibleWithNailBottleTop(int polish, bool visible, bool withSound);

    /// Once an applier has been taken, a stroke that starts anywhere paints with it. Such strokes are not measured.
    bool screenTouchLayerOnTouchAble(engine::Node* layer, DQTouchEvent* event);
    bool screenTouchLayerOnWillMoveTo(engine::Node* layer, DQTouchEvent* event);
    void screenTouchLayerOnTouchEnded(engine::Node* layer, DQTouchEvent* event);

    // ---- Rings and their two boxes (P005Rings.cpp) ----

    void playerSelectedRing(int ring, int finger);
    static std::string getRingPicture(int ring);
    bool isOverFinger(int finger, engine::Vec2 worldPoint) const;
    /// Lets go of the ring's copy, and answers the finger that it was over; -1 for none.
    int getSelectFingerNo(DQSprite* ring);

    void setFingerRingEvent();
    bool fingerRingOnTouchAble(engine::Node* /*ring*/, DQTouchEvent* /*event*/) { return true; }
    bool fingerRingOnWillMoveTo(engine::Node* /*ring*/, DQTouchEvent* /*event*/) { return true; }
    void fingerRingOnTouchEnded(engine::Node* node, DQTouchEvent* event);
    static void playRemoveFingerRingAni(DQSprite* ring);

    void playRingEnterOrExitAni(bool enter);
    void bringRingBoxes(DQSprite* first, DQSprite* second);
    void setRingBoxEvent(DQSprite* box);
    static bool isOpenBox(engine::Node* box);
    /// Swaps the boxes, unless this one is the open one.
    void ringBoxOnClick(engine::Node* box, DQTouchEvent* event);
    /// To the look of `target`, or without one back to its own.
    static void playRingBoxChangeSizeAni(DQSprite* box, DQSprite* target);
    /// Shows the player that the boxes swap.
    void playRingBoxChangeSizeAniWithInit();

    // ---- Trays, polish pages and price tags (P005Trays.cpp) ----

    /// Slides in something that is only looked at.
    void bringProp(DQSprite* prop, float delay, float seconds, const char* soundKey, const Callback& onArrived = {});
    void sendAway(std::initializer_list<std::string> names);
    void playClippersEnterOrExitAni(bool enter);
    void hintAtClippers();
    void playNailEnterOrExitAni(bool enter);
    void playDecorateEnterOrExitAni(bool enter);

    void playNailPolish01EnterOrExitAni(bool enter, float seconds = kSlideSeconds, bool withTags = true);
    void playNailPolish02EnterOrExitAni(bool enter, float seconds = kSlideSeconds, bool withTags = true,
                                        bool asTools = true);
    void bringPolishPage(int page, float seconds, bool withTags, bool asTools);
    void sendPolishPageAway(int page);
    /// Shows page 2 for a moment, so that the player knows there is one, and then page 1.
    void playNailPolishChangeAniWithFirstShow();
    void stopFirstShow();
    /// Takes away the other page, and offers the button that leads back to it.
    void turnToPolishPage(int page, float seconds);
    void setVisibleWithChangeNailBottleButton(const std::string& name, bool visible, float delay = kEntryDelay);
    static void playNailPolishChangeButtonPromptAni(DQSprite* button);
    void nailPolishChangeButtonOnClick(engine::Node* sender, DQTouchEvent* event);

    /// Of the group's `entry`, counted from 1.
    int getLockType(ToolGroup group, int entry) const;
    /// `key` is what the tool is bought under, and `priceKey` its row of the tool table.
    static void addTagUnder(DQSprite* sprite, const std::string& key, int lockType, const std::string& priceKey);
    /// On the layout's "<places>Price..." sprite of that number.
    void addTagInPlace(const char* places, int number, const std::string& key, int lockType,
                       const std::string& priceKey);

    /// Stays in use after its touch has ended, until the tools change or a priced one is refused.
    DQSprite* curNailApplier_ = nullptr;
    /// The copy under the finger.
    DQSprite* movingNailTool_ = nullptr;
    int nailBottlePage_ = 1;
    /// The polish of the finished coat.
    int nailPolishNo_ = kNone;
    /// The polish whose coverage is being counted.
    int polishCellsNo_ = kNone;
    /// Another colour has been taken, and the old one goes when the brush first touches a nail.
    bool isNeedClearPolish_ = false;
    bool isFirstShowPolish_ = true;
    GRCanvasLayer* polishCanvas_ = nullptr;
    int nailDecorateNo_ = kNone;
    int nailNo_ = kNone;
    /// The ring on her ring finger.
    int weddingRingNo_ = kNone;
    bool isFirstShowRing_ = true;
};
