// What the doll wears: the pictures of each item, and what picking it does to her vectors.

#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "player/PlayerData.h"
#include "scenes/common/DressDesign.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;
namespace Slot = ModelDressStyle;

namespace {

// Fills a slot of the vectors where nothing was picked, and an entry of her own things once a pick
// has replaced it.
constexpr int kNone = PlayerData::kNone;
/// The first earrings, necklace, tiara and gloves are blank, and the first shoes stand for her own.
constexpr int kNoneItem = 0;
// A picture number rather than an item index: changeModelDressToDefault puts it into the path as
// it stands, which gives dress01/001.
constexpr int kPlainDress = 1;
/// The competition's skins 1, 2 and 3 come with hairs 9, 10 and 11.
constexpr int kMatchHairOffset = 8;
constexpr float kEarringSwingDegrees = 10;

// The row's key is padded to three digits, so customer 7 is looked up as "customer007".
const InitModelState& currentCustomer() {
    const int customer = PlayerData::getInstance()->getCustomerModelNoInt();
    return ConfigDataTemplateXml<InitModelState>::require(format("customer%03i", customer));
}

/// Ends a change that showed its item. After a pick, the pictures that it replaced leave memory.
bool shown(bool picked) {
    if (picked) Director::instance().purgeCachedData();
    return true;
}

}  // namespace

// One number goes into every path, so both pictures of a pair of gloves change together. It is a
// picture number: callers that hold an item index add 1 first, while changeModelShoe hands over
// the number of her own shoes unchanged.
void ModelLayer::wear(std::initializer_list<Wearing> pictures, int number) {
    for (const Wearing& picture : pictures) changeModelThing(picture.key, format(picture.path, number), true);
}

// ---- Skin, face and hair ----

void ModelLayer::changeModelSkin(int skin) {
    // Only the whole body has its arms as a separate part. They have to change along with it, or
    // body and arms would show different skins.
    if (modelStyle_ == ModelStyle::Half) {
        show(*bodySprite_, format("game/p006_makeup/model/%03i.png", skin));
    } else {
        show(*bodySprite_, format("game/p007_dressup/model/%03i.png", skin));
        loadPart(ModelPart::kArms, format("game/p007_dressup/model/%03i_01.png", skin));
    }
}

// Only the picture changes. Unlike the eyes and the hair, a lip item is not recorded in
// dressVector_ here.
void ModelLayer::changeModelLip(int item) {
    changeModelThing(ModelPart::kLip, format("game/p006_makeup/lip/%03i.png", item + 1), false);
}

// False means that the pick was the item she already has, and nothing was loaded. Without save the
// answer is true and the vector stays as it was. Item 4 shows eye05.png.
bool ModelLayer::changeModelEye(int item, bool save) {
    if (save) {
        if (item == dressVector_[Slot::kEye]) return false;
        dressVector_[Slot::kEye] = item;
    }
    changeModelThing(ModelPart::kEye, format("game/p006_makeup/eye/eye/eye%02i.png", item + 1), false);
    return shown(save);
}

// A pick (save) records the item and shows it. Without save the call only restores or previews:
// her own hair wins over the item unless force is set. The answer is false when the item was not
// put on, either because she wears it already or because her own hair was shown instead.
bool ModelLayer::changeModelHair(int item, bool save, bool addDrawnHair, bool force) {
    int& ownHair = defaultThreeVector_[ModelDefault::kHair];
    if (save) {
        if (item == dressVector_[Slot::kHair]) return false;
        dressVector_[Slot::kHair] = item;
        // Without this the next call without save would bring her own hair back over the one just
        // picked.
        ownHair = kNone;
        // The saved colour belongs to the hair that she had before, so it goes before the new
        // pictures load.
        takeOffDrawnHair();
    } else if (!force && ownHair != kNone) {
        showOwnHair(ownHair);
        return false;
    }
    showHair(format("game/p004_hair/hair/hair/hair%03i", item + 1));
    if (addDrawnHair && !save && !notedPictures_) addModelDrawnHair();
    return shown(save);
}

// Hair that was picked stays; the default fills in only while the slot is negative. Skin 2 then
// gets hair 2 + 8 = 10.
void ModelLayer::changeModelHairToMatchDefault() {
    if (isMatchDoll() && dressVector_[Slot::kHair] < 0) showOwnHair(modelNo_ + kMatchHairOffset);
}

void ModelLayer::showOwnHair(int picture) { showHair(format("game/p007_dressup/model/hiar01/%03i", picture)); }

void ModelLayer::showHair(const std::string& pathStem) {
    changeModelThing(ModelPart::kHair, pathStem + ".png", false);
    changeModelThing(ModelPart::kBackHair, pathStem + "_s.png", true);
}

// ---- Accessories ----

