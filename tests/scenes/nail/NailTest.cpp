/*
 * Plays the nail game through simulated touches and checks the hand the scene reports, the
 * pictures on screen and the player's stars, gold and scores. The fixture brings the scene to a
 * chosen step: clippers, shapes, polishes, decorations, then rings, and the NailPlayer carries out
 * the moves on the same game object. Player settings such as the task number or gold are put in
 * place before the scene starts. The waits between touches matter, because tools, trays and
 * dialogs take time to settle, and some tests leave a wait out on purpose.
 */
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "framework/DQSprite.h"
#include "player/UnlockUtils.h"
#include "scenes/nail/P005.h"
#include "support/GameTest.h"
#include "support/players/LooseHand.h"
#include "support/players/NailPlayer.h"
#include "support/players/Shopping.h"

using namespace engine;
using namespace NailRules;
using testing::EndsWith;

namespace {

// These two numbers serve both as tool numbers and as results of colourOf, which can tell only
// this pair apart.
constexpr int kRuby = 2;
constexpr int kMint = 3;
// A drop here hits no nail, so the tests use it to let go of a tool without choosing it, or to
// take a ring off.
constexpr Vec2 kBareTable{260, 560};
/// A child watches the tool, not her finger.
constexpr float kFarthestFromDrawnTip = 8;

/// Which cells of the coverage grid a polish fills.
std::vector<bool> cellsOf(int polish, int shape) {
    // A mask that fails to load gives an empty list, which does not equal the cells of a mask that
    // did load.
    const Ref<Image> mask = Image::load(format("game/p005_nail/3nailPolish/nailPolish%02i_%i.png", polish, shape));
    std::vector<bool> cells;
    // Takes one pixel from the middle of each 10 by 10 cell. A mask 40 pixels high is read at y =
    // 5, 15, 25 and 35.
    for (int y = 5; mask && y < mask->getHeight(); y += 10)
        for (int x = 5; x < mask->getWidth(); x += 10) cells.push_back(mask->getPixel(x, y).a > 30);
    return cells;
}

class Nail : public GameTest {
protected:
    // The order must follow the scene's own, because startAt counts page turns with these values.
    // For kRings (4) it runs from 1 to 3 and so turns the page three times.
    enum Step { kClippers, kShapes, kPolishes, kDecorations, kRings };

    // The flag is static and outlives the scene, so a test run earlier in the same process could
    // otherwise suppress the guide that a later one waits for.
    Nail() { P005::s_isClippersGuideShown = false; }

    void startAt(Step step) {
        startIn(GameNumber::Nail);
        ASSERT_TRUE(child.waitForClippers());
        if (step == kClippers) return;
        ASSERT_TRUE(child.clip());
        if (step == kShapes) return;
        // A shape has to be chosen before any page turn, since the "next" button stays hidden
        // until then.
        ASSERT_TRUE(child.chooseShape(kCircular));
        for (int at = kShapes; at < step; ++at) ASSERT_TRUE(child.next());
    }
    // Looked up anew on each call from the player's current task number, so set the number first.
    // Task 7 is read from "task007".
    static const PlayerTask& wish() {
        return ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", player().getPlayerTaskModelNoInt()));
    }
    // The cast is unchecked, so call this only while the nail scene is the current one.
    static Manicure hand() { return static_cast<P005*>(PBase::current())->getManicure(); }
    // Counts only sprites that hang directly on the scene. The tests expect none once a dragged
    // tool has been dropped and has settled.
    static int copiesOnScreen() {
        int copies = 0;
        for (Node* node : PBase::current()->getChildren()) copies += dynamic_cast<DQSprite*>(node) != nullptr;
        return copies;
    }
    // A missing node, or one that is no DQSprite, gives an empty name, so the caller's EndsWith
    // check fails instead of the test crashing.
    std::string pictureOf(const std::string& name) const {
        const auto* sprite = dynamic_cast<DQSprite*>(game.find(name));
        return sprite ? sprite->getSpriteFileName() : "";
    }
    /// Of the two polishes, by the colour on the screen; `kNone` for a bare nail.
    int colourOf(int finger) {
        // Red needs a far wider lead than green. A pixel with red 220 and green 130 leads by 90
        // and still counts as bare, while green 171 against red 130 is already mint.
        const Color4 colour = pixel(child.nailOf(finger));
        if (colour.g > colour.r + 40) return kMint;
        return colour.r > colour.g + 110 ? kRuby : kNone;
    }
    /// The same path as the child's, in a fraction of the frames.
    bool polishQuickly(int polish, int nails = P005::kFingerCount) { return child.polish(polish, nails, 0); }
    // Call it after "next" has been tapped on the ring step; the wait gives the scene time to
    // store the stars.
    int starsEarned() {
        game.wait(4);
        return player().getPlayerTaskStar(MiniGame::Nail);
    }

