#pragma once

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "support/EngineTest.h"

/// Pictures to draw and ways to look at the result.
class RenderFixture : public EngineTest {
protected:
    static constexpr engine::Color4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    static constexpr engine::Color4 kSnow{255, 255, 255, 255}, kNight{0, 0, 0, 255}, kClear{};

    static engine::Renderer& renderer() { return director().renderer(); }

    static engine::Sprite* spriteOf(const engine::Image& image) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(engine::Texture::create(image));
        sprite->setAnchorPoint({});
        return sprite;
    }

    /// A square of one colour, placed by its lower left corner.
    static engine::Sprite* block(engine::Color4 color, int side = 20) {
        return spriteOf(*engine::Image::create(side, side, color));
    }

    /// 20 x 20 pixels: red and green above, blue and white below.
    static engine::Ref<engine::Image> quarters() {
        engine::Ref<engine::Image> image = engine::Image::create(20, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                image->setPixel(x, y, y < 10 ? (x < 10 ? kRed : kGreen) : x < 10 ? kBlue : kSnow);
        }
        return image;
    }

    /// The upright picture of nodes drawn, in order, onto a transparent square.
    static engine::Ref<engine::Image> drawn(std::initializer_list<engine::Node*> nodes, int side = 20) {
        engine::RenderTexture* canvas = engine::RenderTexture::create(side, side);
        canvas->begin();
        for (engine::Node* node : nodes) node->visit(renderer(), {});
        canvas->end();
        return canvas->newImage();
    }

    /// The middles of the top left, top right, bottom left and bottom right quarters.
    static std::vector<engine::Color4> corners(const engine::Image& image) {
        const int left = image.getWidth() / 4, top = image.getHeight() / 4;
        return {image.getPixel(left, top), image.getPixel(3 * left, top), image.getPixel(left, 3 * top),
                image.getPixel(3 * left, 3 * top)};
    }

    static int countPixels(const engine::Image& image, const std::function<bool(engine::Color4)>& counts) {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) count += counts(image.getPixel(x, y));
        }
        return count;
    }

    /// The largest difference between two pictures of one size, in any channel of any pixel.
    static int largestDifference(const engine::Image& one, const engine::Image& other) {
        int largest = 0;
        for (size_t at = 0; at < one.getDataLength(); ++at) {
            largest = std::max(largest, std::abs(one.getData()[at] - other.getData()[at]));
        }
        return largest;
    }

    /// Saves a picture where the engine finds it under `name`.
    void save(const std::string& name, const engine::Image& image) {
        ASSERT_TRUE(image.saveToFile(scratch.path(name)));
    }

    void writePropertyList(const std::string& name, const std::string& entries) {
        scratch.write(name, "<plist><dict>" + entries + "</dict></plist>");
    }
};
