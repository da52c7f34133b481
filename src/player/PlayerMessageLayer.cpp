/*
 * Builds the one bar from its layout, places and animates its badges, and copies the amounts in
 * PlayerData into its labels. Refreshing gold or level only changes what is shown, while
 * refreshing experience can also hand over to the level-up path. The video listener lives from
 * onEnter to onExit, so it follows the bar from screen to screen. A layout that fails to load
 * leaves an empty bar, which is why the methods test their nodes before using them.
 */
#include "player/PlayerMessageLayer.h"

#include "app/BuildOptions.h"
#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Upcalls.h"
#include "app/config/Tables.h"
#include "bridge/BridgeCodes.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"

using namespace engine;

namespace {

constexpr const char* kGoldBadge = "gold";
constexpr const char* kLevelBadge = "levelBg";
constexpr const char* kShopBadge = "modelInfo";
// Added to a badge's name, these name the marker of its place outside the hub.
constexpr const char* kGamePlace = "_game";
constexpr const char* kDressupPlace = "_dressup";

constexpr float kBadgeSeconds = 0.3f;
constexpr float kShopBadgeMargin = 10;
constexpr float kGoldCountSeconds = 2;
constexpr float kExpFillSeconds = 1;
constexpr float kLevelRestScale = 0.5f;
constexpr float kLevelPeakScale = 1.5f;
constexpr float kLevelSwellSeconds = 0.5f;

PlayerData* player() { return PlayerData::getInstance(); }

const LevelUpExpCount& currentLevelRow() {
    // The row is looked up anew on each call because the level can change in between. Level 7
    // reads "level007".
    return ConfigDataTemplateXml<LevelUpExpCount>::require(format("level%03i", player()->getPlayerLevelCount()));
}

Vec2 worldPositionOf(const DQSprite* badge) { return badge ? badge->getPositionWorld() : Vec2(); }

}  // namespace

// ---- Life ----

PlayerMessageLayer* PlayerMessageLayer::getInstance() {
    if (!s_playerMessageLayer) {
        // The pointer is set before init() runs, so anything that init() reaches can call
        // getInstance() and get this same bar instead of starting a second one. The reference from
        // new is kept until releaseInstance().
        s_playerMessageLayer = new PlayerMessageLayer;
        s_playerMessageLayer->init();
    }
    return s_playerMessageLayer;
}

void PlayerMessageLayer::releaseInstance() {
    // Emptying the pointer first makes a second call do nothing. Removal then gives up the
    // parent's reference, and release() the one held since creation.
    PlayerMessageLayer* bar = std::exchange(s_playerMessageLayer, nullptr);
    if (!bar) return;
    bar->removeFromParent();
    bar->release();
}

bool PlayerMessageLayer::init() {
    if (!DQLayer::init()) return false;
    initLayerThing();
    Director::instance().purgeCachedData();
    return true;
}

void PlayerMessageLayer::initLayerThing() {
    layout_ = DQLayerJson::create("game/json/playerMessage.json");
    // init() still succeeds without a layout; the bar then has no badges, labels or progress bar.
    if (!layout_) return;
    addChild(layout_);

    for (const std::string name : {kLevelBadge, kGoldBadge}) {
        // The markers serve only for their positions, which setExpAndGoldPos reads, so they stay
        // hidden.
        setNodeVisible(layout_, name + kGamePlace, false);
        setNodeVisible(layout_, name + kDressupPlace, false);
        // Saved before anything moves or scales the badge: the hub's position and the resting
        // scale are both restored from here.
        if (DQSprite* sprite = badge(name)) sprite->saveCurrentProperties();
    }
    expBar_ = replaceWithProgressBar(layout_, "levelProgress");
    if constexpr (DEBUG_APP) {
        if (DQBase* frame = setNodeOnClick(layout_, "levelFrame", showDeveloperMenu)) frame->noClickMoveEffect();
    }

    if (DQSprite* gold = badge(kGoldBadge)) {
        gold->noClickMoveEffect();
        if (DQLayer* area = layout_->getSubLayer("goldTouchLayer"))
            gold->setCustomizeTouchRect(area->getBoundingBox(), true);
        gold->setOnClick([this](Node* sender, DQTouchEvent* event) { addGoldOnClick(sender, event); });
    }

    translateDefaultShopName();
    // The bar opens with its amounts already in place, without counting up. The experience refresh
    // can raise the level even here, when the stored amount is enough.
    refreshPlayerGoldMessage(false);
    refreshPlayerEXPMessage(false);
    refreshPlayerLevelMessage(false);
}

