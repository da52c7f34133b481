// After the wash: the two side bars, their carousels, and the brush that paints the colour on.

#include <utility>

#include "app/Common.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/UnlockUtils.h"
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hair/P004.h"

using namespace engine;

namespace {

// Besides naming the carousel, this is the group under which the tool table keeps the styles. The
// colours have a group for each style instead.
constexpr const char* kStyleCarousel = "hairStyle";
constexpr const char* kColorCarousel = "hairColor";
constexpr float kItemSpace = 30;
/// The first of the colours washes the others out.
constexpr int kNoColor = 0;

// From the finger to the point where the paint lands, which is up and to the left of it.
constexpr Vec2 kBrushReach{-146, 70};
// Shares of the hair that is painted: up to the first a stroke counts as a mere dab, and from the
// second on the colour counts as finished.
constexpr float kBegunShare = 0.05f;
constexpr float kFinishedShare = 0.9f;

constexpr int kFirstBrushParticle = 2;
constexpr int kLastBrushParticle = 6;
constexpr Vec2 kBristles{0, 30};
constexpr int kBrushParticleZ = 10;

}  // namespace

// ---- The side bars ----

void P004::playSelectHairStyleEnterOrExitAni(bool enters) { playPanelAni(enters, kStylePanel, kStyleCarousel); }

void P004::playDrawnHairEnterOrExitAni(bool enters) {
    playPanelAni(enters, kColorPanel, kColorCarousel);
    // Only the way out touches the brush. On the way in it stays hidden until a colour is picked.
    if (!enters) setBrushShown(false);
}

void P004::playPanelAni(bool enters, const char* panel, const char* carousel) {
    Common::sound.play("Dressup:001");
    findSprite(panel)->setUserString(enters ? kPlaying : "");
    // The carousel goes out with its bar and is not removed here; the next createSelectUILayer()
    // does that.
    if (!enters) return sendOut(panel);

    bringIn(panel, 0, false);
    createSelectUILayer(carousel);
}

void P004::createSelectUILayer(const std::string& name) {
    // There is a single carousel, so the old one goes before the new one takes over selectLayer_.
    SideBar::removeCarousel(selectLayer_);

    const bool colors = name == kColorCarousel;
    DQLayer* window = sceneJson_->getSubLayer(colors ? "drawnHairShowLayer" : "selectHairShowLayer");
    const std::string group = colors ? HairRules::colorGroup(selectedStyle_) : kStyleCarousel;
    // The thumbnails count styles from 1: with selectedStyle_ 4 the names begin with hairthum005_.
    // A style must have been picked before the colours are shown.
    const std::string thumbnails = colors
                                       ? format("game/p004_hair/hairColor/colorThum/hairthum%03i_", selectedStyle_ + 1)
                                       : "game/p004_hair/hair/hairthum/hairthum";
    selectLayer_ = SelectUILayer::create(window, group, thumbnails, UIStyle::Horizontal, kItemSpace,
                                         getLockTypes(colors ? selectedStyle_ + 1 : 0), 1);
    // Without a carousel the bar still comes in, but offers nothing, and its handle is not bound.
    if (!selectLayer_) return;

    SideBar::mountCarousel(selectLayer_, window, colors ? kColorCarousel : kStyleCarousel,
                           [this](int item) { selectItemOnClick(item); });
    selectLayer_->setIsCheckAlphaOnClick(false);
    // Lights the earlier pick again when the player returns to a bar.
    selectLayer_->addSelectedStateLight(colors ? selectedColor_ : selectedStyle_);
    SideBar::sweepOnce(selectLayer_, colors ? s_isFirstColorCarousel : s_isFirstStyleCarousel);
    createShowOrHideSelectUILayerButton(!colors);
}

// Tells the bars apart by the name on the carousel. Without a carousel the answer is false, which
// leads callers to the styles.
bool P004::isColorCarousel() const { return selectLayer_ && selectLayer_->getUserString() == kColorCarousel; }

