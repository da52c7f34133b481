/*
 * Builds the sprite first and loads its picture second, so that a failed load yields null instead
 * of an empty stamp.
 */
#include "framework/paint/DQPenSprite.h"

using namespace engine;

DQPenSprite* DQPenSprite::create(const std::string& file) {
    auto* stamp = make<DQPenSprite>();
    return stamp->initWithFile(file) ? stamp : nullptr;
}

DQPenSprite* DQPenSprite::createWithTexture(Texture* texture) {
    auto* stamp = make<DQPenSprite>();
    return stamp->initWithTexture(texture) ? stamp : nullptr;
}
