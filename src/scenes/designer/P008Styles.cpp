// The side bar: a tab for each part, and a carousel of that part's styles.

#include "bridge/DQUtils.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "scenes/common/SideBar.h"
#include "scenes/designer/P008.h"

using namespace engine;

namespace {

// Swaps the carousel when a tab is clicked, and opens the colours when a style is. The part
// travels as `bottomIndex_` up to `createSelectUILayer`, and from there as a key, which the click
// handler reads back from the carousel. One handle slides the bar, the model and an open colour
// bar together.
constexpr int kStyleThrottleMs = 1000;
constexpr float kStyleSpace = -20;

}  // namespace

std::string P008::getThumPath(const std::string& key) {
    const int part = getPartOf(key);
    // The check keeps the index within the table; a key that belongs to no part gets an empty
    // path.
    return part < DressDesign::kPartCount ? DIY_Bottom_Thum_Path[part] : "";
}

float P008::getDressItemSpace(const std::string& key) {
    return getPartOf(key) < DressDesign::kPartCount ? kStyleSpace : 0;
}

void P008::playDIYBottomBarEnterOrExitAni(bool enter) {
    SideBar::enterOrExit(*this, sceneJson_->getSubSprite("bottomBar"), enter);
}

void P008::diyBottomOnClick(Node* tab, DQTouchEvent* /*event*/) {
    // `bottomIndex_` is read only after this call, and a refused switch leaves both carousel and
    // colours as they are.
    if (!SideBar::switchTab(tab, bottomIndex_)) return;

    createSelectUILayer(bottomIndex_);
    hideColorLayer({});
}

void P008::showSelectBottomState(int part) { SideBar::showTab(sceneJson_->getSubNode("diyBottomLayer"), part); }

void P008::createSelectUILayer(int part) {
    SideBar::removeCarousel(selectUILayer_);
    const std::string key = DIY_Bottom_Keys[part];
    DQLayer* window = sceneJson_->getSubLayer("diyShowLayer");
    selectUILayer_ =
        SelectUILayer::create(window, key, getThumPath(key), UIStyle::Horizontal, getDressItemSpace(key), {}, 1);
    // The old carousel is gone by now, so on failure the bar stays empty and the handle is not set
    // up.
    if (!selectUILayer_) return;

    SideBar::mountCarousel(selectUILayer_, window, key, std::bind_front(&P008::selectItemOnClick, this));
    selectUILayer_->setIsShowItemBgSprite(false, true);
    selectUILayer_->addSelectedStateLight(getSelectDressStyleInt(key));
    showSelectBottomState(part);
    // The flag is kept by part, so each tab has its own first showing.
    SideBar::sweepOnce(selectUILayer_, s_isFirstShowDIYBottom[part]);
    createShowOrHideSelectUILayerButton();
    lasting_.add({selectUILayer_->getBgSpriteSelectedStatePath()});
    keepChoicesAhead(part, DressDesign::kNone);
}

void P008::selectItemOnClick(int style) {
    const std::string key = selectUILayer_->getUserString();
    if (!DQUtils::canClick("itemOnClick", kStyleThrottleMs)) return;
    // Both are compared because style numbers repeat between parts: style 2 of one tab is not
    // style 2 of another. Picking the current style again doesn't rebuild its colours.
    if (key == selectBottomName_ && style == selectStyle_) return;

    selectBottomName_ = key;
    selectStyle_ = style;
    selectUILayer_->addSelectedStateLight(style);
    createColorLayer(key, style);
}

void P008::createShowOrHideSelectUILayerButton() {
    SideBar::resetHandle(sceneJson_->getSubSprite("closeButton"),
                         std::bind_front(&P008::showOrHideSelectUILayerButtonOnClick, this));
}

void P008::showOrHideSelectUILayerButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // The handle is flipped once and its answer drives every slide below, which keeps them going
    // the same way.
    const SideBar::Slide way = SideBar::flipHandle(sceneJson_->getSubSprite("closeButton"), nullptr);
    SideBar::slide(sceneJson_->getSubSprite("bottomBar"), way);
    SideBar::makeRoom(sceneJson_->getSubSprite("model_01"), way);
    // A disabled colour bar is closed, or on its way out and not to be held up.
    if (DQSprite* colours = sceneJson_->getSubSprite("colorBar"); colours && colours->isEnabled())
        SideBar::slide(colours, way);
}
