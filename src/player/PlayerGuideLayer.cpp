/*
 * Composes a dark layer and a spotlight into an off-screen texture, which is what the player sees.
 * Each update takes a snapshot of everything the picture depends on and redraws the texture only
 * when it differs from the last one drawn. Users therefore just change or animate the two hidden
 * nodes, and the next update picks that up.
 */
#include "player/PlayerGuideLayer.h"

#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDarkness = 150;
constexpr int kHandZ = 1100;
constexpr float kHandBob = 20;

}  // namespace

PlayerGuideLayer* PlayerGuideLayer::create() { return makeAndInit<PlayerGuideLayer>(); }

bool PlayerGuideLayer::init() {
    const Size window = Director::instance().getWindowSize();
    // Starts at opacity 0, so nothing is dark until darken() fades it up.
    maskLayer = ColorLayer::create(withAlpha(kBlack, 0));
    showMaskSprite = DQSprite::create("game/ui/circle.png");
    maskTexture = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!showMaskSprite || !maskTexture || !DQLayer::init()) return false;

    maskLayer->setVisible(false);
    addChild(maskLayer);

    showMaskSprite->setPosition(GRUtils::getWinSizeMidPos());
    showMaskSprite->setBlendFunc(kBlendErase);
    showMaskSprite->setVisible(false);
    addChild(showMaskSprite);

    maskTexture->setPosition(GRUtils::getWinSizeMidPos());
    addChild(maskTexture);

    scheduleUpdate();
    return true;
}

void PlayerGuideLayer::update(float dt) {
    DQLayer::update(dt);

    const MaskLook look = lookOfMask();
    // The optional is empty before the first drawing and so equals no look, which makes the first
    // update draw.
    if (drawnLook_ == look) return;
    drawnLook_ = look;
    drawMask();
}

PlayerGuideLayer::MaskLook PlayerGuideLayer::lookOfMask() const {
    const Texture* picture = showMaskSprite->getTexture();
    // Whatever drawMask comes to depend on must be added here too, or a change in it would leave
    // the old mask on screen. The picture's stamp is compared beside its pointer, since the same
    // texture object can get new contents.
    return {.darkness = maskLayer->getNodeToParent(),
            .spotlight = showMaskSprite->getNodeToParent(),
            .darknessSize = maskLayer->getContentSize(),
            .darknessColour = maskLayer->getColor(),
            .spotlightColour = showMaskSprite->getColor(),
            .darknessOpacity = maskLayer->getDisplayedOpacity(),
            .spotlightOpacity = showMaskSprite->getDisplayedOpacity(),
            .picture = picture,
            .pictureStamp = picture ? picture->getContentsStamp() : 0,
            .pictureRect = showMaskSprite->getTextureRect(),
            .flippedX = showMaskSprite->isFlippedX(),
            .flippedY = showMaskSprite->isFlippedY(),
            .blend = showMaskSprite->getBlendFunc()};
}

void PlayerGuideLayer::drawMask() {
    Renderer& renderer = Director::instance().renderer();
    // Clearing to transparent removes the last mask; otherwise the darkness would pile up and old
    // holes would stay.
    maskTexture->beginWithClear(0, 0, 0, 0);
    // The darkness has to come first, because the spotlight erases from what is already in the
    // texture.
    for (Node* part : std::initializer_list<Node*>{maskLayer, showMaskSprite}) {
        // Both nodes are shown just for this visit and hidden again, so that the normal pass over
        // the scene does not draw them as well.
        part->setVisible(true);
        part->visit(renderer, Affine());
        part->setVisible(false);
    }
    maskTexture->end();
    renderer.render();
}

DQSprite* PlayerGuideLayer::addHand(Node* screen, Vec2 target) {
    DQSprite* hand = DQSprite::create("game/p006_makeup/hand001.png");
    if (!hand) return nullptr;
    hand->setName("guideHand");
    // The hand starts 20 above its low point. With target (300, 200) and a middle of (50, 40) it
    // starts at (250, 180), moves to y 160 in one second and returns in the next. The two moves
    // cancel out, so the loop does not drift.
    hand->setPosition(target - hand->getContentSize().middle() + Vec2(0, kHandBob));
    hand->runAction(repeatForever(sequence(moveBy(1, {0, -kHandBob}), moveBy(1, {0, kHandBob}))));
    screen->addChild(hand, kHandZ);
    return hand;
}

void PlayerGuideLayer::darken(float seconds) {
    // An earlier fade is stopped first, or both would set the opacity. The new one goes on from
    // the present value.
    maskLayer->stopAllActions();
    maskLayer->runAction(fadeTo(seconds, kDarkness));
}

void PlayerGuideLayer::changeShowMaskSprite(const char* path) {
    if (!GRUtils::isFileExists(path)) return;
    showMaskSprite->loadSpriteTexture(path);
    // Set again after the load, so that the new picture cuts a hole whatever blend the load leaves
    // behind.
    showMaskSprite->setBlendFunc(kBlendErase);
}
