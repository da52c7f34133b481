/*
 * Plays the dress-up scene as a child would, through taps, drags and swipes, and checks what the
 * doll wears, what is stored and where things stand on screen. The fixture starts the scene and
 * reads the live doll and the open item list, while a simulated player carries out longer steps
 * such as wearing an item or finishing. Calling start() again within a test begins a new visit,
 * which shows what was kept from the last. Window size, scratch files and most player data are set
 * before the scene starts, since it is built from them.
 */
#include <cmath>
#include <optional>

#include "app/config/Tables.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/UnlockUtils.h"
#include "scenes/doll/ModelLayer.h"
#include "support/GameTest.h"
#include "support/players/DressupPlayer.h"
#include "support/players/Shopping.h"

using namespace engine;
using namespace ModelDressStyle;
using testing::EndsWith;

namespace {

// A point on the doll, where a carried flower has to be dropped for her to take it.
constexpr Vec2 kBride{480, 400};

class Dressup : public GameTest {
protected:
    // A failed ASSERT in here ends only this helper, and the test that called it goes on.
    void start() {
        startIn(GameNumber::Dressup);
        ASSERT_TRUE(child.waitForSideBar());
    }
    static const PlayerTask& wish() {
        return ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", player().getPlayerTaskModelNoInt()));
    }
    // The cast is unchecked, so this and the helpers built on it may be used only while the
    // dress-up scene is the current one.
    static ModelLayer& doll() { return *static_cast<P007*>(PBase::current())->getModelLayer(); }
    static int worn(Slot slot) { return doll().getModelDressNoByDressStyle(slot); }
    // An item is lit when it has a child with the light's tag, so the pointer itself serves as the
    // answer.
    static bool isLit(int item) { return Shopping::itemAt(item)->getChildByTag(SelectUILayer::kLightTag); }
    /// Empty when the part is hidden.
    static std::string pictureOf(const char* part) {
        const DQSprite* sprite = doll().getModelChildByName(part);
        return sprite->isVisible() ? sprite->getSpriteFileName() : "";
    }
    Vec2 placeOf(const std::string& name) const {
        const Rect box = Driver::boxOf(game.find(name));
        return {box.midX(), box.midY()};
    }
    int countOf(const std::string& name) const {
        return static_cast<int>(std::ranges::count(game.nodes(), name, &NodeInfo::name));
    }
    // The waits give a panel time to arrive before the tap and to leave after it.
    void answer(const char* button) {
        game.wait(1);
        tap(button);
        game.wait(1);
    }
    // The number is a place in the list of designs, where the first design stands at 1.
    void deleteDesign(int number) {
        ASSERT_TRUE(Shopping::swipeTo(game, number));
        tap("DIYRemoveButton");
        game.wait(1.5);
    }

