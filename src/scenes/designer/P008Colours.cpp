// The colour bar, and the design that it fills in on the dress form.

#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/UnlockUtils.h"
#include "scenes/common/SideBar.h"
#include "scenes/designer/P008.h"

using namespace engine;
using namespace DressDesign;

namespace {

constexpr float kTagsLeaveSeconds = 0.1f;
// Added to the swatch's own depth, so that the price is drawn over it.
constexpr int kPriceLift = 10;
constexpr float kPriceScale = 0.8f;

// Colours count from 1, so colour 2 is "color002".
DQSprite* swatchOf(const DQLayerJson* layout, int colour) { return layout->getSubSprite(format("color%03i", colour)); }

}  // namespace

// An unknown key makes find return the end, whose distance from the beginning is kPartCount.
// Callers must compare with that before they index an array.
int P008::getPartOf(const std::string& key) {
    return static_cast<int>(std::ranges::find(DIY_Bottom_Keys, key) - DIY_Bottom_Keys.begin());
}

// ---- The design ----

int P008::getCodeOf(const std::string& key) const {
    const int part = getPartOf(key);
    return part < kPartCount ? diyDress_[part] : kNone;
}

void P008::setDIYDressToVector(const std::string& key, int style, int colour) {
    if (const int part = getPartOf(key); part < kPartCount) diyDress_[part] = codeOf(style, colour);
}

int P008::getSelectDressStyleInt(const std::string& key) const { return styleOf(getCodeOf(key)); }

// With the coat in style 2 and colour 3, asking for style 2 gives 3 and asking for style 4 gives
// kNone.
int P008::getSelectDressStyleColorInt(const std::string& key, int style) const {
    return getSelectDressStyleInt(key) == style ? colourOf(getCodeOf(key)) : kNone;
}

bool P008::isCanSavedDIYDress() const { return diyDress_[kCoat] != kNone && diyDress_[kDress] != kNone; }

// Changes only what the form shows. The design itself is recorded by setDIYDressToVector, which
// colorItemOnClick calls just before.
void P008::changeDIYDress(const std::string& key, int style, int colour) {
    const int part = getPartOf(key);
    Common::sound.play("Dressup:004");
    if (part == kCoat) {
        GRUtils::playParticleWithScene(sceneJson_, "changeCoatParticle");
        playParticleOver(sceneJson_->getSubNode("changeCoatParticle"), "particles/head.plist");
    } else {
        GRUtils::playParticleWithScene(sceneJson_, "changeDressParticle01");
        GRUtils::playParticleWithScene(sceneJson_, "changeDressParticle02");
    }

    // A part may consist of several pieces, and all of them take the same code. The other parts'
    // pieces stay as they are.
    for (const Piece& piece : kPieces) {
        DQSprite* sprite = piece.part == part ? sceneJson_->getSubSprite(piece.node) : nullptr;
        if (!sprite) continue;
        sprite->loadSpriteTexture(pictureOf(piece.folder, codeOf(style, colour)));
        sprite->setVisible(true);
    }
}

// ---- The colour bar ----

std::string P008::getColorThumPath(const std::string& key) {
    const int part = getPartOf(key);
    return part < kPartCount ? DIY_Swatch_Path[part] : "";
}

std::vector<int> P008::getLockIntVector(const std::string& key, int style) const {
    // The lock table runs through all styles of one part before the next part: style 2 of part 1
    // is entry kStyleCount + 2.
    return getLockTypes(getPartOf(key) * kStyleCount + style);
}

