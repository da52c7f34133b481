/*
 * Plays the makeup table from the eyes through the basics, shadow and lips to the jewellery, and
 * checks both what is painted and what is stored. A simulated child carries out whole steps, while
 * single drags, strokes and taps test the limits of a tool. Tasks, gold and window size are set
 * before the scene starts, since the scene is built from them. Results are read from the doll's
 * dress numbers, from pixels on her lip, from the marks and tags on the tools, and from the sounds
 * and log lines recorded by the game.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/SelectUILayer.h"
#include "player/UnlockUtils.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/makeup/MakeupBrush.h"
#include "scenes/makeup/P006.h"
#include "support/GameTest.h"
#include "support/players/HubPlayer.h"
#include "support/players/LooseHand.h"
#include "support/players/MakeupPlayer.h"
#include "support/players/Shopping.h"

using namespace engine;
using Feature = MakeupPlayer::Feature;

namespace {

/// A child watches the tool, not her finger.
constexpr float kFarthestFromDrawnTip = 8;

// Joins the steps that the tests share: sitting down, moving on, and reading what the doll has on.
// Sprites are looked up in the current scene, so those helpers work while the makeup table is the
// scene.
class Makeup : public GameTest {
protected:
    /// Everything that it asks for is free.
    static constexpr int kFirstTask = 81;

    // The task is stored before the scene starts, so that the table opens with its wish. An ASSERT
    // in here ends this helper and not the calling test, which goes on with the failure recorded.
    void sitDown(int task = kFirstTask) {
        player().getPlayerModelDressString();
        player().setPlayerTaskModelNoInt(task, true);
        startIn(GameNumber::Makeup);
        ASSERT_TRUE(child.waitForEyes());
    }
    void skip(int steps) {
        // From the eyes, one step leads to the basics, two to the shadow, three to the lips, four
        // to the jewellery, and a fifth ends the game.
        for (; steps > 0; --steps) ASSERT_TRUE(child.next());
    }

    static MakeupPlayer::Look wish(int task = kFirstTask) {
        return MakeupPlayer::wishOf(ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", task)));
    }
    static DQSprite* sprite(const std::string& name) { return PBase::current()->getSceneJson()->getSubSprite(name); }
    static Vec2 middleOf(const std::string& name) { return Driver::boxOf(sprite(name)).middle(); }
    // Finds the doll among the siblings of the model sprite and gives the number in that slot,
    // counted from 0. Without a doll the answer is kNone.
    static int worn(ModelDressStyle::Slot slot) {
        for (Node* node : sprite("model")->getParent()->getChildren())
            if (const auto* doll = dynamic_cast<ModelLayer*>(node)) return doll->getModelDressNoByDressStyle(slot);
        return PlayerData::kNone;
    }
    // A tool without a tag and a tool whose tag is hidden give the same answer.
    static bool isTagged(const std::string& key) {
        const DQSprite* tag = UnlockUtils::getLockSprite(key);
        return tag && tag->isVisible();
    }
    // Call this once the last step has been left: it waits for the result panel and for three more
    // seconds before reading the stored stars.
    int starsWon() {
        waitFor("panel");
        game.wait(3);
        return player().getPlayerTaskStar(MiniGame::Makeup);
    }

    Vec2 lowerLip() const { return child.placeOf(Feature::Lips) + Vec2(10, -7); }
    /// The lower lip of a doll built afresh from what is stored.
    Color4 storedLipColour() {
        // The point is taken first; then a second doll, built from the stored dress, is laid
        // exactly over the one on the table. The pixel therefore shows the stored lips. Removing
        // the doll afterwards leaves the table as it was.
        const Vec2 lip = lowerLip();
        ModelLayer* doll = add(ModelLayer::create(ModelStyle::Half, true, ModelLayer::kCustomer));
        doll->getBodySprite()->setPosition(middleOf("model"));
        const Color4 colour = pixel(lip);
        doll->removeFromParent();
        return colour;
    }
    static int difference(Color4 a, Color4 b) {
        // Adds up the distances of the three colours and leaves out alpha: (200, 100, 90) against
        // (180, 90, 80) gives 20 + 10 + 10 = 40.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    MakeupPlayer child{game};
};

// First, because a hint that has been followed stays away for the rest of the run.
TEST_F(Makeup, FollowingTheHintHandPutsOnAnEyeAndPaintsTheLiner) {
    sitDown();
    // The saved positions are where the hint's movement starts and ends. The hand itself may be
    // anywhere between them at this moment.
    const Vec2 from = sprite("hand01")->getSavedPosition(), to = sprite("handMove01")->getSavedPosition();
    ASSERT_TRUE(shows("hand01"));
    tap("camera");
    game.wait(1);
    // The camera view hides the hint and the tray, and closing it must bring both back.
    EXPECT_FALSE(shows("hand01") || shows("eyeThum01"));
    snap("makeup-camera");
    tap("close");
    game.wait(1);
    EXPECT_TRUE(shows("hand01") && shows("eyeThum01"));

    game.drag(from, to, 1);
    game.wait(0.5);
    // The hint leads to the first eye, which has the number 0.
    EXPECT_EQ(worn(ModelDressStyle::kEye), 0);
    EXPECT_FALSE(shows("hand01"));

    skip(1);
    ASSERT_TRUE(shows("hand01"));
    snap("makeup-liner-hint");
    // The last point is given twice, so the finger spends part of the two seconds resting at the
    // end of the stroke.
    game.stroke({from, to, to}, 2);
    game.wait(0.5);
    EXPECT_FALSE(shows("hand01"));
    // Matches a share above zero, such as 0.004, but not 0.000: some paint must have landed.
    EXPECT_THAT(game.events().log, testing::Contains(testing::ContainsRegex("all percent : 0\\.0*[1-9]")));
}

TEST_F(Makeup, TheWishEarnsThreeStarsAndSheWearsItAfterARestart) {
    sitDown();
    const Color4 bare = pixel(lowerLip());
    snap("makeup-eyes");
    // The steps are joined with &&, so the first one that fails stops the rest and fails the
    // assertion.
    ASSERT_TRUE(child.chooseEye(wish().eye) && child.next() && child.applyBasics());
    snap("makeup-liner");
    ASSERT_TRUE(child.next() && child.paintShadow(wish().shadow));
    snap("makeup-shadow");
    ASSERT_TRUE(child.next() && child.paintLips(wish().lip));
    snap("makeup-lips");
    ASSERT_TRUE(child.next() && child.chooseEarrings(wish().earrings) && child.chooseNecklace(wish().necklace));
    snap("makeup-jewellery");
    const Color4 painted = pixel(lowerLip());
    // Bare and painted lips must differ clearly, or the comparisons below, which allow less than
    // 10, could not tell them apart.
    ASSERT_GT(difference(painted, bare), 40);
    tap("next");
    EXPECT_EQ(starsWon(), 3);
    snap("makeup-result");

    // The table starts unpainted, and leaving it unfinished changes nothing that is stored.
    sitDown();
    EXPECT_LT(difference(pixel(lowerLip()), bare), 10);
    EXPECT_LT(difference(storedLipColour(), painted), 10);
    // Picks an eye other than the one wished for: 2 becomes 3, and 4 goes round to 1. Stored by
    // mistake, it would show in the check of the dress below.
    ASSERT_TRUE(child.chooseEye(wish().eye % 4 + 1));
    skip(3);
    ASSERT_TRUE(child.paintLips(6));
    tap("home");
    game.wait(1);
    tap("bottom02");
    waitForScene(GameNumber::Hub);

    sitDown();
    EXPECT_LT(difference(storedLipColour(), painted), 10);
    const std::vector<int> dress = player().getPlayerModelDressVectorInt();
    // Wishes count from 1 and dress numbers from 0, hence the difference of one in these three
    // lines.
    EXPECT_EQ(dress[ModelDressStyle::kEye], wish().eye - 1);
    EXPECT_EQ(dress[ModelDressStyle::kEarrings], wish().earrings - 1);
    EXPECT_EQ(dress[ModelDressStyle::kNecklace], wish().necklace - 1);
}

TEST_F(Makeup, TheFirstRunsGuideLeadsToTheTableAndItsStarsBackToTheHub) {
    startIn(GameNumber::Hub);
    waitFor("okButton");
    game.wait(1);
    tap("okButton");
    waitFor("talkLabel001");
    // Taps through the talk, which may need several of them. The limit of 20 keeps a talk that
    // does not end from hanging the test; the tap on the card then fails instead.
    for (int taps = 0; taps < 20 && !shows("guideHand"); ++taps) {
        game.tap(Vec2(680, 60));
        game.wait(1.5);
    }
    game.wait(1.5);
    snap("makeup-guide");
    tap("makeupButton");
    waitForScene(GameNumber::Makeup);

    ASSERT_TRUE(child.play(wish(player().getPlayerTaskModelNoInt())));
    EXPECT_EQ(starsWon(), 3);
    tap("startWin");
    waitForScene(GameNumber::Hub);
    const auto thirdStarIsLit = [&] {
        const auto* slot = dynamic_cast<const DQSprite*>(game.find("makeupStar_s003"));
        return slot && slot->getSpriteFileName().ends_with("star004.png");
    };
    // The hub's doll has her painted lips on.
    const auto wearsHerPaint = [&] {
        return std::ranges::any_of(game.nodes(), [](const NodeInfo& node) {
            return node.picture && node.picture->ends_with("MakeupmodelLip.png");
        });
    };
    // On the way back the star is stored but not lit at first, and it must light up within four
    // seconds. After the restart below it is lit as soon as the card is open.
    EXPECT_FALSE(thirdStarIsLit());
    EXPECT_TRUE(game.waitUntil(thirdStarIsLit, 4));
    snap("makeup-back-in-the-hub");
    HubPlayer hub(game);
    hub.closeCard();
    EXPECT_TRUE(wearsHerPaint());
    snap("makeup-painted-in-the-hub");

    launch();
    goTo(GameNumber::Hub);
    hub.openCard();
    EXPECT_TRUE(thirdStarIsLit());
    hub.closeCard();
    EXPECT_TRUE(wearsHerPaint());
    snap("makeup-painted-after-a-restart");
}

TEST_F(Makeup, AWishWithPricesIsWonOnANarrowScreen) {
    constexpr int kDearTask = 70, kPurse = 500;
    options.size = {1024, 768};
    player().setPlayerGoldCount(kPurse, true);
    sitDown(kDearTask);
    MakeupPlayer::Look look = wish(kDearTask);
    // Takes a necklace that carries a price. Even if it misses the wish, three of the 18 possible
    // points are lost, and 15 still earn three stars.
    look.necklace = 15;
    ASSERT_TRUE(child.play(look));
    EXPECT_EQ(starsWon(), 3);
    // Less gold than before shows that something was really bought on the way.
    EXPECT_LT(player().getPlayerGoldCount(), kPurse);
}

TEST_F(Makeup, HalfPaintedColoursDoNotCount) {
    sitDown();
    ASSERT_TRUE(child.chooseEye(wish().eye) && child.next() && child.applyBasics() && child.next());
    const std::string shadow = format("shadowApplier%02i", wish().shadow);
    // The tip's offset is taken away from the target, so that the tip and not the finger arrives
    // beside the eye. One such touch covers too little to count as painted.
    game.drag(middleOf(shadow), child.placeOf(Feature::Eyes) + Vec2(70, 0) - MakeupBrush::find(shadow)->tip);
    game.wait(0.5);

    // Going back finds the work as it was left.
    ASSERT_TRUE(child.back());
    EXPECT_TRUE(shows("useButton01") && shows("useButton02") && shows("useButton03"));
    game.down(middleOf("linerApplier"));
    game.wait(0.2);
    // A finished applier cannot be picked up again: with a finger on it, it stays in its place.
    EXPECT_EQ(sprite("linerApplier")->getPosition(), sprite("linerApplier")->getSavedPosition());
    game.up();
    ASSERT_TRUE(child.back());
    EXPECT_FALSE(shows("back"));

    skip(5);
    // The eye gives 3 points and the basics 3, so 6 in all and one star. Had the half-painted
    // shadow counted, 9 points would have made two.
    EXPECT_EQ(starsWon(), 1);
}

// Each stroke lifts within half a second of its start, or of the last lift: quicker than the throttled checks.
TEST_F(Makeup, APartCoveredInOneQuickStrokeIsJudgedAsTheToolLifts) {
    // Builds a stroke that crosses the part from side to side, aimed so that the tip passes over
    // its middle. There are seven values of y, from 30 down to -30, and each adds two points
    // opposite one another. With a reach of 110 it starts at (110, 30), (-110, -30), (-110, 20)
    // and (110, -20) from the middle.
    const auto zigzag = [&](const std::string& tool, Feature feature, float reach) {
        const Vec2 middle = child.placeOf(feature) - MakeupBrush::find(tool)->tip;
        std::vector<Vec2> points;
        for (float y = 30, side = 1; y >= -30; y -= 10, side = -side) {
            points.push_back(middle + Vec2(reach * side, y));
            points.push_back(middle - Vec2(reach * side, y));
        }
        return points;
    };
    sitDown();
    ASSERT_TRUE(child.chooseEye(wish().eye) && child.next());
    const std::tuple<const char*, Feature, float> appliers[] = {{"linerApplier", Feature::Eyes, 110},
                                                                {"lashApplier", Feature::Eyes, 110},
                                                                {"blusherApplier", Feature::Cheeks, 100}};
    for (const auto& [tool, feature, reach] : appliers) {
        std::vector<Vec2> stroke = zigzag(tool, feature, reach);
        // The stroke starts on the tray, so that it picks the tool up itself and needs no earlier
        // touch.
        stroke.insert(stroke.begin(), middleOf(tool));
        // Taking the events also clears those recorded so far, so the sound counted below belongs
        // to this tool alone.
        EXPECT_THAT(game.takeEvents().missing, testing::IsEmpty());
        game.stroke(stroke, 0.45);
        game.wait(0.6);
        EXPECT_EQ(timesHeard("Spa:014"), 1) << tool;
        EXPECT_TRUE(shows(MakeupBrush::find(tool)->finishedMark)) << tool;
    }

    // A shadow and a lipstick are judged only at the lift; a tap on each was the last lift.
    const std::tuple<std::string, Feature, float> colours[] = {
        {format("shadowApplier%02i", wish().shadow), Feature::Eyes, 110},
        {format("lipStick%02i", wish().lip), Feature::Lips, 40}};
    for (const auto& [tool, feature, reach] : colours) {
        ASSERT_TRUE(child.next());
        tap(tool);
        game.wait(0.1);
        EXPECT_THAT(game.takeEvents().missing, testing::IsEmpty());
        // Starts on the face and not on the tray, because the tap has already chosen the tool.
        game.stroke(zigzag(tool, feature, reach), 0.3);
        game.wait(0.6);
        EXPECT_EQ(timesHeard("Makeup:004"), 1) << tool;
    }
}

// The child's strokes are slow enough to be found done while she drags; the lift that follows must not finish again.
TEST_F(Makeup, AnApplierFinishedDuringItsStrokeIsCelebratedOnce) {
    sitDown();
    ASSERT_TRUE(child.chooseEye(wish().eye) && child.next());
    EXPECT_THAT(game.takeEvents().missing, testing::IsEmpty());
    ASSERT_TRUE(child.applyBasics());
    // One sound for each of the three basics. A second finish at a lift would raise the count.
    EXPECT_EQ(timesHeard("Spa:014"), 3);
}

TEST_F(Makeup, ACompetitionScoresAndSavesItsOwnDoll) {
    // Kept for the end, where it shows that the competition has left the customer's own dress
    // alone.
    const std::string customer = player().getPlayerModelDressString();
    launch();
    // The competition's state and choices are set before the scene starts, so that the table opens
    // for the competitor and shows no customer's wish.
    player().setIsMatchGameState(true);
    player().setMatchNoInt(1, true);
    player().setMatchMessageKey("match001:2");
    player().getMatchModelDressVectorInt();
    player().setMatchSelectModelNoInt(2, true);
    player().setMatchStyle(MatchStyle::Dark);
    goTo(GameNumber::Makeup);
    EXPECT_FALSE(shows("drawingBig"));

    ASSERT_TRUE(child.play(MakeupPlayer::bestFor(MatchStyle::Dark)));
    snap("makeup-competition");
    waitForScene(GameNumber::Competition);
    EXPECT_FLOAT_EQ(player().getMatchMiniGameScorePercentage(MiniGame::Makeup), 100);
    // One picture for each painted part: the three basics, the shadow and the lips. They belong to
    // the competitor, and the customer gets none.
    EXPECT_EQ(player().getMatchModelMakeupSprite().size(), 5u);
    EXPECT_TRUE(player().getPlayerModelMakeupSprite().empty());
    EXPECT_EQ(player().getPlayerModelDressString(), customer);
}

TEST_F(Makeup, AnEyeIsWornOnlyWhenTappedOrDroppedOnHerFace) {
    sitDown();
    tap("eyeThum03");
    // The thumbs count from 1 and the worn eyes from 0.
    EXPECT_EQ(worn(ModelDressStyle::kEye), 2);

    const Vec2 tray = middleOf("eyeThum02");
    // Let go 300 below the tray, away from her face, so the eye has to fly home and the worn one
    // stays on.
    game.drag(tray, tray - Vec2(0, 300));
    EXPECT_FALSE(shows("eyeBox02"));
    game.wait(0.5);
    EXPECT_EQ(worn(ModelDressStyle::kEye), 2);
    // The box fills again when its eye is home. The box of the eye that she wears stays empty.
    EXPECT_TRUE(shows("eyeBox02"));
    EXPECT_FALSE(shows("eyeBox03"));

    // The copy in its box goes too when the step ends while the eye is flying home.
    const Node* step = sprite("eyeThum02")->getParent();
    game.drag(tray, tray - Vec2(0, 300));
    ASSERT_TRUE(child.next());
    EXPECT_TRUE(std::ranges::none_of(step->getChildren(), [](const auto& node) { return node->isVisible(); }));
}

TEST_F(Makeup, EveryToolHasItsTipWhereThePaintLands) {
    sitDown();
    const Vec2 finger(420, 150);
    // Checks one point in two ways. The tip drawn in the picture must be close to where the paint
    // lands, and the picture must pass the alpha test with 200 at that spot, so the paint does not
    // seem to come from empty air.
    const auto tipIsOn = [](const std::string& tool, Vec2 point) {
        const Vec2 paint = point + MakeupBrush::find(tool)->tip;
        const Vec2 drawn = LooseHand::drawnTip(sprite(tool), *LooseHand::workingEndOf(tool));
        EXPECT_LE(drawn.distanceTo(paint), kFarthestFromDrawnTip)
            << tool << " paints at " << paint.x << ", " << paint.y << "; its picture's tip is at " << drawn.x << ", "
            << drawn.y;
        return GRUtils::isAlphaWithThisPos(sprite(tool), paint, 200);
    };
    // One row for each step of the table. The loop moves on by one step before each row, starting
    // from the eyes.
    const std::vector<std::string> steps[] = {
        {"linerApplier", "lashApplier", "blusherApplier"}, {"shadowApplier01", "shadowApplier02"}, {"lipStick01"}};
    for (const auto& tools : steps) {
        skip(1);
        for (const std::string& tool : tools) {
            // Snatched from the tray.
            game.down(middleOf(tool));
            game.move(finger);
            game.wait(0.2);
            EXPECT_TRUE(tipIsOn(tool, finger)) << tool;
            game.up();

            // Called back on its way home, by a finger that trembles once and then rests.
            game.wait(0.15);
            const Vec2 cheek = child.placeOf(Feature::Cheeks) + Vec2(100, -20);
            // The tool is still flying home when this touch calls it back, so its place under the
            // finger must not depend on where it was caught.
            game.down(cheek + Vec2(2, 0));
            game.move(cheek);
            game.wait(0.2);
            EXPECT_TRUE(tipIsOn(tool, cheek)) << tool;
            snap("makeup-held-" + tool);
            game.up();
            game.wait(0.6);
        }
    }
}

TEST_F(Makeup, PricedToolsAreTaggedAtEveryEntryAndRefusedUntilBought) {
    player().setPlayerGoldCount(500, true);
    sitDown();
    const auto expectRefused = [&](const std::string& tool) {
        ASSERT_TRUE(isTagged(tool)) << tool;
        game.drag(middleOf(tool) + Vec2(0, 30), child.placeOf(Feature::Eyes));
        // Read before any wait: a tool still to be paid for must not have left its place at all,
        // not even to fly back.
        EXPECT_EQ(sprite(tool)->getPosition(), sprite(tool)->getSavedPosition()) << tool;
        game.wait(0.5);
        // Declines the offer, so the tool stays unbought and the gold untouched.
        tap("bottom01");
        game.wait(1);
    };
    expectRefused("eyeThum05");
    skip(2);
    expectRefused("shadowApplier12");
    skip(1);
    expectRefused("lipStick09");
    ASSERT_TRUE(child.paintLips(9));
    EXPECT_TRUE(player().isGoldUnlock("lipStick09"));
    // The purchase is recorded under the tool's name, lipStick09, while the price is found under
    // makeupLip009.
    EXPECT_EQ(player().getPlayerGoldCount(), 500 - UnlockUtils::getToolPrice("makeupLip009"));

    skip(1);
    EXPECT_TRUE(isTagged("makeupEarrings024"));
    ASSERT_TRUE(child.chooseNecklace(2));
    EXPECT_TRUE(isTagged("makeupNecklace015"));
    ASSERT_TRUE(child.back());
    // Coming back builds the tags anew: the lipstick not bought has its tag again, and the one
    // bought stays without.
    EXPECT_TRUE(isTagged("lipStick08"));
    EXPECT_FALSE(isTagged("lipStick09"));

    skip(1);
    player().setPlayerGoldCount(0, true);
    // With no gold the purchase fails, and the earrings must remain tagged and off.
    EXPECT_FALSE(child.chooseEarrings(24));
    EXPECT_TRUE(isTagged("makeupEarrings024"));
    // Earrings taken off leave 0 and a slot without any is below that, so both are accepted.
    EXPECT_LE(worn(ModelDressStyle::kEarrings), 0);
}

// Runs the checks of the layout in each window size. The parameter goes into the options before
// sitting down.
class MakeupInWindow : public Makeup, public testing::WithParamInterface<Size> {};

TEST_P(MakeupInWindow, TheJewelleryAtRestShowsWholeColumnsOnly) {
    options.size = GetParam();
    sitDown();
    skip(4);
    const auto expectWholeColumns = [&](const std::string& when) {
        game.wait(2);
        snap(format("makeup-jewellery-%s-%.0f", when.c_str(), GetParam().width));
        const Rect window = Driver::boxOf(game.find("jewelryShowLayer"));
        const Rect view = Director::instance().getVisibleRect();
        int shown = 0;
        for (int index = 0; const DQSprite* item = Shopping::itemAt(index); ++index) {
            const Rect disc = Driver::boxOf(item->getChildByTag(SelectUILayer::kBackgroundTag));
            // The panel may reach past the edge of the screen, so the right limit is whichever
            // comes first. A disc counts when both of its sides are within these limits.
            const bool inside = window.minX() <= disc.minX() && disc.maxX() <= std::min(window.maxX(), view.maxX());
            // An item is either wholly shown or starts beyond the right end of the window. One
            // that is cut, or that lies off to the left, fails.
            EXPECT_TRUE(inside || disc.minX() >= window.maxX()) << when << ", item " << index;
            shown += inside;
        }
        EXPECT_EQ(shown, 6) << when;  // two columns of three rows
    };
    // Only the first showing in a run sweeps to the first column; later ones rest at the end of the list's range.
    expectWholeColumns("first");
    tap("necklaceButtonPlain");
    game.wait(1.2);
    tap("earringsButtonPlain");
    expectWholeColumns("again");
}

// A list of jewellery rests at the end of its range whenever it opens after its first showing in a run, as it does for
// every customer but the first: there its prices are whole. At the first showing, and at either end of a scroll, the
// list's edge clips the price of a column beside the middle one as it clips the column.
TEST_P(MakeupInWindow, NoPriceTagNorItemIsCutByAnEdgeAtRest) {
    options.size = GetParam();
    sitDown();
    // Waits for the list to come to rest and takes a picture in every case. The check for cut tags
    // is left out where the list may rest with a column at its edge.
    const auto expectWhole = [&](const std::string& when, bool checked = true) {
        game.wait(2);
        snap(format("makeup-tags-%s-%.0f", when.c_str(), GetParam().width));
        if (checked) {
            EXPECT_THAT(Shopping::cutByAnEdge(), testing::IsEmpty()) << when;
        }
    };
    expectWhole("eyes");
    skip(2);
    expectWhole("shadow");
    skip(1);
    expectWhole("lips");
    skip(1);
    // The earrings show first; each tab opens its own list, anew.
    expectWhole("earrings-first-showing", false);
    tap("necklaceButtonPlain");
    expectWhole("necklace-first-showing", false);
    // Goes through both tabs after their first showing: first as each opens, which is checked,
    // then at both ends of its scroll, which are only pictured.
    for (const std::string tab : {"earrings", "necklace"}) {
        game.wait(1.2);
        tap(tab + "ButtonPlain");
        expectWhole(tab + "-rest");
        Shopping::swipeToEnd(game, true);
        expectWhole(tab + "-last", false);
        Shopping::swipeToEnd(game, false);
        expectWhole(tab + "-first", false);
    }
}

INSTANTIATE_TEST_SUITE_P(, MakeupInWindow, testing::Values(Size(1024, 768), Size(1363, 768), Size(2436, 1125)));

TEST_F(Makeup, JewelleryComesOffAtASecondTapAndThePanelSlidesAside) {
    options.size = {2436, 1125};
    sitDown();
    skip(4);
    ASSERT_TRUE(child.chooseEarrings(2));
    EXPECT_EQ(worn(ModelDressStyle::kEarrings), 1);
    snap("makeup-wide");
    // The chosen earrings lie in the middle of the list, so this is the second tap on them and
    // takes them off.
    game.tap(Driver::boxOf(game.find("jewelryShowLayer")).middle());
    EXPECT_EQ(worn(ModelDressStyle::kEarrings), 0);

    const Rect docked = Driver::boxOf(sprite("jewelryChoose"));
    tap("closeButton");
    game.wait(1.1);
    // Slid aside, the panel starts exactly where the visible part ends, so nothing of it is seen.
    EXPECT_NEAR(Driver::boxOf(sprite("jewelryChoose")).minX(), Director::instance().getVisibleRect().maxX(), 0.5);
    tap("closeButton");
    game.wait(0.5);
    // The same button brings the panel back to the place noted before.
    EXPECT_NEAR(Driver::boxOf(sprite("jewelryChoose")).minX(), docked.minX(), 0.5);
}

}  // namespace
