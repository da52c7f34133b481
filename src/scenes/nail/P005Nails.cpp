// Clipping, shaping and decorating the nails.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "framework/paint/GRCanvasLayer.h"
#include "layout/DQLayerJson.h"
#include "scenes/nail/P005.h"

using namespace engine;

namespace {

constexpr const char* kOpenClippers = "game/p005_nail/1clippers/clippers.png";
constexpr const char* kClosedClippers = "game/p005_nail/1clippers/clipperss.png";
// Cut from a thumbnail's name to get the shape's: "thumsquare" becomes "square".
constexpr std::string_view kThumbnailPrefix = "thum";

constexpr std::int64_t kPauseBetweenCutsMs = 100;
constexpr std::int64_t kPauseBetweenChoicesMs = 500;
constexpr float kSnipSeconds = 0.1f;
constexpr float kClippersRestSeconds = 0.3f;

}  // namespace

bool P005::isOverNail(int nail, Vec2 worldPoint) const {
    // The check areas are numbered with three digits, the nail sprites with two.
    return GRUtils::isContainsPoint(sceneJson_->getSubLayer(format("nailCheckLayer%03i", nail)), worldPoint);
}

bool P005::isMoveToNailCheckArea(Vec2 worldPoint) const {
    for (int nail = 1; nail <= kFingerCount; ++nail)
        if (isOverNail(nail, worldPoint)) return true;
    return false;
}

void P005::celebrateNails() {
    for (int nail = 1; nail <= kFingerCount; ++nail)
        GRUtils::playParticleWithScene(sceneJson_, format("agnailParticle%02i", nail));
    Common::sound.play("Nail:002");
}

// ---- The clippers ----

int P005::getNailCheckLayerNo(Vec2 worldPoint) const {
    // The visible "agnail" sprite is the sole record that a nail is still uncut. Where two check
    // areas overlap, the lower number is cut first, and the other at a later check.
    for (int nail = 1; nail <= kFingerCount; ++nail)
        if (isShown("agnail", nail) && isOverNail(nail, worldPoint)) return nail;
    return kNone;
}

bool P005::isCutAllNail() const {
    for (int nail = 1; nail <= kFingerCount; ++nail)
        if (isShown("agnail", nail)) return false;
    return true;
}

void P005::takeClippers(DQSprite* clippers, const DQTouchEvent* event) {
    // The flag is static, so the first touch ends the hint for later visits too, not just for this
    // scene.
    if (!s_isClippersGuideShown) {
        s_isClippersGuideShown = true;
        stopMakeToolJumpAni(clippers);
        stopNewPlayerGuideAni(getSprite("hand01"));
    }
    Common::sound.play("Common:011");
    pickUp(clippers, event);
}

void P005::clipAt(DQSprite* clippers, const DQTouchEvent* event) {
    // Stands before the search for a nail, so it spaces out the checks themselves and not just the
    // cuts.
    if (!DQUtils::canClick("clipperCheck", kPauseBetweenCutsMs)) return;
    // The jaws are off the sprite's own position: clippers at (400, 300) cut at (302, 270).
    const int nail = getNailCheckLayerNo(clippers->getPositionWorld() + kClippersJaws);
    if (nail == kNone) return;

    playClippersCutNailAni();
    // Must come before isCutAllNail below, which goes by visibility; otherwise the last nail would
    // still count as uncut.
    setVisibleWithNode(getSprite("agnail", nail), false);
    GRUtils::playParticleWithScene(sceneJson_, "clippersSpriteParticle");
    GRUtils::playParticleWithScene(sceneJson_, format("agnailParticle%02i", nail));
    Common::sound.play("Nail:001");
    Common::sound.play("Nail:002");
    if (!isCutAllNail()) return;

    // After the last cut the clippers take no more touches, and the current one is ended at once
    // instead of waiting for the finger to lift.
    clippers->setEnabled(false, true);
    clippers->endThisTouch(event->touch);
}

