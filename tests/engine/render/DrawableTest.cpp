/*
 * Draws nine-slices, gradients, progress nodes and particle emitters offscreen or in the running
 * scene, and checks chosen pixels or particle counts against values worked out by hand. The
 * particle tests write small property lists to the scratch directory, load emitters from them and
 * advance the game clock. They cover the life of one emitter, the bounds on a single file, the
 * bound shared by all living emitters, and the reports made for files that are refused.
 */
#include <filesystem>

#include "RenderFixture.h"
#include "engine/action/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleDefinition.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ProgressNode.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Drawables = RenderFixture;

TEST_F(Drawables, ANineSliceStretchesOnlyItsMiddle) {
    const Ref<Image> picture = quarters();
    // The middle starts 12 from the left and 2 from the top of the 20 x 20 picture, leaving fixed
    // borders of 12 left, 4 right, 2 above and 14 below. The colours change at 10, inside the left
    // and lower borders, so that edge keeps its distance at any size.
    NineSlice* frame = NineSlice::createWithSprite(spriteOf(*picture), {}, {12, 2, 4, 4});
    frame->setAnchorPoint({});
    frame->setContentSize({100, 100});

    // The middle piece lies in the green quarter, so the colours now meet 10 from the left and 10 from the bottom.
    const Ref<Image> sliced = drawn({frame}, 100);
    EXPECT_EQ(sliced->getPixel(9, 89), kRed);
    EXPECT_EQ(sliced->getPixel(10, 89), kGreen);
    EXPECT_EQ(sliced->getPixel(10, 90), kSnow);

    // Without slicing the whole picture stretches evenly, and each colour fills its quarter again.
    frame->setScale9Enabled(false);
    EXPECT_THAT(corners(*drawn({frame}, 100)), ElementsAre(kRed, kGreen, kBlue, kSnow));
    frame->setGray(true);
    // Pure red turns into 0.299 of 255, its share in the usual brightness weights.
    EXPECT_THAT(corners(*drawn({frame}, 100))[0], IsColor({76, 76, 76, 255}));
}

TEST_F(Drawables, AGradientRunsAlongItsVector) {
    // The vector points down, and its length of 3 does not matter: the colours still reach their
    // ends at the layer's edges. The half transparent blue comes out premultiplied, as 128 in both
    // blue and alpha.
    GradientLayer* layer = GradientLayer::create(kRed, {0, 0, 255, 128}, {0, -3});
    layer->setContentSize({100, 100});
    const Ref<Image> image = drawn({layer}, 100);
    EXPECT_THAT(image->getPixel(50, 0), IsColor(kRed, 3));
    EXPECT_THAT(image->getPixel(50, 99), IsColor({0, 0, 128, 128}, 3));
}

TEST_F(Drawables, ProgressShowsItsShareOfThePicture) {
    ProgressNode* node = add(ProgressNode::create(spriteOf(*quarters())), {10, 10});
    const auto at = [&](float percentage) {
        node->setPercentage(percentage);
        return corners(*drawn({node}));
    };
    // Percentages outside 0 to 100 are clamped. The picture fills clockwise from the top, so 25
    // shows just the upper right quarter; 80 ends at 288 degrees, short of the upper left sample
    // at 315.
    EXPECT_THAT(at(-5), ElementsAre(kClear, kClear, kClear, kClear));
    EXPECT_THAT(at(25), ElementsAre(kClear, kGreen, kClear, kClear));
    EXPECT_THAT(at(80), ElementsAre(kClear, kGreen, kBlue, kSnow));
    EXPECT_THAT(at(150), ElementsAre(kRed, kGreen, kBlue, kSnow));

    node->setType(ProgressNode::Type::Bar);
    node->setMidpoint({0, 1});
    // The bar grows along x alone, from the midpoint at the left edge, so half of it shows the red
    // and blue quarters.
    node->setBarChangeRate({1, 0});
    EXPECT_THAT(at(50), ElementsAre(kRed, kClear, kBlue, kClear));

    node->runAction(progressTo(1, 90));
    game.wait(0.5);
    // The action starts from the 50 set above: half of the way to 90 is 70.
    EXPECT_NEAR(node->getPercentage(), 70, 1);
    game.wait(0.6);
    EXPECT_EQ(node->getPercentage(), 90);
}

class Particles : public RenderFixture {
protected:
    using Fields = std::vector<std::pair<std::string, float>>;

