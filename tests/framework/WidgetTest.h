#pragma once

#include <string>

#include "engine/render/Image.h"
#include "framework/DQSprite.h"
#include "support/EngineTest.h"

inline constexpr engine::Color4 kRed{255, 0, 0, 255};
inline constexpr engine::Color4 kGreen{0, 255, 0, 255};
inline constexpr engine::Color4 kBlue{0, 0, 255, 255};
inline constexpr engine::Color4 kBackdrop{0, 0, 0, 255};

/// An engine test that makes up its own pictures.
class WidgetTest : public EngineTest {
protected:
    /// Writes a picture of one colour and answers its name.
    std::string picture(const std::string& name, engine::Color4 color = kRed, int width = 100, int height = 100) {
        const std::string path = scratch.write(name, "");  // Makes the folders on the way.
        EXPECT_TRUE(engine::Image::create(width, height, color)->saveToFile(path));
        return name;
    }

    /// A red sprite of 100 x 100.
    DQSprite* square() { return DQSprite::create(picture("square.png")); }
};
