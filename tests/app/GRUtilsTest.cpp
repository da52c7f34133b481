/*
 * Runs the GRUtils helpers against a live scene and checks what they leave behind: positions,
 * pixels, running actions, child counts, log lines and label settings. The fixture adds a sprite
 * with one solid quarter, so a wrong offset or a flipped axis shows up as a wrong pixel. Tests
 * that involve time call the helper, let the game run with wait, and only then look. The last
 * group needs no scene and checks plain functions on lists, dates and texts.
 */
#include "app/GRUtils.h"

#include "engine/action/Actions.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Helpers : public EngineTest {
protected:
    /// 40 x 40, and solid only in its top left quarter.
    DQSprite* cornerSprite() {
        const Ref<Image> image = Image::create(40, 40);
        // Image rows count from the top and scene positions from the bottom, so for a sprite at
        // (120, 120) the solid quarter covers x from 100 to 120 and y from 120 to 140.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) image->setPixel(x, y, {255, 0, 0, 255});
        image->saveToFile(scratch.path("corner.png"));
        return DQSprite::create("corner.png");
    }
};

TEST_F(Helpers, ReparentingKeepsPlaceAngleAndActions) {
    Node* turned = add(Node::create(), {100, 100});
    turned->setRotation(90);
    Node* doubled = add(Node::create(), {50, 0});
    doubled->setScale(2);
    Node* node = Node::create();
    turned->addChild(node, 4);
    // The parent is turned 90 degrees clockwise, so the local (20, 0) points straight down and the
    // node stands at (100, 80) in the world.
    node->setPosition(20, 0);
    node->runAction(delay(1));

    // Position and angle are converted for the new parent, but scale is not: the node ends up at
    // twice its size. The delay started above must survive, so the move may not clean up the
    // node's actions.
    GRUtils::reorderNodeToOtherParent(node, doubled);
    EXPECT_THAT(node->toWorldSpace({}), IsAt({100, 80}));
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(GRUtils::getNodeToWorldScaleX(node), 2);
    EXPECT_EQ(node->getLocalZOrder(), 4);
    EXPECT_EQ(node->getRunningActionCount(), 1);
}

TEST_F(Helpers, TheAlphaTestReadsThePictureAndNothingBeyondIt) {
    DQSprite* sprite = add(cornerSprite(), {120, 120});
    EXPECT_TRUE(GRUtils::isAlphaWithThisPos(sprite, {110, 130}, 30));
    // This point is inside the sprite but on a clear pixel, while the next one is left of the
    // sprite. The two refusals log different lines, which tells them apart below.
    EXPECT_FALSE(GRUtils::isAlphaWithThisPos(sprite, {110, 110}, 30));
    EXPECT_FALSE(GRUtils::isAlphaWithThisPos(sprite, {90, 130}, 30));
    EXPECT_TRUE(logged("this pixel no more tham 30") && logged("checkPos No in ckeckSprite!"));

    // The node is now far larger than its 40 x 40 picture. The point lies within the node, 2880
    // from its left edge, but has no pixel behind it, so the answer must be false without a read
    // past the image data.
    sprite->setContentSize({4000, 4000});
    EXPECT_FALSE(GRUtils::isAlphaWithThisPos(sprite, {1000, -1000}, 30));
}

TEST_F(Helpers, ANodeIsPicturedWhereverItStands) {
    DQSprite* sprite = add(cornerSprite(), {700, 300});
    // The picture starts at the node's own corner, not at the window's. Pixel (10, 10) is
    // therefore in the solid quarter although the sprite stands at (700, 300).
    const Ref<Image> picture = GRUtils::getRenderTextureByNode(sprite)->newImage();
    EXPECT_THAT(picture->getPixel(10, 10), IsColor({255, 0, 0, 255}));
    EXPECT_EQ(picture->getPixel(10, 30).a, 0);
    EXPECT_EQ(sprite->getPosition(), Vec2(700, 300));
}