void P005::playClippersCutNailAni() {
    DQSprite* clippers = getSprite("clippersSprite");
    // The user string marks a snip in progress. A second cut during it keeps the picture closed
    // and leaves the reopening to the timer already running.
    if (clippers->getUserString() == kPlaying) return;

    clippers->setUserString(kPlaying);
    clippers->loadSpriteTexture(kClosedClippers);
    // Not on the clippers, whose actions stop when they are let go.
    runAction(after(kSnipSeconds, [clippers] {
        clippers->setUserString("");
        clippers->loadSpriteTexture(kOpenClippers);
    }));
}

void P005::putClippersAway(DQSprite* clippers) {
    // Their return enables them; taken up again, they would bring the shapes in twice.
    clippers->setMoveAble(false);
    // The steps are chained: the clippers fly back, rest for 0.3 seconds, and then leave while the
    // shapes come in.
    resumeMakeToolState(clippers, [this] {
        runAction(after(kClippersRestSeconds, [this] {
            playClippersEnterOrExitAni(false);
            playNailEnterOrExitAni(true);
        }));
    });
}

// ---- Shapes ----

void P005::playerSelectedNailStyle(const std::string& thumbnail) {
    celebrateNails();
    setVisibleWithNode(findSprite("next"), true);
    setEnabledWithSprite(findSprite("next"), true);

    // Expects one of the thumbnails in kShapes. A name shorter than the prefix would make substr
    // throw.
    const std::string shape = thumbnail.substr(kThumbnailPrefix.size());
    setNailNo(shape);
    changeNailPic(shape);
    setNailSelectedState(thumbnail);

    // Pictures and numbers have to go together. getManicure takes polish, decoration and the ring
    // finger's ring from the numbers, but learns of other rings from the sprites, so clearing one
    // side alone would leave traces in the judgement.
    polishCanvas_->clearAllThingWithRender(kPolishTarget);
    setVisibleWithNode(getSprite("decorateSprite"), false);
    for (int finger = 1; finger <= kFingerCount; ++finger) setVisibleWithNode(getSprite("handRingPos", finger), false);
    // nailNo_ is left out, having just been set. polishCellsNo_ goes too, so that coverage counted
    // on the old nails is not carried over.
    nailPolishNo_ = polishCellsNo_ = nailDecorateNo_ = weddingRingNo_ = kNone;
}

int P005::setNailNo(const std::string& shape) {
    for (const NailShape& known : kShapes)
        if (shape == known.name) return nailNo_ = known.number;
    return 0;
}

void P005::changeNailPic(const std::string& shape) {
    // Shows the matching picture and hides the others in the same pass, so two shapes never lie
    // over each other.
    for (const NailShape& known : kShapes) setVisibleWithNode(getSprite(known.name), shape == known.name);
}

void P005::setNailSelectedState(const std::string& thumbnail) {
    for (const NailShape& shape : kShapes) {
        DQSprite* sprite = getSprite(shape.thumbnail);
        if (!sprite) continue;

        // One that is not yet a tool is still sliding in, and has to arrive.
        if (sprite->isMoveAble()) sprite->stopAllActions();
        sprite->setEnabled(true, true);
        // Choosing "thumsquare" loads Thumsquarechoose.png for it and Thumcircular.png and
        // Thumpointed.png for the others, which also undoes the earlier choice.
        const char* look = thumbnail == shape.thumbnail ? "choose" : "";
        sprite->loadSpriteTexture(format("game/p005_nail/2nail/Thum%s%s.png", shape.name, look));
    }
}

// ---- Decorations ----

bool P005::mayChoose() { return DQUtils::canClick("nailClickChange", kPauseBetweenChoicesMs); }

void P005::playerSelectedNailDecorate(int decoration) {
    // A tap that comes too soon is dropped whole, before sound, number or picture, so what is
    // judged stays what is seen.
    if (!mayChoose()) return;

    celebrateNails();
    nailDecorateNo_ = decoration;
    // One sprite serves for all decorations, so a new choice replaces the last; number 3 loads
    // decorate03.png.
    showPicture(getSprite("decorateSprite"), format("game/p005_nail/4decorate/decorate%02i.png", decoration));
}
