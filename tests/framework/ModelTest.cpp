/*
 * Checks that glTF models load, draw, animate and take taps, using one small model kept in this
 * source. The fixture writes its data and JSON to the scratch folder, loads the model at {300,
 * 200} and counts its clicks; the tests then read pixels or tap points near it. Expected points
 * follow from that place: the body reaches 100 to the right and up, and the hat starts 60 further
 * right at a scale of 0.8. The last two tests change the JSON by search and replace, so they
 * depend on its exact spelling.
 */
#include "bridge/DQUtils.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "framework/model/DQSprite3D.h"
#include "framework/model/DrawNode3D.h"
#include "support/ClaimingPictures.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kNothing{0, 0, 0, 255};
constexpr Color4 kWhite{255, 255, 255, 255};

// A red triangle of 100 x 100, and a smaller one, white, behind it and to the right, which can hop up or turn.
constexpr float kData[] = {
    0,  0, 0,  100, 0,   0,  0, 100, 0,  // corners
    0,  1, 1,  1,   0,   0,              // texture coordinates
    0,  1,                               // key times
    60, 0, -1, 60,  200, -1,             // the hop
    0,  0, 0,  1,   0,   0,  1, 0,       // half a turn about z
};
// The accessors cut kData by byte offset: corners at 0, texture coordinates at 36, key times at
// 60, the hop at 68 and the turn at 92, ending at 124. A value added to the table shifts the
// offsets behind it and both byte lengths. The two meshes share the same corners; the hat differs
// by its node's move and scale.
constexpr const char* kModel = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"mesh": 0, "children": [1]}, {"name": "hat", "mesh": 1, "translation": [60, 0, -1], "scale": [0.8, 0.8, 1]}],
    "meshes": [{"name": "body", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]},
               {"name": "hat", "primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
    "animations": [
        {"name": "hop", "samplers": [{"input": 2, "output": 3}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
        {"name": "turn", "samplers": [{"input": 2, "output": 4}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
    "buffers": [{"uri": "toy.bin", "byteLength": 124}], "bufferViews": [{"buffer": 0, "byteLength": 124}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
                  {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 92, "componentType": 5126, "count": 2, "type": "VEC4"}]})";

class Models : public EngineTest {
protected:
    // Both files have to be written before create() reads them.
    Models() {
        scratch.write("toy.bin", {reinterpret_cast<const char*>(kData), sizeof kData});
        scratch.write("toy.gltf", kModel);
        toy = add(DQSprite3D::create("toy.gltf"), {300, 200});
        toy->noClickMoveEffect();
        toy->setOnClick([this](Node*, DQTouchEvent*) { ++clicks_; });
    }

    // The counter is set back together with the answer, so that a hit does not leak into the next
    // question.
    bool isHitAt(Vec2 point) {
        game.tap(point);
        return std::exchange(clicks_, 0) > 0;
    }

    DQSprite3D* toy = nullptr;

private:
    int clicks_ = 0;
};

TEST_F(Models, AreDrawnInDepthWithTheirTextureAndCloned) {
    // This point lies in both triangles, and red shows that depth decides. The next one, 110 to
    // the right, is beyond the body and only in the hat.
    EXPECT_THAT(pixel({370, 210}), IsColor(kRed));
    EXPECT_THAT(pixel({410, 210}), IsColor({255, 255, 255, 255}));
    EXPECT_THAT(pixel({340, 290}), IsColor(kNothing));

    const Ref<Image> skin = Image::create(2, 2, kBlue);
    skin->setPixel(0, 0, {0, 255, 0, 255});
    skin->saveToFile(scratch.path("skin.png"));
    DQSprite3D* textured = DQSprite3D::create("toy.gltf", "skin.png", Camera::create());
    DQSprite3D* copy = add(textured->clone(true, true), {700, 400});
    // The clone comes without the camera that its original was given.
    EXPECT_EQ(copy->getCamera3d(), nullptr);
    // In the hat's own measure this point is about {62, 6}, in the lower right of the picture. The
    // next is about {4, 88}, in the upper left, where the one green pixel sits.
    EXPECT_THAT(pixel({810, 405}), IsColor(kBlue));
    EXPECT_THAT(pixel({763, 470}), IsColor({0, 255, 0, 255}));
}

TEST_F(Models, AreHitThroughTheBoxOfTheirVisibleMeshesOrAGivenOne) {
    // The box around body and hat is 140 x 100, so {130, 90} inside it counts although neither
    // triangle is there. With the hat hidden the box is only 100 wide.
    EXPECT_TRUE(isHitAt({430, 290}));
    EXPECT_FALSE(isHitAt({450, 290}));
    toy->setMeshVisible(toy->findMesh("hat"), false);
    EXPECT_FALSE(isHitAt({430, 290}));

    // A deep box also shows its side, which leans away from the middle of the window.
    toy->setCustomizeTouchAABB({{0, 0, 0}, {100, 100, 200}});
    EXPECT_TRUE(isHitAt({200, 180}));
    toy->cancelCustomizeTouchAABB();
    EXPECT_FALSE(isHitAt({200, 180}));

    toy->setRotation(45);
    // Turned by 45 degrees, the far corner of the box lies 141 to the right, so 130 is inside. The
    // second point would be in an upright box drawn around the turned one, but it is not in the
    // turned box itself.
    EXPECT_TRUE(isHitAt({430, 200}));
    EXPECT_FALSE(isHitAt({430, 260}));
}

TEST_F(Models, AreSeenAndHitThroughTheirOwnCamera) {
    constexpr std::uint16_t kFlag = 2;
    Camera* camera = add(Camera::create(kFlag));
    camera->lookFrom({320, 220, 300}, {320, 220, 0});
    toy->setCameraMask(kFlag);
    toy->setCamera3d(camera);
    EXPECT_THAT(pixel({681, 384}), IsColor(kRed));
    // In the ordinary view this point lies on the body, 20 in from its corner. It is empty here
    // because the model is seen only through the camera with its flag.
    EXPECT_THAT(pixel({320, 220}), IsColor(kNothing));
    EXPECT_TRUE(isHitAt({681, 384}));
    EXPECT_FALSE(isHitAt({320, 220}));
}

TEST_F(Models, PlayNamedAnimationsAsOftenAsAsked) {
    const auto hat = [this] { return toy->getMeshBox(toy->findMesh("hat")).flattened().origin; };
    // Starts half a second into the hop. The length of 9 is cut to the half second that is left,
    // which is played twice. After 0.75 s the second round stands at key time 0.75, so the hat is
    // 150 up.
    toy->playAnimation(0.5f, 9, 2, false);
    game.wait(0.75);
    EXPECT_THAT(hat(), IsAt({60, 150}));
    EXPECT_THAT(pixel({370, 360}), IsColor({255, 255, 255, 255}));
    game.wait(0.25);
    EXPECT_EQ(toy->getRunningActionCount(), 0);

    // A count of 0 repeats without end, and asking for an unknown name does not disturb the
    // running turn.
    toy->playAnimation("", "turn", 0, 1, 0, true);
    EXPECT_EQ(toy->playAnimation("", "fly", 0, 1, 0, true), nullptr);
    game.wait(10.5);
    // Half-way through the eleventh round the hat is turned by 90 degrees, so its width of 80
    // reaches from 60 back to -20. The height of 200 is where the hop left it.
    EXPECT_THAT(hat(), IsAt({-20, 200}));
}

TEST_F(Models, ShowTheirBoxInGreenAlsoAfterAReturnToTheForeground) {
    // The upper edge of the box lies at 300, on the border of two pixel rows, so either row may
    // hold the line.
    const auto showsBox = [this] { return pixel({339.5, 299.5}).g == 255 || pixel({339.5, 300.5}).g == 255; };
    toy->setDebugDrawEnabled(true);
    game.background();
    game.foreground();
    EXPECT_TRUE(showsBox());
    toy->setDebugDrawEnabled(false);
    EXPECT_FALSE(showsBox());

    DrawNode3D* lines = DrawNode3D::create();
    // With two vertices a line, 256 lines just fill 512. One more doubles the room, and clear()
    // keeps it.
    for (int line = 0; line < 256; ++line) lines->drawLine(Vec3(0), Vec3(1), {});
    EXPECT_EQ(lines->getCapacity(), 512);
    lines->drawLine(Vec3(0), Vec3(1), {});
    lines->clear();
    EXPECT_EQ(lines->getCapacity(), 1024);
}

TEST_F(Models, MissingOrDamagedGiveNull) {
    EXPECT_EQ(DQSprite3D::create("none.gltf"), nullptr);
    // In order: text that is no JSON, more corners than the buffer holds, a node that is its own
    // child, a missing data file, a mesh number out of range, and a hop with three values for two
    // key times.
    const std::pair<const char*, const char*> damage[] = {
        {"{", ""},
        {R"("count": 3)", R"("count": 99)"},
        {"[1]}", "[0]}"},
        {"toy.bin", "none.bin"},
        {R"("mesh": 1)", R"("mesh": 7)"},
        {R"("output": 3)", R"("output": 0)"},
    };
    for (const auto& [sound, broken] : damage) {
        std::string text = kModel;
        // If the text to replace were no longer in the model, the sound model would be loaded
        // instead, so this is asserted first.
        ASSERT_TRUE(DQUtils::replace(text, sound, broken));
        scratch.write("broken.gltf", text);
        EXPECT_EQ(DQSprite3D::create("broken.gltf"), nullptr) << broken;
    }
    EXPECT_TRUE(logged("\"broken.gltf\" is missing or damaged"));
}

TEST_F(Models, WearTheirOwnPictureOnlyAsAPictureOfThePackIsDecoded) {
    // The hat wears the picture that the model names.
    std::string text = kModel;
    ASSERT_TRUE(DQUtils::replace(text, R"("TEXCOORD_0": 1}})", R"("TEXCOORD_0": 1}, "material": 1})"));
    ASSERT_TRUE(DQUtils::replace(text, R"([1, 0, 0, 1]}}],)",
                                 R"([1, 0, 0, 1]}}, {"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
                                    "textures": [{"source": 0}], "images": [{"uri": "skin.png"}],)"));
    scratch.write("dressed.gltf", text);
    Image::create(2, 2, kBlue)->saveToFile(scratch.path("blue.png"));
    constexpr Vec2 kHat{810, 405};
    const struct {
        const char* name;
        std::string bytes;
        Color4 hat;
        const char* why;  ///< In the line that names it, when it is left out.
    } cases[] = {
        {"picture", *Files::instance().read("blue.png", Files::kMostPictureBytes), kBlue, nullptr},
        // Half a megabyte that the reader's own decoder made into 256 MB of pixels.
        {"giant", oneColourPng(8192, 8192), kWhite,
         "is damaged: it claims 8192 x 8192 pixels, more than the 8388608 pixels it may have"},
        {"bitmap", bmpClaiming(4096, 4096), kWhite, "is damaged: its header gives no size"},
    };
    // The same file name gets new bytes in each round, so a picture remembered from the first
    // would show as blue. A refused picture leaves the hat white and the model still loads, unlike
    // the damage in the test above.
    for (const auto& [name, bytes, hat, why] : cases) {
        scratch.write("skin.png", bytes);
        DQSprite3D* dressed = add(DQSprite3D::create("dressed.gltf"), {700, 400});
        ASSERT_NE(dressed, nullptr) << name;
        EXPECT_THAT(pixel(kHat), IsColor(hat)) << name;
        if (why) {
            EXPECT_TRUE(logged(std::string("\"dressed.gltf, picture 0\" ") + why)) << name;
        }
        dressed->removeFromParent();
    }
}

}  // namespace
