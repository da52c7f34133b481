/*
 * Animates price tags through actions on their nodes and keeps no state of its own. A swing is one
 * sequence that ends with the callback, and paying stops the actions of the button's tag, so a
 * swing cut short there never calls back.
 */
#include "player/ReplayTags.h"

#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"
#include "player/LayoutHelpers.h"

using namespace engine;

namespace {

constexpr float kSwingDelay = 4;
constexpr float kSwingDegrees = 10;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void ReplayTags::swingOne(std::vector<Node*> tags, const std::function<void()>& onSwung) {
    std::erase_if(tags, [](const Node* tag) { return !tag || !tag->isVisible(); });
    if (tags.empty()) return;

    Node* tag = tags[static_cast<std::size_t>(DQUtils::randomInt(static_cast<int>(tags.size())))];
    tag->stopAllActions();
    // The callback comes after 8 seconds: 4 of waiting, then 0.5 + 1 + 1 + 1 + 0.5 of swinging.
    tag->runAction(sequence(delay(kSwingDelay), sineOut(rotateTo(0.5f, kSwingDegrees)),
                            sineInOut(rotateTo(1, -kSwingDegrees)), sineInOut(rotateTo(1, kSwingDegrees)),
                            sineInOut(rotateTo(1, -kSwingDegrees)), sineIn(rotateTo(0.5f, 0)), call(onSwung)));
}

void ReplayTags::showAsPaid(DQSprite* button, Node* tag) {
    button->loadSpriteTexture("game/ui/match/tb002.png");
    playParticleOver(button, "particles/star.plist");

    if (!tag) return;
    tag->stopAllActions();
    // A swing may have been stopped at an angle.
    tag->setRotation(0);
    tag->runAction(scaleTo(kShrinkSeconds, 0));
}
