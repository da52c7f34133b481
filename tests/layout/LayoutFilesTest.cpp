/*
 * Fills the scratch folder with tiny art files before each test and wraps lists of nodes into
 * complete layout files. The pictures are plain or two-coloured, so the colour of a pixel tells
 * which file, and which part of it, was drawn. The text files refer to these pictures by name, so
 * names and sizes must be changed together.
 */
#include "LayoutFilesTest.h"

#include "engine/render/Image.h"
#include "layout/DQSkeletonDataCache.h"

using namespace engine;

namespace {

constexpr int kSide = 40;
constexpr int kBorder = 8;

/// A picture of 40 x 40: `rest`, with `part` wherever `isPart(x, y)`.
template <class Shape>
void paint(const std::string& file, Color4 rest, Color4 part, Shape isPart) {
    const Ref<Image> image = Image::create(kSide, kSide, rest);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (isPart(x, y)) image->setPixel(x, y, part);
        }
    }
    image->saveToFile(file);
}

}  // namespace

LayoutFilesTest::LayoutFilesTest() {
    scratch.write("art/digits.fnt", "line-height 40\nglyph 49 0 0 20 40 0 0 24\n");
    scratch.write("art/sparks.plist", R"(<plist><dict><key>texture</key><string>green.png</string>
        <key>burst</key><integer>9</integer><key>life</key><real>9</real><key>speed</key><real>15</real></dict></plist>)");
    // The frame starts at x = 20 and is 20 wide, so on a picture painted in halves it is blue
    // throughout.
    scratch.write("art/sheet.plist", R"(<plist><dict><key>frames</key><dict><key>rightHalf</key><dict>
        <key>x</key><integer>20</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>20</integer><key>height</key><integer>40</integer></dict></dict></dict></plist>)");
    // Tile 1 is the red left half of halves.png and tile 2 the blue right half, so 2,1,2 draws
    // blue, red, blue over 60 x 40.
    scratch.write("art/garden.tmx",
                  R"(<map orientation="orthogonal" width="3" height="1" tilewidth="20" tileheight="40">
        <tileset firstgid="1" tilewidth="20" tileheight="40"><image source="halves.png"/></tileset>
        <layer><data encoding="csv">2,1,2</data></layer></map>)");
    scratch.write("art/flag.atlas",
                  "\nflag.png\nleft\n  xy: 0, 0\n  size: 20, 40\nright\n  xy: 20, 0\n  size: 20, 40\n");
    // The default skin shows the red region and "festive" the blue one, both stretched from 20 x
    // 40 to 60 x 60.
    scratch.write("art/flag.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "cloth", "bone": "root", "attachment": "cloth"}],
        "skins": {"default": {"cloth": {"cloth": {"path": "left", "width": 60, "height": 60}}},
                  "festive": {"cloth": {"cloth": {"path": "right", "width": 60, "height": 60}}}},
        "animations": {"wave": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1, "angle": 40}]}}}}})");

    const auto nowhere = [](int, int) { return false; };
    paint(scratch.path("art/red.png"), kRed, {}, nowhere);
    paint(scratch.path("art/green.png"), kGreen, {}, nowhere);
    paint(scratch.path("art/blue.png"), kBlue, {}, nowhere);
    for (const char* file : {"art/halves.png", "art/flag.png", "art/digits.png"}) {
        paint(scratch.path(file), kRed, kBlue, [](int x, int) { return x >= kSide / 2; });
    }
    paint(scratch.path("art/frame.png"), kYellow, kBlue, [](int x, int y) {
        // The smallest value is the distance to the nearest edge: (8, 8) gives 8 and is blue, (7,
        // 20) gives 7 and is yellow.
        return std::min({x, y, kSide - 1 - x, kSide - 1 - y}) >= kBorder;
    });
}

// The cache is shared between tests, and data kept in it would outlast the scratch files it was
// read from.
LayoutFilesTest::~LayoutFilesTest() { DQSkeletonDataCache::getInstance()->removeAllSkeletonData(); }

void LayoutFilesTest::writeLayout(const std::string& file, const std::string& children, const std::string& more) {
    // Both strings go in as they are, so they must be valid JSON without a trailing comma. With
    // `more` the result is {"Content": {"Content": {"ObjectData": {"Children": [children]},
    // more}}}.
    scratch.write(file, R"({"Content": {"Content": {"ObjectData": {"Children": [)" + children + "]}" +
                            (more.empty() ? "" : ", " + more) + "}}}");
}

DQLayerJson* LayoutFilesTest::show(const std::string& children, const std::string& more) {
    writeLayout("shown.json", children, more);
    return add(DQLayerJson::create("shown.json"));
}