    // Gives null when the definition is refused, so a test that adds the result to the scene must
    // pass fields within the bounds. Each call writes the same file name again.
    ParticleEmitter* emitter(const Fields& fields) {
        save("dot.png", *Image::create(10, 10, kRed));
        std::string entries = "<key>texture</key><string>dot.png</string>";
        for (const auto& [key, value] : fields) {
            entries += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        }
        writePropertyList("dots.plist", entries);
        return ParticleEmitter::create("dots.plist");
    }
};

TEST_F(Particles, EmitForTheirDurationThenLeaveWithTheLastParticle) {
    // The reference keeps the emitter alive after it has left its parent, so that it can still be
    // asked about it.
    const Ref<ParticleEmitter> dots = add(emitter({{"duration", 1}, {"burst", 5}, {"rate", 20}, {"life", 2}}));
    dots->setAutoRemoveOnFinish(true);
    game.wait(0.5);
    // The burst of 5 plus half a second at 20 a second makes 15; a full second makes 25. The last
    // particle is born just before 1 second and lives for 2, so at 3.1 seconds the emitter has
    // gone.
    EXPECT_NEAR(dots->getParticleCount(), 15, 1);
    game.wait(1);
    EXPECT_FALSE(dots->isActive());
    EXPECT_NEAR(dots->getParticleCount(), 25, 1);
    EXPECT_NE(dots->getParent(), nullptr);
    game.wait(1.6);
    EXPECT_EQ(dots->getParent(), nullptr);
}

TEST_F(Particles, StopAndRestartWithinTheirLimit) {
    // In 0.2 seconds this rate would give 200 particles, far beyond the limit of 30. The later
    // wait of 0.6 seconds outlasts their life of 0.5.
    ParticleEmitter* dots = add(emitter({{"rate", 1000}, {"limit", 30}, {"life", 0.5f}}));
    game.wait(0.2);
    EXPECT_EQ(dots->getParticleCount(), 30);
    dots->stopEmitting();
    game.wait(0.6);
    EXPECT_EQ(dots->getParticleCount(), 0);
    dots->resetSystem();
    game.step();
    EXPECT_GT(dots->getParticleCount(), 0);
}

TEST_F(Particles, StayWithTheWorldOrWithTheParent) {
    using enum ParticleEmitter::PositionType;
    for (const auto& [type, expected] : {std::pair{Free, Vec2(50, 50)}, {Relative, Vec2(50, 150)}}) {
        scene()->removeAllChildren();
        Node* parent = add(Node::create());
        ParticleEmitter* dots = emitter({{"burst", 1}});
        dots->setPositionType(type);
        dots->setPosition(50, 50);
        parent->addChild(dots);
        // The particle must be born before parent and emitter move. A free one then stays at (50,
        // 50); a relative one rises by 100 with the parent but ignores the emitter's own move to
        // 300.
        game.step();

        parent->setPositionY(100);
        dots->setPositionX(300);
        EXPECT_EQ(pixel(expected), kRed);
    }
}

TEST_F(Particles, TooManyOrTooLargeAreNamedAndLeftOut) {
    // Size 100 with an end scale of 40 grows to 4000, as wide as in the first case, so a fifth of
    // the particles covers a fifth of the screens. A stream counts as rate times life, here 5000,
    // unless its limit or duration keeps it lower: 1.5 seconds at 1000 give 1500.
    const struct {
        const char* name;
        Fields fields;
        const char* said;  ///< Nothing when it is within bounds.
    } cases[] = {
        {"petals a screen wide",
         {{"burst", 500}, {"life", 1000}, {"size", 4000}},
         "its particles cover up to 7642 screens"},
        {"growing to a screen",
         {{"burst", 100}, {"size", 100}, {"endScale", 40}},
         "its particles cover up to 1528 screens"},
        {"a long stream", {{"rate", 1000}, {"life", 5}, {"limit", 5000}}, "up to 5000 particles live at once"},
        {"a burst beyond any count", {{"burst", 1e9f}, {"limit", 1e9f}, {"size", 1}}, "up to 10000 particles"},
        {"a long stream held by the limit", {{"rate", 1000}, {"life", 5}}, nullptr},
        {"a stream that stops", {{"rate", 1000}, {"life", 5}, {"limit", 5000}, {"duration", 1.5f}}, nullptr},
        {"the most, a little larger than the picture", {{"burst", 2000}, {"limit", 2000}, {"size", 20}}, nullptr},
    };
    for (const auto& [name, fields, said] : cases) {
        // Played again and again, as at every touch, a damaged file is named the first time only.
        for (int played = 0; played < 3; ++played) EXPECT_EQ(emitter(fields) == nullptr, said != nullptr) << name;
        // Taken after all three plays, so a single log line shows that the later refusals stayed
        // quiet, and the next case starts with none.
        const auto events = game.takeEvents();
        if (said) {
            EXPECT_THAT(
                events.log,
                testing::Contains(testing::HasSubstr(std::string("\"dots.plist\" is damaged: ") + said)).Times(1))
                << name;
        }
        EXPECT_EQ(events.missing.size(), said ? 1U : 0U) << name;
    }
}

