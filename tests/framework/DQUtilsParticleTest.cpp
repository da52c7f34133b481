/*
 * Runs playParticle on a layer that holds one sprite, checks the emitter's name and place, then
 * repeats the call with a file that does not exist.
 */
#include "bridge/DQUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQLayer.h"
#include "framework/DQSprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using PlayParticle = EngineTest;

TEST_F(PlayParticle, CentresOnWhatALayerHoldsAndSkipsAMissingFile) {
    Image::create(8, 8)->saveToFile(scratch.path("dot.png"));
    scratch.write("stars.plist", "<plist><dict><key>texture</key><string>dot.png</string></dict></plist>");
    DQLayer* layer = add(DQLayer::create());
    DQSprite* dot = DQSprite::create("dot.png");
    dot->setPosition(100, 200);
    layer->addChild(dot);

    // The dot at (100, 200) is all the layer holds, so the emitter must land there.
    const Node* stars = DQUtils::playParticle("stars.plist", layer, 1, true, true);
    ASSERT_EQ(layer->getChildByName("stars.plist"), stars);
    EXPECT_THAT(stars->getPosition(), IsAt({100, 200}));

    EXPECT_EQ(DQUtils::playParticle("absent.plist", layer, 1, true, true), nullptr);
    // The dot and the first emitter: a failed call adds nothing.
    EXPECT_EQ(layer->getChildCount(), 2);
}

}  // namespace
