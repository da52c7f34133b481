// Building the doll, and her parts.

#include "scenes/doll/ModelLayer.h"

#include <algorithm>
#include <string_view>

#include "app/GRUtils.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "player/Stored.h"

using namespace engine;

namespace {

// Builds the doll as a body sprite with child sprites for her parts, and finds, shows and hides
// those parts by key. `createModelSprite` copies the parts from a layout, `loadVectors` reads what
// she wears, and `showStoredLook` draws it, in that order. Pictures pass through `show`, which
// loads them or, while `notedPictures_` is set, only lists their paths. `picturesNoted` relies on
// this to learn what a look needs by running the same drawing code on a doll that is never shown.
struct Body {
    const char* name;
    const char* firstPicture;
};
constexpr Body kHalfBody{"modelHalf", "game/p006_makeup/model/001.png"};
constexpr Body kWholeBody{"modelWhole", "game/p007_dressup/model/001.png"};
/// The bodies that the pack draws, from the first, which the pictures above show.
constexpr int kFirstSkin = 1;
constexpr int kSkins = 6;

struct Depth {
    std::string_view key;
    int z;
};
/// What lies behind her body, whatever the layout says.
constexpr Depth kBehindBody[] = {
    {ModelPart::kVeil, -4},        {ModelPart::kBackHair, -3},         {ModelPart::kDrawnBackHair, -2},
    {ModelPart::kDressBehind, -1}, {ModelPart::kDesignLowerDrape, -1}, {ModelPart::kBackEarring, -1},
};

// The table wins over the layout: the veil gets -4 even if the layout gives it 5, while a key that
// isn't listed keeps its 5.
int depthOf(std::string_view key, int depthInLayout) {
    const auto* behind = std::ranges::find(kBehindBody, key, &Depth::key);
    return behind == std::end(kBehindBody) ? depthInLayout : behind->z;
}

}  // namespace

ModelLayer::ModelLayer() = default;
ModelLayer::~ModelLayer() = default;

ModelLayer* ModelLayer::create(ModelStyle style, bool apply, int modelNo) {
    return makeAndInit<ModelLayer>(style, apply, modelNo);
}

std::vector<std::string> ModelLayer::picturesOfStoredLook(ModelStyle style, int modelNo) {
    return picturesNoted(style, modelNo, [](ModelLayer&) {});
}

std::vector<std::string> ModelLayer::picturesOfTaskLook(ModelStyle style, int task, GameNumber game) {
    return picturesNoted(style, kCustomer, [&](ModelLayer& doll) { doll.changeModelToTaskState(task, game); });
}

std::vector<std::string> ModelLayer::picturesNoted(ModelStyle style, int modelNo,
                                                   const std::function<void(ModelLayer&)>& change) {
    const PlayerData* player = PlayerData::getInstance();
    const int drawn = modelNo == kCustomer ? player->getCustomerModelNoInt() : player->getMatchSelectModelNoInt();
    if (drawn == PlayerData::kNone) return {};

    std::vector<std::string> pictures;
    ModelLayer* doll = make<ModelLayer>();
    // Set before `initModel`, so that the stored look is noted too and not loaded.
    doll->notedPictures_ = &pictures;
    // The steps of `init` are taken one by one here to leave out its purge of the cached data.
    const bool made = doll->DQLayer::init() && doll->initModel(style, true, modelNo);
    if (made) change(*doll);
    // The list is local to this call, so the doll must not keep pointing at it.
    doll->notedPictures_ = nullptr;
    return made ? pictures : std::vector<std::string>();
}

bool ModelLayer::init(ModelStyle style, bool apply, int modelNo) {
    if (!DQLayer::init() || !initModel(style, apply, modelNo)) return false;
    Director::instance().purgeCachedData();
    return true;
}

bool ModelLayer::initModel(ModelStyle style, bool apply, int modelNo) {
    modelNo_ = modelNo;
    if (!createModelSprite(style)) return false;
    // Loaded even when `apply` is false, because the getter and setter for a slot index
    // `dressVector_` without a check.
    loadVectors();
    if (apply) showStoredLook();
    return true;
}

bool ModelLayer::createModelSprite(ModelStyle style) {
    modelStyle_ = style;
    const Body& body = style == ModelStyle::Half ? kHalfBody : kWholeBody;
    const DQLayerJson* layout = DQLayerJson::create(kLayout);
    const DQSprite* pattern = layout ? layout->getSubSprite(body.name) : nullptr;
    bodySprite_ = DQSprite::create(body.firstPicture);
    // Both are needed: the body carries the parts, and the pattern says where they go.
    if (!pattern || !bodySprite_) return false;

    bodySprite_->setName(body.name);
    bodySprite_->setPosition(GRUtils::getWinSizeMidPos());
    addChild(bodySprite_);
    for (Node* child : pattern->getChildren()) {
        const char* key = layout->getSubKeyByNode(child);
        // Children that aren't sprites, or have no key in the layout, don't become parts.
        if (const auto* sprite = dynamic_cast<DQSprite*>(child); sprite && key) addPart(key, *sprite);
    }
    // `addPart` doesn't copy visibility from the pattern, so the drawn hair has to be hidden here.
    setPartsVisible({ModelPart::kDrawnHair, ModelPart::kDrawnBackHair}, false);
    return true;
}