    DressupPlayer child{game};
};

// First, because a category sweeps only once in a run.
TEST_F(Dressup, ACategorySweepsThroughItsItemsOnlyTheFirstTime) {
    // Compares the first item's place shortly after opening with its place 1.5 seconds later. A
    // sweep brings it more than 100 to the right, while a list that opens at rest barely moves.
    const auto sweeps = [&](P007::Category category) {
        EXPECT_TRUE(child.open(category));
        game.wait(0.1);
        const float opensAt = Shopping::itemAt(0)->getPositionWorld().x;
        game.wait(1.5);
        return Shopping::itemAt(0)->getPositionWorld().x > opensAt + 100;
    };
    start();
    EXPECT_TRUE(sweeps(P007::kVeils));
    EXPECT_TRUE(sweeps(P007::kShoes));
    // The veils come back after another category was open, so it is their own earlier sweep that
    // counts and not just the last tab used.
    EXPECT_FALSE(sweeps(P007::kVeils));
}

// The shoes, tiaras and gloves step column by column by the width of their thumbnails, and their lists reach as far
// past their first and last items as the gowns' do.
TEST_F(Dressup, TheSmallThingsStepByTheirThumbnailsAndLeaveTheGownsRoomAtTheEnds) {
    constexpr float kLeading = 100;
    constexpr float kTrailing = 140;
    start();
    for (const P007::Category category : {P007::kShoes, P007::kTiaras, P007::kGloves}) {
        ASSERT_TRUE(child.open(category));
        const DQHScrollLayer* strip = Shopping::carousel()->getScrollLayer();
        const float width = Shopping::itemAt(0)->getContentSize().width;
        // Items fill the two rows column by column: 0 and 2 are neighbours in a row, while 2 and 3
        // share a column.
        EXPECT_FLOAT_EQ(Shopping::itemAt(2)->getPositionX() - Shopping::itemAt(0)->getPositionX(), width);
        EXPECT_FLOAT_EQ(Shopping::itemAt(3)->getPositionX(), Shopping::itemAt(2)->getPositionX());

        // An odd item still needs a column of its own, so 13 items make 7 columns.
        const float columns = std::ceil(static_cast<float>(strip->getItemCount()) / 2);
        const float beyondView = columns * width - strip->getScrollRect().size.width;
        const float first = strip->getFirstPagePosition().x;
        EXPECT_FLOAT_EQ(strip->getMaxPosition(), first + kLeading) << P007::Bottom_Keys[category];
        // With columns of 100, nine of them and a view 500 wide, 400 lies beyond the view, and the
        // list may go 540 below its first position.
        EXPECT_FLOAT_EQ(strip->getMinPosition(), first - beyondView - kTrailing) << P007::Bottom_Keys[category];
    }
}

TEST_F(Dressup, TheTabsTakeTapsAfterTheClockIsSetBack) {
    constexpr std::int64_t kHourMs = 3'600'000;
    start();
    ASSERT_TRUE(child.open(P007::kVeils));
    // A tap has already been taken at the later time. A pause between taps that was measured on
    // this clock would now last an hour.
    Clock::moveWallClock(-kHourMs);
    game.wait(2);
    EXPECT_TRUE(child.open(P007::kShoes));
}

TEST_F(Dressup, GrantingHerWishEarnsThreeStarsAndSheKeepsTheLook) {
    // Enough gold for whatever the wish needs; that some of it is spent is checked below.
    player().setPlayerGoldCount(1000, true);
    player().setPlayerTaskModelNoInt(77, true);
    startIn(GameNumber::Dressup);
    ASSERT_TRUE(child.grant(wish()));
    game.wait(5);
    snap("dressup-result");

    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Dressup), 3);
    EXPECT_LT(player().getPlayerGoldCount(), 1000);
    // A second visit, so the pictures below come from what was stored and not from the scene in
    // which she was dressed.
    start();
    snap("dressup-dressed");
    EXPECT_THAT(pictureOf(ModelPart::kDress), EndsWith(format("dress/dress/%03i.png", wish().dress)));
    EXPECT_THAT(pictureOf(ModelPart::kFlowers), EndsWith(format("%03i.png", wish().handFlowers)));
    // Wishes count from 1 and list items from 0: a wish for dress 36 lights item 35.
    EXPECT_TRUE(isLit(wish().dress - 1));
}

TEST_F(Dressup, TheRightDressAloneEarnsOneStar) {
    player().setPlayerTaskModelNoInt(81, true);
    start();
    ASSERT_TRUE(child.wear(P007::kDresses, wish().dress - 1) && child.goToFlowers() && child.finish());
    game.wait(5);
    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Dressup), 1);
}