    NailPlayer child{game};
};

class NailInWindow : public Nail, public testing::WithParamInterface<Size> {};

TEST_P(NailInWindow, GrantingHerWishEarnsThreeStars) {
    const auto look = [this](const char* step) { snap(format("nail-%.0f-%s", GetParam().width, step)); };
    options.size = GetParam();
    player().setPlayerGoldCount(500, true);
    // Must come before the scene starts, and before wish() below, which reads the same number.
    player().setPlayerTaskModelNoInt(7, true);
    startIn(GameNumber::Nail);
    const Manicure wanted = NailPlayer::wishOf(wish());
    game.wait(2);
    look("0-wish");
    ASSERT_TRUE(child.waitForClippers());
    game.wait(1.4);
    look("1-clippers");

    ASSERT_TRUE(child.clip());
    EXPECT_FALSE(shows("next"));
    ASSERT_TRUE(child.chooseShape(wanted.shape));
    look("2-shapes");
    ASSERT_TRUE(child.next());
    look("3-polishes");
    // At her own pace in one window; the others only have to show that the paint lands in the same place.
    ASSERT_TRUE(GetParam().width == 1363 ? child.polish(wanted.polish) : polishQuickly(wanted.polish));
    look("4-polished");
    // The left side runs first and a failure stops the line, so no tool is sought before its tray
    // has been asked for.
    ASSERT_TRUE(child.next() && child.decorate(wanted.decoration));
    look("5-decorations");
    ASSERT_TRUE(child.next() && child.putOnRing(wanted.ring, P005::kRingFinger));
    look("6-rings");
    EXPECT_EQ(judgedTools(hand()), judgedTools(wanted));

    tap("next");
    EXPECT_EQ(starsEarned(), 3);
    look("7-result");
}

TEST_P(NailInWindow, NoPriceTagIsCutByAnEdgeInAnyTray) {
    options.size = GetParam();
    startIn(GameNumber::Nail);
    const auto expectWhole = [&](const char* tray) {
        // Lets the tray finish arriving; tags still on the move could be cut by an edge for a
        // moment.
        game.wait(2);
        snap(format("nail-tags-%s-%.0f", tray, GetParam().width));
        EXPECT_THAT(Shopping::cutByAnEdge(), testing::IsEmpty()) << tray;
    };
    ASSERT_TRUE(child.waitForClippers() && child.clip());
    expectWhole("shapes");
    ASSERT_TRUE(child.chooseShape(kSquare) && child.next());
    expectWhole("polishes");
    tap("pgDown");
    expectWhole("more-polishes");
    ASSERT_TRUE(child.next());
    expectWhole("decorations");
    ASSERT_TRUE(child.next());
    expectWhole("rings");
}

// The windows have width to height ratios of about 1.33, 1.77 and 2.17, so the layout is tried
// from nearly square to very wide.
INSTANTIATE_TEST_SUITE_P(, NailInWindow, testing::Values(Size(1024, 768), Size(1363, 768), Size(2436, 1125)));

TEST_F(Nail, TheRightShapeAndHalfACoatEarnOneStar) {
    player().setPlayerTaskModelNoInt(1, true);
    startAt(kShapes);
    ASSERT_TRUE(child.chooseShape(wish().nailStyle) && child.next());
    // Three of five nails are no whole coat, so the polish earns nothing. The two page turns pass
    // the decorations and stop at the rings, with neither chosen.
    ASSERT_TRUE(polishQuickly(wish().nailPolish, 3) && child.next() && child.next());
    tap("next");
    EXPECT_EQ(starsEarned(), 1);
}

TEST_F(Nail, ACompetitionIsScoredOnItsOwnHandWithoutAResultDialog) {
    launch();
    player().setIsMatchGameState(true);
    player().setMatchNoInt(1, true);
    player().setMatchMessageKey("match001:2");
    player().setMatchSelectModelNoInt(3, true);
    player().setMatchStyle(MatchStyle::Dark);
    // Can be called repeatedly: each call enters the nail scene afresh, and playing it to the end
    // leads back to the competition.
    const auto scoreOf = [this](const Manicure& manicure) {
        goTo(GameNumber::Nail);
        EXPECT_THAT(pictureOf("bg_nail01"), EndsWith("bg_nail03.png"));
        EXPECT_TRUE(child.play(manicure));
        snap("nail-competition");
        waitForScene(GameNumber::Competition);
        return player().getMatchMiniGameScorePercentage(MiniGame::Nail);
    };
    const auto full = static_cast<float>(ConfigDataTemplateXml<MiniGameGoldAndExp>::require("nail").matchFullScore);

    // With only a shape on the hand, the percentage is that one tool's score over the full score.
    // A tool worth 20 out of 80 would give 25.
    EXPECT_NEAR(scoreOf({kSquare}), 100 * P005::getToolMatchScore("squareNail", MatchStyle::Dark) / full, 0.01);
    EXPECT_FLOAT_EQ(scoreOf(NailPlayer::bestFor(MatchStyle::Dark)), 100);
    // The competition result must not be stored as a star of the ordinary task.
    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Nail), 0);
}

