/*
 * Gives the doll tests a stage with a customer, ways to add dolls to it and to start a
 * competition, and two ways to look at the result: by the file name of a part's picture or by
 * comparing pixels.
 */
#pragma once

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "scenes/doll/ModelLayer.h"
#include "support/GameTest.h"

/// Dolls of the real pack on an empty stage. A customer has arrived.
class DollFixture : public GameTest {
protected:
    // Called for its effect, as the result is dropped: reading her look is what brings the
    // customer whose row customer() needs.
    DollFixture() { player().getPlayerModelDressString(); }

    static ModelLayer* addDoll(ModelStyle style, int modelNo = ModelLayer::kCustomer) {
        return add(ModelLayer::create(style, true, modelNo));
    }

    static const InitModelState& customer() {
        return ConfigDataTemplateXml<InitModelState>::require(
            engine::format("customer%03i", player().getCustomerModelNoInt()));
    }

    static void startCompetition(int body) {
        player().setIsMatchGameState(true);
        player().getMatchModelDressVectorInt();
        player().setMatchSelectModelNoInt(body, true);
    }

    /// The picture that a part shows, or "hidden".
    static std::string pictureOf(const ModelLayer* doll, const char* key) {
        // The part must exist in the doll, since it is used without a check.
        const DQSprite* part = doll->getModelChildByName(key);
        return part->isVisible() ? part->getSpriteFileName() : "hidden";
    }

    /// How many pixels of two pictures differ plainly.
    static int differences(const engine::Image& first, const engine::Image& second, int steps = 6) {
        // The size of the first picture is used for both, so the second must not be smaller.
        int count = 0;
        for (int y = 0; y < first.getHeight(); ++y)
            for (int x = 0; x < first.getWidth(); ++x) {
                const engine::Color4 a = first.getPixel(x, y), b = second.getPixel(x, y);
                // A pixel counts once, if its largest gap in red, green or blue is above steps.
                // With 6, gaps of 2, 7 and 0 count, while 6, 6 and 6 do not. Alpha is left out.
                count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > steps;
            }
        return count;
    }
};