TEST_F(Dressup, ACompetitionScoresItsOwnDollAndLeavesTheCustomerAlone) {
    launch();
    // Read before the competition begins, to be compared with the customer's look after both
    // rounds.
    const std::vector<int> customer = player().getPlayerModelDressVectorInt();
    player().setMatchNoInt(1, true);
    player().setMatchMessageKey("match001:2");
    player().getMatchModelDressVectorInt();
    player().setMatchSelectModelNoInt(2, true);
    player().setMatchStyle(MatchStyle::Dark);
    player().setIsMatchGameState(true);
    const auto score = [] { return player().getMatchMiniGameScorePercentage(MiniGame::Dressup); };

    goTo(GameNumber::Dressup);
    EXPECT_FALSE(shows("drawingBig"));
    EXPECT_THAT(pictureOf(ModelPart::kHair), EndsWith("hiar01/010.png"));
    ASSERT_TRUE(child.waitForSideBar() && child.wear(P007::kDresses, 1) && child.goToFlowers() && child.finish());
    // One dress that doesn't follow the style earns something, but far from the full score that
    // the second round reaches.
    EXPECT_THAT(score(), testing::AllOf(testing::Gt(0), testing::Lt(30)));

    waitForScene(GameNumber::Competition);
    goTo(GameNumber::Dressup);
    ASSERT_TRUE(child.compete(MatchStyle::Dark));
    snap("dressup-competition");
    waitForScene(GameNumber::Competition);
    EXPECT_EQ(score(), 100);
    EXPECT_EQ(player().getMatchModelDressVectorInt()[kDress], 3);
    // The competition keeps its own look and score, so neither the customer's clothes nor her
    // stars may have moved.
    EXPECT_EQ(player().getPlayerModelDressVectorInt(), customer);
    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Dressup), 0);
}

TEST_F(Dressup, PricesHoldAfterEveryChangeOfCategoryAndStep) {
    const std::pair<P007::Category, const char*> dearest[] = {{P007::kShoes, "shoeButtom018"},
                                                              {P007::kTiaras, "tiaraButtom014"},
                                                              {P007::kVeils, "veilButtom017"},
                                                              {P007::kDresses, "dressButtom036"},
                                                              {P007::kGloves, "glovesButtom012"}};
    start();
    for (const auto& [category, key] : dearest) {
        ASSERT_TRUE(child.open(category));
        game.wait(1);
        // Looked up anew after each change of category, because a price has to be on the running
        // scene again and not merely exist.
        const DQSprite* tag = UnlockUtils::getLockSprite(key);
        EXPECT_TRUE(tag && tag->isVisible() && tag->isRunning()) << key;
        ASSERT_TRUE(Shopping::swipeTo(game, category == P007::kDresses ? 12 : 6));
        snap(std::string("dressup-") + key);
    }

    ASSERT_TRUE(child.goToFlowers());
    // The flower has a price, so dropping it on her brings up a question first; after this answer
    // she still holds none.
    game.drag(placeOf("flowerThum007"), kBride);
    answer("bottom01");
    EXPECT_EQ(worn(kHandFlowers), -1);

    tap("back");
    // The gloves were the last category opened in the loop, so they are back now. Item 11 is the
    // one whose key ends in 012, and she keeps glove 0 when it isn't bought.
    ASSERT_TRUE(Shopping::tapItem(game, 11));
    answer("bottom01");
    EXPECT_EQ(worn(kGlove), 0);
}

TEST_F(Dressup, ASecondTapTakesAnItemOffAndHomeKeepsHerAsSheCame) {
    start();
    const std::vector<int> stored = player().getPlayerModelDressVectorInt();
    const std::string ownShoes = pictureOf(ModelPart::kShoes);
    ASSERT_TRUE(child.wear(P007::kDresses, 0));
    EXPECT_TRUE(isLit(0));
    const Vec2 middle = Shopping::itemAt(0)->getPositionWorld();
    // Lands on the neighbour that shows at the edge of the list, not on the gown in the middle.
    game.tap(middle + Vec2(210, -80));
    game.wait(1);
    EXPECT_NEAR(Shopping::itemAt(1)->getPositionWorld().x, middle.x, 1) << "a tap fetches the gown that peeps in";
    ASSERT_TRUE(child.wear(P007::kShoes, 2));
    EXPECT_TRUE(isLit(2));
    ASSERT_TRUE(Shopping::pickItem(game, 2));
    EXPECT_FALSE(isLit(2));
    // Taking an item off brings back the shoes she came in, not bare feet.
    EXPECT_EQ(pictureOf(ModelPart::kShoes), ownShoes);

    tap("home");
    // Leaves without finishing, so the dress she still has on must not reach the stored look.
    answer("bottom02");
    waitForScene(GameNumber::Hub);
    EXPECT_EQ(player().getPlayerModelDressVectorInt(), stored);
}

