// The ice and the stones, carried piece by piece to their slots. A slot is enabled until it is taken, and the piece
// that lies on it until it has melted or cooled.

#include <algorithm>
#include <utility>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "scenes/spa/P003SpaMakeIt.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

constexpr const char* kIceSlot = "iceChoose";
constexpr const char* kStoneSlot = "stoneChoose";
constexpr int kCheckMs = 100;
constexpr float kPromptOpacity = 40;

constexpr float kMeltSeconds = 2;
constexpr float kCoolStepSeconds = 1;
constexpr float kStoneExitSeconds = 0.5f;
constexpr Vec2 kStoneExit{-1000, 0};

// The value is the last digit of the picture's name: set 2 when hot is "stone0023", and
// "stone0021" once it has cooled.
enum class Heat { Cool = 1, Warm = 2, Hot = 3 };

std::string stonePicture(int set, Heat heat) {
    return SpaTreatment::picture(format("stone%03i%i", set, static_cast<int>(heat)));
}

// An enabled piece is one still to be finished, whether it lies on its slot or has not been placed
// yet.
bool isAnyEnabled(const std::vector<DQSprite*>& pieces) { return std::ranges::any_of(pieces, &DQSprite::isEnabled); }

}  // namespace

bool P003SpaMakeIt::isTimeToCheck() { return DQUtils::canClick("moveToolCheckTime", kCheckMs); }

void P003SpaMakeIt::createMoveSpaSmallTool(const char* file, DQTouchEvent* event) {
    const Vec2 finger = sceneJson_->toNodeSpace(event->touch->location);
    if (!movingSmallTool_) {
        movingSmallTool_ = DQSprite::create(file);
        if (!movingSmallTool_) return;
        sceneJson_->addChild(movingSmallTool_, kOverlayZ);
        movingSmallTool_->setPosition(finger);
        // What is saved is the finger's place at the moment the piece appears, without
        // `touchOffset_`. Later calls find the piece there and only move it.
        movingSmallTool_->saveCurrentProperties();
    }
    movingSmallTool_->setPosition(finger + touchOffset_);
}

// The member is cleared before the node goes, so the next drag makes a new piece instead of moving
// a removed one.
void P003SpaMakeIt::removeMoveSpaSmallTool() { removeNode(std::exchange(movingSmallTool_, nullptr)); }

void P003SpaMakeIt::promptFreeSlots(const char* prefix, int count) {
    for (DQSprite* slot : parts(prefix, count)) {
        if (slot->isEnabled())
            playMakeToolPromptAni(slot, kPromptOpacity);
        else if (slot->getUserString() == kPlaying)
            stopMakeToolPromptAni(slot);
    }
}

// Goes by the middle of the carried piece, not by the finger. Slots are tried in rising order, so
// where 2 and 3 overlap and both are free, 2 gets it. The answer is also 0 when the last check was
// under 100 ms ago or no piece is being carried.
int P003SpaMakeIt::dropIntoSlot(const char* prefix, int count, DQSprite* tool, const DQTouchEvent* event) {
    if (!isTimeToCheck() || !movingSmallTool_) return 0;

    for (int number = 1; number <= count; ++number) {
        DQSprite* slot = part(prefix, number);
        if (!slot->isEnabled() || !isRightAreaWithSpaTool(slot, movingSmallTool_->getPositionWorld())) continue;

        tool->endThisTouch(event->touch);
        Common::sound.play("Spa:009");
        slot->setEnabled(false, true);
        slot->setVisible(false);
        removeMoveSpaSmallTool();
        return number;
    }
    return 0;
}

// ---- The ice ----

void P003SpaMakeIt::showMoveIce(DQTouchEvent* event) {
    createMoveSpaSmallTool(SpaTreatment::picture("ice001").c_str(), event);
    playModelIcePromptAni();
}

void P003SpaMakeIt::playModelIcePromptAni() { promptFreeSlots(kIceSlot, kIceCount); }

void P003SpaMakeIt::checkMoveIceEvent(DQSprite* tool, DQTouchEvent* event) {
    const int slot = dropIntoSlot(kIceSlot, kIceCount, tool, event);
    if (slot == 0) return;

    DQSprite* cube = part(SpaTool::kIce, slot);
    cube->setVisible(true);
    playModelBodyIceRmoveAni(cube);
}

