/*
 * Plays the dress designer: measuring, choosing coat, dress and drape with their colours, and
 * saving the design. It is entered from dressup, from the hub's shop or from a competition, and
 * the tests follow the design back to where it is presented and worn. Designs are kept in a list
 * of limited length that the customer and the competition's doll share, and each doll stores only
 * a number into it. Several tests therefore check that a doll keeps her own design when others are
 * dropped.
 */
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/doll/ModelLayer.h"
#include "support/GameTest.h"
#include "support/players/CompetitionPlayer.h"
#include "support/players/DesignerPlayer.h"
#include "support/players/DressupPlayer.h"
#include "support/players/HubPlayer.h"
#include "support/players/Shopping.h"

using namespace engine;
using namespace DressDesign;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::Le;

namespace {

class Designer : public GameTest {
protected:
    // The two flags are globals that outlive a test, so they are cleared before each one; a flag
    // left up would act on the next test's scenes.
    Designer() { g_isFromDressSceneToDIY = g_isSavedDIYDress = false; }

    void startDesigning() {
        startIn(GameNumber::Designer);
        // A failing ASSERT returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(child.skipMeasuring());
    }
    void comeFromDressup() {
        // Needs the dressup scene with its side bar out. Item 0 of the designs is the way to the
        // designer, and item n after it is design n. The tap brings up a question, which bottom02
        // accepts.
        ASSERT_TRUE(dresser.open(P007::kDesigns) && Shopping::tapItem(game, 0));
        answer("bottom02");
        waitForScene(GameNumber::Designer);
    }
    void answer(const char* button) {
        // Gives a dialog or bar time to arrive, as its button cannot be tapped before.
        game.wait(1.1);
        tap(button);
    }
    /// Empty when it is hidden.
    std::string pictureOf(const std::string& name) const {
        const auto* sprite = dynamic_cast<const DQSprite*>(game.find(name));
        return sprite ? sprite->getSpriteFileName() : "";
    }
    // An empty label counts as 0, which is below every range that the test expects.
    int sizeOf(int number) const { return std::atoi(textOf(format("sizeNumber%03i", number)).c_str()); }
    static std::string coatOfDoll() {
        // The cast is unchecked, so this may be called only while dressup is the current scene.
        const ModelLayer* doll = static_cast<P007*>(PBase::current())->getModelLayer();
        return doll->getModelChildByName(ModelPart::kDesignCoat)->getSpriteFileName();
    }