bool ModelLayer::changeAccessory(Slot::Slot slot, std::initializer_list<Wearing> pictures, int item, bool save,
                                 int itemWhenOff) {
    // Picking the item that she already wears takes it off. This must be settled before the slot
    // is overwritten below. With necklace 4 on, picking 4 again stores item 0, shows the blank
    // picture 001 and answers false.
    const bool takesOff = save && item == dressVector_[slot];
    const int worn = takesOff ? itemWhenOff : item;
    if (save) dressVector_[slot] = worn;
    wear(pictures, worn + 1);
    // A take-off answers false and leaves the picture cache alone, which lets a caller tell it
    // from putting something on.
    return !takesOff && shown(save);
}

bool ModelLayer::changeModelEarrings(int item, bool save) {
    const bool wears =
        changeAccessory(Slot::kEarrings,
                        {{ModelPart::kEarring, "game/p006_makeup/earrings/earrings/earrings%03i.png"},
                         {ModelPart::kBackEarring, "game/p006_makeup/earrings/earrings/earrings%03i_s.png"}},
                        item, save, kNoneItem);
    // The earrings swing only when a pick has put them on, not when she is restored or they come
    // off. The opposite signs start the front and the back one in opposite directions.
    if (wears && save) {
        playEarringsActiveAni(getModelChildByName(ModelPart::kEarring), 1);
        playEarringsActiveAni(getModelChildByName(ModelPart::kBackEarring), -1);
    }
    return wears;
}

// The enabled flag doubles as "not swinging": it is cleared at the start and set again by the last
// action, so a call during a swing returns at once and does not restart it. A part that is missing
// or hidden is left alone.
void ModelLayer::playEarringsActiveAni(DQSprite* earring, float direction) {
    if (!earring || !earring->isVisible() || !earring->isEnabled()) return;

    const float angle = kEarringSwingDegrees * direction;
    earring->stopAllActions();
    earring->setEnabled(false);
    // The angles are absolute: for direction 1 the earring passes through 10, -10, 10 and -10
    // degrees and ends at 0. The steps take 0.5 + 1 + 1 + 1 + 0.5 = 4 seconds.
    earring->runAction(sequence(sineOut(rotateTo(0.5f, angle)), sineInOut(rotateTo(1.0f, -angle)),
                                sineInOut(rotateTo(1.0f, angle)), sineInOut(rotateTo(1.0f, -angle)),
                                sineIn(rotateTo(0.5f, 0)), call([earring] { earring->setEnabled(true); })));
}

bool ModelLayer::changeModelNecklace(int item, bool save) {
    return changeAccessory(Slot::kNecklace,
                           {{ModelPart::kNecklace, "game/p006_makeup/necklace/necklace/necklace%03i.png"}}, item, save,
                           kNoneItem);
}

bool ModelLayer::changeModelTiara(int item, bool save) {
    return changeAccessory(Slot::kTiara, {{ModelPart::kTiara, "game/p007_dressup/tiara/tiara/%03i.png"}}, item, save,
                           kNoneItem);
}

bool ModelLayer::changeModelGlove(int item, bool save) {
    return changeAccessory(Slot::kGlove,
                           {{ModelPart::kGloves, "game/p007_dressup/mitten/mitten/%03i.png"},
                            {ModelPart::kUpperGloves, "game/p007_dressup/mitten/mitten/%03i_s.png"}},
                           item, save, kNoneItem);
}

// The first veil is not one of the blank items, so a veil taken off leaves kNone in the slot where
// the accessories above leave item 0.
bool ModelLayer::changeModelVeil(int item, bool save) {
    return changeAccessory(Slot::kVeil, {{ModelPart::kVeil, "game/p007_dressup/mantilla/mantilla/%03i.png"}}, item,
                           save, kNone);
}

// Picking the same flowers again keeps them on, unlike the accessories that go through
// changeAccessory.
bool ModelLayer::changeModelHandFlowers(int item, bool save) {
    if (save) dressVector_[Slot::kHandFlowers] = item;
    wear({{ModelPart::kFlowers, "game/p007_dressup/flower/flower/%03i.png"}}, item + 1);
    return shown(save);
}

// ---- Shoes and dresses ----

bool ModelLayer::changeModelShoe(int item, bool save, bool force) {
    int& ownShoes = defaultThreeVector_[ModelDefault::kShoe];
    // Two picks lead back to her own shoes: the pair that she wears already, and item 0, which
    // stands for them.
    const bool takesOff = save && (item == dressVector_[Slot::kShoe] || item == kNoneItem);
    if (save) {
        dressVector_[Slot::kShoe] = takesOff ? kNone : item;
        // The two entries change together. Her own number is set when the slot is emptied and
        // cleared when an item fills it, and a later call without save reads from it which shoes
        // to show.
        ownShoes = takesOff ? currentCustomer().shoe : kNone;
    }
    if (takesOff || (!force && ownShoes != kNone)) {
        // Her own shoes are stored as a picture number and go into the path unchanged, whereas
        // item 3 of the shop shows shoe/004.png.
        wear({{ModelPart::kShoes, "game/p007_dressup/model/shoe01/%03i.png"}}, ownShoes);
        return false;
    }
    wear({{ModelPart::kShoes, "game/p007_dressup/shoe/shoe/%03i.png"}}, item + 1);
    return shown(save);
}

