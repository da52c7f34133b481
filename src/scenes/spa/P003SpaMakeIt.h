#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/common/MiniGameBase.h"

class CountdownLayer;
class GRCanvasLayer;

/// The spa: the customer rests in her chair, and the tools of one treatment come onto a tray, one after the other.
///
/// After a 3-2-1-go the player has 70 seconds. Each finished tool calls in the next, and the milk ends the game with
/// three stars; when the time runs out first, the stars go by how far she got. Tools work in four ways:
///
///     rubbed     towel, attar, milk     dropped on her, then rubbed in through a few stages
///     placed     ice, stone             carried piece by piece to blinking slots
///     pointed    needle, pimpleOil      held over five spots
///     painted    oil, clean             a film brushed on, and sponged off again
class P003SpaMakeIt : public MiniGameBase {
public:
    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::SpaTreatment; }
    bool init() override;
    void initSceneJson(const char* file) override;
    void startMiniGame() override;
    /// Forgets the style, so that the next visit draws another.
    void onExit() override;

private:
    static constexpr int kIceCount = 8;
    static constexpr int kStoneCount = 5;
    static constexpr int kSpotCount = 5;

    /// From one tool's finish until the next sets out.
    static constexpr float kNextToolDelay = 1;
    /// Stands for the stars in `finishedAllSpaGames`.
    static constexpr int kStarsByProgress = -1;

    // ---- The room, the clock and the end ----

    void initWithVariables();
    void initSpaToolSequence();
    bool initWithSceneThing();
    void hideToolsAndTheirMarks();
    bool initCountdown();
    void showCustomer();

    /// Shows each complaint of her skin that this treatment has a tool for.
    void initWithModelSkinState();
    bool isShowModelStateByToolName(const std::string& key) const;
    void fadeOutWithModelSkinState(const std::string& name);

    void startSpaMakeIt();
    /// Shows 3, 2, 1 and go, a second each.
    void showCountdownAni(const Callback& onGo);
    void flySparkleIntoTimer();
    void startTreatment();

    void pauseButtonClickCallBack();
    void resumeButtonClickCallBack();
    void spaGamePlayingOnEnterBackground();
    /// Holds or releases what must not go on behind the pause dialog.
    void setHeld(bool held);

    void winTreatment();
    void timeEndedCallBack();
    void finishedAllSpaGames(int stars);
    int getPlayerTaskStartCount() const;

    // ---- The tray (P003SpaMakeItTray.cpp) ----

    /// Sends the current tool out and, with `advance`, calls the next one in after the delay.
    void playSpaToolEnterSceneSequence(bool advance, const std::string& logText, float delay);
    /// Either tool may be null.
    void playSpaToolEnterScene(DQSprite* incoming, DQSprite* outgoing, bool bindEvents, float delay,
                               const Callback& onArrived);
    void raiseTrayWith(DQSprite* firstTool);
    void setVisibleWithToolShadow(const std::string& key, bool visible);

    /// After the delay, a hand shows the way from the tray to the customer.
    void startTimerWithNewPlayerGuide(float delay);
    void stopTimerWithNewPlayerGuide();

    /// The chime and the sparkles of a job well done.
    void celebrate();
    /// Celebrates, and swaps the tool for the next.
    void finishTool(DQSprite* tool);

    // ---- A tool in the hand (P003SpaMakeItTouch.cpp) ----

    void setSpaToolEvent(DQSprite* tool);
    bool spaToolOnTouchAble(engine::Node* node, DQTouchEvent* event);
    /// True lets the tool follow the finger.
    bool spaToolOnWillMoveTo(engine::Node* node, DQTouchEvent* event);
    void spaToolOnTouchEnded(engine::Node* node, DQTouchEvent* event);
    void liftTool(DQSprite* tool, const DQTouchEvent* event);
    /// Glides back to its saved place, and takes no touch on the way.
    static void resumeSpaToolState(DQSprite* tool, const Callback& onRested);
    static bool isRightAreaWithSpaTool(engine::Node* area, engine::Vec2 worldPoint);

    // ---- Towel, attar and milk (P003SpaMakeItRubbing.cpp) ----

    void dropOnCustomer(DQSprite* tool, DQTouchEvent* event);
    void makeRubbable(DQSprite* area, const TouchPredicate& onRub);
    void showRubbingHint();

    void showTowelWithModel();
    bool modelTowelOnWillMoveTo(engine::Node* node, DQTouchEvent* event);
    void finishTowel(DQSprite* towel, const DQTouchEvent* event);

    void showModelAttar(DQSprite* bottle, DQTouchEvent* event);
    bool modelAttarOnWillMoveTo(engine::Node* node, DQTouchEvent* event);
    void showModelMilk(DQSprite* bottle, DQTouchEvent* event);
    bool modelMilkOnWillMoveTo(engine::Node* node, DQTouchEvent* event);
    /// Tips the bottle over her and sends it away; with `advance` the next tool is called in already.
    void pour(DQSprite* bottle, const DQTouchEvent* event, bool advance, const TouchPredicate& onRub);
    /// One step of rubbing a lotion in. True when that was the last.
    bool rubIn(const std::string& key, const char* throttleKey, int& strokeCount, DQTouchEvent* event);
    /// Cross-fades two stages; either may be null.
    static void playChangeDrawnToolAni(DQSprite* oldStage, DQSprite* newStage, float seconds);

    // ---- Ice and stones (P003SpaMakeItPlacing.cpp) ----

    /// Holds a piece at the finger, making it when there is none.
    void createMoveSpaSmallTool(const char* file, DQTouchEvent* event);
    void removeMoveSpaSmallTool();
    void promptFreeSlots(const char* prefix, int count);
    /// Gives the carried piece to the first free slot under it. Answers that slot's number, or 0.
    int dropIntoSlot(const char* prefix, int count, DQSprite* tool, const DQTouchEvent* event);

    void showMoveIce(DQTouchEvent* event);
    void playModelIcePromptAni();
    void checkMoveIceEvent(DQSprite* tool, DQTouchEvent* event);
    void playModelBodyIceRmoveAni(DQSprite* cube);
    void checkModelIceAllFinished(DQSprite* cube);

    void showMoveStone(DQTouchEvent* event);
    void playModelStonePromptAni();
    void checkMoveStoneEvent(DQSprite* tool, DQTouchEvent* event);
    void playModelStoneCoolAni(DQSprite* stone);
    void checkModelStoneAllFinished(DQSprite* stone);

    /// Whichever tool is dragged looks for its targets ten times a second at most.
    static bool isTimeToCheck();

    // ---- Needle and pimple oil (P003SpaMakeItSpots.cpp) ----

    void showSpots();
    std::vector<DQSprite*> spotsUnder(const char* tip, const char* state) const;
    void checkMoveNeedleEvent(DQSprite* tool, DQTouchEvent* event);
    void checkModelNeedleAllFinished(DQSprite* tool, DQTouchEvent* event);
    void checkMovePimpleOilEvent(DQSprite* tool, DQTouchEvent* event);
    void checkModelPimpleOilAllFinished(DQSprite* tool, DQTouchEvent* event);

    // ---- Oil and sponge (P003SpaMakeItOil.cpp) ----

    bool isCreateGRCanvasLayer() const;
    bool initOilCanvas();
    void layOilCells();
    void beginOilStroke(const std::string& key, DQTouchEvent* event);
    /// False once the tool has finished.
    bool continueOilStroke(DQSprite* tool, DQTouchEvent* event);
    /// The stroke may finish the tool as it lifts.
    void endOilStroke(DQSprite* tool, DQTouchEvent* event);
    /// The same steps whether the film is found finished during the drag or at its end.
    void finishOilStroke(DQSprite* tool, DQTouchEvent* event);

    // ---- The layout's nodes ----

    /// Never null: a name that the layout lacks is reported, and answered with a sprite that shows nothing.
    DQSprite* part(std::string_view name) const;
    /// "ice003" for "ice" and 3.
    DQSprite* part(const std::string& prefix, int number) const;
    /// Those numbered from 1 to `count`.
    std::vector<DQSprite*> parts(const std::string& prefix, int count) const;
    std::string keyOf(const engine::Node* node) const;

    /// The picture set of the next stone.
    int stoneNumber_{};
    int attarStrokeCount_{};
    int milkStrokeCount_{};
    /// Also the index of the next tool. It rises past the end of the list.
    int enteredToolCount_{};
    std::vector<std::string> spaToolNames_;
    /// Null in a treatment without oil.
    GRCanvasLayer* oilCanvas_{};
    /// The ice cube or the stone on its way; null when there is none.
    DQSprite* movingSmallTool_{};
    CountdownLayer* countdownLayer_{};
    /// The next number of the intro: 0 is "go", and -1 is the end.
    int countdownNumber_{};
    /// Null except during its flight.
    engine::ParticleEmitter* timeParticle_{};
    bool hasTouchedTool_{};
    bool hasWon_{};

    /// Carries the delays that wait while the pause dialog is open.
    engine::Node* heldClock_{};
    DQSprite* standIn_{};
};
