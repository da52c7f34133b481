// Putting the doll's saved painting on her, and taking it off again. Nothing here touches the files.

#include <algorithm>

#include "framework/DQSprite.h"
#include "player/PlayerData.h"
#include "scenes/doll/ModelLayer.h"

using namespace ModelPart;

void ModelLayer::addModelMakeup() {
    if (canvasStyle_ == ModelCanvasStyle::Makeup) return;

    // A part whose picture is missing looks as if nothing had been saved, and the others keep their own.
    const auto saved = PlayerData::getInstance()->getModelMakeupByPart(isMatchDoll());
    takeOffMakeup();
    for (size_t index = 0; index < std::min(saved.size(), std::size(kMakeup)); ++index)
        if (saved[index]) putOnPainting(kMakeup[index], *saved[index], false);
}

void ModelLayer::addModelDrawnHair() {
    if (canvasStyle_ == ModelCanvasStyle::DrawnHair) return;

    const auto saved = PlayerData::getInstance()->getModelDrawnHairByPart(isMatchDoll());
    for (size_t index = 0; index < std::min(saved.size(), std::size(kHairColour)); ++index)
        if (saved[index]) putOnPainting(kHairColour[index], *saved[index], true);
}

void ModelLayer::putOnPainting(const char* key, const DQSprite& saved, bool premultiply) {
    DQSprite* part = getModelChildByName(key);
    if (!part) return;
    unpaintedPictures_.try_emplace(key, part->getSpriteFileName());
    part->loadSpriteTexture(saved.getSpriteFileName(), false, premultiply);
    part->setVisible(true);
}

void ModelLayer::takeOffPainting(const char* key) {
    if (const auto unpainted = unpaintedPictures_.extract(key)) loadPart(key, unpainted.mapped());
}

void ModelLayer::takeOffMakeup() {
    for (const char* key : kMakeup) takeOffPainting(key);
    setPartsVisible({kBlusher, kShadow, kLiner, kLash}, false);
}

void ModelLayer::takeOffDrawnHair() {
    for (const char* key : kHairColour) takeOffPainting(key);
    setPartsVisible({kDrawnHair, kDrawnBackHair}, false);
}
