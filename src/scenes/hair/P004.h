#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/common/MiniGameBase.h"
#include "scenes/hair/HairRules.h"

class GRCanvasLayer;
class ModelLayer;
class SelectUILayer;

/// The hair salon: the customer's hair is washed, dried and combed, and then given a style and a colour.
///
/// An arrow turns her round for the wash, in which pictures of the back of her head stand in for the doll and one tool
/// at a time takes touches: shampoo, fingers, shower, conditioner, shower, dryer, comb. The arrow turns her back, and
/// two side bars offer the styles and the colours, which are painted on with a brush. The wash earns one star, the
/// wished style the second and the wished colour the third.
///
/// Nothing is saved before the last "next". content/hair/ makes the layout.
class P004 : public MiniGameBase {
public:
    /// The hint hands show until the player has once picked up the comb.
    static inline bool s_isHairGuideDone = false;
    /// Each carousel sweeps past once in a run.
    static inline bool s_isFirstStyleCarousel = true;
    static inline bool s_isFirstColorCarousel = true;

    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();
    /// The doll's pictures, and those of the back of her head.
    static std::vector<std::string> picturesOfScene();

    P004();
    ~P004() override;

    GameNumber getGameNumber() const override { return GameNumber::Hair; }
    /// Fails when the layout lacks a node that the game cannot be played without.
    bool init() override;
    void startMiniGame() override;
    void nextButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;
    void lastButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    bool makeToolOnTouchAble(engine::Node* node, DQTouchEvent* event) override;
    bool makeToolWillMoveTo(engine::Node* node, DQTouchEvent* event) override;
    void makeToolOnTouchEnded(engine::Node* node, DQTouchEvent* event) override;

private:
    /// The values of `stepName_`, in the order of play.
    static constexpr const char* kStepWaiting = "startMakeHair";
    static constexpr const char* kStepShampoo = "washHairBefore";
    static constexpr const char* kStepWash = "washHair";
    static constexpr const char* kStepWashed = "washHairFinished";
    static constexpr const char* kStepStyle = "selectHairStyle";
    static constexpr const char* kStepColor = "drawnHair";

    static constexpr const char* kShampoo = "shampoo";
    static constexpr const char* kShower = "shower";
    static constexpr const char* kApplicator = "conditionerApplie";
    static constexpr const char* kDryer = "dryer";
    static constexpr const char* kComb = "comb";
    static constexpr const char* kBrush = "applie02";
    static constexpr const char* kBrushGlow = "highlights";
    static constexpr const char* kArrow = "arrow";
    static constexpr const char* kStylePanel = "scrollBg006";
    static constexpr const char* kColorPanel = "scrollBg007";
    /// The picture that the applicator reveals, and the paint target over it.
    static constexpr const char* kConditioner = "hair_conditioner";
    static constexpr const char* kConditionerTarget = "hairConditioner";
    /// Bursts whenever something is done.
    static constexpr const char* kSparkle = "changeHariParticle";

    /// A hand that shows the way from a tool to the hair.
    struct Hint {
        const char* hand;
        const char* end;
    };
    static constexpr Hint kShampooHint{"hand01", "handMove01"};
    static constexpr Hint kShowerAndCombHint{"hand02", "handMove02"};
    static constexpr Hint kApplicatorAndDryerHint{"hand03", "handMove03"};
    static constexpr const char* kRubbingHand = "handFive";

    /// A place for shampoo: the blob, which is enabled until it is rubbed in, and the mark that asks for it.
    struct Spot {
        DQSprite* blob;
        DQSprite* mark;
    };

    enum class Head { Unwashed, Wet, Dry, Combed, FacingUs };

    // ---- Set-up and the steps (P004.cpp) ----

    bool hasRequiredNodes() const;
    void initWithSceneThing();
    void hideUntilNeeded();
    void initTouchLayers();
    bool initWithModel();
    struct HeadPicture {
        const char* node;
        std::string path;
    };
    /// Of the back of her head, by the node that shows each: those of her hair's shade. None while she is not drawn.
    static std::vector<HeadPicture> washHeadPictures();
    void changeModelWashHairState();
    static int getChangeWashHairColorInt(int ownHair) { return HairRules::washShadeOf(ownHair); }

