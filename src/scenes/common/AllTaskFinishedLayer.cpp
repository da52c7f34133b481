/*
 * Builds the dialog that ends a task and plays its entry as one timetable. The stars are copied
 * from the player's data on construction, and their sum gives the tier that picks the big stars
 * and the reward. Setup hides what is to appear later; once the dialog reports that it is shown,
 * four acts are scheduled in one go, each taking the time that the one before it returned. Nodes
 * run their own delayed actions, while the number counts run on the layer, which must drop them
 * when the dialog closes.
 */
#include "scenes/common/AllTaskFinishedLayer.h"

#include <algorithm>
#include <numeric>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "scenes/common/ResultLook.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "game/json/p103_allTaskFinish.json";
constexpr const char* kLitStarFile = "game/ui/task/star004.png";

// Limits both the small stars lit for one mini-game and the task's own stars, taskStar001 to
// taskStar003.
constexpr int kMostStars = 3;
/// The fewest stars, in all, of tiers 1 to 3.
constexpr int kTierThresholds[] = {3, 8, 13};

constexpr float kSmallStarScale = 0.35f;
constexpr float kSmallStarInterval = 0.2f;
constexpr float kTaskStarInterval = 0.5f;
constexpr float kPauseBetweenActs = 1;
constexpr float kRewardPopSeconds = 0.3f;
constexpr float kCountSeconds = 2;

struct StarRow {
    MiniGame game;
    const char* prefix;
};

/// In the order that they light up.
constexpr StarRow kStarRows[] = {{MiniGame::Makeup, "makeupStar"},
                                 {MiniGame::Dressup, "dressupStar"},
                                 {MiniGame::Hair, "hairStar"},
                                 {MiniGame::Nail, "nailStar"},
                                 {MiniGame::Spa, "spaStar"}};

/// In the order that they appear.
constexpr const char* kRewardNodes[] = {"lv", "lvNumberAdd", "lvNumber", "gold", "goldNumberAdd", "goldNumber"};

// Tier 0 is looked up too, because countReward runs even when no task star was earned.
Reward rewardOf(int tier) {
    return ConfigDataTemplateXml<MiniGameGoldAndExp>::require("allTaskGame").rewardOfTier(tier);
}

std::string taskStarName(int number) { return format("taskStar%03i", number); }

// Makes the node visible at once but too small to see, so that a delayed action only has to scale
// it up.
void showAtScaleZero(Node* node) {
    node->setScale(0);
    node->setVisible(true);
}

}  // namespace

AllTaskFinishedLayer* AllTaskFinishedLayer::create() { return makeAndInit<AllTaskFinishedLayer>(); }

// Pads a short list with zeros so that lightMiniGameStars can index it by mini-game; a longer list
// keeps its length. The copy also fixes the tier for this dialog, whatever is stored afterwards.
AllTaskFinishedLayer::AllTaskFinishedLayer() : stars_(PlayerData::getInstance()->getPlayerTaskStarVectorInt()) {
    stars_.resize(std::max<std::size_t>(stars_.size(), kMiniGameCount));
}

bool AllTaskFinishedLayer::init() {
    if (!DQLayer::init() || !initLayerThing()) return false;
    Director::instance().purgeCachedData();
    return true;
}

bool AllTaskFinishedLayer::initLayerThing() {
    GameDialog* dialog = GameDialog::create(kLayout);
    if (!dialog) return false;

    dialog_ = dialog;
    layout_ = dialog->getLayout();
    addChild(dialog);
    dialog->setOnDialogShown([this](KVModalDialog* shown) { dialogShownFinished(shown); });
    // The back key can close it at any moment, and it then removes itself.
    dialog->setOnDialogClose([this](KVModalDialog*) {
        dialog_ = nullptr;
        layout_ = nullptr;
        // The counts still waiting run on this layer and hold bare pointers to the layout's
        // labels, so they must end with the dialog.
        stopAllActions();
    });
    if (DQBase* ok = layout_->getSubBase("button"))
        ok->setOnClick([this](Node* sender, DQTouchEvent* event) { okButtonOnClick(sender, event); });

    for (int i = 1; i <= kMostStars; ++i) setNodeVisible(layout_, taskStarName(i), false);
    for (const char* name : kRewardNodes) setNodeVisible(layout_, name, false);
    setNodeVisible(layout_, "button", false);
    setLabelMessage(layout_, "taskLabel", "taskLayer:ok");
    showStarWords(layout_, "taskWords", getAllGameStarCount());
    if (getAllGameStarCount() == 0) stopCelebration(layout_);
    // Comes last, so that the callbacks are bound and the later nodes hidden before anything is
    // shown.
    dialog->popIn();
    return true;
}

void AllTaskFinishedLayer::closeDialog() {
    if (!dialog_) return;
    // A frame does not close while its content is disabled, as it is when the owner has blocked its screen.
    layout_->setEnabled(true);
    dialog_->close();
}

int AllTaskFinishedLayer::tierOf(const std::vector<int>& stars) {
    const int sum = std::accumulate(stars.begin(), stars.end(), 0);
    // Counts the thresholds that the sum reaches: 7 reaches only the 3 and gives tier 1, 8 gives
    // tier 2, and 15 reaches all of them and gives tier 3.
    return static_cast<int>(std::ranges::count_if(kTierThresholds, [sum](int fewest) { return sum >= fewest; }));
}

int AllTaskFinishedLayer::tierOfStoredStars() {
    return tierOf(PlayerData::getInstance()->getPlayerTaskStarVectorInt());
}

std::vector<int> AllTaskFinishedLayer::goldAndExpOf(int tier) {
    const Reward reward = rewardOf(tier);
    return {reward.gold, reward.exp};
}