// ---- Clippers and shapes ----

TEST_F(Nail, FollowingTheHintCutsAHangnailAndEndsTheHint) {
    startAt(kClippers);
    waitFor("hand01");
    // Read twice, 1.5 seconds apart, this gives two points on the moving hint's path, and the
    // stroke below follows them instead of fixed coordinates.
    const auto tip = [this] { return static_cast<DQSprite*>(game.find("hand01"))->getPositionWorld(); };
    const Vec2 from = tip();
    game.wait(1.5);
    const Vec2 to = tip();

    game.stroke({from, to, to}, 2);
    game.wait(0.5);
    // Only the hangnail the hint points at may go; the one on finger 5 shows that the rest were
    // left alone.
    EXPECT_FALSE(shows("agnail03"));
    EXPECT_TRUE(shows("agnail05"));
    EXPECT_FALSE(shows("hand01"));
    EXPECT_THAT(pictureOf("clippersSprite"), EndsWith("/clippers.png"));
}

TEST_F(Nail, TheLastCutBringsTheShapesEvenIfTheFingerHasHardlyMoved) {
    startAt(kClippers);
    // Hides all hangnails but the thumb's, so a single cut finishes the step.
    for (int finger = 2; finger <= P005::kFingerCount; ++finger)
        game.find(format("agnail%02i", finger))->setVisible(false);
    // As in a layout whose clippers rest by her thumb.
    static_cast<DQSprite*>(game.find("clippersSprite"))->setPositionWorld(child.nailOf(1) + Vec2(138, -10));

    const Vec2 grip = child.placeOf("clippersSprite");
    // The clippers already rest at the cutting offset, so a drag of 6 units has to be enough for
    // the cut to be noticed.
    game.drag(grip, grip + Vec2(6, 0), 0.4);
    waitFor("thumcircular", 2);
}

