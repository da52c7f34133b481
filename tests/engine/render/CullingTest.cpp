/*
 * Draws random heaps of sprites with and without culling and compares them, then measures how much
 * of a quad the culler leaves to draw. Both tests use one texture, a ring with clear, half
 * transparent and opaque zones. Each heap goes into a canvas that is itself drawn into another, so
 * culling a canvas used as a picture is covered too.
 */
#include <cstdlib>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Culler.h"
#include "engine/render/Program.h"

using namespace engine;

namespace {

class Culling : public RenderFixture {
protected:
    static constexpr int kSide = 400;
    static constexpr PixelBox kWhole{0, 0, kSide, kSide};

    /// A thick opaque frame with a soft rim, a hole, and a transparent margin.
    static Texture* frame(int side) {
        const Ref<Image> image = Image::create(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int depth = std::min({x, y, side - 1 - x, side - 1 - y}) - side / 16;
                // For a side of 400 the margin is 25 pixels and the ring 101, which leaves a hole
                // 148 wide.
                if (depth < 0 || depth > side / 4) continue;
                const Color3 color{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(side)};
                image->setPixel(x, y, premultiplied(color, depth < 3 ? 128 : kOpaque));
            }
        }
        return Texture::create(*image);
    }

    /// Frames heaped at random: some pixel for pixel, some mirrored, scaled, turned, faded, erasing or clipped.
    static Ref<Image> heap(unsigned seed, Program* program) {
        // Seeded afresh, so two calls with one seed heap the same sprites and differ only in their
        // program.
        Random random;
        random.seed(seed);
        const auto sometimes = [&] { return random.between(0, 4) < 1; };
        const auto place = [&] { return static_cast<int>(random.between(0, kSide)); };

        RenderTexture* canvas = RenderTexture::create(kSide, kSide);
        canvas->begin();
        for (int index = 0; index < 12; ++index) {
            Sprite* sprite = Sprite::createWithTexture(frame(100 + place() / 2));
            sprite->setProgram(program);
            sprite->setPosition(Vec2(place(), place()));
            sprite->setFlippedX(sometimes());
            sprite->setFlippedY(sometimes());
            if (sometimes()) sprite->setScale(random.between(0.5f, 3));
            if (sometimes()) sprite->setRotation(sometimes() ? 90 : 180);
            if (sometimes()) sprite->setOpacity(200);
            if (sometimes()) sprite->setBlendFunc(sometimes() ? kBlendMask : kBlendErase);

            // Box and switch are chosen now and captured by value, so the change does not depend
            // on this turn of the loop when it runs.
            renderer().addScissorChange([box = PixelBox{place() / 2, place() / 2, 150, 150}, on = sometimes()] {
                renderer().setScissorBox(box);
                renderer().setScissorEnabled(on);
            });
            sprite->visit(renderer(), {});
        }
        canvas->end();

        // Drawn once more, for what the renderer has noted of its ink.
        canvas->getSprite()->setProgram(program);
        canvas->setPosition(kSide / 2.0f + 0.3f, kSide / 2.0f);
        return drawn({canvas}, kSide);
    }

    static float areaLeftOf(Culler& culler, const Rect& place, const Material& material) {
        const Quad quad = Quad::covering(place, {0, 0, 1, 1}, kSnow);
        std::vector<Quad> pieces;
        // The culler remembers what earlier calls covered, so the result depends on the order of
        // calls: what is cut first lies in front.
        culler.cut({&quad, 1}, material, std::nullopt, pieces);
        float area = 0;
        for (const Quad& piece : pieces) area += piece.bounds().size.width * piece.bounds().size.height;
        return area / (kSide * kSide);
    }
};

TEST_F(Culling, ChangesNoPixel) {
    // The standard program in disguise: the renderer takes no shortcut with one it does not know.
    Program* unknown = Program::create("void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }");
    for (unsigned seed = 0; seed < 30; ++seed) {
        const Ref<Image> culled = heap(seed, nullptr), plain = heap(seed, unknown);
        const int worst = largestDifference(*culled, *plain);
        EXPECT_LE(worst, 3) << "seed " << seed;
        // Two empty pictures would also be equal, so something must have been drawn.
        EXPECT_GT(countPixels(*plain, [](Color4 color) { return color.a > 0; }), 0) << "seed " << seed;
    }
}

TEST_F(Culling, LeavesOutHolesAndWhatIsCovered) {
    const Rect whole(0, 0, kSide, kSide);
    Culler culler(whole, kWhole, BlendEquation::Add);
    // The frame is 5/8 of its picture.
    EXPECT_NEAR(areaLeftOf(culler, whole, {frame(kSide)}), 0.7, 0.08);
    // The opaque part of the ring is about 0.6 of the square, so a solid quad behind it must keep
    // at least 0.4; the tolerance leaves room for a coarser cut. That quad then covers the rest,
    // and a third one has nothing left.
    EXPECT_NEAR(areaLeftOf(culler, whole, {}), 0.48, 0.1);
    EXPECT_EQ(areaLeftOf(culler, whole, {}), 0);
}

}  // namespace
