// The looks that a task asks for. A task holds picture numbers, which are item indices plus 1.

#include <algorithm>

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "player/PlayerData.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;
using namespace ModelPart;

namespace {

// Task 5 is looked up as "task005".
const PlayerTask& wishOf(int task) { return ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", task)); }

}  // namespace

// The looks are shown with save off, so her vectors keep what she really wears. A game without a
// look of its own leaves her unchanged.
void ModelLayer::changeModelToTaskState(int task, GameNumber game) {
    switch (game) {
        case GameNumber::Hair: changeModelToHairTaskState(task); break;
        case GameNumber::Makeup: changeModelToMakeupTaskState(task); break;
        case GameNumber::Dressup: changeModelToDressupTaskState(task); break;
        default: break;
    }
}

void ModelLayer::changeModelToHairTaskState(int task) {
    const PlayerTask& wish = wishOf(task);
    // The skin is her own, from the vector, because only hair and colour come from the wish here.
    changeModelSkin(dressVector_[ModelDressStyle::kSkin]);
    // Forced, or her own hair would be shown in place of the wish. Her saved colour is left out
    // because the wished one follows.
    changeModelHair(wish.hair - 1, false, false, true);

    // Hair 3 in colour 2 gives hair003_002.png for the front and hair003_002_s.png for the back.
    const std::string colour = format("game/p004_hair/hairColor/hairColor/hair%03i_%03i", wish.hair, wish.hairColor);
    changeModelThing(kDrawnHair, colour + ".png", true);
    changeModelThing(kDrawnBackHair, colour + "_s.png", true);
}

void ModelLayer::changeModelToMakeupTaskState(int task) {
    const PlayerTask& wish = wishOf(task);
    // On a replay her saved strokes would otherwise stand in for the blusher, liner and lashes that she asks for.
    takeOffMakeup();
    changeModelEye(wish.eye - 1, false);
    changeModelEarrings(wish.earrings - 1, false);
    changeModelNecklace(wish.necklace - 1, false);
    changeModelLip(wish.lip - 1);
    // takeOffMakeup has hidden four of these, so they must be shown again after it.
    setPartsVisible({kBlusher, kPlainLash, kLiner, kLash, kShadow}, true);
    loadPart(kShadow, format("game/p006_makeup/shadow/shadow/shadow%02i.png", wish.shadow));
    // Comes after changeModelLip, which loads a picture into the same part, so that this one is
    // what stays.
    loadPart(kLip, format("game/p006_makeup/lip/lip/lip%02i.png", wish.lip));
}

void ModelLayer::changeModelToDressupTaskState(int task) {
    const PlayerTask& wish = wishOf(task);
    // A wish for no dress is stored as 0 and would give item -1; it is raised to item 0, the first
    // dress. The force flag keeps her own dress from taking its place.
    changeModelDress(std::max(wish.dress - 1, 0), false, true);
    changeModelTiara(wish.tiara - 1, false);
    changeModelVeil(wish.veil - 1, false);
    changeModelGlove(wish.glove - 1, false);
    changeModelHandFlowers(wish.handFlowers - 1, false);
    // Hides the pieces of a design that she may be wearing, so that they do not cover the wished
    // dress.
    changeModelDIYDress(PlayerData::kNone, false);
}
