/*
 * Draws small scenes of flat-coloured squares and checks the pixels that come out, often together
 * with the draw calls spent on them. The first group covers the renderer's queue: its order, which
 * sprites may share a batch, blending, clipping and uniforms. The second draws into render
 * textures and reads them back. Several tests draw one scene twice, once with the renderer free to
 * take short cuts and once without, and compare the images. A small node queues custom commands,
 * so that state changes at a chosen point between two sprites.
 */
#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Program.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Rendering = RenderFixture;

/// Queues a custom command when it is visited.
class Step : public Node {
public:
    explicit Step(std::function<void()> command) : command_(std::move(command)) {}
    // The command takes the node's place in the queue, by global order and then arrival, so it
    // runs between the sprites visited before and after it and not during the visit.
    void draw(Renderer& renderer, const Affine&) override { renderer.addCustom(command_, getGlobalZOrder()); }

private:
    std::function<void()> command_;
};

// The squares cover 0 to 20, 10 to 30 and 20 to 40 across. At 15 the first red and the green
// overlap, at 25 the green and the second red. Batching both reds at the place of the first would
// leave green at 25.
TEST_F(Rendering, GlobalZComesFirstAndArrivalSecond) {
    Sprite* red = add(block(kRed), {0, 0});
    add(block(kGreen), {10, 0});
    add(Sprite::createWithTexture(red->getTexture()), {30, 10});
    EXPECT_EQ(pixel({15, 5}), kGreen);
    EXPECT_EQ(pixel({25, 5}), kRed) << "sharing a texture must not pull a sprite forward in the order";

    red->setGlobalZOrder(1);
    EXPECT_EQ(pixel({15, 5}), kRed);
}

TEST_F(Rendering, NeighboursShareADrawCallUpToTheIndexLimit) {
    Texture* texture = block(kRed, 2)->getTexture();
    // At four corners a sprite, the 20001 sprites have 80004 corners, more than one run of 16-bit
    // indices can reach (65536) but fewer than two can, which fits the two calls expected.
    for (int count = 0; count < 20000; ++count) add(Sprite::createWithTexture(texture), {5, 5});
    // Last of its texture and alone at its place, so its pixel shows that what spills into the
    // second call is still drawn.
    add(Sprite::createWithTexture(texture), {50, 50});
    add(block(kGreen), {-100, 0});
    add(block(kGreen))->setOpacity(0);

    EXPECT_EQ(pixel({50, 50}), kRed);
    EXPECT_EQ(renderer().getDrawCallCount(), 2) << "and sprites that cannot show cost none";
}

TEST_F(Rendering, AListOfFramedPicturesTakesADrawCallForFramesAndOneForPictures) {
    // A command of its own behind everything keeps the screen from standing for the list with a copy.
    add(make<Step>([] {}));
    Texture* frame = block(kRed, 20)->getTexture();
    Texture* picture = block(kBlue, 10)->getTexture();
    // Frames cover 5 to 25, 30 to 50 and so on, with pictures 10 to 20, 35 to 45 inside them. No
    // frame touches a neighbour's picture, so all frames can be drawn before all pictures. In
    // strict queue order the two textures would alternate and cost 12 calls.
    for (int item = 0; item < 6; ++item) {
        add(Sprite::createWithTexture(frame), {15.0f + 25 * item, 15});
        add(Sprite::createWithTexture(picture), {15.0f + 25 * item, 15});
    }
    EXPECT_EQ(pixel({15, 15}), kBlue);
    EXPECT_EQ(pixel({140, 22}), kRed);
    EXPECT_EQ(renderer().getDrawCallCount(), 2);

    // A frame laid across two pictures must stay over them, so it cannot join the others.
    add(Sprite::createWithTexture(frame), {27.5f, 15});
    // This frame covers 17.5 to 37.5 and so overlaps the first picture up to 20 and the second
    // from 35. It has to follow the pictures, which makes the third call.
    EXPECT_EQ(pixel({27.5f, 15}), kRed);
    EXPECT_EQ(pixel({40, 15}), kBlue);
    EXPECT_EQ(renderer().getDrawCallCount(), 3);
}