void PlayerMessageLayer::moveOnto(Node* screen) {
    // Passing false keeps the running actions and timers. The reference held since creation keeps
    // the bar alive between the two parents.
    removeFromParent(false);
    screen->addChild(this, kZOrder);
}

void PlayerMessageLayer::onEnter() {
    DQLayer::onEnter();
    videoClosedListener_ = Director::instance().events().addCustomListener(BridgeEvent::kVideoClosed,
                                                                           [this](const void*) { videoClosed(); });
}

void PlayerMessageLayer::onExit() {
    DQLayer::onExit();
    // The listener is dropped on each exit because onEnter adds a new one; otherwise one closed
    // video would be handled once for every screen visited.
    Director::instance().events().removeListener(std::exchange(videoClosedListener_, nullptr));
}

void PlayerMessageLayer::removePlayerMessageAllCallBack() {
    onShopDialogClosed_ = nullptr;
    onDialogShow_ = nullptr;
}

// ---- Badges ----

DQSprite* PlayerMessageLayer::badge(std::string_view name) const {
    return layout_ ? layout_->getSubSprite(name) : nullptr;
}

void PlayerMessageLayer::setExpAndGoldPos(GameNumber scene) {
    for (const std::string name : {kLevelBadge, kGoldBadge}) {
        DQSprite* sprite = badge(name);
        if (!sprite) continue;

        // The hub uses the saved position, the dress-up scene the "gold_dressup" and
        // "levelBg_dressup" markers, and other scenes the "_game" ones. A badge without a marker
        // stays where it is.
        if (scene == GameNumber::Hub) {
            sprite->restoreSavedPosition();
        } else if (const Node* marker = badge(name + (scene == GameNumber::Dressup ? kDressupPlace : kGamePlace))) {
            sprite->setPosition(marker->getPosition());
        }
    }
}

void PlayerMessageLayer::setVisibleWithGoldAndExpFrame(bool visible) {
    for (const char* name : {kGoldBadge, kLevelBadge}) {
        DQSprite* sprite = badge(name);
        // A badge already in the wanted state is skipped, so repeated calls do not replay the
        // animation.
        if (!sprite || sprite->isVisible() == visible) continue;

        sprite->stopAllActions();
        if (visible) {
            // Grows from nothing to the scale saved at loading, which need not be 1.
            sprite->setScale(0);
            sprite->setVisible(true);
            sprite->runAction(backOut(scaleTo(kBadgeSeconds, sprite->getSavedScale())));
        } else {
            // Hiding comes last in the sequence, so the badge stays visible while it shrinks.
            sprite->runAction(sequence(scaleTo(kBadgeSeconds, 0), hide()));
        }
    }
}

void PlayerMessageLayer::setVisibleWithModelInfoPic(bool visible) {
    DQSprite* shop = badge(kShopBadge);
    if (!shop) return;

    shop->setVisible(visible);
    if (!visible) return;
    shop->setPositionX(Common::getVisibleOrigin().x + kShopBadgeMargin);
    refreshMallState();
    shop->noClickMoveEffect();
    shop->setOnClick([this](Node*, DQTouchEvent*) {
        // The callback is copied before it runs, so it may clear or replace onDialogShow_ without
        // destroying itself halfway.
        if (const Callback callback = onDialogShow_) callback();
        showChangeModelInfoDialog();
    });
}

Vec2 PlayerMessageLayer::getGoldPicWorldPos() const { return worldPositionOf(badge(kGoldBadge)); }

Vec2 PlayerMessageLayer::getEXPPicWorldPos() const { return worldPositionOf(badge(kLevelBadge)); }

