// The last step's side bar, with its earrings and necklaces.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/UnlockUtils.h"
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/makeup/P006.h"

using namespace engine;

namespace {

// Runs the jewellery side bar: two tabs, a single carousel and a handle that slides the panel.
// Earrings and necklaces share all the code, and their differences sit in two constant records.
// Changing tabs throws the carousel away and builds another, and the kind on show is read back
// from the carousel's user string instead of being kept in a flag. A pick passes the lock check in
// selectItemOnClick() before changeModelEarringsOrNecklace() changes the doll and then the
// selection light and sparkles.
struct Jewelry {
    /// The user string of its carousel.
    const char* name;
    // The tab's sprite, visible only while its kind is on show.
    const char* tab;
    // Completed by a three-digit number that starts at 1, as in makeupEarrings005.
    const char* keyPrefix;
    const char* thumbnailPrefix;
    ModelDressStyle::Slot slot;
};

constexpr Jewelry kEarringKind{"earrings", "earringsButton", "makeupEarrings",
                               "game/p006_makeup/earrings/earringsThum/earringsThum", ModelDressStyle::kEarrings};
constexpr Jewelry kNecklaceKind{"necklace", "necklaceButton", "makeupNecklace",
                                "game/p006_makeup/necklace/necklaceThumb/necklaceThum", ModelDressStyle::kNecklace};

constexpr int kRows = 3;
constexpr float kItemSpace = -10;
constexpr int kTabThrottleMs = 1000;
/// The first item of each kind, which is never lit.
constexpr int kNothingWorn = 0;

/// Each carousel sweeps through its items once in a run.
bool s_isFirstShowEarrings = true;
bool s_isFirstShowNecklace = true;

const Jewelry& kindOf(bool earrings) { return earrings ? kEarringKind : kNecklaceKind; }

}  // namespace

// ---- Tabs ----

void P006::createJewelryScrollLayer() {
    for (const bool earrings : {true, false})
        SideBar::bindTab(sprite(kindOf(earrings).tab),
                         [this, earrings](Node* tab, DQTouchEvent*) { jewelryTabOnClick(tab, earrings); });
    setVisibleWithJewelrySelectState(true);
    createDoubleScrollLayer(true);
}

void P006::jewelryTabOnClick(const Node* tab, bool earrings) {
    // The visible tab is the one already open, so clicking it does nothing. Both tabs share one
    // throttle key, so a click on one also holds back the other.
    if (!DQUtils::canClick("clickEarringsOrNecklace", kTabThrottleMs) || tab->isVisible()) return;

    Common::sound.play("Common:002");
    setVisibleWithJewelrySelectState(earrings);
    createDoubleScrollLayer(earrings);
}

void P006::setVisibleWithJewelrySelectState(bool earrings) const {
    setVisibleWithNode(sprite(kEarringKind.tab), earrings);
    setVisibleWithNode(sprite(kNecklaceKind.tab), !earrings);
}

// ---- The carousel and the handle ----

void P006::createDoubleScrollLayer(bool earrings) {
    const Jewelry& kind = kindOf(earrings);
    DQLayer* window = sceneJson_->getSubLayer("jewelryShowLayer");
    // The old carousel goes first, while the member still points to it; the next line overwrites
    // that pointer.
    SideBar::removeCarousel(jewelrySelectLayer_);
    jewelrySelectLayer_ = SelectUILayer::create(window, kind.keyPrefix, kind.thumbnailPrefix, UIStyle::Horizontal,
                                                kItemSpace, getLockTypes(earrings ? kEarrings : kNecklaces), kRows);
    // From here the member is null, and showsEarrings() would dereference it. Its callers run from
    // a carousel's click, so one exists by then.
    if (!jewelrySelectLayer_) return;

    SideBar::mountCarousel(jewelrySelectLayer_, window, kind.name, [this](int index) { selectItemOnClick(index); });
    jewelrySelectLayer_->setIsCheckAlphaOnClick(false);
    // A rebuilt carousel knows nothing of earlier picks, so the light is restored from what the
    // doll wears. Index 0 is the empty choice and stays unlit.
    if (const int worn = modelLayer_->getModelDressNoByDressStyle(kind.slot); worn != kNothingWorn)
        jewelrySelectLayer_->addSelectedStateLight(worn);
    SideBar::sweepOnce(jewelrySelectLayer_, earrings ? s_isFirstShowEarrings : s_isFirstShowNecklace);
    createShowOrHideSelectUILayerButton();
}

bool P006::showsEarrings() const { return jewelrySelectLayer_->getUserString() == kEarringKind.name; }

void P006::createShowOrHideSelectUILayerButton() {
    SideBar::resetHandle(sprite("closeButton"), std::bind_front(&P006::showOrHideSelectUILayerButtonOnClick, this));
}

void P006::showOrHideSelectUILayerButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // The handle flips first, and the result tells the panel which way to slide.
    SideBar::slide(sprite("jewelryChoose"), SideBar::flipHandle(sprite("closeButton"), "Common:002"));
}

// ---- Picking ----

void P006::selectItemOnClick(int index) {
    // Indices start at 0 and keys at 1, so earring index 4 is checked as makeupEarrings005. A
    // refused item leaves the doll and the light as they were.
    if (UnlockUtils::isCanUseThisTool(format("%s%03i", kindOf(showsEarrings()).keyPrefix, index + 1)))
        changeModelEarringsOrNecklace(index);
}

void P006::changeModelEarringsOrNecklace(int index) {
    Common::sound.play("Dressup:004");
    const bool earrings = showsEarrings();
    const bool isWorn =
        earrings ? modelLayer_->changeModelEarrings(index, true) : modelLayer_->changeModelNecklace(index, true);
    // Choosing item 0, or a change that leaves the item off, puts the light out and skips the
    // sparkles.
    if (!isWorn || index == kNothingWorn) return jewelrySelectLayer_->removeSelectedStateLight();

    jewelrySelectLayer_->addSelectedStateLight(index);
    playJewelryEffect(earrings);
}

void P006::playJewelryEffect(bool earrings) const {
    if (earrings) {
        playParticle("earringsParticle001");
        playParticle("earringsParticle002");
    } else if (Node* sparkle = sceneJson_->getSubNode("changeParticle04")) {
        playParticle("changeParticle04");
        GRUtils::playPartilce("particles/head.plist", sparkle->getParent(), sparkle->getPosition(),
                              sparkle->getLocalZOrder());
    }
}
