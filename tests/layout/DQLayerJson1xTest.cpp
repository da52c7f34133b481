/*
 * Builds layouts of the older JSON format, with the tree under "widgetTree" and the key frames
 * under "animation", and checks the result. The fixture loads layouts/older.json for each test;
 * the tests run frames through game, then look at pixels, node properties and recorded events.
 * Sheets, limits and damaged input are written to scratch as text and loaded by name. The
 * animation tests add up the seconds given to game.wait(), and the expected positions follow from
 * that sum.
 */
#include "layout/DQLayerJson1x.h"

#include "LayoutFilesTest.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "framework/DQButton.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class OlderLayouts : public LayoutFilesTest {
protected:
    // Created through the base class, so each test also relies on DQLayerJson::create telling the
    // older format from the newer; otherwise the cast gives null.
    DQLayerJson1x* layout = add(dynamic_cast<DQLayerJson1x*>(DQLayerJson::create("layouts/older.json")));
};

TEST_F(OlderLayouts, EveryKindOfWidgetIsDrawn) {
    game.step();
    EXPECT_EQ(layout->getSubNode("ball")->getPosition(), Vec2(60, 25)) << "counted from the parent's anchor";
    EXPECT_THAT(pixel({150, 425}), IsColor(kBlue));
    EXPECT_THAT(pixel({170, 425}), IsColor(kRed));
    EXPECT_THAT(pixel({295, 400}), IsColor(kRed)) << "the button is sized, as 1 is not true";
    EXPECT_THAT(pixel({98, 250}), IsColor(kRed)) << "the bitmap digit";
    EXPECT_THAT(pixel({250, 250}), IsColor(kBlue)) << "the skeleton in its skin";
    EXPECT_EQ(layout->getSubNode("item")->getPositionY(), 80);
    EXPECT_THAT(pixel({450, 265}), IsColor(kBlue));

    const Label* label = layout->getSubLabel("label");
    EXPECT_EQ(label->getTextColor(), kYellow);
    EXPECT_EQ(label->getTrueTypeConfig().fontSize, 40);
    EXPECT_EQ(label->getDimensions(), Size(250, 60));
    EXPECT_EQ(layout->getSubButton("button")->getTitleControl()->getString(), "OK");
    EXPECT_EQ(layout->getSubButton("button")->getTitleControl()->getPosition(), Vec2(60, 30));

    EXPECT_FALSE(layout->hasSubNode("root") || layout->hasSubNode("knob"));
    EXPECT_THAT(game.events().missing, ElementsAre("layouts/older.json: slider", "layouts/older.json: noAtlas"));
}

TEST_F(OlderLayouts, KeyFramesBecomeEasedSteps) {
    const Node* ball = layout->getSubNode("ball");
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("roll"), 1.5f);
    EXPECT_FALSE(layout->playAnimation("roll", false, true));

    game.wait(0.25);
    EXPECT_THAT(ball->getPosition(), IsAt({50, 25}));
    EXPECT_NEAR(ball->getRotation(), 45, 0.01);
    EXPECT_NEAR(ball->getOpacity(), 155, 1);
    game.wait(0.75);
    // At 1.0 s in all, this is the middle of the step that leads from x 100 at 0.5 s to x 200 at
    // 1.5 s, bent by the Back curve.
    EXPECT_NEAR(ball->getPositionX(), 100 + 100 * ease(Curve::Back, Ease::Out, 0.5f), 0.01);
    game.wait(0.5);
    EXPECT_THAT(ball->getPosition(), IsAt({200, 25}));
    EXPECT_FLOAT_EQ(ball->getScaleX(), 2);
    EXPECT_FALSE(layout->isAnimationPlaying("roll")) << "the file says whether it loops, not the caller";
}

TEST_F(OlderLayouts, AnimationsOfOneNodeTakeTurns) {
    Node* ball = layout->getSubNode("ball");
    // Belongs to no animation of the layout. stopAllAnimation() below has to leave it running,
    // hence the count of 1 there.
    ball->runAction(delay(9));
    layout->playAnimation("roll");
    layout->playAnimation("bob");
    // "roll" takes 1.5 s, so "bob" has had its turn for 0.75 s by now.
    game.wait(2.25);
    EXPECT_THAT(ball->getPosition(), IsAt({50, 50}));
    EXPECT_TRUE(layout->isAnimationLoop("bob") && layout->isAnimationPlaying("roll"));

    layout->stopAllAnimation();
    EXPECT_EQ(ball->getRunningActionCount(), 1);
    layout->playAllAnimation(true);
    // Exactly the length of "roll", which sorts after "bob". Only 3.75 of the 9 seconds of the
    // delay have passed by then, so the count of 0 also means that playAllAnimation() ended the
    // delay.
    game.wait(1.5);
    EXPECT_EQ(ball->getRunningActionCount(), 0) << "the last by name does not loop";
    EXPECT_FALSE(layout->isAnimationLoop("none") || layout->isAnimationPlaying("none"));
    EXPECT_EQ(layout->getAnimationDuration("none"), 0);
}

