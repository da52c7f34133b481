#include "RenderFixture.h"
#include "engine/render/Program.h"
#include "engine/render/StillBackdrop.h"

using namespace engine;

namespace {

/// Queues a command of its own when it is visited.
class Step : public Node {
public:
    explicit Step(std::function<void()> command, bool onlyScissor)
        : command_(std::move(command)), onlyScissor_(onlyScissor) {}
    void draw(Renderer& renderer, const Affine&) override {
        onlyScissor_ ? renderer.addScissorChange(command_, getGlobalZOrder())
                     : renderer.addCustom(command_, getGlobalZOrder());
    }

private:
    std::function<void()> command_;
    bool onlyScissor_;
};

/// A screen at rest under one thing that moves: a scaled background, a picture that shows which way up it is, a
/// see-through square, a clipped one, and a square that goes round three places in front of them all.
class Backdrops : public RenderFixture {
protected:
    static constexpr Vec2 kStops[] = {{300, 200}, {340, 230}, {380, 200}};
    static constexpr int kRound = std::size(kStops);
    /// Enough for what stays the same to be copied, and then shown.
    static constexpr int kFramesToCopy = StillBackdrop::kFramesBetweenCopies + StillBackdrop::kFramesToSettle + 2;

    Backdrops() {
        renderer().setScreenRasterising(true);
        add(block(kBlue, 40), {0, 0})->setScale(40);
        upright = add(spriteOf(*quarters()), {100, 100});
        upright->setScale(3.5f);
        add(block({0, 90, 0, 120}, 60), {130, 120});
        add(make<Step>([this] { renderer().setScissorBox(clip), renderer().setScissorEnabled(true); }, true));
        add(block(kRed, 60), {200, 300});
        add(make<Step>([] { renderer().setScissorEnabled(false); }, true));
        // In front of whatever a test adds.
        mover = add(block({200, 200, 0, 255}, 30));
        mover->setLocalZOrder(1);
        add(block({60, 0, 60, 100}, 300), {250, 150})->setLocalZOrder(1);
    }

    /// Draws frames with the mover going round its stops, noting the draw calls of each.
    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            mover->setPosition(kStops[moves++ % kRound]);
            game.step();
            drawCalls.push_back(renderer().getDrawCallCount());
        }
    }

    /// The screens of one more round, the first at the first stop.
    std::vector<Ref<Image>> round() {
        play((kRound - moves % kRound) % kRound);
        std::vector<Ref<Image>> screens;
        for (int frame = 0; frame < kRound; ++frame) {
            mover->setPosition(kStops[moves++ % kRound]);
            screens.push_back(game.screenshot());
        }
        return screens;
    }

    PixelBox clip{200, 300, 30, 30};
    Sprite* upright;
    Sprite* mover;
    int moves = 0;
    std::vector<int> drawCalls;
};

TEST_F(Backdrops, WhatStaysTheSameIsDrawnFromACopyWithTheSamePixels) {
    const std::vector<Ref<Image>> asQueued = round();
    play(StillBackdrop::kFramesToSettle - kRound - 1);
    EXPECT_THAT(drawCalls, testing::Each(drawCalls.front())) << "until it has settled";

    play(kFramesToCopy);
    EXPECT_EQ(drawCalls.back(), 3) << "the copy, the mover and the square in front";
    const std::vector<Ref<Image>> fromCopy = round();
    for (int frame = 0; frame < kRound; ++frame) {
        EXPECT_EQ(largestDifference(*fromCopy[frame], *asQueued[frame]), 0) << "at stop " << frame;
    }
}

TEST_F(Backdrops, WhatChangesBehindIsDrawnAnewInTheSameFrame) {
    Sprite* seeThrough = add(block({0, 90, 0, 120}, 20), {500, 500});
    Sprite* shown = add(block(kGreen, 20), {560, 500});
    Texture* repainted = add(block(kGreen, 20), {620, 500})->getTexture();
    RenderTexture* canvas = add(RenderTexture::create(20, 20), {700, 500});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a colour",
         [&] {
             seeThrough->setColor({255, 0, 0});
         }},
        {"a hidden node", [&] { shown->setVisible(false); }},
        {"a texture's pixels", [&] { repainted->updateRegion(*Image::create(20, 20, kRed), 0, 0); }},
        {"a clip", [&] { clip.width = 60; }},
        {"how a texture is read", [&] { upright->getTexture()->setSmooth(false); }},
        {"a blending", [&] { seeThrough->setBlendFunc(kBlendReplace); }},
        {"a render texture drawn into",
         [&] {
             canvas->begin();
             block(kRed, 10)->visit(renderer(), {});
             canvas->end();
         }},
        // Last, since it leaves the rest of the screen out of sight: the same pixels, showing half as many points.
        {"the points that fill the screen",
         [&] { director().view().setDesignSize(director().view().getWindowSize() * 0.5f, View::Fit::NoBorder); }},
    };
    for (const auto& [what, change] : changes) {
        play(kFramesToCopy);
        ASSERT_EQ(drawCalls.back(), 3) << what << ": the copy is drawn";
        const Ref<Image> before = game.screenshot();
        change();
        const Ref<Image> after = game.screenshot();
        renderer().releaseDeviceHolds();
        const Ref<Image> asQueued = game.screenshot();
        EXPECT_GT(largestDifference(*before, *asQueued), 0) << what;
        EXPECT_EQ(largestDifference(*after, *asQueued), 0) << what;
    }
}

TEST_F(Backdrops, ACopyEndsNowhereThatTwoShapesShareABatch) {
    // Stripes, read through mipmaps when the picture beside them in the queue, which moves, shows them shrunk.
    Ref<Image> stripes = Image::create(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) stripes->setPixel(x, y, (x / 3 + y / 5) % 2 ? kRed : kGreen);
    }
    Texture* texture = Texture::create(*stripes);
    Sprite* still = add(Sprite::createWithTexture(texture), {600, 400});
    still->setScale(0.4f);
    still->setGlobalZOrder(0.25f);
    Sprite* shrunk = Sprite::createWithTexture(texture);
    shrunk->setScale(0.2f);
    shrunk->setGlobalZOrder(0.5f);
    mover->setGlobalZOrder(1);
    mover->addChild(shrunk);

    const std::vector<Ref<Image>> asQueued = round();
    play(kFramesToCopy);
    EXPECT_LT(drawCalls.back(), drawCalls.front()) << "what lies behind both is drawn from a copy";
    const std::vector<Ref<Image>> later = round();
    for (int frame = 0; frame < kRound; ++frame) {
        EXPECT_EQ(largestDifference(*later[frame], *asQueued[frame]), 0) << "at stop " << frame;
    }
}

TEST_F(Backdrops, CommandsAndProgramsOfTheirOwnAreNeverCopied) {
    Sprite* gray = block(kGreen, 20);
    gray->setProgram(Program::gray());
    const Ref<Node> behindAll[] = {make<Step>([] {}, false), gray};
    for (const Ref<Node>& own : behindAll) {
        scene()->addChild(own, -1);
        drawCalls.clear();
        play(kFramesToCopy);
        EXPECT_THAT(drawCalls, testing::Each(drawCalls.front()));
        own->removeFromParent();
    }
}

}  // namespace