    void startMakeHair();
    void rotateModelArrowOnClick(engine::Node* sender, DQTouchEvent* event);
    /// Starts or ends the wash, in the two steps that wait for it.
    void rotateModel();
    bool screenTouchLayerOnTouchAble(engine::Node* layer, DQTouchEvent* event);
    bool screenTouchLayerOnWillMoveTo(engine::Node* layer, DQTouchEvent* event);
    void screenTouchLayerOnTouchEnded(engine::Node* layer, DQTouchEvent* event);

    void showPanelsFor(const char* step);
    void finish();
    /// Adds the stars for the wish to the count, so it is asked once.
    int getPlayerTaskStartCount();
    void matchFinished();

    void setButtonOffered(const char* name, bool offered);
    void setShown(std::initializer_list<const char*> names, bool shown);
    void restartParticle(const char* name);
    void stopParticle(const char* name);
    /// The finger, in the space that the node is placed in.
    static engine::Vec2 fingerBeside(const engine::Node* node, const DQTouchEvent* event);
    /// Whether the node's box holds the point that lies `reach` away from the finger.
    static bool isOver(const engine::Node* node, const DQTouchEvent* event, engine::Vec2 reach = {});
    /// Brings a tool to the front and to the finger.
    void pickUp(DQSprite* tool, const DQTouchEvent* event) const;
    void pickUp(DQSprite* tool, const DQTouchEvent* event, float angle) const;

    // ---- The order of the wash (P004Wash.cpp) ----

    void startMakeHairWithArrow();
    void washHairFinished();
    void showWashHairModelState(Head state, float seconds);
    void setWashHairSequence();
    void openShowerStep();
    void openApplicatorStep();
    void openRinseStep();
    void openDryerStep();
    void openCombStep();
    void offerArrowAfterWash();
    bool isClearBubbleState() const;

    void playWashToolEnterOrExitAni(bool enters);
    void playDryerEnterOrExitAni(bool enters);
    void playCombEnterOrExitAni(bool enters);
    void playToolWithTrayAni(bool enters, const char* tool, const char* tray, const Hint& hint);
    void bringIn(const char* name, float delay, bool asTool, const Callback& onArrived = nullptr);
    void sendOut(const char* name);

    void startHint(const Hint& hint);
    void startRubbingHint();
    void stopHint(const char* hand);

    void createConditionerCanvas();
    void buildConditionerCells();

    // ---- The tools in hand (P004Tools.cpp) ----

    std::string_view keyOf(const engine::Node* node) const;
    void pickUpShampoo(DQSprite* bottle, DQTouchEvent* event);
    void pickUpShower(DQSprite* shower, DQTouchEvent* event);
    void pickUpApplicator(DQSprite* applicator, DQTouchEvent* event);
    void pickUpDryer(DQSprite* dryer, DQTouchEvent* event);
    void pickUpComb(DQSprite* comb, DQTouchEvent* event);

    void checkShampooEvent(DQSprite* bottle, DQTouchEvent* event);
    void showerWithEvent(DQSprite* shower, DQTouchEvent* event);
    /// False once the hair is covered.
    bool spreadConditioner(DQSprite* applicator, DQTouchEvent* event);
    /// Paints or rinses, and answers whether that finishes the job.
    bool extendConditionerStroke(DQTouchEvent* event);
    /// The stroke may finish the job as it lifts.
    void endConditionerStroke(DQSprite* tool, DQTouchEvent* event);
    /// Says so with sound and sparkles, whether the job is found done during the drag or at its end.
    void finishConditionerStroke(DQSprite* tool, DQTouchEvent* event);
    void checkDryerEvent(DQSprite* dryer, DQTouchEvent* event);
    void checkCombEvent(DQSprite* comb, DQTouchEvent* event);
    void countPass(int& passes, Head result, DQSprite* tool, DQTouchEvent* event);
    /// Takes the tool out of the player's hand, because its step is complete.
    void completeWith(DQSprite* tool, DQTouchEvent* event);