// If the bar is open, it first slides out and then this runs again with the same key and style.
// That second pass goes on to fill the bar only if the slide has left it invisible.
void P008::createColorLayer(const std::string& key, int style) {
    UnlockUtils::removeNowLock(false, 0, kTagsLeaveSeconds);
    DQSprite* bar = sceneJson_->getSubSprite("colorBar");
    if (!bar) return;
    if (bar->isVisible()) {
        // Its price tags have gone, so a tap on the way out would get any colour for nothing.
        bar->setEnabled(false, true);
        // Captured by value, because the caller's string may be gone when the slide ends.
        return playMakeToolExitSceneAni(bar, false, [=, this] { createColorLayer(key, style); });
    }

    std::vector<int> lockTypes = getLockIntVector(key, style);
    // Makes the index below valid for every colour: a short list is filled up with zeros, a long
    // one is cut.
    lockTypes.resize(kColourCount);
    for (int colour = 1; colour <= kColourCount; ++colour) offerColour(key, style, colour, lockTypes[colour - 1]);
    playMakeToolEnterSeceneAni(bar, 0, false, {}, true, SideBar::kSlideSeconds, "");
    bar->setEnabled(true, true);
    keepChoicesAhead(getPartOf(key), style);

    // Reads the selected part and style from the members, not from the arguments, so they must be
    // set before the bar opens. If the part isn't in that style yet, its first colour is put on as
    // though tapped; otherwise the dress stays and its colour is only marked.
    const int held = getSelectDressStyleColorInt(selectBottomName_, selectStyle_);
    if (held == kNone) colorItemOnClick(swatchOf(sceneJson_, kFirstColour), nullptr);
    showColorSelectetLight(held == kNone ? kFirstColour : held);
}

void P008::offerColour(const std::string& key, int style, int colour, int lockType) {
    DQSprite* swatch = swatchOf(sceneJson_, colour);
    if (!swatch) return;

    const int code = codeOf(style, colour);
    const std::string tool = toolKeyOf(key, code);
    swatch->loadSpriteTexture(pictureOf(getColorThumPath(key), code));
    // The middle of the lower edge, for a swatch placed by its centre: 80 high at y 200, its tag
    // goes to y 160.
    const Vec2 foot = swatch->getPosition() - Vec2(0, swatch->getContentSize().height / 2);
    UnlockUtils::addToolLockTagPic(tool, lockType, UnlockUtils::getToolPrice(tool), swatch->getParent(), foot,
                                   swatch->getLocalZOrder() + kPriceLift, kPriceScale);
    // colorItemOnClick learns the colour from this tag alone, so it must be set before the swatch
    // is tapped or passed on.
    swatch->setTag(colour);
    swatch->setOnClick(std::bind_front(&P008::colorItemOnClick, this));
}

void P008::hideColorLayer(const Callback& onHidden) {
    DQSprite* bar = sceneJson_->getSubSprite("colorBar");
    // With no bar on show, `onHidden` is not called, so nothing that must happen may depend on it.
    if (!bar || !bar->isVisible()) return;

    selectBottomName_.clear();
    selectStyle_ = kNone;
    // The selection has just been cleared, so a tap during the slide would have no part to colour.
    bar->setEnabled(false, true);
    playMakeToolExitSceneAni(bar, false, onHidden);
}

// Also called directly by createColorLayer, with no event and with a swatch that may be null.
void P008::colorItemOnClick(Node* swatch, DQTouchEvent* /*event*/) {
    if (!swatch) return;
    const int colour = swatch->getTag();
    // A colour that can't be used yet ends here, before the design or the form changes.
    if (!UnlockUtils::isCanUseThisTool(toolKeyOf(selectBottomName_, codeOf(selectStyle_, colour)))) return;

    Common::sound.play("Common:011");
    showColorSelectetLight(colour);
    setDIYDressToVector(selectBottomName_, selectStyle_, colour);
    changeDIYDress(selectBottomName_, selectStyle_, colour);
    // Tested after the design is recorded, so the tap that completes coat and dress already brings
    // up "next".
    if (isCanSavedDIYDress()) {
        setVisibleWithNode(findSprite("next"), true);
        setEnabledWithSprite(findSprite("next"), true);
    }
}

// Lights one mark and puts out the others. A number outside 1 to kColourCount would put out all of
// them.
void P008::showColorSelectetLight(int colour) {
    for (int each = 1; each <= kColourCount; ++each)
        setNodeVisible(sceneJson_, format("colorChoose%03i", each), each == colour);
}