TEST_F(OlderLayouts, WithSheetsPicturesAreFrameNames) {
    scratch.write("art/sheeted.json", R"({"textures": ["sheet.plist"], "texturesPng": ["halves.png"], "widgetTree": {
        "options": {"classname": "ListView", "anchorPointX": 0, "anchorPointY": 0}, "children": [{"classname": "ImageView",
            "options": {"classname": "ImageView", "name": "half", "x": 900, "y": 100, "fileNameData": {"path": "rightHalf"}}}]}})");
    const DQLayerJson* sheeted = add(DQLayerJson1x::create("art/sheeted.json"));
    game.step();
    EXPECT_EQ(sheeted->getSubNode("half")->getParent(), sheeted) << "whatever kind the root claims to be";
    EXPECT_THAT(pixel({895, 100}), IsColor(kBlue));
    EXPECT_FALSE(DQLayerJson1x::create("none.json"));
}

// Each sheet is read whole, as often as it is listed: a layout of a hundred thousand read for an hour.
TEST_F(OlderLayouts, OneListingMoreSheetsThanALayoutMayLoadIsRefused) {
    const auto listing = [](int sheets) {
        std::string names = R"("sheet.plist")";
        std::string pictures = R"("halves.png")";
        // Starts at 1 because the first entry is already there. Repeats of one sheet count towards
        // the limit just as different sheets would.
        for (int more = 1; more < sheets; ++more) {
            names += R"(, "./sheet.plist")";
            pictures += R"(, "halves.png")";
        }
        return R"({"textures": [)" + names + R"(], "texturesPng": [)" + pictures + R"(], "widgetTree": {}})";
    };
    scratch.write("art/most.json", listing(DQLayerJson1x::kMostSpriteSheets));
    EXPECT_TRUE(DQLayerJson1x::create("art/most.json"));
    scratch.write("art/more.json", listing(DQLayerJson1x::kMostSpriteSheets + 1));
    EXPECT_FALSE(DQLayerJson1x::create("art/more.json"));
    // The message spells out the limit, so changing kMostSpriteSheets means changing both numbers
    // here.
    EXPECT_TRUE(logged("\"art/more.json\" cannot be used: it lists 17 sprite sheets, more than the 16"));
    game.takeEvents();
}

TEST_F(OlderLayouts, DamagedFilesGiveNullOrWhatCanBeBuilt) {
    // Leaves the outermost brace open so that moving() can put an "animation" part after the tree;
    // the cases that use image() alone close it themselves.
    const auto image = [](const std::string& options) {
        return R"({"widgetTree": {"classname": "Panel", "options": {}, "children": [{"classname": "ImageView",
            "options": {"classname": "ImageView", "name": "ball", )" +
               options + "}}]}";
    };
    const auto moving = [&](const std::string& frames) {
        return image("\"x\": 1") +
               R"(, "animation": {"actionlist": [{"name": "roll", "actionnodelist": [{"name": "ball",
            "actionframelist": )" +
               frames + "}]}]}}";
    };
    // The flag says whether a layout is still built. Only the text cut off midway, which is not
    // JSON, gives null; valid JSON of the wrong shape builds, even a bare [] or one whose
    // customProperty string holds cut JSON.
    const std::pair<std::string, bool> files[] = {
        {R"({"widgetTree": {"children": [)", false},
        {"[]", true},
        {R"({"widgetTree": [], "animation": [], "textures": "sheet.plist", "texturesPng": 7})", true},
        {R"({"widgetTree": {"children": {"classname": "ImageView"}}, "animation": {"actionlist": {"name": 1}}})", true},
        {image(R"("fileNameData": "art/red.png", "colorR": "red", "opacity": [], "visible": 0)") + "}", true},
        {image(R"("fileNameData": {"path": 5}, "ignoreSize": false, "width": "wide")") + "}", true},
        {R"({"widgetTree": {"children": [{"classname": "KVSpineView", "options": {"classname": "KVSpineView",
            "customProperty": "{\"JsonFile\": "}}]}})",
         true},
        {moving(R"([{"frameid": "ten", "positionx": null}, {"frameid": -5, "tweenType": "back"}, 3])"), true},
        {moving(R"({"frameid": 5})"), true},
    };
    for (const auto& [text, builds] : files) {
        scratch.write("damaged.json", text);
        DQLayerJson1x* damaged = DQLayerJson1x::create("damaged.json");
        EXPECT_EQ(damaged != nullptr, builds) << text;
        if (!damaged) continue;
        add(damaged);
        // Building is not enough to try the damaged key frames, such as a frameid of "ten" or -5;
        // they have to be played as well.
        damaged->playAllAnimation();
        game.wait(1);
        damaged->removeFromParent();
    }
    game.takeEvents();
}

}  // namespace