TEST_F(Helpers, ABlurredPictureOfANodeFillsTheWindow) {
    GRUtils::shaderBlurQuickWithNode(scene(), cornerSprite(), 5);
    const Vec2 middle = GRUtils::getWinSizeMidPos();
    EXPECT_THAT(pixel(middle + Vec2{-10, 10}), IsColor({255, 0, 0, 255}));
    // One unit below the edge of the solid quarter some red has bled in, but less than half of
    // 255. At ten units, twice the blur radius of 5, nothing may arrive.
    EXPECT_THAT(pixel(middle + Vec2{-10, -1}).r, testing::AllOf(testing::Gt(5), testing::Lt(128)));
    EXPECT_EQ(pixel(middle + Vec2{-10, -10}).r, 0);
}

TEST_F(Helpers, ALabelCountsInSmallStepsAndTheLatestCountWins) {
    Label* label = add(Label::create());
    GRUtils::playLableNumberJumpAni(label, 100, 110, 2);
    // After 0.95 of 2 seconds an even count would have covered 4.75 of the ten units, and the
    // label shows 105.
    game.wait(0.95);
    EXPECT_EQ(label->getString(), "105");

    // The first count is still running here. Had it survived, it would go on writing its own
    // numbers, so the checks want the final 40 and no action left on the label.
    GRUtils::playLableNumberJumpAni(label, 110, 40, 2);
    game.wait(2.1);
    EXPECT_EQ(label->getString(), "40");
    EXPECT_EQ(label->getRunningActionCount(), 0);

    GRUtils::playLableNumberJumpAni(label, 40, 90, 2);
    game.wait(1);
    // Start and end are equal, so there is nothing to count, yet the call must still stop the
    // count towards 90 and show its number.
    GRUtils::playLableNumberJumpAni(label, 7, 7, 2);
    game.wait(2);
    EXPECT_EQ(label->getString(), "7");
}

TEST_F(Helpers, ABreathingButtonCallsBackEvenWhenDraggedOff) {
    DQSprite* button = add(cornerSprite(), {100, 100});
    int presses = 0;
    GRUtils::changeSpriteToButtonClickQBreathingAniStyle(button, [&] { ++presses; });

    // The press begins on the button and ends 200 units away. The callback still comes, and after
    // the animation the button is back at its place and scale.
    game.drag({100, 100}, {300, 100});
    game.wait(0.7);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->getPosition(), Vec2(100, 100));
    EXPECT_EQ(button->getScaleY(), 1);
}

TEST_F(Helpers, AOneShotRemovesItselfAndAMissingOneIsSkipped) {
    EXPECT_EQ(GRUtils::playPartilce("none.plist", scene(), {5, 5}, 1), nullptr);
    // The other overload takes a node instead of a position. With a missing effect it must give up
    // before it needs that node, which is null here.
    EXPECT_EQ(GRUtils::playPartilce("none.plist", scene(), nullptr, 1, true, true), nullptr);
    EXPECT_NE(GRUtils::playPartilce("particles/star.plist", scene(), {5, 5}, 1), nullptr);
    // The single child belongs to the effect that exists, so the failed calls have added nothing
    // to the scene.
    EXPECT_EQ(scene()->getChildCount(), 1);
    game.wait(5);
    EXPECT_EQ(scene()->getChildCount(), 0);
}

TEST_F(Helpers, LabelStylesHaveTheirOwnDefaults) {
    // The 7 among the children is no object and has to be skipped. Of two children with the same
    // name the later one counts.
    scratch.write("styles.json", R"({"Content": {"Content": {"ObjectData": {"Children": [7,
        {"Name": "plain", "FontSize": 50, "LabelText": 3},
        {"Name": "twice", "LabelText": "first"},
        {"Name": "twice", "LabelText": "second", "Scale": {"ScaleX": 1}, "CColor": {"R": 300, "G": -4},
         "FontSize": 30.0, "FontResource": {"Path": ""}, "OutlineEnabled": true, "HorizontalAlignmentType": "HT_Left"}
    ]}}}})");
    const Label* plain = GRUtils::createLabelByJson("styles.json", "plain", scene(), "");
    // With no Scale at all the label gets 0.5, whereas a Scale that lacks ScaleY gives 0, as the
    // second label shows.
    EXPECT_EQ(plain->getScaleY(), 0.5f);
    // The FontSize of 50 has no effect on this style, which has no FontResource. The second style
    // has one, with an empty path, and does get its 30.
    EXPECT_EQ(plain->getSystemFontSize(), Label::create()->getSystemFontSize());
    EXPECT_EQ(plain->getPosition(), GRUtils::getWinSizeMidPos());

    const Label* twice = GRUtils::createLabelByJson("styles.json", "twice", nullptr, "");
    EXPECT_EQ(twice->getString(), "second");
    EXPECT_EQ(twice->getScaleY(), 0);
    // Red 300 wraps round to 44 (300 - 256), the negative green reads as 0, and the absent blue
    // becomes 255.
    EXPECT_EQ(twice->getTextColor(), Color4(44, 0, 255, 255));
    EXPECT_EQ(twice->getSystemFontSize(), 30);
    EXPECT_EQ(twice->getStyle().outlineWidth, 0);
    EXPECT_EQ(twice->getHorizontalAlignment(), TextHAlignment::Right);

    EXPECT_EQ(GRUtils::createLabelByJson("styles.json", "Plain", nullptr, ""), nullptr);
    EXPECT_TRUE(logged("GR : create label is fail! please check it!"));
}