TEST_F(Rendering, DrawingWhatDoesNotOverlapOutOfTurnChangesNoPixel) {
    constexpr int kSide = 200;
    // Two paints are see-through, with colour already multiplied by alpha, so a wrong swap shows.
    // Blue over green leaves about 26 of the green's 120, while green over blue keeps all 120 and
    // cuts the blue from 200 to about 106.
    const Color4 paints[] = {kRed, {0, 120, 0, 120}, {0, 0, 200, 200}};
    Texture* textures[std::size(paints)];
    for (size_t index = 0; index < std::size(paints); ++index) textures[index] = block(paints[index], 30)->getTexture();

    // Out of queue, each sprite is drawn as it comes: the order given, whatever the batching.
    const auto heap = [&](unsigned seed, bool queued) {
        Random random;
        // The same seed gives both runs the same sprites in the same order, so the queue mode is
        // the only difference between the two images.
        random.seed(seed);
        RenderTexture* canvas = RenderTexture::create(kSide, kSide);
        canvas->setQueueRenderMode(queued);
        canvas->begin();
        for (int index = 0; index < 40; ++index) {
            Sprite* sprite = Sprite::createWithTexture(textures[random.between(0, 3) < 1   ? 0
                                                                : random.between(0, 2) < 1 ? 1
                                                                                           : 2]);
            sprite->setPosition(Vec2(random.between(0, kSide), random.between(0, kSide)));
            if (random.between(0, 4) < 1) sprite->setScale(random.between(0.3f, 2));
            if (random.between(0, 4) < 1) sprite->setRotation(random.between(0, 90));
            if (random.between(0, 4) < 1) sprite->setOpacity(150);
            sprite->visit(renderer(), {});
        }
        canvas->end();
        return canvas->newImage();
    };
    for (unsigned seed = 0; seed < 20; ++seed) {
        const Ref<Image> batched = heap(seed, true), inTurn = heap(seed, false);
        const int worst = largestDifference(*batched, *inTurn);
        // Culling alone may round a little differently.
        EXPECT_LE(worst, 3) << "seed " << seed;
    }
}

TEST_F(Rendering, AShrunkPictureKeepsItsBatchesSoThatItsMipmapsReachNoOtherSprite) {
    // Thin lines, which read through mipmaps look unlike read straight.
    const Ref<Image> lines = Image::create(64, 64, kNight);
    // A bright column every third pixel averages to an even tone in a small mipmap, while direct
    // reading picks single columns and leaves a pattern.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; x += 3) lines->setPixel(x, y, kSnow);
    }
    Texture* picture = Texture::create(*lines);
    Texture* other = block(kRed)->getTexture();
    const auto drawnWith = [&](bool queued) {
        RenderTexture* canvas = RenderTexture::create(120, 60);
        canvas->setQueueRenderMode(queued);
        canvas->begin();
        // Shown shrunk, then something else, then the picture at a size that needs no mipmaps, apart from both.
        const struct {
            Texture* texture;
            float x, scale;
        } sprites[] = {{picture, 10, 0.25f}, {other, 40, 1}, {picture, 90, 0.45f}};
        // The sprites cover about 2 to 18, 30 to 50 and 76 to 104. As none overlap, order alone
        // would let the third join the first one's batch, but the first is shrunk enough to want
        // mipmaps and the third would then be read through them too.
        for (const auto& [texture, x, scale] : sprites) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(x, 30);
            sprite->setScale(scale);
            sprite->visit(renderer(), {});
        }
        canvas->end();
        return canvas->newImage();
    };
    const Ref<Image> batched = drawnWith(true), inTurn = drawnWith(false);
    // These columns span the third sprite. Drawn in turn it has a call to itself, so that image
    // shows how it looks with its own way of reading the texture.
    for (int x = 75; x < 105; ++x) EXPECT_THAT(batched->getPixel(x, 30), IsColor(inTurn->getPixel(x, 30), 3)) << x;
}