void P003SpaMakeIt::playModelBodyIceRmoveAni(DQSprite* cube) {
    if (DQSprite* water = DQSprite::create(SpaTreatment::picture("water"))) {
        water->setOpacity(0);
        water->setPosition(cube->getPosition());
        cube->getParent()->addChild(water, cube->getLocalZOrder());
        water->runAction(sequence(fadeIn(kMeltSeconds), fadeOut(kMeltSeconds), removeSelf()));
    }
    // The cube fades for two seconds and then waits two more, so the check comes four seconds
    // after the drop, just as the water has faded in and out again.
    cube->runAction(
        sequence(fadeOut(kMeltSeconds), after(kMeltSeconds, [this, cube] { checkModelIceAllFinished(cube); })));
}

void P003SpaMakeIt::checkModelIceAllFinished(DQSprite* cube) {
    // A cube is disabled only when it has melted, so the check passes once, for the last of the
    // eight, and not when the last slot is filled.
    cube->setEnabled(false, true);
    const std::vector<DQSprite*> cubes = parts(SpaTool::kIce, kIceCount);
    if (isAnyEnabled(cubes)) return;

    DQSprite* tool = part(SpaTool::kIce);
    // The player may still be holding the ice tool while the last cube melts, so that touch is
    // ended before the tool is sent away.
    tool->cancelThisTouch();
    part("towel001")->setVisible(false);
    for (DQSprite* melted : cubes) melted->setVisible(false);
    fadeOutWithModelSkinState("red");
    finishTool(tool);
}

// ---- The stones ----

void P003SpaMakeIt::showMoveStone(DQTouchEvent* event) {
    const std::string file = stonePicture(stoneNumber_, Heat::Hot);
    // The number rises with each stone placed, so after the fifth it asks for set 6. When a set
    // has no picture, the tool is disabled and no piece is made.
    if (!GRUtils::isFileExists(file)) return part(SpaTool::kStone)->setEnabled(false, true);

    createMoveSpaSmallTool(file.c_str(), event);
    playModelStonePromptAni();
}

void P003SpaMakeIt::playModelStonePromptAni() { promptFreeSlots(kStoneSlot, kStoneCount); }

void P003SpaMakeIt::checkMoveStoneEvent(DQSprite* tool, DQTouchEvent* event) {
    const int slot = dropIntoSlot(kStoneSlot, kStoneCount, tool, event);
    if (slot == 0) return;

    DQSprite* stone = part(SpaTool::kStone, slot);
    stone->loadSpriteTexture(stonePicture(stoneNumber_, Heat::Hot));
    stone->setVisible(true);
    // The picture set follows the order of placing, not the slot: the first stone has set 1 even
    // on slot 4. The tag keeps that set for the cooling, because `stoneNumber_` moves on at once.
    stone->setUserTag(static_cast<float>(stoneNumber_++));
    playModelStoneCoolAni(stone);
}

// The stone turns warm after one second and cool after two, rests until the third, and slides out
// to the left by 3.5, when the check runs. The tag must be set before, as each step reads it to
// find its picture.
void P003SpaMakeIt::playModelStoneCoolAni(DQSprite* stone) {
    const auto coolTo = [stone](Heat heat) {
        return after(kCoolStepSeconds,
                     [=] { stone->loadSpriteTexture(stonePicture(static_cast<int>(stone->getUserTag()), heat)); });
    };
    stone->stopAllActions();
    stone->runAction(sequence(coolTo(Heat::Warm), coolTo(Heat::Cool), delay(kCoolStepSeconds),
                              moveBy(kStoneExitSeconds, kStoneExit),
                              call([this, stone] { checkModelStoneAllFinished(stone); })));
}

void P003SpaMakeIt::checkModelStoneAllFinished(DQSprite* stone) {
    stone->setVisible(false);
    stone->setEnabled(false, true);
    if (!isAnyEnabled(parts(SpaTool::kStone, kStoneCount))) finishTool(part(SpaTool::kStone));
}
