#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "player/MiniGame.h"
#include "scenes/common/PBase.h"

class MiniGameTaskFinishedLayer;
class ModelLayer;
class TaskModelLayer;
enum class ModelStyle;

/// The frame around the hub and every mini-game: the corner buttons, the customer's wish in its task picture, the way
/// home, the result dialog, and the animations that all tools share.
///
/// A mini-game opens with the task picture big and all input blocked for five seconds; without a task picture, as in a
/// competition, it waits one second. Then `startMiniGame` runs, once, and the subclass plays until it calls
/// `showGameEndedDialog`.
///
/// The frame uses these nodes of the layout, and does without any of them: "home", "camera", "next", "back", the task
/// picture "drawingBig" with its "drawing..." nodes, and "modelAllThingLayer". content/ui/frame.py makes them.
class MiniGameBase : public PBase {
public:
    /// May be empty.
    using Callback = std::function<void()>;

    /// Tags of the screen's own actions.
    static constexpr int kPendingStartTag = 6764;
    static constexpr int kInputBlockTag = 9999;
    static constexpr int kPendingJumpTag = 5325;

    static constexpr int kResultDialogZ = 900;

    static constexpr const char* kTaskPicture = "drawingBig";
    /// The task picture's user string.
    static constexpr const char* kBigState = "bigState";
    static constexpr const char* kSmallState = "smallState";
    /// The user string of a sprite that is blinking as a prompt, or guiding as a hand.
    static constexpr const char* kPlaying = "playing";

    /// Queues the gold and level bar's layout.
    static void asyncLoadSceneResource();
    /// The pictures of the doll that `addDoll` makes in this style, and of the task picture's in that game, for a
    /// screen's loader to name.
    template <GameNumber game, ModelStyle style>
    static std::vector<std::string> picturesOfDolls() {
        return picturesOfDollsIn(game, style);
    }
    static std::vector<std::string> picturesOfDollsIn(GameNumber game, ModelStyle style);

    MiniGameBase();
    ~MiniGameBase() override;

    void initSceneJson(const char* file) override;
    void onEnterTransitionDidFinish() override;
    /// Runs the opening.
    void startGame() override;

    // ---- Hooks ----

    /// An override calls this first, and then begins its play.
    virtual void startMiniGame();
    virtual void nextButtonOnClick(engine::Node* /*sender*/, DQTouchEvent* /*event*/) {}
    /// The "back" button.
    virtual void lastButtonOnClick(engine::Node* /*sender*/, DQTouchEvent* /*event*/) {}
    /// The touches of the tools given to `setMakeupToolEvent`.
    virtual bool makeToolOnTouchAble(engine::Node* /*tool*/, DQTouchEvent* /*event*/) { return true; }
    virtual bool makeToolWillMoveTo(engine::Node* /*tool*/, DQTouchEvent* /*event*/) { return true; }
    virtual void makeToolOnTouchEnded(engine::Node* /*tool*/, DQTouchEvent* /*event*/) {}

    /// Blocks all input for a while, unless it was called less than that long ago. When the time is up it enables
    /// everything on the screen, including what was disabled before.
    void autoResumeScene(float seconds);

    // ---- Corner buttons and the way home (MiniGameBaseButtons.cpp) ----

    /// Gives "next" its pulsing ok look, or its arrow.
    void setOkButtonState(bool ok);
    /// Also what the back key does.
    void homeButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    void showGotoMainDialog(bool isMatch);
    /// Leaves for the screen that this one was reached from. From hair or make-up, the doll's painting saved before is
    /// called valid again if it was valid when the screen was entered; no file is touched.
    void backSceneOkButtonOnClick(engine::Node* sender, DQTouchEvent* event);

    // ---- The task picture (MiniGameBaseTaskPicture.cpp) ----

    /// Shows on `picture` the doll as the task wants her.
    TaskModelLayer* addTaskModel(DQSprite* picture);
    /// To `kBigState` or `kSmallState`; an empty state toggles. At most one request in half a second is heard.
    void autoChangeMiniGameTaskPic(const std::string& state, bool withSound);
    void miniGameTaskPicOnClick(engine::Node* sender, DQTouchEvent* event);
    /// Moves and scales with an overshoot. A picture that has become small goes on pulsing.
    static void playTaskPicChangeAni(engine::Node* node, engine::Vec2 target, float duration, float scale, bool toBig);

    // ---- The end (MiniGameBaseResult.cpp) ----

    /// Ends the mini-game with 0 (failed) to 3 stars. Only the first call counts.
    void showGameEndedDialog(int stars);
    /// A picture of "modelAllThingLayer" as it is now; null when the layout has none.
    DQLayer* getNowFinishedLayer();

    // ---- Tools (MiniGameBaseTools.cpp) ----
    // A tool rests where its saved properties say. A null sprite is left alone.

    /// Makes the sprite draggable, with the three tool hooks as its callbacks.
    void setMakeupToolEvent(DQSprite* tool, bool swallow);
    static void setEnabledWithSprite(DQSprite* sprite, bool enabled);

