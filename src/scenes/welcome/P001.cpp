/*
 * Shows the welcome screen and leads from it to the hub. Setting up loads the layout with its logo
 * and play button hidden, and adds the toolbar. When the transition has finished, the platform's
 * buttons appear, and after a second the logo makes its entrance; the play button is offered only
 * when that has ended. A click on it disables the screen and changes the scene a second later. The
 * steps are chained by delayed actions on this node.
 */
#include "scenes/welcome/P001.h"

#include "app/BuildOptions.h"
#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/Upcalls.h"
#include "app/config/CommonTemplate.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "engine/action/Actions.h"
#include "framework/DQButton.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonAnimation.h"
#include "layout/KVToolbar.h"
#include "player/LayoutHelpers.h"
#include "scenes/common/StoreRules.h"

using namespace engine;

namespace {

// Built at program start, it ties the welcome screen's number to the functions that create it and
// preload its layout.
const PLoader loader(GameNumber::Welcome, &P001::createSceneNode, &P001::asyncLoadSceneResource);

constexpr const char* kLayout = "game/json/p001_welcome.json";

constexpr int kInfoTag = 126;
constexpr int kForParentsTag = 131;
constexpr int kToolbarZ = 10;
constexpr float kMargin = 20;
/// From the lower right corner, which is left to the platform's more-games button.
constexpr Vec2 kMusicPlace{-115, 25};
constexpr Vec2 kMusicPlaceOnSmallScreen{-160, 20};
constexpr int kMoreGamesSide = 74;
constexpr int kPlatformsPlace = -1;

constexpr float kLogoDelay = 1;
constexpr float kLeaveDelay = 1;
constexpr int kBurstLift = 10;

/// The name is for the test tool.
DQButton* addButton(KVToolbar* toolbar, const char* name, const char* file, int tag, Vec2 position, Vec2 anchor) {
    DQButton* button = toolbar->addButton(file, position.x, position.y, tag);
    if (!button) return nullptr;
    button->setName(name);
    button->setAnchorPoint(anchor);
    return button;
}

/// Plays a skeleton's entrance and leaves it idling. Answers how long the entrance takes.
float bringIn(DQSkeletonAnimation* skeleton) {
    // A missing skeleton counts as an entrance of no length, so whatever waits for it goes on
    // without delay.
    if (!skeleton) return 0;

    skeleton->setVisible(true);
    skeleton->playAnimation("aniIn");
    // Queued behind the entrance, so the idle loop starts when that has played out.
    skeleton->addAnimation("aniIdle", true);
    const auto* entrance = skeleton->getAnimation("aniIn");
    return entrance ? entrance->duration : 0;
}

std::string appId() { return CommonTemplate::valueOf(CommonTemplate::kAppId); }

}  // namespace

Node* P001::createSceneNode(void* sceneData) { return createScreen<P001>(sceneData); }

void P001::asyncLoadSceneResource() { preloadLayouts({kLayout}); }

bool P001::init() {
    if (!PBase::init()) return false;
    // Without its layout there is no play button, and the shop is the way in.
    initSceneJson(kLayout);
    if (!sceneJson_) return false;
    initToolbar();
    return true;
}

void P001::initSceneJson(const char* file) {
    PBase::initSceneJson(file);
    // Both stay hidden until bringIn shows them, or they would stand there before their entrance.
    setNodeVisible(sceneJson_, "logoSk", false);
    setNodeVisible(sceneJson_, "playSk", false);
}

void P001::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    showMoreGameButton();
    Common::showHuaweiSignInButton();
    // Counted from the end of the transition, so the logo's entrance is not lost behind it.
    runAction(after(kLogoDelay, [this] { playWelcomeAni(); }));
}

void P001::onExit() {
    PBase::onExit();
    // The button belongs to the platform and not to this scene, so it does not go away with the
    // node.
    DQUtils::hideMoreGameButton();
}

