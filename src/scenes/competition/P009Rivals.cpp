// The rival brides of the show: copies of the doll, dressed by chance.

#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "scenes/competition/P009.h"
#include "scenes/doll/ModelPart.h"

using namespace engine;
using namespace ModelPart;

namespace {

// Lower orders sort further back, so the veil goes behind the other three, which share -1 and keep
// their order among themselves.
constexpr std::pair<const char*, int> kDepths[] = {
    {kVeil, -3}, {kDrawnBackHair, -1}, {kDressBehind, -1}, {kBackEarring, -1}};
// drawRivalLook names none of these, so nothing later would replace what the cloned body shows
// there. copyBareDoll hides them instead.
constexpr const char* kUnwornParts[] = {kDesignUpperDrape, kDesignCoat, kDesignDress,
                                        kDesignLowerDrape, kBackHair,   kHair};

// Highest numbers in the picture names, counted from 1 and included in the draw. A number without
// a file leaves that part hidden.
constexpr int kHairStyles = 10;
constexpr int kHairColours = 4;
constexpr int kEarrings = 24;
constexpr int kDresses = 36;
constexpr int kGlovePairs = 12;

/// A part with one picture, whose file is its path and its number in so many digits.
struct Family {
    const char* part;
    int first;
    int last;
    const char* path;
    // The least number of digits, filled with zeros: lip 7 ends in "lip07", necklace 7 in
    // "necklace007".
    int digits;
};

constexpr Family kSingleParts[] = {
    {kLip, 1, 9, "game/p006_makeup/lip/lip/lip", 2},
    {kShadow, 1, 12, "game/p006_makeup/shadow/shadow/shadow", 2},
    {kEye, 1, 6, "game/p006_makeup/eye/eye/eye", 2},
    {kNecklace, 1, 15, "game/p006_makeup/necklace/necklace/necklace", 3},
    {kShoes, 2, 18, "game/p007_dressup/shoe/shoe/", 3},  // The first is no shoes at all.
    {kFlowers, 1, 10, "game/p007_dressup/flower/flower/", 3},
    {kVeil, 1, 17, "game/p007_dressup/mantilla/mantilla/", 3},
    {kTiara, 1, 14, "game/p007_dressup/tiara/tiara/", 3},
};

// Both ends can be drawn: pick(2, 18) asks randomInt for a span of 17 and adds 2. `last` must not
// be below `first`.
int pick(int first, int last) { return first + DQUtils::randomInt(last - first + 1); }

DQSprite* bodyOf(const DQLayerJson* layout) { return layout ? layout->getSubSprite("modelWhole") : nullptr; }

// Works on a clone, so the layout's own body keeps its clothes and depths. The result is null
// without a layout, without its "modelWhole" or when cloning fails.
DQSprite* copyBareDoll(const DQLayerJson* layout) {
    DQSprite* body = bodyOf(layout);
    DQSprite* doll = body ? body->clone(false, true) : nullptr;
    if (!doll) return nullptr;

    doll->setName("rival");
    for (const auto& [name, z] : kDepths)
        if (Node* part = doll->getChildByName(name)) part->setLocalZOrder(z);
    for (const char* name : kUnwornParts) PBase::setVisibleWithNode(doll->getChildByName(name), false);
    return doll;
}

}  // namespace

// One look gives exactly one entry, so front() exists even when the copy failed and the entry is
// null.
DQSprite* P009::getRandomPkShowModel(DQLayerJson* dollLayout) {
    return bodyOf(dollLayout) ? getPkShowModels(dollLayout, {drawRivalLook()}).front().get() : nullptr;
}

// Only chooses names and loads nothing, so a look can be drawn a duel ahead, decoded meanwhile and
// worn later through getPkShowModels.
P009::RivalLook P009::drawRivalLook() {
    RivalLook look;
    // The extension comes last, so that callers can still add endings such as "_s" to a shared
    // stem.
    const auto wear = [&look](const char* part, const std::string& stem) { look.emplace_back(part, stem + ".png"); };

    for (const Family& family : kSingleParts)
        wear(family.part, format("%s%0*i", family.path, family.digits, pick(family.first, family.last)));

    // Front and back hair share one draw, or they would differ in cut or colour: style 3 in colour
    // 2 gives "hair003_002" and "hair003_002_s".
    const int hairStyle = pick(1, kHairStyles);
    const std::string hair =
        format("game/p004_hair/hairColor/hairColor/hair%03i_%03i", hairStyle, pick(1, kHairColours));
    wear(kDrawnBackHair, hair + "_s");
    wear(kDrawnHair, hair);

    const std::string earrings = format("game/p006_makeup/earrings/earrings/earrings%03i", pick(1, kEarrings));
    wear(kEarring, earrings);
    wear(kBackEarring, earrings + "_s");

    // One number names three layers: dress 12 gives 012, 012_01 and 012_s. A layer that has no
    // file is hidden when the look is put on.
    const std::string dress = format("game/p007_dressup/dress/dress/%03i", pick(1, kDresses));
    wear(kDress, dress);
    wear(kDressOverlay, dress + "_01");
    wear(kDressBehind, dress + "_s");

    const std::string gloves = format("game/p007_dressup/mitten/mitten/%03i", pick(1, kGlovePairs));
    wear(kGloves, gloves);
    wear(kUpperGloves, gloves + "_s");
    return look;
}

// The result keeps the order and length of `looks`, with null for a failed copy, so a caller can
// match entries to sides by index.
std::vector<Ref<DQSprite>> P009::getPkShowModels(DQLayerJson* dollLayout, const std::vector<RivalLook>& looks) {
    std::vector<Ref<DQSprite>> dolls;
    std::vector<const Texture*> worn;
    for (const RivalLook& look : looks) {
        DQSprite* doll = dolls.emplace_back(copyBareDoll(dollLayout));
        if (!doll) continue;
        for (const auto& [part, picture] : look)
            if (const Texture* texture = changeRandomModelDress(doll, part, picture.c_str())) worn.push_back(texture);
    }
    // Their clothes leave with them: kept in the cache, ten rivals' would outweigh any other screen. Forgotten only
    // once all are dressed, what two of them wear is loaded once.
    for (const Texture* texture : worn) TextureCache::instance().removeTexture(texture);
    return dolls;
}

// Returns the texture only if the sprite ended up with a different one from before, which tells
// getPkShowModels what to take out of the cache.
const Texture* P009::changeRandomModelDress(DQSprite* doll, const char* part, const char* picture) {
    auto* sprite = dynamic_cast<DQSprite*>(doll->getChildByName(part));
    if (!sprite) return nullptr;
    if (!GRUtils::isFileExists(picture)) {
        // Otherwise the piece cloned from the bride would stay on the rival.
        sprite->setVisible(false);
        return nullptr;
    }
    const Texture* given = sprite->getTexture();
    sprite->loadSpriteTexture(picture);
    // What the layout gave her stays in the cache with the layout, which is made again for each duel.
    return sprite->getTexture() != given ? sprite->getTexture() : nullptr;
}
