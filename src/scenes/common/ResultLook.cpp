/*
 * Picks the words picture for a star count and stops a layout's numbered particle emitters.
 */
#include "scenes/common/ResultLook.h"

#include "app/GRUtils.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

constexpr int kOneStarPicture = 7;
constexpr int kNoStarPicture = 10;
constexpr int kEmitterCount = 4;

}  // namespace

void showStarWords(DQLayerJson* layout, const char* spriteName, int stars) {
    // No stars is a case of its own, as the sum would give 6. Three stars give 7 + 3 - 1 = 9, so
    // star009.png.
    const int picture = stars == 0 ? kNoStarPicture : kOneStarPicture + stars - 1;
    if (DQSprite* words = layout->getSubSprite(spriteName))
        words->loadSpriteTexture(format("game/ui/task/star%03i.png", picture));
}

void stopCelebration(DQLayerJson* layout) {
    for (int i = 1; i <= kEmitterCount; ++i) GRUtils::stopParticleWithScene(layout, format("endWin%03i", i));
}
