#include "player/PlayerGuideLayer.h"

#include "app/GRUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"

using namespace engine;

PlayerGuideLayer* PlayerGuideLayer::create() { return makeAndInit<PlayerGuideLayer>(); }

bool PlayerGuideLayer::init() {
    const Size window = Director::instance().getWindowSize();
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

    Renderer& renderer = Director::instance().renderer();
    maskTexture->beginWithClear(0, 0, 0, 0);
    for (Node* part : std::initializer_list<Node*>{maskLayer, showMaskSprite}) {
        part->setVisible(true);
        part->visit(renderer, Affine());
        part->setVisible(false);
    }
    maskTexture->end();
    renderer.render();
}

void PlayerGuideLayer::changeShowMaskSprite(const char* path) {
    if (!GRUtils::isFileExists(path)) return;
    showMaskSprite->loadSpriteTexture(path);
    showMaskSprite->setBlendFunc(kBlendErase);
}