    DesignerPlayer child{game};
    DressupPlayer dresser{game};
};

TEST_F(Designer, SheIsMeasuredFourTimesInOrderAndOnlyDropsOnHerCount) {
    startIn(GameNumber::Designer);
    ASSERT_TRUE(child.waitForRuler());
    const Node* ruler = game.find("rulerSk");
    const Vec2 rest = ruler->getPosition();

    // A drop away from her measures nothing, and the ruler must be back within one unit of its
    // place.
    game.drag(rest, {1100, 500});
    game.wait(4.8);
    EXPECT_EQ(textOf("sizeNumber001"), "");
    EXPECT_LT(ruler->getPosition().distanceTo(rest), 1);
    EXPECT_TRUE(game.waitUntil([&] { return ruler->getPositionY() > rest.y + 20; }, 1)) << "it hops as a hint";

    // One range for each measurement, in the order in which they are taken; label 2, for example,
    // must read from 88 to 92.
    const std::pair<int, int> ranges[] = {{39, 42}, {88, 92}, {62, 65}, {100, 104}};
    for (int number = 1; const auto& [least, most] : ranges) {
        game.drag(ruler->getPosition(), {470, 200});
        game.wait(1.5);
        snap(format("designer-measuring%i", number));
        game.drag(ruler->getPosition(), {1100, 500}, 0.2);  // It cannot be taken away while it works.
        game.wait(2.7);
        // The number goes up only here, at the end of the round, so the snapshot and the label of
        // one round carry the same number.
        EXPECT_THAT(sizeOf(number++), AllOf(Ge(least), Le(most)));
    }
    waitFor("bottomBar", 1);
    EXPECT_TRUE(shows("model_01"));
    EXPECT_FALSE(shows("modelHair") || shows("sizeBar") || shows("skip") || shows("next"));
}

TEST_F(Designer, AStyleComesInItsFirstColourOrInTheOneThatTheDesignHolds) {
    startDesigning();
    // A choice is a hundred times the item plus the colour: 107 is item 1 in colour 7, shown as
    // 002_07.png, as the pictures count items from one. In the same way 403 is 005_03.png.
    ASSERT_TRUE(child.choose(kCoat, 107) && child.choose(kDrape, 403));
    EXPECT_FALSE(shows("next")) << "a design needs a dress";

    ASSERT_TRUE(child.open(kCoat));
    game.wait(0.5);
    EXPECT_FALSE(shows("colorBar"));
    // The design holds 107, so item 1 must come back in colour 7 and not in its first.
    ASSERT_TRUE(Shopping::pickItem(game, 1));
    EXPECT_TRUE(shows("colorChoose007"));
    EXPECT_THAT(pictureOf("modelDIYCoat"), EndsWith("002_07.png"));

    // The design holds no colour for item 2, so it comes in colour 1, and the drape stays as it
    // was.
    ASSERT_TRUE(Shopping::pickItem(game, 2));
    EXPECT_TRUE(shows("colorChoose001") && !shows("colorChoose007"));
    EXPECT_THAT(pictureOf("modelDIYCoat"), EndsWith("003_01.png"));
    EXPECT_THAT(pictureOf("modelDIYDressDrDown"), EndsWith("005_03.png"));
}

TEST_F(Designer, APricedColourCannotBeHadUnpaidEvenAsTheBarSlidesOut) {
    startDesigning();
    ASSERT_TRUE(child.choose(kCoat, 2));
    // This colour has a price. Turning the question down with bottom01 must leave the coat in
    // colour 2.
    tap("color009");
    answer("bottom01");
    EXPECT_THAT(pictureOf("modelDIYCoat"), EndsWith("001_02.png"));

    ASSERT_TRUE(Shopping::tapItem(game, 1));
    // The tap falls while the bar is sliding out after the change of style, and must not colour
    // the coat.
    tap("color006");
    EXPECT_THAT(pictureOf("modelDIYCoat"), EndsWith("001_02.png"));
    tap("closeButton");  // Nor does this keep the bar from coming back.
    game.wait(1.1);
    // The bar is back and offers the colours of the style just tapped: item 1, whose pictures
    // start with 002.
    EXPECT_THAT(pictureOf("color006"), EndsWith("002_06.png"));
}

TEST_F(Designer, ADesignMadeFromDressupIsPresentedThereAndWorn) {
    player().setPlayerGoldCount(100, true);
    startIn(GameNumber::Dressup);
    ASSERT_TRUE(dresser.waitForSideBar());
    comeFromDressup();
    ASSERT_TRUE(child.make({1, 102, 409}));
    game.wait(0.4);
    snap("designer-saved");
    EXPECT_THAT(player().getAllDIYDressIntVector(), ElementsAre(ElementsAre(1, 102, 409)));
    // This design costs 25 of the 100 gold.
    EXPECT_EQ(player().getPlayerGoldCount(), 75);

    waitForScene(GameNumber::Dressup);
    ASSERT_TRUE(dresser.waitForSideBar());
    snap("designer-presented");
    // The flag must be down once the design has been presented.
    EXPECT_FALSE(g_isSavedDIYDress);
    const Rect window = Driver::boxOf(game.find("dressShowLayer"));
    game.tap(Vec2(window.midX(), window.midY()));
    EXPECT_THAT(coatOfDoll(), EndsWith("001_01.png"));
    // The new design is item 1, right after the way to the designer, and must stand exactly in the
    // middle of the window, where the tap above hit it.
    EXPECT_EQ(Shopping::itemAt(1)->getPositionWorld().x, window.midX());
}

TEST_F(Designer, ADesignMadeFromTheHubIsPresentedThere) {
    // A narrow screen, set before the scene starts, to check that everything still fits.
    options.size = {1024, 768};
    becomeReturningPlayer();
    startIn(GameNumber::Hub);
    HubPlayer hub(game);
    hub.settle();
    hub.playFromShop("diy");
    waitForScene(GameNumber::Designer);
    ASSERT_TRUE(child.waitForRuler());
    snap("designer-narrow-measuring");
    ASSERT_TRUE(child.skipMeasuring() && child.choose(kCoat, 107) && child.choose(kDress, 202) &&
                child.choose(kDrape, 201));
    snap("designer-narrow");
    tap("next");
    waitForScene(GameNumber::Hub);
    waitFor("newDesign");
    game.wait(0.5);
    snap("designer-hub");
    EXPECT_FALSE(g_isSavedDIYDress);
    // The presented design must not stick out above the visible area.
    EXPECT_LE(Driver::boxOf(game.find("newDesign")).maxY(), director().getVisibleRect().maxY());
}

TEST_F(Designer, ADesignMadeInACompetitionIsScoredAndEachDollKeepsHerOwn) {
    // Fills the list. Design n has coat colour n, so each can still be recognised after its number
    // has changed.
    for (int colour = 1; colour <= PlayerData::kMaxDesigns; ++colour) player().setDIYDressString({colour, 1, -1}, true);
    becomeReturningPlayer();
    startIn(GameNumber::Dressup);
    ASSERT_TRUE(dresser.waitForSideBar() && dresser.wear(P007::kDesigns, 3) && dresser.goToFlowers() &&
                dresser.finish());

    // Her ninth design, made for the competition's doll, pushes the first one out.
    CompetitionPlayer contestant(game);
    startIn(GameNumber::Competition);
    ASSERT_TRUE(contestant.enter(1, 2) && contestant.press("dressupButton"));
    waitForScene(GameNumber::Dressup);
    ASSERT_TRUE(dresser.waitForSideBar());
    comeFromDressup();
    ASSERT_TRUE(child.waitForRuler());
    // This is the hair of body 2, so the designer shows the competition's doll and not the
    // customer.
    EXPECT_THAT(pictureOf(ModelPart::kHair), EndsWith("hiar01/010.png"));
    ASSERT_TRUE(child.skipMeasuring() && child.choose(kCoat, 201) && child.choose(kDress, 301));
    tap("next");
    answer("bottom02");
    waitForScene(GameNumber::Dressup);
    // The first design has been pushed out, so the new one is the last of eight.
    ASSERT_TRUE(dresser.waitForSideBar() && dresser.wear(P007::kDesigns, 8) && dresser.goToFlowers() &&
                dresser.finish());
    waitForScene(GameNumber::Competition);

    const auto worth = [](const char* tool) { return P007::getToolMatchScore(tool, player().getMatchStyle()); };
    // The same numbers name the tools: coat 201 is item 2 in colour 1, thus 003_001, and dress 301
    // is 004_001.
    const float design = worth("dress01Buttom003_001") + worth("dress02Buttom004_001");
    const auto full = static_cast<float>(ConfigDataTemplateXml<MiniGameGoldAndExp>::require("dressup").matchFullScore);
    // If the parts were worth nothing, the comparison below would hold for any score.
    ASSERT_GT(design, 0);
    // Other things that she wears may add to the score, so this is a lower bound; 0.01 allows for
    // rounding.
    EXPECT_GE(player().getMatchMiniGameScorePercentage(MiniGame::Dressup), 100 * design / full - 0.01);

    // Back with the customer, deleting another design and leaving by home changes neither doll.
    startIn(GameNumber::Hub);
    goTo(GameNumber::Dressup);
    // Design 1 is now the one with coat colour 2, which neither doll wears.
    ASSERT_TRUE(dresser.waitForSideBar() && dresser.open(P007::kDesigns) && Shopping::swipeTo(game, 1));
    tap("DIYRemoveButton");
    answer("home");
    answer("bottom02");
    waitForScene(GameNumber::Hub);

    launch();
    const auto wornIn = [](const std::vector<int>& look) {
        // The look stores the design's number from one, while the list is read from zero.
        return player().getDIYDressIntVectorByDIYNo(look[ModelDressStyle::kDesignedDress] - 1);
    };
    EXPECT_EQ(player().getSavedDIYDressCount(), PlayerData::kMaxDesigns - 1);
    // The customer's design was number 3, became 2 when the first was pushed out and 1 after the
    // deletion. The other doll's went from 8 to 7. Both numbers must have been moved along with
    // the list, or the dolls would wear someone else's design.
    EXPECT_THAT(wornIn(player().getPlayerModelDressVectorInt()), ElementsAre(3, 1, -1));
    EXPECT_THAT(wornIn(player().getMatchModelDressVectorInt()), ElementsAre(201, 301, -1));
}

TEST_F(Designer, ANinthDesignAsksFirstAndSheKeepsTheOneSheWore) {
    for (int colour = 1; colour <= PlayerData::kMaxDesigns; ++colour) player().setDIYDressString({colour, 1, -1}, true);
    startIn(GameNumber::Dressup);
    ASSERT_TRUE(dresser.waitForSideBar() && dresser.wear(P007::kDesigns, 3));
    comeFromDressup();
    ASSERT_TRUE(child.skipMeasuring() && child.choose(kCoat, 201) && child.choose(kDress, 303));
    snap("designer-designing");

    tap("next");
    // Answering no must keep the oldest design and leave the list as it was.
    answer("bottom01");
    EXPECT_THAT(player().getDIYDressIntVectorByDIYNo(0), ElementsAre(1, 1, -1));
    answer("next");
    answer("bottom02");
    answer("bottom02");  // The dialog stays up, but saves only once.
    // Only one design has gone: a second save would have pushed out this one as well.
    EXPECT_THAT(player().getDIYDressIntVectorByDIYNo(0), ElementsAre(2, 1, -1));
    EXPECT_THAT(player().getDIYDressIntVectorByDIYNo(7), ElementsAre(201, 303, -1));

    waitForScene(GameNumber::Dressup);
    // She still wears coat colour 3, though that design has moved from number 3 to 2.
    EXPECT_THAT(coatOfDoll(), EndsWith("001_03.png"));
    // Starting the scene again shows that the moved number was stored and not just shown.
    startIn(GameNumber::Dressup);
    EXPECT_THAT(coatOfDoll(), EndsWith("001_03.png"));
}

TEST_F(Designer, HomeLeadsBackToDressupAndSavesNothing) {
    // A very wide screen, to check that the doll stays in the middle and the bars line up.
    options.size = {2436, 1125};
    startIn(GameNumber::Dressup);
    ASSERT_TRUE(dresser.waitForSideBar());
    snap("dressup-wide");
    comeFromDressup();
    ASSERT_TRUE(child.skipMeasuring() && child.choose(kCoat, 2) && child.choose(kDress, 2));
    snap("designer-wide-bars");

    tap("closeButton");
    game.wait(0.5);
    snap("designer-wide");
    const Rect screen = director().getVisibleRect();
    EXPECT_NEAR(Driver::boxOf(game.find("model_01")).midX(), screen.midX(), 1);
    EXPECT_EQ(Driver::boxOf(game.find("colorBar")).minX(), Driver::boxOf(game.find("bottomBar")).minX());

    tap("home");
    answer("bottom02");
    waitForScene(GameNumber::Dressup);
    // The coat and dress were complete enough to save, yet leaving by home must store nothing.
    EXPECT_EQ(player().getSavedDIYDressCount(), 0);
}

}  // namespace
