/*
 * Renders sprites with colour, blur, mosaic and blend effects and compares single pixels with
 * values worked out on the CPU. The fixture writes small pictures to scratch files, builds sprites
 * from them and lines these up side by side, so that many effects share one scene. Colours travel
 * as bytes, become fractions from 0 to 1 for the arithmetic, and return to bytes through one
 * rounding helper. The first test collects its sprites with their expected colours and reads no
 * pixel until the whole row stands.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "framework/effects/DQSpriteShaderBlur.h"
#include "framework/effects/DQSpriteShaderColorHSL.h"
#include "framework/effects/DQSpriteShaderGray.h"
#include "framework/effects/DQSpriteShaderMosaic.h"
#include "framework/effects/GRShaderSprite.h"
#include "framework/effects/MaskEffects.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kSide = 48;
constexpr Color4 kRed{255, 0, 0, 255};
// Brick has red as its strongest channel and steel has blue, so the two take different branches in
// hslOf. As hue, saturation and lightness they are about 0.021, 0.667, 0.471 and 0.615, 0.65,
// 0.608.
constexpr Color4 kBrick{200, 60, 40, 255};
constexpr Color4 kSteel{90, 130, 220, 255};

using Rgb = std::array<double, 3>;
struct Hsl {
    double h, s, l;
};

Rgb rgbOf(Color4 color) { return {color.r / 255.0, color.g / 255.0, color.b / 255.0}; }

// Clamping comes before the cast, because a value a hair outside 0 to 1 would otherwise not fit
// the byte. Halves round up: 0.5 becomes 127.5 and then 128.
Color4 opaque(Rgb rgb) {
    const auto byte = [](double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    return {byte(rgb[0]), byte(rgb[1]), byte(rgb[2]), 255};
}

// The textbook conversions, on purpose not in the form that the shaders use.
Hsl hslOf(Color4 color) {
    // The hue is first found in sixths of a turn and divided by 6 at the end; adding 6 when green
    // is below blue keeps it from going negative. A grey has no spread between its channels and
    // would divide by zero, so pass only real colours.
    const auto [r, g, b] = rgbOf(color);
    const auto [low, high] = std::minmax({r, g, b});
    const double l = (high + low) / 2, d = high - low;
    const double h = high == r ? (g - b) / d + (g < b ? 6 : 0) : high == g ? (b - r) / d + 2 : (r - g) / d + 4;
    return {h / 6, l < 0.5 ? d / (high + low) : d / (2 - high - low), l};
}

// Takes the hue in turns and accepts values outside 0 to 1, since each channel wraps its own
// position. For brick, q is 0.784 and p is 0.157: red sits at 0.354 and gets q (200), green at
// 0.021 gets 0.235 (60), and blue wraps from -0.313 to 0.688 and gets p (40).
Color4 fromHsl(double h, double s, double l) {
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    const auto channel = [&](double t) {
        t -= std::floor(t);
        return t < 1 / 6.0 ? p + (q - p) * 6 * t : t < 0.5 ? q : t < 2 / 3.0 ? p + (q - p) * (4 - 6 * t) : p;
    };
    return opaque({channel(h + 1 / 3.0), channel(h), channel(h - 1 / 3.0)});
}

// Here t is the sprite's brick and m the mask's steel. Multiply, for example, gives red 200 * 90 /
// 255, which rounds to 71. The parameter is a plain function pointer, so the lambdas passed in
// cannot capture anything.
Color4 perChannel(double (*blend)(double t, double m)) {
    const Rgb t = rgbOf(kBrick), m = rgbOf(kSteel);
    return opaque({blend(t[0], m[0]), blend(t[1], m[1]), blend(t[2], m[2])});
}

class Effects : public EngineTest {
protected:
    // Row 0 is the top of the picture. The number in the file name grows with each call, so a
    // later picture does not overwrite one that a sprite was made from.
    std::string picture(const std::function<Color4(int x, int y)>& colorAt) {
        const Ref<Image> image = Image::create(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) image->setPixel(x, y, colorAt(x, y));
        const std::string file = scratch.path(std::to_string(++pictures_) + ".png");
        image->saveToFile(file);
        return file;
    }
    std::string flat(Color4 color) {
        return picture([color](int, int) { return color; });
    }

    /// Adds a sprite to the right of the last.
    template <class T>
    T* inRow(T* sprite) {
        // Slots are as wide as a picture: the first sprite is centred at x 24 and covers 0 to 48,
        // the second is centred at 72.
        return add(sprite, {kSide * sprites_++ + kSide / 2, kSide / 2});
    }
    template <class Effect>
    Effect* masked(Color4 mask) {
        auto* sprite = inRow(DQSpriteShader::createEffect<Effect>(flat(kBrick)));
        sprite->setMaskTexture(TextureCache::instance().addImage(flat(mask)));
        return sprite;
    }
    // The mask picture is plain red, but the colours expected of these sprites follow the dye, so
    // the hue of the mask itself must not show.
    Node* dyed(Color3 dye, float saturation, float luminosity) {
        auto* sprite = masked<DQSpriteShaderColorHSL>(kRed);
        sprite->setMaskColor(dye);
        sprite->setSaturationScale(saturation);
        sprite->setLuminosityScale(luminosity);
        return sprite;
    }

    /// The pixel of a sprite in that column, halfway up.
    Color4 column(const Node* sprite, int x) { return pixel(sprite->toWorldSpace({x + 0.5f, kSide / 2 + 0.5f})); }

private:
    int pictures_ = 0;
    // Counts only sprites placed by inRow; those added at a position of their own take no slot.
    int sprites_ = 0;
};

// Several sprites use the same effect with different settings, and they are all alive before the
// first pixel is read. A setting shared between sprites would therefore show up as a wrong colour
// in an earlier one.
TEST_F(Effects, EachAgreesWithItsFormulaAndKeepsItsOwnSettings) {
    const Hsl t = hslOf(kBrick), m = hslOf(kSteel);
    const Rgb brick = rgbOf(kBrick);
    // For brick this is 59.8 + 35.2 + 4.6, so a grey of 100.
    const double grey = 0.299 * brick[0] + 0.587 * brick[1] + 0.114 * brick[2];
    struct Case {
        std::string name;
        Node* sprite;
        Color4 expected;
        // The flat pictures have one colour throughout, so a single column is enough for them.
        int x = 9;
    };
    // Some expected values are worked out by hand. The saturation mask spans 120 to 140, which
    // gives 20 / (510 - 260) = 0.08. Red turned by 180 degrees is cyan, and 50 more lightness
    // takes its zero channel halfway to white, to 128. Red with 75 less lightness keeps a quarter
    // of 255, which is 64.
    std::vector<Case> cases = {
        {"hue", masked<DQSpriteShaderHue>(kSteel), fromHsl(m.h, t.s, t.l)},
        {"hue, another mask", masked<DQSpriteShaderHue>({0, 255, 0, 255}), fromHsl(1 / 3.0, t.s, t.l)},
        {"hue, clear mask", masked<DQSpriteShaderHue>({0, 0, 0, 0}), kBrick},
        {"saturation", masked<DQSpriteShaderSaturation>({120, 130, 140, 255}), fromHsl(t.h, 0.08, t.l)},
        {"luminosity", masked<DQSpriteShaderLuminosity>(kSteel), fromHsl(t.h, t.s, m.l)},
        {"color", masked<DQSpriteShaderColor>(kSteel), fromHsl(m.h, m.s, t.l)},
        {"screen", masked<DQSpriteShaderScreen>(kSteel), perChannel([](double a, double b) { return a + b - a * b; })},
        {"multiply", masked<DQSpriteShaderMultiply>(kSteel), perChannel([](double a, double b) { return a * b; })},
        {"overlay", masked<DQSpriteShaderOverlay>(kSteel),
         perChannel([](double a, double b) { return a < 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); })},
        {"colorhsl", dyed(kSteel.rgb(), 0.5f, 2), fromHsl(m.h, m.s * t.s * 0.5, t.l * m.l * 2)},
        {"colorhsl, black", dyed(kBlack, 1, 1), {0, 0, 0, 255}},
        {"gray", inRow(DQSpriteShaderGray::create(flat(kBrick))), opaque({grey, grey, grey})},
        {"baked", inRow(GRShaderSprite::create(flat(kBrick), -100, -50, 0)), fromHsl(t.h - 100 / 360.0, t.s / 2, t.l)},
        {"baked lighter", inRow(GRShaderSprite::create(flat(kRed), 180, 0, 50)), {128, 255, 255, 255}},
        {"baked darker", inRow(GRShaderSprite::create(flat(kRed), 0, 0, -75)), {64, 0, 0, 255}},
        {"baked as it was", inRow(GRShaderSprite::create(flat(kBrick), 0, 0, 0)), kBrick},
        {"baked grey", inRow(GRShaderSprite::create(flat(kBrick), 0, -100, 0)), fromHsl(t.h, 0, t.l)},
        {"baked white", inRow(GRShaderSprite::create(flat(kBrick), 0, 0, 100)), {255, 255, 255, 255}},
        {"baked black", inRow(GRShaderSprite::create(flat(kBrick), 0, 0, -100)), {0, 0, 0, 255}},
    };

    // The blurs and mosaics, across a picture that is black on the left and red on the right.
    constexpr int kEdge = 24;
    // Column 23 is the last black one and 24 the first red one. Filtering blends them between the
    // pixel centres 23.5 and 24.5, so a read at exactly 24 gives half red.
    const std::string edge = picture([](int x, int) { return x < kEdge ? Color4{0, 0, 0, 255} : kRed; });
    // What linear filtering reads at x, counted in pixels from the picture's left side.
    const auto redAt = [](double x) { return std::clamp(x - kEdge + 0.5, 0.0, 1.0); };
    // Averages reads on both sides of the pixel's centre, with weights that fall to zero at the
    // radius. Radius 5 with 3 samples reads at 0, 1.67 and 3.33 either way, with weights 5, 3.33
    // and 1.67, 15 in total. At column 22 only the two rightmost reads see red, 0.667 and 1, which
    // gives 3.89 / 15 or a red of 66. With 4.5 samples no read falls on the centre itself.
    const auto blurred = [&](int x, double radius, double samples) {
        double sum = 0, weights = 0;
        for (double offset = radius / samples - radius; offset < radius; offset += radius / samples) {
            sum += (radius - std::abs(offset)) * redAt(x + 0.5 + offset);
            weights += radius - std::abs(offset);
        }
        return opaque({sum / weights, 0, 0});
    };
    // The whole cell takes the average of reads that start at its left side and go further left.
    // With cells of 12, column 25 starts at 24, where only the first read finds red, and only
    // half: 0.5 / 12 gives 11. Column 37 starts at 36 and is fully red.
    const auto tiled = [&](int x, int cell) {
        double sum = 0;
        for (int step = 0; step < cell; ++step) sum += redAt(x / cell * cell - step);
        return opaque({sum / cell, 0, 0});
    };

    auto* quick = inRow(DQSpriteShader::createEffect<DQSpriteShaderBlurQuick>(edge));
    auto* soft = inRow(DQSpriteShader::createEffect<DQSpriteShaderBlur>(edge));
    auto* wide = inRow(DQSpriteShader::createEffect<DQSpriteShaderBlur>(edge));
    auto* coarse = inRow(DQSpriteShader::createEffect<DQSpriteShaderMosaic>(edge));
    auto* fine = inRow(DQSpriteShader::createEffect<DQSpriteShaderMosaic>(edge));
    // This sprite is expected to match radius 5 with 3 samples, so neither the 20 set before the
    // reload nor the 0 set after it may stay in force.
    soft->setBlurRadius(20);
    soft->loadSpriteTexture(edge);
    soft->setBlurRadius(0);
    wide->setBlurRadius(12);
    wide->setBlurSampleNum(4.5f);
    // Must leave the 4.5 in place, which the expected colours use.
    wide->setBlurSampleNum(1);
    // A negative size must not be taken: the expected cells are 12 wide.
    coarse->setMosaic(-3);
    fine->setMosaic(4);
    // The columns lie on both sides of the edge at 24. At 17 the radius of 5 sees no red yet while
    // the radius of 12 does, and at 37 both see nothing but red.
    for (const int x : {17, 22, 25, 29, 37}) {
        cases.push_back({"blurQuick", quick, blurred(x, 5, 3), x});
        cases.push_back({"blur, reloaded", soft, blurred(x, 5, 3), x});
        cases.push_back({"blur, 12 in 4.5", wide, blurred(x, 12, 4.5), x});
        cases.push_back({"mosaic", coarse, tiled(x, 12), x});
        cases.push_back({"mosaic of 4", fine, tiled(x, 4), x});
    }

    for (const auto& [name, sprite, expected, x] : cases) {
        EXPECT_THAT(column(sprite, x), IsColor(expected)) << name << ", column " << x;
    }
}

// Over a grey of 100, subtracting leaves sprite minus backdrop (200 - 100 = 100, the rest stops at
// 0), the reverse leaves backdrop minus sprite (0, 40, 60), and plain adding gives 300, cut to
// 255, then 160 and 140.
TEST_F(Effects, ABlendEquationCoversTheSubtreeAndNothingAfterIt) {
    add(ColorLayer::create({100, 100, 100, 255}));
    const auto added = [this](auto* sprite) {
        return sprite->setBlendFunc({BlendFactor::One, BlendFactor::One}), inRow(sprite);
    };
    auto* minus = added(DQSpriteBlendEquation::create(flat(kBrick)))->setBlendGlFuncSubtract();
    auto* reverse = added(DQSpriteBlendEquation::create(flat(kBrick)))->setBlendGlFuncReverseSutract();
    // Added after the two others and given no equation, so it shows whether adding is back in
    // force once their subtrees are drawn.
    auto* plain = added(DQSpriteBlendEquation::create(flat(kBrick)));
    auto* child = DQSprite::create(flat({10, 20, 30, 255}));
    // An ordinary sprite with the same blend factors: the subtraction it is drawn with can only
    // come from its parent. It sits 200 higher, clear of the parent's own picture.
    child->setBlendFunc(plain->getBlendFunc());
    child->setPosition(0, 200);
    reverse->addChild(child);

    EXPECT_THAT(column(minus, 9), IsColor({100, 0, 0, 255}));
    EXPECT_THAT(column(reverse, 9), IsColor({0, 40, 60, 255}));
    EXPECT_THAT(column(child, 9), IsColor({90, 80, 70, 255}));
    EXPECT_THAT(column(plain, 9), IsColor({255, 160, 140, 255}));
}

TEST_F(Effects, ABakedSpriteIsUprightAndKeepsItsSourcesScale) {
    DQSprite* source = DQSprite::create(picture([](int, int y) { return y < kSide / 2 ? kRed : Color4{}; }));
    source->setScale(2, 3);
    // At twice the width and three times the height the sprite covers 152 to 248 by 128 to 272.
    // The point (240, 260) lies inside only if both scales were kept.
    add(GRShaderSprite::create(source, 180, 0, 0), {200, 200});
    EXPECT_THAT(pixel({240, 260}), IsColor({0, 255, 255, 255}));
    // The lower half of the source is clear and must stay so, showing the black behind it.
    EXPECT_THAT(pixel({240, 140}), IsColor({0, 0, 0, 255}));
    EXPECT_EQ(GRShaderSprite::create("none.png", 0, 0, 0), nullptr);
}

}  // namespace