    /// Slides in from the right. With `bindEvents` it then goes to `setMakeupToolEvent`. The sound key may be empty.
    void playMakeToolEnterSeceneAni(DQSprite* tool, float delay, bool bindEvents, const Callback& onArrived,
                                    bool swallow, float duration, const char* soundKey);
    static void playMakeToolExitSceneAni(DQSprite* tool, bool disable, const Callback& onGone);
    /// Returns to its rest, and takes no touch on the way.
    static void resumeMakeToolState(DQSprite* tool, const Callback& onRested);
    /// Leaves one copy at the tool's rest, so that its tray is not empty while it is carried. It is the tool's user
    /// ref.
    static void leaveToolCopy(DQSprite* tool);
    static void removeToolCopy(DQSprite* tool);

    /// After the delay, hops on the spot until it is stopped.
    void playMakeToolJumpAni(DQSprite* tool, float delay, const Callback& onStarted);
    void stopMakeToolJumpAni(DQSprite* tool);

    /// Blinks between full opacity and `opacity`, which is from 0 to 255.
    static void playMakeToolPromptAni(DQSprite* prompt, float opacity);
    static void stopMakeToolPromptAni(DQSprite* prompt);
    /// Shows a prompt or a hand again, if it is playing.
    static void checkIsShowState(DQSprite* sprite);

    /// A hand that shows the stroke to make, over and over.
    static void playNewPlayerGuideAni(DQSprite* hand, engine::Vec2 start, engine::Vec2 end);
    static void playNewPlayerGuideRoundTripAni(DQSprite* hand, engine::Vec2 start, engine::Vec2 end);
    static void stopNewPlayerGuideAni(DQSprite* hand);

    /// Pops a hidden picture in, to scale 1, or shrinks a visible one away.
    static void showToolFinishedPicAni(DQSprite* picture, float delay);
    static void hideToolFinishedPicAni(DQSprite* picture);

    // ---- Particles (MiniGameBaseParticles.cpp) ----

    /// One emitter at a time follows the finger. An empty file name is the usual sparkle.
    void startTouchMoveParticle(DQTouchEvent* event, const char* file, engine::Vec2 offset);
    void moveTouchMoveParticle(DQTouchEvent* event, engine::Vec2 offset);
    void stopTouchMoveParticle(DQTouchEvent* event);
    /// Flies experience from `starts[0]` and gold from `starts[1]`, both in world space, to the bar.
    void playExpAndGoldGetParticle(const engine::Vec2* starts, float seconds, const Callback& onArrived);

    // ---- Items (MiniGameBaseItems.cpp) ----

    /// The number in the name's last two characters; 0 when there is none.
    static int getToolNoByToolName(std::string_view name);
    /// What the tool is worth in a competition of that style; 0, and logged, for an unknown tool.
    static float getToolMatchScore(const std::string& toolName, MatchStyle style);
    /// Stores, as this mini-game's result in the competition, what the tools are worth together as a share of its full
    /// score: from 0 to 100, and 0 when there is no full score to reach.
    void storeMatchPercentage(const std::vector<std::string>& toolNames) const;
    /// A new sprite of a saved design, counted from 0; null when there is no such design.
    static DQSprite* getDIYDressByDIYNo(int number);

protected:
    /// The start of a mini-game's `init`: the base's, then its first step and its layout. False when the layout cannot
    /// be read.
    bool initWithLayout(const char* file, std::string_view firstStep);
    /// Moves the corner buttons into `topUILayer_`, binds them, and gives the back key its meaning. Notes whether the
    /// painting that the way home falls back to is valid.
    void initNewPopMenu();
    /// Lays a layer behind the task picture, on which any touch sends the picture to its corner.
    void initScreenTouchLayer();

    /// A sprite that the layout may lack.
    DQSprite* findSprite(std::string_view name) const;
    /// Puts the customer, or the competition's doll, in the place of the layout's "model". Null when it has none.
    ModelLayer* addDoll(ModelStyle style);
    /// One row of `toolStateTable_`; empty when there is none.
    std::vector<int> getLockTypes(int group) const;

    /// Free for the subclass.
    std::string stepName_;
    /// True once the start is settled: it has happened, or a touch has brought it forward.
    bool isMiniGameStarted_ = false;
    /// Null without a task picture.
    TaskModelLayer* taskModelLayer_ = nullptr;
    /// Whether this screen is played for a competition.
    const bool isMatchMode_;
    /// Null until the mini-game has ended, and after, when its dialog could not be built.
    MiniGameTaskFinishedLayer* taskFinishedLayer_ = nullptr;
    /// What `getNowFinishedLayer` leaves out.
    std::vector<engine::Ref<DQSprite>> finishedPicHiddenNodes_;
    engine::Ref<engine::ParticleEmitter> touchMoveParticle_;
    /// The screen's groups of tools, with the lock type of each tool.
    std::vector<std::vector<int>> toolStateTable_;

private:
    void scheduleStart(float delay);
    void hastenStart();
    void initTaskPicture();
    void presentTaskPicture(DQSprite* picture);

    /// "<event>_free" or "<event>_pack"; empty on the screens that send neither.
    std::string playEventName(const std::string& event) const;
    void reportPlayEvent(const char* event) const;
    /// What the dialog's Done would have done: the stars kept, and on to the hub.
    void endWithoutDialog(int stars);
    void reportResult(int stars) const;

    /// Whether the painting that leaving by the home dialog falls back to was valid when the screen was entered.
    bool isFallbackPaintingValid_ = false;
    /// Set when the result dialog could not be built, so that the game ends once.
    bool hasEndedWithoutDialog_ = false;
};