Vec2 PlayerMessageLayer::getMallInfoPicWorldPos() const {
    const DQSprite* shop = badge(kShopBadge);
    return shop ? worldPositionOf(shop) + Vec2(shop->getContentSize().width / 2, 0) : Vec2();
}

// ---- What the badges show ----

void PlayerMessageLayer::refreshMallState() {
    if (DQSprite* shop = badge(kShopBadge))
        shop->loadSpriteTexture(format("game/ui/infor%03i.png", player()->getMallModelNoInt()));
    setLabelText(layout_, "modelNameLabel", getShownShopName());
}

void PlayerMessageLayer::refreshPlayerGoldMessage(bool animated) {
    Label* label = layout_ ? layout_->getSubLabel("goldLabel") : nullptr;
    if (!label) return;

    // A count that is still running would end on the amount it set out for.
    label->stopAllActions();
    const int gold = player()->getPlayerGoldCount();
    if (!animated) return label->setString(std::to_string(gold));

    // Counting starts from the number on the label, not from an earlier stored amount. With 120
    // shown and 170 stored it plays the sound and counts up for two seconds; with 90 stored it
    // counts down silently.
    const int shown = shownNumber(label);
    if (gold > shown) Common::sound.play("Common:007");
    GRUtils::playLableNumberJumpAni(label, shown, gold, kGoldCountSeconds);
}

void PlayerMessageLayer::refreshPlayerLevelMessage(bool animated) {
    Label* label = layout_ ? layout_->getSubLabel("levelNumber") : nullptr;
    if (!label) return;

    // The level is read when this runs, not when it is made, so the animated case shows the level
    // held at the top of the swell.
    const auto showLevel = [label] { label->setString(std::to_string(player()->getPlayerLevelCount())); };
    if (animated) {
        label->stopAllActions();
        // A swell cut short may have left any scale, so each one starts again from the resting
        // 0.5. The number changes at 1.5, and the label then shrinks back.
        label->setScale(kLevelRestScale);
        label->runAction(sequence(sineOut(scaleTo(kLevelSwellSeconds, kLevelPeakScale)), call(showLevel),
                                  scaleTo(kLevelSwellSeconds, kLevelRestScale)));
    } else {
        showLevel();
    }
    // The experience needed is updated at once, even while the level number is still swelling.
    setLabelNumber(layout_, "levelTwo", currentLevelRow().expCount);
}

bool PlayerMessageLayer::refreshPlayerEXPMessage(bool animated) {
    if (!layout_) return false;

    const int exp = player()->getPlayerExpCount();
    const LevelUpExpCount& row = currentLevelRow();
    // A level that needs nothing is a slip in the table, and would be left again and again without end.
    const bool canRise = row.expCount > 0;
    // Converting before dividing keeps the fraction: 30 of 120 gives 25, where whole numbers would
    // give 0.
    const float percent = canRise ? 100 * static_cast<float>(exp) / static_cast<float>(row.expCount) : 0;
    // Reaching the need exactly is enough. With 130 experience and a need of 100, levelUp gets 130
    // percent, a surplus of 30 and this row's gold. The method returns without touching the
    // labels, so true tells the caller that the level-up path has taken over.
    if (canRise && exp >= row.expCount) {
        levelUp(percent, exp - row.expCount, row.goldCount);
        return true;
    }

    setLabelNumber(layout_, "levelTwo", row.expCount);
    showExperience(exp, percent, animated);
    return false;
}

void PlayerMessageLayer::showExperience(int exp, float percent, bool animated) {
    Label* label = layout_->getSubLabel("levelOne");
    if (!label || !expBar_) return;

    // Both are stopped before either case, since a count or fill still running would overwrite the
    // new values.
    label->stopAllActions();
    expBar_->stopAllActions();
    if (animated) {
        countInTenSteps(label, exp);
        // The bar moves to the new share from wherever it stands, starting together with the
        // number.
        expBar_->runAction(progressTo(kExpFillSeconds, percent));
    } else {
        label->setString(std::to_string(exp));
        expBar_->setPercentage(percent);
    }
}