// Works like the hair, with two differences: picking the dress that she wears brings her own back,
// and a newly picked dress ends any design. The answer is true only when the item itself was
// shown.
bool ModelLayer::changeModelDress(int item, bool save, bool force) {
    int& ownDress = defaultThreeVector_[ModelDefault::kDress];
    if (save) {
        if (item == dressVector_[Slot::kDress]) {
            returnToOwnDress();
            return false;
        }
        dressVector_[Slot::kDress] = item;
        ownDress = kNone;
        // A dress and a design exclude each other. The design's pieces are separate nodes, so they
        // would stay visible with the new dress if they were not hidden here.
        takeOffDesign();
    } else if (!force && ownDress != kNone) {
        changeModelDressToDefault(ownDress);
        return false;
    }
    showDress(format("game/p007_dressup/dress/dress/%03i", item + 1));
    return shown(save);
}

void ModelLayer::changeModelDressToDefault(int picture) {
    showDress(format("game/p007_dressup/model/dress01/%03i", picture));
}

// A dress has three layers from one stem: item 0 loads 001.png, 001_s.png and 001_01.png. All
// three are set each time, so that no layer of the former dress is left.
void ModelLayer::showDress(const std::string& pathStem) {
    changeModelThing(ModelPart::kDress, pathStem + ".png", true);
    changeModelThing(ModelPart::kDressBehind, pathStem + "_s.png", true);
    changeModelThing(ModelPart::kDressOverlay, pathStem + "_01.png", true);
}

// Her own dress is read again from the customer's row, because a pick has overwritten its number
// with kNone. Slot, default and pictures are brought in line together.
void ModelLayer::returnToOwnDress() {
    dressVector_[Slot::kDress] = kNone;
    defaultThreeVector_[ModelDefault::kDress] = currentCustomer().dress;
    changeModelDressToDefault(defaultThreeVector_[ModelDefault::kDress]);
}

// ---- Designed dresses ----

bool ModelLayer::changeModelDIYDress(int design, bool save) {
    // Designs are counted from 1 here and from 0 in the lookup, so design 1 asks for entry 0.
    const PlayerData::Design codes = PlayerData::getInstance()->getDIYDressIntVectorByDIYNo(design - 1);
    // A design number whose codes are not complete counts as gone. A number below 1 means that no
    // design is wanted, which is a valid request and only hides the pieces.
    const bool isGone = design >= 1 && std::ssize(codes) != DressDesign::kPartCount;
    // A design that is gone, and a pick of the one that she wears, both end with her own dress on.
    if (isGone || (save && design == dressVector_[Slot::kDesignedDress])) {
        takeOffDesign();
        returnToOwnDress();
        return false;
    }
    if (save) {
        dressVector_[Slot::kDesignedDress] = design;
        // Both dress entries are emptied, so the design is the only dress on record, and the three
        // dress layers are hidden from under it.
        dressVector_[Slot::kDress] = defaultThreeVector_[ModelDefault::kDress] = kNone;
        setPartsVisible({ModelPart::kDress, ModelPart::kDressBehind, ModelPart::kDressOverlay}, false);
    }
    if (design >= 1) {
        showDesign(codes);
    } else {
        hideDesign();
    }
    return shown(save);
}

// Needs a complete set of codes, because each piece indexes them without a check.
// changeModelDIYDress has compared their number with kPartCount before it calls this.
void ModelLayer::showDesign(const std::vector<int>& codes) {
    for (const DressDesign::Piece& piece : DressDesign::kPieces)
        changeModelThing(piece.node, DressDesign::pictureOf(piece.folder, codes[piece.part]), true);
}

// Only the pictures go; the recorded design stays. takeOffDesign clears the record as well.
void ModelLayer::hideDesign() {
    for (const DressDesign::Piece& piece : DressDesign::kPieces) setPartsVisible({piece.node}, false);
}

void ModelLayer::takeOffDesign() {
    dressVector_[Slot::kDesignedDress] = kNone;
    hideDesign();
}

// Strips her down to the plain dress without touching the vectors, so what she wore is still on
// record.
void ModelLayer::changeModelToDIYdefaultState() {
    using namespace ModelPart;
    changeModelDressToDefault(kPlainDress);
    hideDesign();
    // Follows the plain dress because loading that gives pictures to all three dress layers, of
    // which only the front one is to be seen.
    setPartsVisible({kDressBehind, kDressOverlay, kNecklace, kGloves, kUpperGloves, kFlowers, kVeil, kTiara, kEarring,
                     kBackEarring},
                    false);
}