// Gives a default Vec2 when the node is missing or the dialog has closed, so an owner that needs
// the positions must read them before closing.
Vec2 AllTaskFinishedLayer::worldPositionOf(const char* name) const {
    const DQBase* icon = layout_ ? layout_->getSubBase(name) : nullptr;
    return icon ? icon->getPositionWorld() : Vec2();
}

void AllTaskFinishedLayer::okButtonOnClick(Node* sender, DQTouchEvent* /*event*/) {
    Common::sound.play("Common:002");
    sender->setVisible(false);
    // Called through a copy, which outlives the member if the callback replaces it or destroys
    // this layer.
    if (const Callback callback = onOk_) callback();
}

void AllTaskFinishedLayer::dialogShownFinished(KVModalDialog* /*dialog*/) {
    Common::sound.play("Task:006");
    float time = lightMiniGameStars(0);
    time = popTaskStars(time);
    time = countReward(time + kPauseBetweenActs);
    popOkButton(time + kPauseBetweenActs);
}

float AllTaskFinishedLayer::lightMiniGameStars(float time) {
    for (const StarRow& row : kStarRows) {
        // Time moves on for each star counted here, even if its sprite is missing: two stars for
        // make-up and one for dress-up start at 0.2, 0.4 and 0.6 s.
        const int earned = std::min(stars_[static_cast<std::size_t>(row.game)], kMostStars);
        for (int i = 1; i <= earned; ++i) {
            time += kSmallStarInterval;
            playMiniGameStarShowAni(layout_->getSubSprite(format("%s%03i", row.prefix, i)), time);
        }
    }
    return time;
}

void AllTaskFinishedLayer::playMiniGameStarShowAni(DQSprite* star, float delay) {
    if (!star) return;

    const auto light = [star] {
        Common::sound.play("Task:001");
        star->loadSpriteTexture(kLitStarFile);
        star->setScale(1.2f * kSmallStarScale);
    };
    // The parameter hides the engine's own delay, hence the qualified call. The unlit star swells
    // to scale 2, then the lit picture takes over at 1.2 x 0.35 = 0.42 and settles at 0.35.
    star->runAction(
        sequence(engine::delay(delay), sineOut(scaleTo(0.2f, 2)), call(light), scaleTo(0.2f, kSmallStarScale)));
}

float AllTaskFinishedLayer::popTaskStars(float time) {
    const int tier = getAllGameStarCount();
    for (int i = 1; i <= tier; ++i) {
        time += kTaskStarInterval;
        Node* star = layout_->getSubNode(taskStarName(i));
        if (!star) continue;

        // Lets the stars begin their pulse together: in tier 3 they pop 0.5 s apart, and then wait
        // 1.0, 0.5 and 0 s.
        const float waitForTheLast = static_cast<float>(tier - i) * kTaskStarInterval;
        showAtScaleZero(star);
        star->runAction(
            sequence(after(time, [] { Common::sound.play("Common:013"); }),
                     spawn(sineOut(scaleTo(0.2f, 1.3f)), rotateBy(0.2f, 360)), delay(0.2f), scaleTo(0.2f, 1),
                     after(waitForTheLast, [star] { GRUtils::playAniWithBigSmallScale(star, 1.2f, 1, 1.5f, -1); })));
    }
    return time;
}

float AllTaskFinishedLayer::countReward(float time) {
    const Reward reward = rewardOf(getAllGameStarCount());
    float gap = 0;
    for (const std::string_view name : kRewardNodes) {
        // The gap itself grows by 0.2 s a node, so from a start of 0 the six begin at 0, 0.2, 0.6,
        // 1.2, 2.0 and 3.0 s.
        time += gap;
        gap += 0.2f;
        playExpAndGoldShowAni(layout_->getSubNode(name), time);
        // Only lvNumber and goldNumber count up; the names that end in NumberAdd just pop in, as
        // the icons do.
        if (!name.ends_with("Number")) continue;

        setLabelNumber(layout_, name, 0);
        // The count waits until the label has finished popping. The lvNumber label counts the
        // reward's experience.
        playExpAndGoldLabelChangeNoAni(layout_->getSubLabel(name), time + kRewardPopSeconds, 0,
                                       name == "lvNumber" ? reward.exp : reward.gold, kCountSeconds);
    }
    return time;
}

void AllTaskFinishedLayer::playExpAndGoldShowAni(Node* node, float delay) {
    if (!node) return;

    // Read before showAtScaleZero overwrites it, so that the node pops back to the size it had in
    // the layout.
    const float scale = node->getScale();
    node->stopAllActions();
    showAtScaleZero(node);
    node->runAction(sequence(engine::delay(delay), backOut(scaleTo(kRewardPopSeconds, scale))));
}

void AllTaskFinishedLayer::playExpAndGoldLabelChangeNoAni(Label* label, float delay, int start, int target,
                                                          float duration) {
    runAction(after(delay, [=] {
        // A target of 0 still goes through the count, but without its sound.
        if (target != 0) Common::sound.play("Match:014");
        GRUtils::playLableNumberJumpAni(label, start, target, duration);
    }));
}

void AllTaskFinishedLayer::popOkButton(float time) {
    Node* button = layout_->getSubNode("button");
    if (!button) return;

    showAtScaleZero(button);
    // Pops to scale 1 whatever the layout's scale was, unlike the reward nodes, which return to
    // their own.
    button->runAction(sequence(delay(time), backOut(scaleTo(0.2f, 1)), after(0.5f, [button] {
                                   GRUtils::playAniWithBigSmallScale(button, 1.1f, 1, 1.5f, -1);
                               })));
}