TEST_F(Rendering, BlendsApplyToAlphaToo) {
    const Color4 ground{200, 100, 0, 200}, halfBlue{0, 0, 128, 128};
    const struct {
        // With halfBlue as source, premultiplied blending keeps 127/255 of the ground, giving 100,
        // 50, 0, 100, and adds the source. Erase keeps that remainder without adding, and mask
        // scales the ground by the source's alpha. Reverse subtraction takes the source from the
        // ground, so alpha is 200 - 128 = 72 and blue stops at 0.
        BlendFunc blend;
        BlendEquation equation;
        Color4 source, result;
    } cases[] = {
        {kBlendPremultiplied, BlendEquation::Add, halfBlue, {100, 50, 128, 228}},
        {kBlendErase, BlendEquation::Add, halfBlue, {100, 50, 0, 100}},
        {kBlendMask, BlendEquation::Add, {0, 0, 64, 64}, {50, 25, 0, 50}},
        {kBlendMask, BlendEquation::Add, kClear, kClear},
        {kBlendReplace, BlendEquation::Add, kClear, kClear},
        {kBlendPremultiplied, BlendEquation::Subtract, kClear, kClear},
        {kBlendPremultiplied, BlendEquation::ReverseSubtract, kRed, kClear},
        {{BlendFactor::One, BlendFactor::One}, BlendEquation::ReverseSubtract, halfBlue, {200, 100, 0, 72}},
    };
    // The cases with a clear source matter for culling: under mask, replace and subtract, a fully
    // transparent sprite still wipes the ground, so it may not be skipped as invisible.
    for (const auto& each : cases) {
        Sprite* sprite = block(each.source);
        sprite->setBlendFunc(each.blend);
        // The equation is set from the queue, after the ground and before the sprite. Set directly
        // here, it would be in force before the ground is drawn.
        Node* equation = make<Step>([&] { renderer().setBlendEquation(each.equation); });
        EXPECT_THAT(drawn({block(ground), equation, sprite})->getPixel(5, 5), IsColor(each.result)) << &each - cases;
    }
    // The layer's alpha must arrive as it is. Weighted by itself, as colours are when not
    // premultiplied, it would come out as 150 * 150 / 255, about 88.
    EXPECT_EQ(drawn({ColorLayer::create({0, 0, 0, 150})})->getPixel(5, 5).a, 150);
}

TEST_F(Rendering, SkippingTransparentMarginsAndBlendingChangesNoPixel) {
    const Ref<Image> island = Image::create(60, 40);
    // The painted part lies off centre in wide clear margins, so a trim that ignores a flip would
    // cut into it or shift it. Every third diagonal is see-through, so blending cannot be left out
    // inside it.
    for (int y = 6; y < 17; ++y) {
        for (int x = 31; x < 50; ++x) island->setPixel(x, y, (x + y) % 3 ? kRed : Color4{0, 90, 0, 90});
    }
    // The renderer cannot know what a program of the game's does, so it takes no short cut with one.
    Program* plain = Program::create("void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }");

    for (const Ref<Image>& picture : {island, quarters()}) {
        // The three bits of the pose give each combination of the two flips and the opacity once,
        // while rotation runs from 0 to 350 degrees and scale from 0.5 to 2.6.
        for (int pose = 0; pose < 8; ++pose) {
            Sprite* sprite = Sprite::createWithTexture(Texture::create(*picture));
            // Off the pixel grid, so that edges fall between pixels, where a trimmed outline is
            // most likely to round differently.
            sprite->setPosition(100.25f, 99.5f);
            sprite->setRotation(pose * 50);
            sprite->setScale(0.5f + pose * 0.3f);
            sprite->setFlippedX(pose & 1);
            sprite->setFlippedY(pose & 2);
            sprite->setOpacity(pose & 4 ? 140 : 255);
            const Ref<Image> quick = drawn({block(kBlue, 200), sprite}, 200);
            sprite->setProgram(plain);
            const Ref<Image> thorough = drawn({block(kBlue, 200), sprite}, 200);

            const int worst = largestDifference(*quick, *thorough);
            EXPECT_LE(worst, 3) << "pose " << pose;
        }
    }
}

TEST_F(Rendering, TheScissorClipsInWindowPixelsAndSparesOffScreenPasses) {
    options.size = {600, 400};
    restart();
    // Filling 600 by 400 pixels from 300 by 300 points takes a scale of 2, which shows 200 points
    // of height and cuts 50 off the bottom. The point (100, 100) is therefore pixel (200, (100 -
    // 50) * 2), or (200, 100).
    director().view().setDesignSize({300, 300}, View::Fit::NoBorder);

    RenderTexture* canvas = RenderTexture::create(20, 20);
    add(make<Step>([&] {
        EXPECT_EQ(renderer().toTargetPixels({100, 100, 50, 50}), Rect(200, 100, 100, 100));
        renderer().setScissorBox({200, 100, 100, 100});
        renderer().setScissorEnabled(true);
        // Queued and drawn while the scissor is on. The box starts at (200, 100), wholly outside
        // this 20 by 20 canvas, so green at (1, 1) means that the scissor was not applied to it.
        canvas->clear(0, 1, 0, 1);
        renderer().render();
    }));
    add(block(kRed, 300));
    add(make<Step>([] { renderer().setScissorEnabled(false); }));
    add(block(kBlue), {200, 200});

    // In points the box spans 100 to 150 both ways, so the large red square shows at 101 but not
    // at 99 or 152. The blue square comes after the scissor is switched off.
    EXPECT_EQ(pixel({101, 101}), kRed);
    EXPECT_EQ(pixel({99, 101}), kNight);
    EXPECT_EQ(pixel({120, 152}), kNight);
    EXPECT_EQ(pixel({210, 210}), kBlue);
    EXPECT_EQ(canvas->newImage()->getPixel(1, 1), kGreen);
}

