/*
 * Builds the hub's corner menu and carries out its clicks. Each item gets a tag when it is added,
 * and one handler picks the action by the tag of the button clicked. Which items appear depends on
 * the store, the platform and the build.
 */
#include "app/BuildOptions.h"
#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/Upcalls.h"
#include "app/config/CommonTemplate.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "framework/DQButton.h"
#include "layout/KVPopupMenu.h"
#include "scenes/common/PBase.h"
#include "scenes/common/StoreRules.h"

using namespace engine;

namespace {

// These tags share a switch with those of KVToolbar. Two equal cases there would not compile, but
// a clash with the music button's tag, which has no case, would go unnoticed.
constexpr int kCameraTag = 109;
constexpr int kRateTag = 111;
constexpr int kMoreGamesTag = 125;

constexpr float kCornerInset = 60;
constexpr int kMainButtonZ = 100;

constexpr const char* kMusicOnFile = "button/music_on.png";
constexpr const char* kMusicOffFile = "button/music_off.png";

/// The name is for the test tool.
DQButton* styleItem(DQButton* button, const char* name) {
    if (!button) return nullptr;
    button->setName(name);
    button->setClickAniType(DQButton::ClickAniType::PressSquash);
    button->noClickMoveEffect();
    return button;
}

}  // namespace

void PBase::initPopupMenu() {
    // A second call keeps the menu that is already there.
    if (popupMenu_) return;

    popupMenu_ = KVPopupMenu::create([this](Node* sender, DQTouchEvent* event) { onPopupMenuClick(sender, event); });
    popupMenu_->setAutoCloseMenu(true);
    // The inset is taken from the visible area, not the window. With its far corner at 1024, 768
    // the button sits at 964, 708.
    styleItem(popupMenu_->setMainButton("button/menu.png", visibleRect_.maxX() - kCornerInset,
                                        visibleRect_.maxY() - kCornerInset, KVToolbar::kMainButtonTag, 1, nullptr,
                                        nullptr, kMainButtonZ),
              "menu");
    styleItem(popupMenu_->addHorizontalButton("button/home.png", KVToolbar::kHomeButtonTag), "menuHome");
    styleItem(popupMenu_->addVerticalButton(kMusicOnFile, KVToolbar::kMusicButtonTag), "menuMusic");
    styleItem(popupMenu_->addVerticalButton("button/camera.png", kCameraTag), "menuCamera");
    if (storeAllowsInfoDialog()) styleItem(popupMenu_->addVerticalButton("button/rate.png", kRateTag), "menuRate");
    if (DQUtils::isMoreGameEnabled()) {
        DQButton* button =
            styleItem(popupMenu_->addFixedVerticalButton("button/moregame.png", kMoreGamesTag), "menuMoreGames");
        GRUtils::createLabelByJson(GRUtils::kCommonButtonLayout, "moteGameLabel", button,
                                   MessageTemplate::text("common:moreGame"));
    }
    popupMenu_->setMusicButtonFile(kMusicOnFile, kMusicOffFile);
    popupMenu_->saveCurrentPosition();
    topUILayer_->addChild(popupMenu_, kOverlayZ);

    // Takes out items added above. Either tag may have no item by now, since both were added only
    // under a condition.
    if (IS_CHINA_AUDIT) {
        popupMenu_->removeItem(kRateTag);
        popupMenu_->removeItem(kMoreGamesTag);
    }
}

void PBase::onPopupMenuClick(Node* sender, DQTouchEvent* /*event*/) {
    // Reads the tag at once, so the sender must not be null. An override that adds items should
    // pass the tags it does not know on to this method.
    switch (sender->getTag()) {
        case KVToolbar::kMainButtonTag: Common::sound.play("Common:002"); break;
        case KVToolbar::kHomeButtonTag:
            Common::sound.play("Common:002");
            Loading::gotoScene(GameNumber::Welcome);
            break;
        case kCameraTag: cameraButtonOnClick(); break;
        case kRateTag: showInfoDialog(); break;
        case kMoreGamesTag:
            // A debug build opens the developer menu from this item and returns before the event
            // is counted.
            if (DEBUG_APP) return showDeveloperMenu();
            DQUtils::umengEvent0("moregame");
            DQUtils::showMoreGameDialog(CommonTemplate::valueOf(CommonTemplate::kAppId), Settings::kMoreGamesLink);
            break;
        default: break;  // The menu works its music button itself.
    }
}