TEST_F(Nail, AShapeIsChosenByATapOrADropOnANailAndLetsTheOthersArrive) {
    startAt(kClippers);
    // No point is given for nail 3, so its hangnail has to be cut while the clippers travel from
    // nail 2 to nail 4.
    game.stroke({child.placeOf("clippersSprite"), child.nailOf(1) + Vec2(138, -10), child.nailOf(2) + Vec2(138, -10),
                 child.nailOf(4) + Vec2(138, -10), child.nailOf(5) + Vec2(138, -10)},
                3);
    waitFor("thumcircular", 2);
    // The shape is visible before it accepts a touch, so a tap right after waitFor could be lost.
    ASSERT_TRUE(game.waitUntil([this] { return static_cast<DQSprite*>(game.find("thumcircular"))->isMoveAble(); }));
    tap("thumcircular");
    game.wait(1);
    EXPECT_EQ(hand().shape, kCircular);

    game.drag(child.placeOf("thumsquare"), kBareTable);
    game.wait(0.5);
    EXPECT_EQ(hand().shape, kCircular);
    game.drag(child.placeOf("thumsquare"), child.nailOf(3));
    EXPECT_EQ(hand().shape, kSquare);
    EXPECT_TRUE(shows("square") && !shows("circular"));
    EXPECT_THAT(pictureOf("thumsquare"), EndsWith("choose.png"));
    EXPECT_EQ(copiesOnScreen(), 0);
}

TEST_F(Nail, ANewShapeStartsTheHandAfresh) {
    startAt(kPolishes);
    // Puts on one tool of each kind, which is why four tools are counted after going back to the
    // shapes.
    ASSERT_TRUE(polishQuickly(kRuby) && child.next() && child.decorate(1) && child.next() && child.putOnRing(1, 4));
    ASSERT_TRUE(child.back() && child.back() && child.back());
    EXPECT_FALSE(shows("back"));
    EXPECT_EQ(judgedTools(hand()).size(), 4u);

    ASSERT_TRUE(child.chooseShape(kPointed));
    EXPECT_THAT(judgedTools(hand()), testing::ElementsAre("pointedNail"));
    EXPECT_EQ(colourOf(3), kNone);
    EXPECT_FALSE(shows("decorateSprite") || shows("handRingPos04"));

    // Paints one nail only. Had any coverage of the old ruby coat survived the new shape, this
    // nail could complete it and the polish would count.
    ASSERT_TRUE(child.next() && polishQuickly(kRuby, 1));
    EXPECT_EQ(hand().polish, kNone);
}

// ---- Polish ----

TEST_F(Nail, EveryShapeCanBePolishedAndEveryColourCoversTheSameCells) {
    startAt(kShapes);
    for (const int shape : {kCircular, kSquare, kPointed}) {
        ASSERT_TRUE(child.chooseShape(shape) && child.next() && polishQuickly(kRuby));
        EXPECT_EQ(hand().polish, kRuby) << "on shape " << shape;
        ASSERT_TRUE(child.back());

        // Only ruby is really painted on each shape. Since the other masks fill the same cells,
        // the result holds for their coverage too.
        const std::vector<bool> covered = cellsOf(kRuby, shape);
        for (int polish = 1; polish <= P005::kPolishCount; ++polish)
            EXPECT_TRUE(cellsOf(polish, shape) == covered) << "polish " << polish << " on shape " << shape;
    }
}

TEST_F(Nail, EveryBrushComesOutOfItsOwnBottle) {
    // Unlocks the brushes beforehand, so that a tap takes the brush and no price stands in the
    // way.
    for (int polish = 1; polish <= P005::kPolishCount; ++polish)
        player().setGoldUnlock(format("nailApplier%02i", polish));
    startAt(kPolishes);
    for (int polish = 1; polish <= P005::kPolishCount; ++polish) {
        const std::string top = format("nailBottleTop%02i", polish);
        ASSERT_TRUE(child.findPolish(polish));
        tap(format("nailBottle%02i", polish));
        // The top leaves the bottle together with the brush, and has to be back before the next
        // bottle is tried.
        EXPECT_FALSE(shows(top)) << top;
        waitFor(top, 1);
    }
}

