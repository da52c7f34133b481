#pragma once

#include <string>
#include <string_view>

#include "scenes/common/MiniGameBase.h"
#include "scenes/makeup/MakeupRules.h"

struct MakeupBrush;
class SelectUILayer;

/// The make-up table: the player gives the doll her eyes, paints liner, lashes and blusher, then eye shadow, then
/// lipstick, and picks her jewellery. "next" and "back" walk these five steps; going back undoes nothing.
///
/// She always starts unpainted, and nothing is saved before the last "next". A painting tool stays in the player's
/// hand once it has been picked: until the step changes, a touch anywhere paints with it.
class P006 : public MiniGameBase {
public:
    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Makeup; }
    /// False when the layout or the doll is missing.
    bool init() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    void startMiniGame() override;
    void nextButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;
    void lastButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;

    /// The stars that her present look would earn.
    int getPlayerTaskStartCount() const;
    /// Stores what her present look scores in the competition.
    void matchFinished() const;

    // ---- Tools (P006Tools.cpp) ----

    bool makeToolOnTouchAble(engine::Node* tool, DQTouchEvent* event) override;
    bool makeToolWillMoveTo(engine::Node* tool, DQTouchEvent* event) override;
    void makeToolOnTouchEnded(engine::Node* tool, DQTouchEvent* event) override;

    /// The doll's part that a tool paints, and that part's index: "" and 0 when it paints none.
    static std::string getRenderNameByToolKey(std::string_view key);
    static MakeupRules::Part getPlayerSelectedDrawnIntVectorNoByToolKey(std::string_view key);

private:
    static constexpr int kEyeCount = 6;
    static constexpr int kShadowCount = 12;
    static constexpr int kLipstickCount = 9;

    /// The rows of `toolStateTable_`.
    enum ToolGroup : int { kEyes, kAppliers, kShadows, kLipsticks, kEarrings, kNecklaces };

    void initWithSceneThing();
    bool initWithModel();

    void beforeStepChange();
    void changeStep(int distance);
    void finishGame();
    MakeupRules::Look getLook() const;

    DQSprite* sprite(std::string_view name) const;
    /// The sprite named `stem`, a number of two digits and `suffix`.
    DQSprite* numbered(const char* stem, int number, const char* suffix = "") const;
    void playParticle(const char* name) const;

    // ---- Tools (P006Tools.cpp) ----

    std::string keyOf(const engine::Node* tool) const;
    int numberOf(const engine::Node* tool) const { return getToolNoByToolName(keyOf(tool)); }
    bool checkPaidFor(const DQSprite* tool);

    bool pickEye(DQSprite* eye);
    void releaseEye(DQSprite* eye, const DQTouchEvent* event);
    void putOnEye(DQSprite* eye);
    bool isSelectedEyeWithMove(const DQSprite* eye) const;
    /// An eye's box is open, and so hidden, while the eye is in the hand or worn.
    void setVisibleWithEyeSelectedState(int number, bool selected, bool resetOthers) const;
    int getWornEyeNo() const;

    bool pickBrush(DQSprite* tool, const MakeupBrush& brush, DQTouchEvent* event);
    void takeInHand(DQSprite* tool, const MakeupBrush& brush, const DQTouchEvent* event);
    void loadPaint(const MakeupBrush& brush, int number);
    bool dragBrush(DQSprite* tool, const MakeupBrush& brush, DQTouchEvent* event);
    void playBrushSound(const MakeupBrush& brush, const DQTouchEvent* event) const;
    void finishApplier(DQSprite* tool, const MakeupBrush& brush, const DQTouchEvent* event);
    /// At the lift. An applier that has covered its part finishes as it would during the drag.
    void judgeStroke(DQSprite* tool, const MakeupBrush& brush, const DQTouchEvent* event);
    void putDownBrush(DQSprite* tool, const MakeupBrush& brush);
    void setVisbleWithLipReflectionSelectState(int number, bool visible) const;
    void dismissHint(bool& isDone) const;

    bool screenTouchLayerOnTouchAble(engine::Node* layer, DQTouchEvent* event);
    bool screenTouchLayerOnWillMoveTo(engine::Node* layer, DQTouchEvent* event);
    void screenTouchLayerOnTouchEnded(engine::Node* layer, DQTouchEvent* event);

    // ---- The steps' entries and exits (P006Steps.cpp) ----

    void startMakeup();
    void playEyeEnterOrExitAni(bool enter);
    void playLinerEnterOrExitAni(bool enter);
    void playShadowEnterOrExitAni(bool enter);
    void playLipEnterOrExitAni(bool enter);
    void playJewelryEnterOrExitAni(bool enter);
    void setVisibleWithLinerUsedButton(bool visible) const;

    void bringProp(DQSprite* prop, float delay, const Callback& onArrived = {});
    void bringTool(DQSprite* tool, float delay, const Callback& onArrived = {});
    void playHintUnless(bool isDone) const;
    int getLockType(ToolGroup group, int number) const;
    void tagEye(int number) const;
    void tagShadow(int number) const;
    void tagLipstick(int number) const;

    // ---- The jewellery panel (P006Jewelry.cpp) ----

    void createJewelryScrollLayer();
    void jewelryTabOnClick(const engine::Node* tab, bool earrings);
    void setVisibleWithJewelrySelectState(bool earrings) const;
    void createDoubleScrollLayer(bool earrings);
    void createShowOrHideSelectUILayerButton();
    void showOrHideSelectUILayerButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    void selectItemOnClick(int index);
    void changeModelEarringsOrNecklace(int index);
    void playJewelryEffect(bool earrings) const;
    bool showsEarrings() const;

    /// A hint stops for the rest of the run once the player has done what it shows.
    static inline bool s_isEyeGuideDone = false;
    static inline bool s_isLinerGuideDone = false;

    /// The painting tool in the player's hand, even while it rests on its tray.
    DQSprite* currentTool_ = nullptr;
    ModelLayer* modelLayer_ = nullptr;
    /// Null until the jewellery step.
    SelectUILayer* jewelrySelectLayer_ = nullptr;
    /// The shadow and the lipstick that strokes now reveal.
    MakeupRules::ByPart drawnPictureNoVector_ = MakeupRules::kUnpainted;
    /// The tool that finished each part.
    MakeupRules::ByPart playerSelectedDrawnIntVector_ = MakeupRules::kUnpainted;
};