TEST_F(Rendering, EachSpriteOfASharedProgramGetsTheUniformsQueuedBeforeIt) {
    Program* program = Program::create(
        "uniform sampler2D u_mask; uniform float gain;"
        "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord) * gain; }");
    const auto masked = [&](Color4 mask, float gain) {
        // The command runs after this function has returned, so it holds its own reference to the
        // mask texture and copies of the other values.
        Node* step = make<Step>([=, texture = Ref(block(mask)->getTexture())] {
            program->setUniform("u_mask", texture.get());
            program->setUniform("gain", gain);
        });
        // A child is visited after its parent's draw, so the queue reads set, draw, set, draw.
        // Merging the two sprites, or setting uniforms at visit time, would show both with the
        // second mask.
        step->addChild(block(kSnow, 10));
        step->getChildren().front()->setProgram(program);
        return step;
    };
    Node* second = masked(kGreen, 0.5f);
    second->setPositionX(10);

    const Ref<Image> image = drawn({masked(kRed, 1), second});
    EXPECT_EQ(image->getPixel(5, 15), kRed);
    EXPECT_THAT(image->getPixel(15, 15), IsColor({0, 128, 0, 128}));
    EXPECT_EQ(Program::create("not a shader"), nullptr);
    EXPECT_TRUE(logged("does not compile"));
}

TEST_F(Rendering, UnseenFramesStillRunCustomCommands) {
    int runs = 0;
    add(block(kRed));
    add(make<Step>([&] { ++runs; }));
    // No pixel is read from this frame, so its sprites cost no draw call, but the command must run
    // because a game may rely on what it does.
    game.step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(renderer().getDrawCallCount(), 0);
}

using RenderTextures = RenderFixture;

TEST_F(RenderTextures, ArePixelForPointAndUprightWhateverTheWindow) {
    options.size = {600, 400};
    restart();
    director().view().setDesignSize({300, 200}, View::Fit::NoBorder);

    // The window has two pixels a point, yet the canvas keeps one: its image is 20 by 20.
    RenderTexture* canvas = add(RenderTexture::create(20, 20), {100, 100});
    canvas->setAnchorPoint(kAnchorMiddle);
    canvas->setVisible(false);
    canvas->begin();
    spriteOf(*quarters())->visit(renderer(), {});
    canvas->end();

    // Corners are listed top left, top right, bottom left, bottom right. Passing false returns the
    // rows in the opposite order, bottom row first.
    EXPECT_THAT(corners(*canvas->newImage()), ElementsAre(kRed, kGreen, kBlue, kSnow));
    EXPECT_THAT(corners(*canvas->newImage(false)), ElementsAre(kBlue, kSnow, kRed, kGreen));
    EXPECT_THAT(corners(*drawn({spriteOf(*canvas->newImage())})), ElementsAre(kRed, kGreen, kBlue, kSnow));
    canvas->setVisible(true);
    EXPECT_EQ(pixel({95, 105}), kRed);
    EXPECT_EQ(pixel({105, 95}), kSnow);
}

TEST_F(RenderTextures, ACaptureLeavesOutTheAncestorsAndLeavesThemNothingToRemember) {
    Node* shelf = add(Node::create(), {100, 60});
    shelf->setScale(2);
    shelf->setRotation(90);
    Sprite* doll = spriteOf(*quarters());
    doll->setPosition(5, 0);
    doll->setVisible(false);
    shelf->addChild(doll);
    game.step();

    // As a touch handler takes a picture of a hidden part.
    RenderTexture* canvas = RenderTexture::create(40, 40);
    doll->setVisible(true);
    canvas->begin();
    // The doll is visited directly with no parent transform, so it lands at its own (5, 0) and
    // covers columns 5 to 25 and the lower 20 rows of the picture.
    doll->visit(renderer(), {});
    canvas->end();
    doll->setVisible(false);
    const Ref<Image> picture = canvas->newImage();
    EXPECT_EQ(picture->getPixel(10, 25), kRed) << "at its own place, a pixel a point, upright";
    EXPECT_EQ(picture->getPixel(20, 35), kSnow);
    EXPECT_EQ(picture->getPixel(2, 25), kClear);

    // Doubled and turned a quarter clockwise by its shelf, the picture has red at its top right.
    doll->setVisible(true);
    // The shelf turns the doll's (5, 0) into (0, -10) from its own (100, 60). Had the capture's
    // transform been kept, this would still be (5, 0).
    EXPECT_THAT(doll->toWorldSpace({}), IsAt({100, 50}));
    EXPECT_EQ(pixel({130, 40}), kRed);
    EXPECT_EQ(pixel({110, 40}), kBlue);
}