TEST_F(Nail, ACoatCountsWhileItIsWholeAndItsStrokesAddUp) {
    startAt(kPolishes);
    ASSERT_TRUE(polishQuickly(kRuby));
    game.drag(child.placeOf("nailApplier03"), child.placeOf("nailApplier03") + Vec2(0, 60));
    game.wait(0.5);
    EXPECT_EQ(hand().polish, kRuby) << "the new brush has touched no nail";

    // Touching a nail with another colour ends the ruby coat on the whole hand. Nails 1 to 3 turn
    // mint, nail 5 is bare again, and no polish counts yet.
    ASSERT_TRUE(polishQuickly(kMint, 3));
    game.wait(1);
    EXPECT_EQ(hand().polish, kNone);
    EXPECT_EQ(colourOf(1), kMint);
    EXPECT_EQ(colourOf(5), kNone);

    std::vector<Vec2> rest = child.scribble(P005::kFingerCount);
    // The path for five nails begins with the path for three. Cutting off that many points leaves
    // nails 4 and 5, so a whole coat afterwards proves that both strokes were added together.
    rest.erase(rest.begin(), rest.begin() + std::ssize(child.scribble(3)));
    rest.insert(rest.begin(), child.placeOf("nailApplier03"));
    for (std::size_t i = 0; i < rest.size(); ++i) {
        i == 0 ? game.down(rest[i]) : game.move(rest[i]);
        game.wait(0.12);
        if (i == 3) snap("nail-brushing");
    }
    game.up();
    EXPECT_EQ(hand().polish, kMint);
}

TEST_F(Nail, ATappedPolishPaintsFromAnywhereUnmeasuredUntilThePageTurns) {
    startAt(kPolishes);
    tap("nailApplier02");
    game.wait(0.5);
    // The stroke starts on the hand and not at the brush, which works only because the polish was
    // tapped before.
    game.stroke(child.scribble(4), 0);
    game.wait(0.5);
    EXPECT_EQ(colourOf(4), kRuby);
    EXPECT_EQ(hand().polish, kNone);
    EXPECT_TRUE(shows("nailBottleTop02"));

    // Going to polish 8 drops the tapped choice, so the same kind of stroke now leaves nail 5
    // bare.
    ASSERT_TRUE(child.findPolish(8));
    game.stroke(child.scribble(5), 1);
    EXPECT_EQ(colourOf(5), kNone);
}

TEST_F(Nail, ThePolishStepFirstShowsItsSecondPageAndThePhotoLeavesOutItsButtons) {
    startAt(kShapes);
    ASSERT_TRUE(child.chooseShape(kSquare));
    tap("next");
    // Timed from the tap: after 2.4 seconds the second page is shown, and by 4.9 seconds the first
    // one has returned by itself.
    game.wait(2.4);
    EXPECT_TRUE(shows("nailBottle15") && shows("pgUp") && !shows("nailBottle01"));
    game.wait(2.5);
    EXPECT_TRUE(shows("nailBottle01") && shows("pgDown") && !shows("nailBottle15") && !shows("pgUp"));

    tap("camera");
    game.wait(2);
    EXPECT_FALSE(shows("pgDown"));
    tap("close");
    game.wait(1);
    // Closing the photo must restore the buttons as they were, not simply show them all: on the
    // first page "pgUp" stays hidden.
    EXPECT_TRUE(shows("pgDown") && !shows("pgUp") && !shows("hand01"));
}

// ---- Decorations and rings ----

