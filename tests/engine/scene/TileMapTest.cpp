/*
 * Writes small TMX maps and their tile picture into a scratch folder, loads them with TileMap, and
 * checks either the pixels drawn or the reason logged for a refusal. Each test supplies only the
 * layers or map attributes that matter to it, and load() wraps them in the rest of the file.
 */
#include "engine/scene/TileMap.h"

#include "engine/render/Image.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
// What a pixel shows where no tile is drawn: opaque black.
constexpr Color4 kEmpty{0, 0, 0, 255};

class TileMaps : public EngineTest {
protected:
    /// A map of 3 x 2 over two tiles of 20 x 20: a red one whose top right quarter is green, and a blue one.
    TileMap* load(const std::string& layers, const std::string& sort = R"(orientation="orthogonal" width="3")") {
        scratch.write("maps/a.tmx", "<map " + sort + R"( height="2" tilewidth="20" tileheight="20">
            <tileset firstgid="5" tilewidth="20" tileheight="20" margin="1" spacing="2"><image source="tiles.png"/></tileset>)" +
                                        layers + "</map>");
        // One pixel of margin, two tiles of 20 and a gap of 2 between them make 1 + 20 + 2 + 20 +
        // 1 = 44 across and 22 down. The second tile therefore starts at 23.
        const Ref<Image> tiles = Image::create(44, 22);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Rows count from the top in the image, so y < 10 is the upper half.
                tiles->setPixel(1 + x, 1 + y, x >= 10 && y < 10 ? kGreen : kRed);
                tiles->setPixel(23 + x, 1 + y, kBlue);
            }
        }
        tiles->saveToFile(scratch.path("maps/tiles.png"));
        return TileMap::create("maps/a.tmx");
    }

    // The cells are global tile numbers, row by row from the top. With firstgid 5, 5 is the red
    // and green tile, 6 the blue one and 0 an empty cell.
    static std::string csv(const std::string& cells, const std::string& attributes = "") {
        return "<layer " + attributes + R"(><data encoding="csv">)" + cells + "</data></layer>";
    }
};

TEST_F(TileMaps, LayersAreDrawnFromTheTopRowWithTheirFlips) {
    const std::string veil =
        R"(<layer opacity="0.5"><data><tile/><tile/><tile/><tile/><tile/><tile gid="6"/></data></layer>)";
    // The large numbers are 5 with one flag bit added: 2^31 flips horizontally, 2^30 vertically
    // and 2^29 diagonally. The veil puts half a blue tile over the last cell alone, and the hidden
    // layer would cover everything in blue if it were drawn.
    TileMap* map = load(csv("5,2147483653,1073741829,\n536870917,0,5") + veil + csv("6,6,6,6,6,6", R"(visible="0")"));
    add(map, {100, 100});
    EXPECT_EQ(map->getContentSize(), Size(60, 40));

    // The top row covers y 120 to 140. The green quarter is at the cell's top right here, at the
    // top left in the next cell, at the bottom right in the third, and at the bottom left in the
    // cell below this one.
    EXPECT_THAT(pixel({115, 135}), IsColor(kGreen));
    EXPECT_THAT(pixel({125, 135}), IsColor(kGreen)) << "flipped horizontally";
    EXPECT_THAT(pixel({155, 125}), IsColor(kGreen)) << "flipped vertically";
    EXPECT_THAT(pixel({105, 105}), IsColor(kGreen)) << "flipped diagonally";
    EXPECT_THAT(pixel({130, 110}), IsColor(kEmpty));
    EXPECT_THAT(pixel({145, 105}), IsColor({128, 0, 127, 255}));

    // The map's opacity has to reach the tiles of its layers.
    map->setOpacity(128);
    EXPECT_THAT(pixel({105, 125}), IsColor({128, 0, 0, 255}));
}

TEST_F(TileMaps, WhatCannotBeShownIsLoggedAndGivesNull) {
    // A refusal has to show in three places: the null result, the log and the game's list of
    // missing things.
    const auto expectRefused = [this](const TileMap* map, const char* reason) {
        EXPECT_FALSE(map) << reason;
        EXPECT_TRUE(logged(reason)) << reason;
        EXPECT_FALSE(game.takeEvents().missing.empty()) << reason;
    };
    expectRefused(TileMap::create("none.tmx"), "none.tmx: it cannot be read");
    expectRefused(load("<layer>"), "not XML");
    expectRefused(load("", R"(orientation="isometric" width="3")"), "no orthogonal map");
    expectRefused(load("", R"(orientation="orthogonal" width="2000000000")"), "out of range");
    expectRefused(load(csv("5,5,5")), "does not fill");
    expectRefused(load(csv("5,5,5,5,5,x")), "does not fill");
    expectRefused(load(R"(<layer><data encoding="base64">AAAA</data></layer>)"), "does not fill");
    expectRefused(load(R"(<tileset source="other.tsx"/>)"), "lacks its picture");
    // The tileset holds 5 and 6 only, so 7 lies just past it and 4 just before it.
    expectRefused(load(csv("5,5,5,5,5,7")), "lacks a tile");
    expectRefused(load(csv("5,5,5,5,5,4")), "lacks a tile");
}

}  // namespace