void P001::initToolbar() {
    toolbar_ = KVToolbar::create([this](Node* sender, DQTouchEvent* event) { onToolbarClick(sender, event); });
    const float left = visibleRect_.minX() + kMargin;

    // The anchor {0, 1} is the button's upper left corner, so the margin is measured from there to
    // the edges of the screen. The info button below does the same with its lower left corner.
    if (storeAllowsParentsPage()) {
        DQButton* button = addButton(toolbar_, "forParents", "button/forParents.png", kForParentsTag,
                                     {left, visibleRect_.maxY() - kMargin}, {0, 1});
        GRUtils::createLabelByJson(GRUtils::kCommonButtonLayout, "forParentsLabel", button,
                                   MessageTemplate::text("common:forParents"));
    }
    if (storeAllowsInfoDialog())
        addButton(toolbar_, "info", "button/uiButton014.png", kInfoTag, {left, visibleRect_.minY() + kMargin}, {0, 0});

    const Vec2 corner(visibleRect_.maxX(), visibleRect_.minY());
    // The place is an offset from the lower right corner: with the visible area ending at x 960
    // and starting at y 0, the button's lower right corner is at 845, 25.
    addButton(toolbar_, "music", "base/none.png", KVToolbar::kMusicButtonTag,
              corner + (DQUtils::isSmallScreen() ? kMusicPlaceOnSmallScreen : kMusicPlace), {1, 0});
    toolbar_->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
    addChild(toolbar_, kToolbarZ);

    // Here the two buttons are hidden again, whatever the store's rules have allowed above.
    if (IS_CHINA_AUDIT) {
        setVisibleWithNode(toolbar_->getButtonByTag(kForParentsTag), false);
        setVisibleWithNode(toolbar_->getButtonByTag(kInfoTag), false);
        Common::showChinaAuditLabel(this, {});
    }
}

void P001::onToolbarClick(Node* sender, DQTouchEvent* /*event*/) {
    // Buttons are told apart by their tags; clicks with another tag, such as the music button's,
    // do nothing here.
    if (sender->getTag() == kInfoTag) {
        showInfoDialog();
    } else if (sender->getTag() == kForParentsTag) {
        Common::sound.play("Common:002");
        // A debug build opens the developer menu in place of the page for parents.
        if (DEBUG_APP) return showDeveloperMenu();
        DQUtils::showForParentDialog(appId(), Settings::kForParentsLink);
    }
}

void P001::showMoreGameButton() {
    // The platform measures from the top left.
    int x = static_cast<int>(visibleRect_.maxX() - kMargin) - kMoreGamesSide;
    // Turns the upward y of the scene into the platform's downward one, for the button's upper
    // edge. With a height of 640 and a visible area from 0, it is 640 - 0 - 20 - 74 = 546.
    int y = static_cast<int>(winSize_.height - visibleRect_.minY() - kMargin) - kMoreGamesSide;
    if (DQUtils::getDeviceType() == "iPhoneX") x = y = kPlatformsPlace;
    DQUtils::showMoreGameButton(x, y, kMoreGamesSide, kMoreGamesSide, appId(), Settings::kMoreGamesLink,
                                DQAlignment::OffsetOnce, '1');
}

void P001::playWelcomeAni() {
    if (!sceneJson_) return;

    Common::sound.play("Common:014");
    // The wait is as long as the logo's entrance, so the play button comes in just as the logo
    // turns idle.
    runAction(after(bringIn(sceneJson_->getSubSkeleton("logoSk")), [this] { offerPlayButton(); }));
}

void P001::offerPlayButton() {
    bringIn(sceneJson_->getSubSkeleton("playSk"));
    // The click is taken by a layer of its own and not by the skeleton. It works from the start of
    // the button's entrance, whose length is not used here.
    if (DQLayer* area = sceneJson_->getSubLayer("playTouchLayer")) {
        area->noClickMoveEffect();
        area->setOnClick([this](Node* sender, DQTouchEvent* event) { playButtonOnClick(sender, event); });
    }
}

void P001::playButtonOnClick(Node* sender, DQTouchEvent* /*event*/) {
    Common::sound.play("Common:001");
    Common::hideHuaweiSignInButton();
    // A node's position need not be its middle, so the offset to the centre is added to have the
    // burst start there.
    GRUtils::playPartilce("particles/play.plist", sender->getParent(),
                          sender->getPosition() + GRUtils::getNodeContentCenterPos(sender),
                          sender->getLocalZOrder() + kBurstLift);
    // The scene changes only after a second; without this, another tap in that time would ask for
    // the change again.
    setEnabled(false, true);
    runAction(after(kLeaveDelay, [] { Loading::gotoScene(GameNumber::Hub); }));
    if (IS_CHINA_AUDIT) Loading::setVisibleWithChinaAudit(true);
}