TEST_F(Helpers, LabelStylesFromAFileThatIsNoLayoutNameIt) {
    const std::string style = R"({"Content": {"Content": {"ObjectData": {"Children": [{"Name": "plain"}]}}}})";
    // This first call proves that the style itself works, so the refusals below can only come from
    // the cut or the length.
    ASSERT_NE(GRUtils::createLabelByJson(scratch.write("whole.json", style), "plain", nullptr, ""), nullptr);
    // The first text breaks off in the middle of its JSON. The second is still valid JSON, since
    // only spaces follow, but it exceeds the size limit by the length of the style.
    const struct {
        const char* file;
        std::string text;
    } cases[] = {{"cut.json", style.substr(0, style.size() / 2)},
                 {"long.json", style + std::string(DQLayerJson::kLargestFileBytes, ' ')}};
    for (const auto& [file, text] : cases) {
        scratch.write(file, text);
        EXPECT_EQ(GRUtils::createLabelByJson(file, "plain", nullptr, ""), nullptr) << file;
        EXPECT_TRUE(logged(std::string("The layout \"") + file + "\" cannot be used")) << file;
    }
    // The file's own line is for a file that is not there at all.
    const std::string noFile = "GR : rapidjson create label by json, no find json!";
    EXPECT_FALSE(logged(noFile));
    EXPECT_EQ(GRUtils::createLabelByJson("none.json", "plain", nullptr, ""), nullptr);
    EXPECT_TRUE(logged("The layout \"none.json\" cannot be used: it is missing"));
    EXPECT_THAT(game.events().log, testing::Contains(noFile));
}

TEST(Values, ListsDatesAndTexts) {
    // Numbers are padded to three characters, the minus sign included, and a separator follows the
    // last one too.
    EXPECT_EQ(GRUtils::getStringByIntVector({5, -1, 1234}, "!"), "005!-01!1234!");
    // The empty piece before the first separator yields 0, but the one between 5 and -01 yields
    // nothing. Text that is no number reads as 0.
    EXPECT_THAT(GRUtils::getIntVertorByString("!5!!-01!x!", "!"), ElementsAre(0, 5, -1, 0));
    EXPECT_THAT(GRUtils::getIntVertorByString("", "!"), ElementsAre(0));
    EXPECT_THAT(GRUtils::getShuffleIntVector(1, 4), testing::UnorderedElementsAre(1, 2, 3, 4));
    // Both bounds belong to the range above, but equal bounds give an empty list, not a list of
    // one.
    EXPECT_THAT(GRUtils::getShuffleIntVector(3, 3), ElementsAre());

    // Weeks run from Monday as 1 to Sunday as 7.
    EXPECT_EQ(GRUtils::weekDay(2024, 1, 1), 1);
    EXPECT_EQ(GRUtils::weekDay(2024, 1, 7), 7);
    // The day after February 29 in a century year that is a leap year.
    EXPECT_EQ(GRUtils::weekDay(2000, 3, 1), 3);
    EXPECT_EQ(GRUtils::getWeekDayDifferWithSystemYMD(8), -1);
    EXPECT_EQ(GRUtils::getSubString("abc", 1, 9), "bc");
    // The third argument is an end position, not a length: as a length, 2 would have given "fg".
    EXPECT_EQ(GRUtils::getSubString("abcdefg", 5, 2), "");
}

}  // namespace
