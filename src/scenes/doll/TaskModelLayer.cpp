/*
 * Builds a small clipped preview of what the customer asks for and hangs it on a task picture. The
 * kind of game picks the content: half a doll, a whole doll or a hand. Each way first calls
 * createFrame, which attaches this layer and a clip layer to the picture and answers the layout's
 * sprite that marks the place. The content then goes into the clip layer, so that nothing shows
 * outside the window. The task number is read once, in the constructor, and used for all of it.
 */
#include "scenes/doll/TaskModelLayer.h"

#include <optional>

#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;

namespace {

// Values of a wish's nailStyle. nailShapePicture shows any other number as round nails.
constexpr int kSquareNails = 2;
constexpr int kPointedNails = 3;

// A null place means that the frame is incomplete, and nothing is added. The frame itself is used
// unchecked, which holds because createFrame answers a place only after it has made the clip
// layer.
void showDoll(DQLayer* frame, DQSprite* place, ModelStyle style, int task, GameNumber game) {
    ModelLayer* doll = place ? ModelLayer::create(style, true, ModelLayer::kCustomer) : nullptr;
    if (!doll) return;
    frame->addChild(doll);
    doll->replaceJsonModel(place);
    // Comes last, so that the wish replaces the customer's own look with which the doll was
    // created.
    doll->changeModelToTaskState(task, game);
}

/// Of the games whose preview is a doll.
std::optional<ModelStyle> dollStyleOf(GameNumber game) {
    switch (game) {
        case GameNumber::Hair:
        case GameNumber::Makeup: return ModelStyle::Half;
        case GameNumber::Dressup: return ModelStyle::Whole;
        default: return std::nullopt;
    }
}

const char* nailShapePicture(int shape) {
    switch (shape) {
        case kSquareNails: return "game/p005_nail/2nail/square.png";
        case kPointedNails: return "game/p005_nail/2nail/pointed.png";
        default: return "game/p005_nail/2nail/circular.png";
    }
}

/// A wish for nothing names a picture that does not exist, which hides the child.
void showOnHand(const DQSprite& hand, const char* childName, const std::string& path) {
    // A child that is missing, or is not a DQSprite, is passed over, and the rest of the hand is
    // still shown.
    auto* child = dynamic_cast<DQSprite*>(hand.getChildByName(childName));
    if (!child) return;
    child->setVisible(GRUtils::isFileExists(path));
    if (child->isVisible()) child->loadSpriteTexture(path);
}

}  // namespace

TaskModelLayer::TaskModelLayer() : taskModelNo_(PlayerData::getInstance()->getPlayerTaskModelNoInt()) {}

std::vector<std::string> TaskModelLayer::picturesOfWish(GameNumber game) {
    const std::optional<ModelStyle> style = dollStyleOf(game);
    PlayerData* player = PlayerData::getInstance();
    // Asking for a task that she has not got would draw one, ahead of every random choice that comes before it.
    if (!style || !player->hasPlayerTask()) return {};
    return ModelLayer::picturesOfTaskLook(*style, player->getPlayerTaskModelNoInt(), game);
}

TaskModelLayer* TaskModelLayer::showTaskModel(DQSprite* picture, GameNumber game) {
    return makeAndInit<TaskModelLayer>(picture, game);
}

// Fails without a picture, since the preview has nothing to hang on. A game that has no preview
// still succeeds, but the layer stays without a parent.
bool TaskModelLayer::init(DQSprite* picture, GameNumber game) {
    if (!DQLayer::init() || !picture) return false;
    initModel(picture, game);
    // Comes after the content is built, when the pictures that were needed only on the way can
    // leave the cache.
    Director::instance().purgeCachedData();
    return true;
}

void TaskModelLayer::initModel(DQSprite* picture, GameNumber game) {
    gameNumber_ = game;
    if (const std::optional<ModelStyle> style = dollStyleOf(game); style == ModelStyle::Half) {
        createHalfModel(picture);
    } else if (style == ModelStyle::Whole) {
        createWholeModel(picture);
    } else if (game == GameNumber::Nail) {
        createNailModel(picture);
    }
}

DQLayer* TaskModelLayer::getTaskModelCloneLayer() { return clipLayer_ ? clipLayer_->clone(false, true) : nullptr; }

DQSprite* TaskModelLayer::createFrame(DQSprite* picture, const char* clipName, const char* placeName) {
    const DQLayerJson* layout = DQLayerJson::create(kLayout);
    const Node* window = layout ? layout->getSubNode(clipName) : nullptr;
    // Leaves before anything is attached, so a layout without this window does not change the
    // picture and clipLayer_ stays null.
    if (!window) return nullptr;

    picture->addChild(this);
    // The clip layer is a sibling of this layer, both being children of the picture. Its position
    // and its clip area come from the layout's window.
    clipLayer_ = DQLayer::create();
    clipLayer_->setPosition(window->getPosition());
    clipLayer_->setClipArea(window->getBoundingBox(), true);
    picture->addChild(clipLayer_);
    // May be null although the clip layer is already in place, so callers check the answer and not
    // clipLayer_.
    return layout->getSubSprite(placeName);
}

void TaskModelLayer::createHalfModel(DQSprite* picture) {
    DQSprite* place = createFrame(picture, "halfShowRectLayer", "modelHalf");
    showDoll(clipLayer_, place, ModelStyle::Half, taskModelNo_, gameNumber_);
}

void TaskModelLayer::createWholeModel(DQSprite* picture) {
    DQSprite* place = createFrame(picture, "wholeShowRectLayer", "modelWhole");
    showDoll(clipLayer_, place, ModelStyle::Whole, taskModelNo_, gameNumber_);
}

void TaskModelLayer::createNailModel(DQSprite* picture) {
    DQSprite* pattern = createFrame(picture, "nailShowRectLayer", "modelHand");
    if (!pattern) return;
    // The pattern belongs to the layout, so a copy of it goes into the preview.
    DQSprite* hand = pattern->clone(false, true);
    clipLayer_->addChild(hand);

    PlayerData* player = PlayerData::getInstance();
    player->getPlayerModelDressString();  // Draws the customer when there is none yet, as building a doll does.
    const std::string customer = format("customer%03i", player->getCustomerModelNoInt());
    const int skin = ConfigDataTemplateXml<InitModelState>::require(customer).skin;
    // Without a skin to go by, the layout's own hand stays.
    if (skin > 0) hand->loadSpriteTexture(format("game/p005_nail/bg_nail%02i.png", skin));

    const PlayerTask& wish = ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", taskModelNo_));
    // Shape, polish, decoration and ring are children of the hand, each shown or hidden on its
    // own. Polish depends on the shape too: polish 4 on shape 2 is nailPolish04_2.png.
    showOnHand(*hand, "nailStyle", nailShapePicture(wish.nailStyle));
    showOnHand(*hand, "nailPolish",
               format("game/p005_nail/3nailPolish/nailPolish%02i_%01i.png", wish.nailPolish, wish.nailStyle));
    showOnHand(*hand, "nailDecorate", format("game/p005_nail/4decorate/decorate%02i.png", wish.nailDecorate));
    showOnHand(*hand, "nailRing", format("game/p005_nail/5ring/ringT%02i.png", wish.nailRing));
}