    /// Each answers what is to happen once the tool is back on its tray.
    Callback putDownShampoo(DQSprite* bottle, bool isDone);
    Callback putDownShower(DQSprite* shower, bool isDone);
    Callback putDownApplicator(bool isDone);
    Callback putDownDryer(bool isDone);
    Callback putDownComb(bool isDone);

    // ---- Foam and water (P004Foam.cpp) ----

    void setVisibleWithShampooShadow(bool visible);
    void playShampooPromptAni();
    void stopShampooPromptAni();
    bool isShowAllHairShampoo() const;

    bool hairTouchLayerOnWillMoveTo(engine::Node* layer, DQTouchEvent* event);
    void addHairBubble(DQTouchEvent* event);
    void fadeOutHairShampoo(DQTouchEvent* event);
    /// `finger` is in the shower's parent.
    void removeHairBubble(DQSprite* shower, engine::Vec2 finger);
    bool isClearAllHairBubble() const { return bubbleSprites_.empty(); }

    void showShowerParticle(DQSprite* shower, DQTouchEvent* event);
    void setShowerParticlePosition(DQSprite* shower, DQTouchEvent* event);
    void stopShowerParticle();
    void playHairWaterAni();

    // ---- Style and colour (P004Styling.cpp) ----

    void playSelectHairStyleEnterOrExitAni(bool enters);
    void playDrawnHairEnterOrExitAni(bool enters);
    void playPanelAni(bool enters, const char* panel, const char* carousel);
    void createSelectUILayer(const std::string& name);
    bool isColorCarousel() const;
    void createShowOrHideSelectUILayerButton(bool forStyles);
    void showOrHideSelectUILayerButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    void selectItemOnClick(int item);
    void pickStyle(int style);
    void createDrawnHairColorThing(int color);

    void offerBrush();
    void setBrushShown(bool shown);
    void putBrushAway();
    bool isBrushShown() const;
    void createBrushParticle(DQSprite* brush);
    bool drawnHairBrushOnTouchAble(engine::Node* node, DQTouchEvent* event);
    bool drawnHairBrushWillMoveTo(engine::Node* node, DQTouchEvent* event);
    void drawnHairBrushOnTouchEnded(engine::Node* node, DQTouchEvent* event);

    ModelLayer* doll_ = nullptr;
    DQLayer* hairLayer_ = nullptr;
    std::vector<Spot> spots_;

    /// How many steps `setWashHairSequence` has opened.
    int washStepCount_ = 0;
    /// The tool in hand has completed its step, and has not been put down yet.
    bool isToolDone_ = false;
    /// Oldest first.
    std::vector<engine::Ref<DQSprite>> bubbleSprites_;
    bool isShampooRubbed_ = false;
    bool isRubHintStopped_ = false;
    /// Only while the shower is held.
    engine::Ref<engine::ParticleEmitter> showerParticle_;
    /// Null after the wash.
    GRCanvasLayer* conditionerCanvas_ = nullptr;
    int dryerPassCount_ = 0;
    int combPassCount_ = 0;

    /// The one carousel: of styles or of colours.
    SelectUILayer* selectLayer_ = nullptr;
    int selectedStyle_ = HairRules::kNone;
    /// The colour on the brush, which is what a competition scores.
    int selectedColor_ = HairRules::kNone;
    /// The colour that was painted to the end, which is what earns the star.
    int appliedColor_ = HairRules::kNone;
    /// The next stroke starts on unpainted hair.
    bool isDrawnHairResetPending_ = false;
    bool isBrushHiddenWithPanel_ = false;
    /// Null until the first colour is picked.
    DQSprite* colorBrush_ = nullptr;
    int brushParticleNo_ = 1;
    engine::ParticleEmitter* brushParticle_ = nullptr;

    int starCount_ = 0;
};