TEST_F(RenderTextures, QueuedWorkLandsInOrderEvenWhenItsNodesAreGone) {
    Ref<Texture> picture;
    RenderTexture* copy = RenderTexture::create(20, 20);
    {
        // The canvas and the squares are let go at the end of this scope, possibly before the
        // queue is drawn. Only the canvas's texture and the copy are held beyond it.
        const AutoreleaseScope scope;
        RenderTexture* canvas = RenderTexture::create(20, 20);
        picture = canvas->getTexture();
        canvas->setPosition(10, 10);
        // This order must count only within the copy's pass. Sorted across passes, the canvas
        // would be drawn after its green clear and the copy would not be red.
        canvas->setGlobalZOrder(5);
        canvas->clear(1, 0, 0, 1);
        copy->begin();
        canvas->visit(renderer(), {});
        copy->end();
        canvas->beginWithClear(0, 1, 0, 1);
        drawn({block(kSnow)});  // A nested pass, read in the middle of this one.
        block(kBlue, 10)->visit(renderer(), {});
        canvas->end();
    }
    EXPECT_EQ(copy->newImage()->getPixel(5, 5), kRed);
    // A plain sprite shows a render texture's rows upside down, so the blue square drawn at the
    // bottom left appears at the top left.
    add(Sprite::createWithTexture(picture), {10, 10});
    EXPECT_EQ(pixel({5, 15}), kBlue);
    EXPECT_EQ(pixel({15, 15}), kGreen);
}

TEST_F(RenderTextures, OutOfQueueModeEverythingHappensAtOnce) {
    RenderTexture* canvas = RenderTexture::create(20, 20);
    canvas->clear(1, 0, 0, 1);
    canvas->setQueueRenderMode(false);
    canvas->begin();
    // Read after begin, so that the clear still queued from before is not counted as the square's
    // call.
    const int callsBefore = renderer().getDrawCallCount();
    block(kBlue, 10)->visit(renderer(), {});
    EXPECT_EQ(renderer().getDrawCallCount(), callsBefore + 1);
    canvas->end();

    // Red in the other three corners shows that the queued clear landed before the immediate
    // drawing and that begin does not clear.
    EXPECT_THAT(corners(*canvas->newImage()), ElementsAre(kRed, kRed, kBlue, kRed));
    add(block(kGreen));
    EXPECT_EQ(pixel({5, 5}), kGreen);
}

TEST_F(RenderTextures, TakeBackAnEarlierPictureAndDrawOn) {
    RenderTexture* canvas = RenderTexture::create(20, 20, RenderTexture::DepthStencil::Depth24Stencil8);
    canvas->begin();
    spriteOf(*quarters())->visit(renderer(), {});
    canvas->end();
    // Unflipped, the rows are in the order the texture stores them, so they can go back without
    // being turned.
    const Ref<Image> earlier = canvas->newImage(false);

    canvas->clear(0, 0, 0, 0);
    // The pixels must land after the clear queued just above, or three corners would come back
    // empty.
    canvas->getTexture()->dq_replaceTextureFromImage(*earlier);
    canvas->dq_renderTextureChanged();
    canvas->begin();
    block(kNight, 10)->visit(renderer(), {});
    canvas->end();
    EXPECT_THAT(corners(*canvas->newImage()), ElementsAre(kRed, kGreen, kNight, kSnow));
}

TEST_F(RenderTextures, AreOnDiskWhenSavingAnswers) {
    RenderTexture* canvas = RenderTexture::create(20, 20);
    canvas->beginWithClear(0.25f, 0, 0, 0.5f);
    block(kBlue, 10)->visit(renderer(), {});
    canvas->end();
    ASSERT_TRUE(canvas->saveToFile("doll.png"));

    // The file holds colours as the canvas does, already multiplied by alpha. Loading with the
    // option on would multiply again and take the red of 64 to about 32. The switch is global, so
    // it is turned back on at once.
    Image::setPremultiplyAlphaOff();
    const Ref<Image> saved = Image::load(saveFolder.path("doll.png"));
    Image::setPremultiplyAlphaOn();
    EXPECT_EQ(corners(*saved), corners(*canvas->newImage()));
    // With its ending the name has 304 characters, more than the 255 that common file systems
    // allow, so writing fails.
    EXPECT_FALSE(canvas->saveToFile(std::string(300, 'x') + ".png"));
}

}  // namespace