void ModelLayer::addPart(const std::string& key, const DQSprite& pattern) {
    DQSprite* part = DQSprite::create(pattern.getSpriteFileName());
    // A part whose picture can't be made is left out, and a later search for it gives null.
    if (!part) return;

    part->setAnchorPoint(pattern.getAnchorPoint());
    part->setPosition(pattern.getPosition());
    part->setScale(pattern.getScaleX(), pattern.getScaleY());
    part->setName(key);
    // `getModelChildByName` searches by this string, not by the name.
    part->setUserString(key);
    bodySprite_->addChild(part, depthOf(key, pattern.getLocalZOrder()));
    partSprites_.emplace_back(part);
}

void ModelLayer::loadVectors() {
    PlayerData* player = PlayerData::getInstance();
    // The dress comes first: asking for it may draw a new customer, and with her new defaults.
    dressVector_ = isMatchDoll() ? player->getMatchModelDressVectorInt() : player->getPlayerModelDressVectorInt();
    defaultThreeVector_ =
        isMatchDoll() ? player->getMatchModelDefaultThreeThing() : player->getModelDefaultThreeThing();

    // A damaged store may hold lists of any length.
    dressVector_.resize(ModelDressStyle::kCount, PlayerData::kNone);
    // A list of 3 entries is filled up with `kNone`, and a longer one is cut. Every slot can be
    // indexed afterwards.
    defaultThreeVector_.resize(ModelDefault::kCount, PlayerData::kNone);
    // A reference into the vector, so it has to be taken after the resize, which may move the
    // contents.
    int& skin = dressVector_[ModelDressStyle::kSkin];
    // A competition doll is identified by her skin, so her model number replaces whatever the
    // store holds.
    if (isMatchDoll()) skin = modelNo_;
    skin = stored::among(skin, kFirstSkin, kSkins, kFirstSkin);
}

// `save` is false throughout, because these calls only draw. With true they would count as picks,
// and an item she already wears would be taken off.
void ModelLayer::showStoredLook() {
    using namespace ModelDressStyle;
    changeModelSkin(dressVector_[kSkin]);
    changeModelHair(dressVector_[kHair], false, true, false);
    changeModelEye(dressVector_[kEye], false);
    // The lips are stored as a picture number but passed as an index, so a stored 3 becomes item
    // 2.
    changeModelLip(dressVector_[kLip] - 1);
    changeModelEarrings(dressVector_[kEarrings], false);
    changeModelNecklace(dressVector_[kNecklace], false);
    changeModelDress(dressVector_[kDress], false, false);
    changeModelTiara(dressVector_[kTiara], false);
    changeModelVeil(dressVector_[kVeil], false);
    changeModelShoe(dressVector_[kShoe], false, false);
    changeModelGlove(dressVector_[kGlove], false);
    changeModelHandFlowers(dressVector_[kHandFlowers], false);
    changeModelDIYDress(dressVector_[kDesignedDress], false);
    // Her saved painting lies in the save folder, not in the pack.
    if (!notedPictures_) addModelMakeup();
}

// ---- Her place ----

void ModelLayer::replaceJsonModel(Node* placeholder) {
    if (!placeholder) return;
    // The position is copied without conversion. It fits only if this layer lies at the origin of
    // the placeholder's parent.
    bodySprite_->setPosition(placeholder->getPosition());
    bodySprite_->setScale(placeholder->getScaleX(), placeholder->getScaleY());
    placeholder->setVisible(false);
}

void ModelLayer::standInFor(Node* placeholder) {
    if (!placeholder || !placeholder->getParent()) return;
    // Joining the same parent at the same depth puts her among the placeholder's neighbours, where
    // its position is valid for her.
    placeholder->getParent()->addChild(this, placeholder->getLocalZOrder());
    replaceJsonModel(placeholder);
}

Vec2 ModelLayer::getModelSpriteWorldPos() const { return bodySprite_->getPositionWorld(); }

// ---- Parts ----

DQSprite* ModelLayer::getModelChildByName(const std::string& key) const {
    // If two parts share a key, the first one added is found.
    const auto part = std::ranges::find(partSprites_, key, [](const auto& sprite) { return sprite->getUserString(); });
    return part == partSprites_.end() ? nullptr : part->get();
}

void ModelLayer::setVisibleWithModelHair(bool visible) {
    setPartsVisible({ModelPart::kHair, ModelPart::kBackHair}, visible);
}

void ModelLayer::changeModelThing(const std::string& key, const std::string& path, bool hideIfMissing) {
    DQSprite* part = getModelChildByName(key);
    if (!part) return;

    // An existing file also brings back a part that was hidden. With a missing one the old picture
    // stays, and `hideIfMissing` only decides whether it can still be seen.
    if (GRUtils::isFileExists(path)) {
        part->setVisible(true);
        show(*part, path);
    } else if (hideIfMissing) {
        part->setVisible(false);
    }
}

void ModelLayer::show(DQSprite& sprite, const std::string& path) {
    // Only the picture is held back while noting. Visibility is still changed by the callers, so
    // code that asks `isPartVisible` takes the same path as on a real doll.
    if (notedPictures_) {
        notedPictures_->push_back(path);
    } else {
        sprite.loadSpriteTexture(path);
    }
}

void ModelLayer::loadPart(const char* key, const std::string& path) {
    // Unlike `changeModelThing`, this neither checks that the file exists nor shows a hidden part.
    if (DQSprite* part = getModelChildByName(key)) show(*part, path);
}

void ModelLayer::setPartsVisible(std::initializer_list<const char*> keys, bool visible) {
    for (const char* key : keys) GRUtils::setVisibleWithNode(getModelChildByName(key), visible);
}

bool ModelLayer::isPartVisible(const char* key) const {
    const DQSprite* part = getModelChildByName(key);
    // False means either hidden or not on her body at all.
    return part && part->isVisible();
}