TEST_F(Particles, ThoseOfAllEmittersTogetherAreHeldWithinWhatTheScreenCanShow) {
    // Within its own bounds, but long-lived: played again at every touch, each play would add to the last.
    const Fields lasting = {{"burst", 1000}, {"limit", 1000}, {"life", 1000}, {"duration", 0}};
    const Fields large = {{"burst", 100}, {"size", 100}, {"duration", 0}};
    const Size window = Director::instance().getWindowSize();
    // The share of the window that one particle of size 100 covers. A scale of ten multiplies it
    // by 100, which is why the last case divides by that.
    const float screensEach = 100.0f * 100 / (window.width * window.height);
    const struct {
        const char* name;
        const Fields& fields;
        int emitters;
        float scale;
        int alive;  ///< In all of them.
    } cases[] = {
        {"played three times", lasting, 3, 1, 3000},
        {"played five times", lasting, 5, 1, static_cast<int>(ParticleEmitter::kMostLiving)},
        {"large", large, 1, 1, 100},
        {"large and scaled ten times", large, 1, 10,
         static_cast<int>(ParticleEmitter::kMostScreensLiving / (screensEach * 100))},
    };
    for (const auto& [name, fields, emitters, scale, alive] : cases) {
        // Those of the last case are gone, and count no more.
        scene()->removeAllChildren();
        int count = 0;
        std::vector<ParticleEmitter*> all;
        for (int played = 0; played < emitters; ++played) {
            all.push_back(add(emitter(fields)));
            all.back()->setScale(scale);
            // Stepping before the next emitter joins lets each burst at its final scale, with the
            // earlier particles already counted.
            game.step();
        }
        for (const ParticleEmitter* each : all) count += each->getParticleCount();
        EXPECT_EQ(count, alive) << name;
    }
    // The file is named the first time that its particles are held back.
    EXPECT_EQ(std::ranges::count_if(game.events().log,
                                    [](const std::string& line) {
                                        // Nothing takes the log between the cases, so this count
                                        // spans all four, whether particles were held back by
                                        // number or by area.
                                        return line.find("\"dots.plist\" is played past") != std::string::npos;
                                    }),
              1);
}

TEST_F(Particles, EveryFileOfThePackIsWellWithinTheirBounds) {
    int counted = 0;
    for (const auto& file : std::filesystem::directory_iterator(paths::asset("particles"))) {
        if (file.path().extension() != ".plist") continue;
        const std::unique_ptr<ParticleDefinition> definition =
            ParticleDefinition::load("particles/" + file.path().filename().string());
        ASSERT_NE(definition, nullptr) << file.path();
        // Each file must stay within a quarter of either bound, so a moderate change to a file
        // does not get it refused.
        EXPECT_LE(definition->mostAlive() * 4, ParticleDefinition::kMostParticles) << file.path();
        EXPECT_LE(definition->screensCovered() * 4, ParticleDefinition::kMostScreensCovered) << file.path();
        ++counted;
    }
    // Guards against passing on a directory with few or no definitions.
    EXPECT_GT(counted, 50);
}

TEST_F(Particles, BadFilesAreReported) {
    scratch.write("torn.plist", "<plist><dict><key>");
    writePropertyList("empty.plist", "");
    // Well formed, but without a texture, which alone is enough to have it refused.
    writePropertyList("bare.plist", "<key>rate</key><real>5</real>");
    for (const char* name : {"absent.plist", "torn.plist", "empty.plist", "bare.plist"}) {
        EXPECT_EQ(ParticleEmitter::create(name), nullptr);
        EXPECT_TRUE(logged(name)) << name;
        // Taking the events in each turn keeps one file's report from counting for the next.
        EXPECT_THAT(game.takeEvents().missing, testing::Contains(name));
    }
}

}  // namespace