TEST_F(Nail, ADecorationsCopyIsNeverLeftForTheNextDragToCarry) {
    startAt(kDecorations);
    // A tap that slips off the dish, and a drag that follows at once on one that missed.
    const Vec2 rim = child.placeOf("decorateTray01") + Vec2(-30, 30);
    game.drag(rim, rim + Vec2(-14, 14), 0.1);
    game.wait(0.5);
    EXPECT_EQ(hand().decoration, kNone);
    EXPECT_EQ(copiesOnScreen(), 0);

    // No wait between the two drags: the second starts while the first decoration's copy may still
    // be on its way back, and must carry number 3, not 2.
    game.drag(child.placeOf("decorateTray02"), kBareTable);
    game.drag(child.placeOf("decorateTray03"), child.nailOf(3));
    EXPECT_EQ(hand().decoration, 3);

    // A tap directly after a choice is ignored; 0.6 seconds later the same tap is accepted.
    tap("decorateTray04");
    EXPECT_EQ(hand().decoration, 3) << "too soon after the last choice";
    game.wait(0.6);
    tap("decorateTray04");
    EXPECT_THAT(pictureOf("decorateSprite"), EndsWith("decorate04.png"));
}

TEST_F(Nail, OnlyTheRingFingersRingCountsAndRingsComeOffAgain) {
    startAt(kRings);
    tap("ring01");
    game.wait(0.6);
    // Fingers 1, 3 and 5 get ring 3 and finger 2 gets ring 2. None gets ring 1, so a reported 1
    // can only come from the tap on "ring01", which fills finger 4.
    for (const int finger : {1, 2, 3, 5}) ASSERT_TRUE(child.putOnRing(finger % 2 + 2, finger));
    snap("nail-five-rings");
    EXPECT_EQ(hand().ring, 1);
    EXPECT_TRUE(hand().hasOtherRings);

    const Vec2 seat = child.placeOf("handRingPos04");
    // Too short a pull to take the ring off: it has to slide back to its seat and still count.
    game.drag(seat, seat + Vec2(0, 50));
    for (const int finger : {1, 2, 3, 5}) game.drag(child.placeOf(format("handRingPos%02i", finger)), kBareTable);
    game.wait(0.6);
    EXPECT_LT(child.placeOf("handRingPos04").distanceTo(seat), 0.1);
    EXPECT_EQ(hand().ring, 1);
    EXPECT_FALSE(hand().hasOtherRings);

    game.drag(seat, kBareTable);
    EXPECT_EQ(hand().ring, kNone);
    tap("ring02");  // While the old one is still falling.
    game.wait(1);
    EXPECT_EQ(hand().ring, 2);
    // The new ring must sit at the seat and not be carried along by the old one's fall.
    EXPECT_LT(child.placeOf("handRingPos04").distanceTo(seat), 0.1);
}

// ---- Prices ----

TEST_F(Nail, NothingWithAPriceCanBeUsedUnpaid) {
    player().setPlayerGoldCount(0, true);
    const auto tryAll = [this](const char* family, int first, int last, std::string (*keyOf)(int)) {
        for (int number = first; number <= last; ++number) {
            // Free tools are skipped, because without gold they can still be used and would change
            // the hand.
            if (UnlockUtils::getToolPrice(keyOf(number)) == 0) continue;
            const std::string tool = format("%s%02i", family, number);
            ASSERT_TRUE(shows(tool)) << tool;
            game.drag(child.placeOf(tool), child.nailOf(4) + Vec2(60, -60), 0.1);
            game.wait(1);
            if (shows("bottom01")) tap("bottom01");
            game.wait(1);
            // The one tool left is the shape chosen by startAt; anything more would have been used
            // without payment.
            EXPECT_EQ(judgedTools(hand()).size(), 1u) << tool;
            EXPECT_FALSE(hand().hasOtherRings || shows("handRingPos04")) << tool;
        }
    };
    startAt(kPolishes);
    tryAll("nailApplier", 1, P005::kPolishesOnFirstPage, polishKey);
    ASSERT_TRUE(child.findPolish(P005::kPolishCount));
    tryAll("nailApplier", P005::kPolishesOnFirstPage + 1, P005::kPolishCount, polishKey);
    EXPECT_FALSE(logged("check rect vector size")) << "no brush was ever taken";

    ASSERT_TRUE(child.next());
    tryAll("decorateTray", 1, P005::kDecorationCount, decorationKey);

    // The first entry ends on box 1 and a later one on box 2. A tap on the small box's ring only opens its box.
    for (const char* smallBoxRing : {"ring10", "ring09"}) {
        ASSERT_TRUE(child.next());
        const Node* box = game.find(smallBoxRing)->getParent();
        // A scale below 1 marks the box as the small one. The first tap brings it to full size,
        // and only the second asks for the ring itself.
        ASSERT_LT(box->getScale(), 1);
        tap(smallBoxRing);
        game.wait(1);
        EXPECT_EQ(box->getScale(), 1);
        tap(smallBoxRing);
        game.wait(1);
        tap("bottom01");
        game.wait(1);
        EXPECT_EQ(hand().ring, kNone);
        ASSERT_TRUE(child.back());
    }
}