TEST_F(Dressup, TheHandlePutsTheBarAwayAndBringsHerToTheMiddle) {
    // Has to be set before start(), which opens the window at this size.
    options.size = {1024, 768};
    start();
    const Rect screen = director().getVisibleRect();
    const Vec2 rest = doll().getModelSpriteWorldPos();
    snap("dressup-narrow");

    answer("closeButton");
    // Put away, the bar has its left edge where the screen ends; brought back, it has its right
    // edge there.
    EXPECT_NEAR(Driver::boxOf(game.find("bottomBar")).minX(), screen.maxX(), 1);
    EXPECT_NEAR(doll().getModelSpriteWorldPos().x, screen.midX(), 1);
    answer("closeButton");
    EXPECT_NEAR(Driver::boxOf(game.find("bottomBar")).maxX(), screen.maxX(), 1);
    EXPECT_NEAR(doll().getModelSpriteWorldPos().x, rest.x, 1);

    ASSERT_TRUE(child.goToFlowers());
    snap("dressup-narrow-flowers");
    for (int number = 1; number <= P007::kFlowerCount; ++number)
        EXPECT_LT(Driver::boxOf(game.find(format("flowerThum%03i", number))).maxX(), screen.maxX()) << number;
}

TEST_F(Dressup, APhotoBringsOutNoBouquet) {
    start();
    tap("camera");
    game.wait(2);
    // Returns from the photo to the dressing step, where the bar is out and the flowers are not.
    game.back();
    game.wait(2);
    EXPECT_TRUE(shows("bottomBar"));
    EXPECT_FALSE(shows("flowerThum010"));
}

TEST_F(Dressup, FlowersLandWhereTheStandHasRoomAndAreTappedOrCarried) {
    // The last flower is unlocked, so wearing it below asks no question and spends no gold.
    player().setGoldUnlock("handFlower010");
    start();
    std::vector<Vec2> places;
    // Reads the places from the layout before the flowers come out, as the spots where they have
    // to land.
    for (int number = 1; number <= P007::kFlowerCount; ++number)
        places.push_back(
            PBase::current()->getSceneJson()->getSubSprite(format("flowerThum%03i", number))->getPositionWorld());
    ASSERT_TRUE(child.goToFlowers());
    // The number is already one ahead when a failure message is built, hence the minus 1.
    for (int number = 1; const Vec2 place : places)
        EXPECT_LT(placeOf(format("flowerThum%03i", number++)).distanceTo(place), 1) << number - 1;

    game.tap(places[0]);
    // Unlike an item in the lists, a flower tapped twice stays with her.
    game.tap(places[0]);
    EXPECT_EQ(worn(kHandFlowers), 0);
    game.drag(places[9], kBride);
    game.wait(0.5);
    EXPECT_EQ(worn(kHandFlowers), 0) << "the last flower cannot be carried";
    game.tap(places[9]);
    EXPECT_EQ(worn(kHandFlowers), 9);
    game.drag(places[2], kBride);
    EXPECT_EQ(worn(kHandFlowers), 2);
    // Two taps on the first flower and one on the last make three; the drags add none.
    EXPECT_EQ(timesHeard("Common:011"), 3) << "only a tapped flower clicks";
    EXPECT_EQ(countOf("flowerThum003"), 1);
    game.wait(0.3);
    snap("dressup-flowers");

    // Dropped far from the bride, the flower flies home. Until it lands there are two nodes of
    // that name, the thumbnail and the carried copy.
    game.drag(places[3], {1280, 400});
    EXPECT_EQ(countOf("flowerThum004"), 2) << "its copy stays until it is back";
    game.wait(0.5);
    EXPECT_EQ(countOf("flowerThum004"), 1);
    EXPECT_EQ(worn(kHandFlowers), 2);

    // Dropped once more and left at once: neither the thumbnail nor the copy in flight may remain
    // on the scene.
    game.drag(places[3], {1280, 400});
    tap("back");
    game.wait(1);
    EXPECT_EQ(countOf("flowerThum004"), 0) << "left while it was flying back";
}

TEST_F(Dressup, WithoutAPathTheFlowersStillArrive) {
    // Written before the scene starts, so that it is found in place of the game's own path; it has
    // neither points nor curves.
    scratch.write("game/p007_dressup/flower.plist", "<plist><dict/></plist>");
    start();
    ASSERT_TRUE(child.goToFlowers() && child.giveFlower(2));
    EXPECT_EQ(worn(kHandFlowers), 1);
}