void P004::createShowOrHideSelectUILayerButton(bool forStyles) {
    SideBar::resetHandle(
        sceneJson_->getSubSprite(forStyles ? "hairStyleCloseButton" : "hairColorCloseButton"),
        [this](Node* sender, DQTouchEvent* event) { showOrHideSelectUILayerButtonOnClick(sender, event); });
}

void P004::showOrHideSelectUILayerButtonOnClick(Node* sender, DQTouchEvent* /*event*/) {
    // Turns the handle and answers which way the bar is to go, so one handler serves both opening
    // and folding.
    const SideBar::Slide way = SideBar::flipHandle(dynamic_cast<DQSprite*>(sender), "Dressup:001");
    SideBar::slide(findSprite(isColorCarousel() ? kColorPanel : kStylePanel), way);

    if (way == SideBar::Slide::Away && isBrushShown()) {
        // Noted only when the brush was really out, so opening the bar does not bring out a brush
        // that the player had not been given.
        isBrushHiddenWithPanel_ = true;
        setBrushShown(false);
    }
    if (way == SideBar::Slide::Back && std::exchange(isBrushHiddenWithPanel_, false)) setBrushShown(true);
}

// ---- Picking ----

void P004::selectItemOnClick(int item) {
    if (isColorCarousel()) {
        // The key names style and colour together, so each colour is locked or free for one style
        // at a time. A pick that is refused changes nothing here.
        if (UnlockUtils::isCanUseThisTool(HairRules::colorKey(selectedStyle_, item))) createDrawnHairColorThing(item);
    } else if (UnlockUtils::isCanUseThisTool(HairRules::styleKey(item))) {
        pickStyle(item);
    }
}

void P004::pickStyle(int style) {
    // Answers false when the hair does not change, as when the same style is tapped again. Sounds,
    // sparkles and the paint on the hair are then left alone.
    if (!doll_->changeModelHair(style, /*save=*/true, /*addDrawnHair=*/true, /*force=*/false)) return;

    // The exchange stores the new style and compares the old one. Going from style 2 to 5 forgets
    // both colours, since a colour belongs to the style that it was painted on.
    if (std::exchange(selectedStyle_, style) != style) selectedColor_ = appliedColor_ = HairRules::kNone;
    Common::sound.play("Common:011");
    Common::sound.play("Spa:014");
    restartParticle(kSparkle);
    selectLayer_->addSelectedStateLight(style);
    setShown({"clean001_s", "clean001", "dirty001", "dirty001_s"}, false);
    setButtonOffered("next", true);
    // Paint made for the old style would not fit the new hair.
    doll_->clearAllDrawnHairRender();
}

void P004::createDrawnHairColorThing(int color) {
    Common::sound.play("Common:011");
    if (color == kNoColor) {
        putBrushAway();
        doll_->clearAllDrawnHairRender();
        selectLayer_->removeSelectedStateLight();
        return;
    }

    // A brush that is already out keeps its place when the colour changes.
    if (!isBrushShown()) offerBrush();
    // The old paint is not removed yet: a new colour only marks it, and the next stroke clears it.
    // Picking the same colour again sets no mark, so the painting goes on where it was.
    if (std::exchange(selectedColor_, color) != color) isDrawnHairResetPending_ = true;
    selectLayer_->addSelectedStateLight(color);

    // Both numbers count from 1 in the file names: style 4 with colour 2 loads hair005_003.png for
    // the front and hair005_003_s.png for the hair at the back.
    const std::string dyed = format("game/p004_hair/hairColor/hairColor/hair%03i_%03i", selectedStyle_ + 1, color + 1);
    doll_->setDrawnRender(ModelPart::kDrawnHair, dyed + ".png", isDrawnHairResetPending_);
    doll_->setDrawnRender(ModelPart::kDrawnBackHair, dyed + "_s.png", isDrawnHairResetPending_);
    createBrushParticle(colorBrush_);
    playMakeToolJumpAni(colorBrush_, 0, nullptr);
}

// ---- The brush ----