TEST_F(Nail, AToolIsBoughtOnceUnderItsLayoutName) {
    player().setPlayerGoldCount(500, true);
    startAt(kPolishes);
    ASSERT_TRUE(polishQuickly(7, 1) && child.next() && child.decorate(9) && child.next() && child.putOnRing(10, 4));
    const int left = 500 - UnlockUtils::getToolPrice(polishKey(7)) - UnlockUtils::getToolPrice(decorationKey(9)) -
                     UnlockUtils::getToolPrice(ringKey(10));
    EXPECT_EQ(player().getPlayerGoldCount(), left);
    // The keys are written out instead of taken from polishKey and its like, so a change in those
    // functions cannot slip past this check.
    for (const char* key : {"nailApplier07", "decorateTray09", "ring10"})
        EXPECT_TRUE(player().isGoldUnlock(key)) << key;

    // The decoration is already paid for, so choosing it again must leave the gold as it was.
    ASSERT_TRUE(child.back() && child.decorate(9));
    EXPECT_EQ(player().getPlayerGoldCount(), left);
}

}  // namespace

TEST_F(Nail, TheClippersCutAndTheBrushPaintsWhereTheirPicturesShow) {
    startIn(GameNumber::Nail);
    ASSERT_TRUE(child.waitForClippers());
    const auto drawnTip = [this](const std::string& tool) {
        return LooseHand::drawnTip(dynamic_cast<const Sprite*>(game.find(tool)), *LooseHand::workingEndOf(tool));
    };
    const auto expectNear = [](Vec2 drawn, Vec2 works, const std::string& tool) {
        // Compares where the picture's tip is drawn with where the tool takes effect; 8 units
        // apart still passes.
        EXPECT_LE(drawn.distanceTo(works), kFarthestFromDrawnTip)
            << tool << " works at " << works.x << ", " << works.y << "; its picture shows its tip at " << drawn.x
            << ", " << drawn.y;
    };

    // Held over a nail, away from its hangnail.
    const Vec2 finger = child.nailOf(3) + Vec2(120, -120);
    game.down(child.placeOf("clippersSprite"));
    game.move(finger);
    game.wait(0.3);
    const auto* clippers = dynamic_cast<const DQSprite*>(game.find("clippersSprite"));
    expectNear(drawnTip("clippersSprite"), clippers->getPositionWorld() + P005::kClippersJaws, "clippersSprite");
    snap("nail-held-clippers");
    game.up();
    // Gives the released clippers time to settle before the child picks them up again for the real
    // cutting.
    game.wait(0.6);

    ASSERT_TRUE(child.clip() && child.chooseShape(kCircular) && child.next());
    const std::string applier = format("nailApplier%02i", 1);
    game.down(child.placeOf(applier));
    // The brush works at the pointer plus kBrushTip, so subtracting that offset puts the working
    // point exactly on nail 3, where the drawn tip is then expected.
    game.move(child.nailOf(3) - P005::kBrushTip);
    game.wait(0.3);
    expectNear(drawnTip(applier), child.nailOf(3), applier);
    snap("nail-held-brush");
    game.up();
}
