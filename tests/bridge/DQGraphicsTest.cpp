/*
 * Runs the pixel helpers on tiny images made in memory and compares exact colours. The fill cases
 * go through one helper that draws a text picture into an image, fills it from a seed and hands
 * the text back with the painted cells marked. Row 0 of the text is row 0 of the image, so an
 * expected result can be read as a picture.
 */
#include "bridge/DQGraphics.h"

#include "engine/render/Image.h"
#include "support/Matchers.h"

using namespace engine;

namespace {

using Rows = std::vector<std::string>;

constexpr Color4 kPaper{255, 255, 255, 255};
constexpr Color4 kLine{0, 0, 0, 255};
// Differs from the line colour by 10 in three channels, 30 in sum, so a tolerance of 30 takes it
// for a line and 29 does not.
constexpr Color4 kFaintLine{10, 10, 10, 255};
constexpr Color4 kPaint{255, 0, 0, 255};

/// Fills a picture of lines (#) and faint lines (+), and marks what was painted (o).
Rows filled(Rows rows, Vec2 seed, int tolerance) {
    // The width comes from the first row, so there must be one, and the others must be as long.
    const Ref<Image> image = Image::create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kPaper);
    const auto forEachCell = [&](auto visit) {
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) visit(rows[y][x], x, y);
        }
    };
    forEachCell([&](char cell, int x, int y) {
        if (cell != '.') DQGraphics::setImagePointColor(image, x, y, cell == '#' ? kLine : kFaintLine);
    });
    DQGraphics::fillColor(image, seed, kPaint, kLine, tolerance);
    // The cell comes by reference here, so the mark lands in the rows that are returned.
    forEachCell([&](char& cell, int x, int y) {
        if (DQGraphics::getImagePointColor(image, x, y) == kPaint) cell = 'o';
    });
    return rows;
}

TEST(Pixels, AlphaIsMultipliedAndDividedWithTruncation) {
    const Ref<Image> image = Image::create(2, 1, {200, 100, 50, 128});
    DQGraphics::blendAlpha(image);
    // 200 * 128 / 255 is 100.4 and becomes 100; on the way back 100 * 255 / 128 is 199.2 and
    // becomes 199, so a round trip loses one.
    EXPECT_EQ(image->getPixel(0, 0), (Color4{100, 50, 25, 128}));

    image->setPixel(1, 0, {0, 10, 0, 0});
    DQGraphics::unblendAlpha(image);
    EXPECT_EQ(image->getPixel(0, 0), (Color4{199, 99, 49, 128}));
    // With no alpha to divide by, a channel of 10 goes to 255 and a channel of 0 stays 0.
    EXPECT_EQ(image->getPixel(1, 0), (Color4{0, 255, 0, 0}));
}

TEST(Pixels, OutsideTheImageThereIsNothing) {
    const Ref<Image> image = Image::create(2, 2, kPaper);
    // Without a check of x, column 2 of row 0 would be the same place in memory as column 0 of row
    // 1, which is why that pixel is looked at next.
    DQGraphics::setImagePointColor(image, 2, 0, kPaint);
    EXPECT_EQ(DQGraphics::getImagePointColor(image, 0, 1), kPaper);
    EXPECT_EQ(DQGraphics::getImagePointColor(image, 2, 2), Color4{});
}

TEST(Pixels, AFillTurnsCornersButSparesDiagonalsAndTheBorder) {
    // clang-format off
    const Rows picture{".........",
                       "..#..#...",
                       "..#..+...",
                       "....#....",
                       "........."};
    // The faint cell holds at 30, so the paint goes round the left line from below but does not
    // slip diagonally between the faint cell and the line under it.
    EXPECT_EQ(filled(picture, {1, 1}, 30), (Rows{".........",
                                                 ".o#oo#...",
                                                 ".o#oo+...",
                                                 ".ooo#....",
                                                 "........."}));
    // A seed left of the image starts at column 0 of its row. At 29 the paint runs over the faint
    // cell into the right half, and the rest of the outermost ring stays bare.
    EXPECT_EQ(filled(picture, {-3, 1}, 29), (Rows{".........",
                                                  "oo#oo#oo.",
                                                  ".o#ooooo.",
                                                  ".ooo#ooo.",
                                                  "........."}));
    // clang-format on
    EXPECT_EQ(filled(picture, {1, 1}, 1020), picture);
}

}  // namespace