void P004::offerBrush() {
    colorBrush_ = findSprite(kBrush);
    colorBrush_->noClickMoveEffect();
    colorBrush_->setOnTouchAble(
        [this](Node* node, DQTouchEvent* event) { return drawnHairBrushOnTouchAble(node, event); });
    colorBrush_->setOnWillMoveTo(
        [this](Node* node, DQTouchEvent* event) { return drawnHairBrushWillMoveTo(node, event); });
    colorBrush_->setOnTouchEnded([this](Node* node, DQTouchEvent* event) { drawnHairBrushOnTouchEnded(node, event); });
    // Starts each time from its place in the layout, wherever the last stroke left it.
    colorBrush_->restoreSavedPosition();
    setBrushShown(true);
}

void P004::setBrushShown(bool shown) {
    // Brush and glow go together. The user string is set along with the visibility, so that the
    // two agree on whether the sprite is in use.
    for (DQSprite* sprite : {findSprite(kBrush), findSprite(kBrushGlow)}) {
        sprite->setUserString(shown ? kPlaying : "");
        sprite->setVisible(shown);
    }
}

void P004::putBrushAway() {
    // Jumps and other movements end first, so that none of them goes on with a hidden brush.
    for (const char* name : {kBrush, kBrushGlow}) findSprite(name)->stopAllActions();
    setBrushShown(false);
}

// The pointer is null before the first colour, and the touch handlers of the screen rely on this
// test before they use it.
bool P004::isBrushShown() const { return colorBrush_ && colorBrush_->isVisible(); }

void P004::createBrushParticle(DQSprite* brush) {
    // Gives each pick another effect. Starting from 1, the numbers run 2, 3, 4, 5, 6 and then 2
    // again.
    brushParticleNo_ = brushParticleNo_ < kLastBrushParticle ? brushParticleNo_ + 1 : kFirstBrushParticle;
    removeNode(brushParticle_);
    brushParticle_ = ParticleEmitter::create(format("particles/hair%03i.plist", brushParticleNo_));
    if (!brushParticle_) return;
    brushParticle_->setPosition(kBristles);
    brush->addChild(brushParticle_, kBrushParticleZ);
}

bool P004::drawnHairBrushOnTouchAble(Node* /*node*/, DQTouchEvent* event) {
    // Must come before the stroke begins, or the clearing would take the new paint too. The
    // exchange lets it happen once for each change of colour.
    if (std::exchange(isDrawnHairResetPending_, false)) doll_->clearAllDrawnHairRender();
    pickUp(colorBrush_, event);
    // Front and back hair are separate pictures, so each stroke is begun, moved and ended on both.
    for (const char* side : ModelPart::kHairColour) doll_->doDrawnModelBegin(event->touch, side, kBrushReach);
    return true;
}

// Also called by the screen layer, which places the brush itself and ignores the answer.
bool P004::drawnHairBrushWillMoveTo(Node* /*node*/, DQTouchEvent* event) {
    Common::sound.play("Hair:002");
    for (const char* side : ModelPart::kHairColour) doll_->doDrawnModelMoving(event->touch, side);
    return true;
}

void P004::drawnHairBrushOnTouchEnded(Node* /*node*/, DQTouchEvent* event) {
    for (const char* side : ModelPart::kHairColour) doll_->doDrawnModelEnded(event->touch, true, side);

    // Forced: a throttled reading would lose this stroke, and take a finished colour for half done.
    const float share = doll_->getDrawnFinishedPercent(ModelPart::kDrawnHair, /*force=*/true);
    // The front hair alone decides. At 0.92 the colour is taken as applied and the rest of the
    // front is filled in, so the player need not hunt for the last gaps.
    if (share >= kFinishedShare) {
        appliedColor_ = selectedColor_;
        doll_->drawnSpriteAllThingToRender(ModelPart::kDrawnHair);
        restartParticle(kSparkle);
        Common::sound.play("Hair:006");
    } else if (share > kBegunShare) {
        // A share of 0.4 is half done, so no colour counts as applied until the hair is finished.
        // At 0.05 or less, what was applied before stays as it is.
        appliedColor_ = HairRules::kNone;
    }
    resumeMakeToolState(colorBrush_, nullptr);
}