TEST_F(Dressup, ThePathIsReadOnceAVisitHoweverOftenTheBouquetsComeOut) {
    constexpr const char* kPath = "game/p007_dressup/flower.plist";
    // A path that is refused says so each time it is read.
    scratch.write(kPath,
                  "<plist><dict><key>points</key><array><string>{0,0}|{0,0}|{0,0}</string>"
                  "<string>{1e39,0}|{0,0}|{0,0}</string></array><key>curves</key><array><string>0,1</string>"
                  "</array></dict></plist>");
    // The 1e39 in the path is beyond a float, whose largest value is about 3.4e38, so the file is
    // refused and logged at each reading. Taking the events also empties them, so the second call
    // counts the second visit alone.
    const auto expectReadOnce = [&] {
        const Events events = game.takeEvents();
        EXPECT_EQ(
            std::ranges::count_if(events.log, [&](const std::string& line) { return line.find(kPath) != line.npos; }),
            1);
        EXPECT_THAT(events.missing, testing::ElementsAre(kPath));
    };
    start();
    ASSERT_TRUE(child.goToFlowers());
    // Going back and out again within one visit must add no second reading.
    tap("back");
    ASSERT_TRUE(child.waitForSideBar() && child.goToFlowers() && child.giveFlower(2));
    EXPECT_EQ(worn(kHandFlowers), 1);
    expectReadOnce();

    // A later visit sees the file as it is then.
    goTo(GameNumber::Hub);
    goTo(GameNumber::Dressup);
    ASSERT_TRUE(child.waitForSideBar() && child.goToFlowers());
    expectReadOnce();
}

TEST_F(Dressup, DeletingADesignLeavesHerInWhatSheWoreOrInTheFirstGown) {
    // Saved in this order, they stand at places 1, 2 and 3 of the list of designs.
    for (const PlayerData::Design& design : {PlayerData::Design{1, 1, -1}, {102, 202, 2}, {303, 107, 107}})
        player().setDIYDressString(design, true);
    start();
    ASSERT_TRUE(child.open(P007::kDesigns) && Shopping::swipeTo(game, 3));
    game.tap(Shopping::itemAt(3)->getPositionWorld() + Vec2(50, -90));  // On the skirt, clear of the form.
    game.wait(1.2);
    snap("dressup-designs");
    ASSERT_EQ(worn(kDesignedDress), 3);
    ASSERT_TRUE(child.goToFlowers() && child.finish());

    start();
    ASSERT_TRUE(child.open(P007::kDesigns));
    // The list opens on its first item, which is no design, so there is nothing to remove yet.
    EXPECT_FALSE(shows("DIYRemoveButton"));
    deleteDesign(2);
    // Removing the second of three moves the third up, and the number she wears has to follow it
    // from 3 to 2.
    EXPECT_EQ(worn(kDesignedDress), 2);
    EXPECT_TRUE(isLit(2));

    start();
    // The design left at place 2 is {303, 107, 107}. Its 303 splits into hundreds 3, shown as 004,
    // and 03.
    EXPECT_THAT(pictureOf(ModelPart::kDesignCoat), EndsWith("004_03.png"));
    ASSERT_TRUE(child.open(P007::kDesigns));
    deleteDesign(2);
    snap("dressup-deleted");
    // This time the design she wears is the one removed, so she falls back to the first gown.
    EXPECT_THAT(pictureOf(ModelPart::kDress), EndsWith("dress/dress/001.png"));

    ASSERT_TRUE(Shopping::swipeTo(game, 1));
    const Vec2 middle = Shopping::itemAt(1)->getPositionWorld();
    // The design is dragged away from the middle and the button tapped at once, without a wait in
    // between, so the tap must not remove it.
    game.drag(middle, middle + Vec2(200, 0));
    tap("DIYRemoveButton");
    EXPECT_EQ(player().getSavedDIYDressCount(), 1) << "it has been swiped away";
    deleteDesign(1);
    EXPECT_EQ(player().getSavedDIYDressCount(), 0);
    EXPECT_FALSE(shows("DIYRemoveButton"));

    start();
    // With no designs left, a new visit has to find the first gown as well, and no coat from the
    // deleted design.
    EXPECT_THAT(pictureOf(ModelPart::kDress), EndsWith("dress/dress/001.png"));
    EXPECT_EQ(pictureOf(ModelPart::kDesignCoat), "");
}

// Runs its tests once for each window size; a test has to copy the size into the options before
// start().
class DressupInWindow : public Dressup, public testing::WithParamInterface<Size> {
protected:
    // Edges may touch: a box that ends exactly on the outer edge still counts as inside.
    static bool encloses(const Rect& outer, const Rect& inner) {
        return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() && outer.minY() <= inner.minY() &&
               inner.maxY() <= outer.maxY();
    }
};

// A list opens with its first item in the middle, or the first time in a run after sweeping to it. There the lists of
// two rows show whole columns, and so they do at either end; those of one row let a neighbour peek in at each edge,
// whose price the list's edge clips as it clips the item.
TEST_P(DressupInWindow, NoPriceTagNorItemIsCutByAnEdgeAtRest) {
    options.size = GetParam();
    start();
    // Without a value to check it only waits and takes the picture, as at the ends of the lists
    // with one row.
    const auto expectWhole = [&](const std::string& when, std::optional<Shopping::Checked> checked) {
        game.wait(1);
        snap(format("dressup-tags-%s-%.0f", when.c_str(), GetParam().width));
        if (checked) {
            EXPECT_THAT(Shopping::cutByAnEdge(*checked), testing::IsEmpty()) << when;
        }
    };
    constexpr struct {
        P007::Category category;
        bool inTwoRows;
    } kLists[] = {{P007::kShoes, true},
                  {P007::kTiaras, true},
                  {P007::kGloves, true},
                  {P007::kDresses, false},
                  {P007::kVeils, false}};
    for (const auto& list : kLists) {
        ASSERT_TRUE(child.open(list.category));
        const std::string name = P007::Bottom_Keys[list.category];
        const Shopping::Checked checked =
            list.inTwoRows ? Shopping::Checked::TagsAndItems : Shopping::Checked::TagsOnly;
        // Lists with two rows are checked in full at rest and at both ends. Those with one row are
        // checked at rest only, and for their price tags alone.
        const std::optional<Shopping::Checked> atTheEnds = list.inTwoRows ? std::optional(checked) : std::nullopt;
        expectWhole(name + "-rest", checked);
        Shopping::swipeToEnd(game, true);
        expectWhole(name + "-last", atTheEnds);
        Shopping::swipeToEnd(game, false);
        expectWhole(name + "-first", atTheEnds);
    }
    ASSERT_TRUE(child.goToFlowers());
    expectWhole("flowers", Shopping::Checked::TagsAndItems);
}

TEST_P(DressupInWindow, TheSixTabsStandWholeOnTheBarInsideTheWindow) {
    options.size = GetParam();
    start();
    const Rect window = Director::instance().getVisibleRect();
    const Rect bar = Driver::boxOf(game.find("bottomBar"));
    for (const char* tab : {"dressTab", "shoeTab", "tiaraTab", "veilTab", "glovesTab", "designsTab"}) {
        // A tab has two looks, such as dressTab and dressTabPlain, and whichever is found has to
        // fit within both the window and the bar.
        for (const std::string& look : {std::string(tab), tab + std::string("Plain")}) {
            const Node* node = game.find(look);
            if (!node) continue;  // a selected look that is hidden
            const Rect box = Driver::boxOf(node);
            EXPECT_TRUE(encloses(window, box) && encloses(bar, box))
                << look << " [" << box.minX() << ", " << box.minY() << ", " << box.maxX() << ", " << box.maxY() << "]";
        }
    }
    snap(format("dressup-tabs-%.0f", GetParam().width));
}

// From 4:3 over about 16:9 to a long phone screen of roughly 2.17:1, so the bar and lists are
// tried both narrow and wide.
INSTANTIATE_TEST_SUITE_P(, DressupInWindow, testing::Values(Size(1024, 768), Size(1363, 768), Size(2436, 1125)));

}  // namespace
