/*
 * Plays the hair scene through simulated fingers and checks what a child would notice: the tools
 * that answer, the hints, the pixels on her hair, the stars and the saved look. The Salon fixture
 * puts the player into a known state, and its HairPlayer carries out whole steps, which the tests
 * interrupt to look around. The steps build on each other: turn her, shampoo, rub, rinse,
 * condition, rinse, dry, comb, turn her back, then style and colour. A test that needs a late
 * stage must therefore play through the earlier ones. Screen size, saved hair and competition
 * state are set before the scene is entered.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "app/Common.h"
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/Stored.h"
#include "scenes/common/PBase.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hair/P004.h"
#include "support/GameTest.h"
#include "support/players/HairPlayer.h"
#include "support/players/LooseHand.h"
#include "support/players/Shopping.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kTask = 81;
constexpr int kStyleCount = 10;
// Colour numbers start here, and picking this one washes the paint out. The colours that leave
// paint are thus kNoColor + 1 to kColorCount, that is 2, 3 and 4.
constexpr int kNoColor = 1;
constexpr int kColorCount = 4;
/// On the screen: the top of her head, which every style covers, and a bare place to start a stroke from.
constexpr Vec2 kCrown{474, 550};
constexpr Vec2 kWall{760, 560};

/// Which cells of the coverage grid a colour's picture fills, at the front or at the back.
std::vector<bool> cellsOf(int style, int color, const char* side) {
    const engine::Ref<Image> mask =
        Image::load(format("game/p004_hair/hairColor/hairColor/hair%03i_%03i%s.png", style, color, side));
    // Each 50-pixel cell is judged by its middle pixel, so a picture 100 wide is sampled at x = 25
    // and 75. A picture that fails to load gives an empty list, and two empty lists would compare
    // equal; callers must rule that out first.
    std::vector<bool> cells;
    for (int y = 25; mask && y < mask->getHeight(); y += 50)
        for (int x = 25; x < mask->getWidth(); x += 50) cells.push_back(mask->getPixel(x, y).a > 30);
    return cells;
}

class Salon : public GameTest {
protected:
    // The carousel and guide flags are static and would carry over from one test to the next in
    // the same process, so each test starts by resetting them. Without that, hints such as hand01
    // would depend on which test ran before.
    Salon() {
        P004::s_isHairGuideDone = false;
        P004::s_isFirstStyleCarousel = P004::s_isFirstColorCarousel = true;
        player().setPlayerTaskModelNoInt(kTask, true);
        player().setPlayerGoldCount(5000, true);
        stored::write(stored::kIsFirstHubVisit, false);
    }

    // Reads the row of the same task the constructor gave the player, "task081" for 81.
    // Expectations taken from here follow the table when its style or colour changes.
    static PlayerTask wish() { return ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", kTask)); }
    static int stars() { return player().getPlayerTaskStar(MiniGame::Hair); }

    static void comeAs(int customer) {
        player().getPlayerModelDressVectorInt();
        player().setCustomerModelNoInt(customer, true);
    }
    static void enterCompetition(int body) {
        player().setIsMatchGameState(true);
        player().getMatchModelDressVectorInt();
        player().setMatchSelectModelNoInt(body, true);
        player().setMatchStyle(MatchStyle::Lovely);
    }

    // A node that is missing or is no DQSprite gives an empty name, so a comparison with a
    // picture's name fails instead of crashing.
    std::string pictureOf(const std::string& name) const {
        const auto* sprite = dynamic_cast<DQSprite*>(game.find(name));
        return sprite ? sprite->getSpriteFileName() : "";
    }

    /// Those that follow a finger which pulls at them.
    std::vector<std::string> toolsThatMove() {
        // Pulls at each tool in turn: press its middle, move 100 to the right, and count it if it
        // went more than 10 along. The resting place has to be read before the press. Tools not
        // found are skipped, and the names come back in the order of the list below, which matters
        // to ElementsAre if several move.
        std::vector<std::string> moved;
        for (const char* name : {"shampoo", "shower", "conditionerApplie", "dryer", "comb"}) {
            const Node* tool = game.find(name);
            if (!tool) continue;
            const Vec2 rest = tool->getPosition(), grip = Driver::boxOf(tool).middle();
            game.down(grip);
            game.wait(0.2);
            game.move(grip + Vec2(100, 0));
            if (tool->getPosition().x > rest.x + 10) moved.emplace_back(name);
            game.up();
            game.wait(0.4);
        }
        return moved;
    }

    /// One short stroke of the colour brush across the top of her head.
    void dab() { game.drag(kCrown + Vec2(120, -70), kCrown + Vec2(170, -70), 0.1); }

    /// The colour at the top of her head in the customer's saved painting.
    static Color4 savedCrown() {
        // Reads the first of the saved pictures, halfway across in row 140. With nothing saved or
        // loadable the answer is fully transparent, so a test that compares two readings should
        // first make sure that the alpha is 255; otherwise two absent paintings would count as
        // equal.
        const auto saved = player().getPlayerModelDrawnHairSprite();
        const engine::Ref<Image> front = saved.empty() ? nullptr : Image::load(saved.front()->getSpriteFileName());
        return front ? front->getPixel(front->getWidth() / 2, 140) : Color4{0, 0, 0, 0};
    }

    /// As if an earlier visit had left the customer with lavender hair in a bun.
    static void giveCustomerAColour() {
        // Works on a doll that is never put on the screen. The picture has to be set before it is
        // drawn into the render, and the save comes last so that it includes the drawing. Hair
        // numbers on the doll count from 0 while the picture files count from 1, hence hair 1
        // beside hair002.
        ModelLayer* doll = ModelLayer::create(ModelStyle::Half, true, ModelLayer::kCustomer);
        doll->setModelCanvasStyle(ModelCanvasStyle::DrawnHair);
        doll->changeModelHair(1, true, true, false);
        doll->setDrawnRender(ModelPart::kDrawnHair, "game/p004_hair/hairColor/hairColor/hair002_003.png", true);
        doll->drawnSpriteAllThingToRender(ModelPart::kDrawnHair);
        doll->savedModelState(false);
    }

    HairPlayer child{game};
};

TEST_F(Salon, TheWashRunsInItsOrderAndTheWishEarnsThreeStarsThatOutlastARestart) {
    startIn(GameNumber::Hair);
    child.onScribble = [&](const std::string& tool) { snap("hair-" + tool); };
    waitFor("arrow");
    snap("hair-arrival");
    ASSERT_TRUE(child.turnHer());
    waitFor("hand01", 2);
    // After every step the pull test shows which tools are live, and the expected list is exact: a
    // second tool that answered too early would fail it just as a dead one would.
    EXPECT_THAT(toolsThatMove(), ElementsAre("shampoo"));
    ASSERT_TRUE(child.shampoo());
    EXPECT_TRUE(shows("handFive"));
    // Foam is rubbed in with the bare hand, so at this stage no tool may follow the finger.
    EXPECT_THAT(toolsThatMove(), IsEmpty());
    ASSERT_TRUE(child.rub());
    EXPECT_TRUE(shows("hand02"));
    EXPECT_THAT(toolsThatMove(), ElementsAre("shower"));
    ASSERT_TRUE(child.rinseFoam());
    EXPECT_TRUE(shows("hand03"));
    EXPECT_THAT(toolsThatMove(), ElementsAre("conditionerApplie"));
    ASSERT_TRUE(child.condition());
    // The shower has two turns, first for the foam and now for the conditioner, so it must become
    // live again after having been put out of use.
    EXPECT_THAT(toolsThatMove(), ElementsAre("shower"));
    ASSERT_TRUE(child.rinseConditioner());
    game.wait(0.5);
    EXPECT_THAT(toolsThatMove(), ElementsAre("dryer"));
    ASSERT_TRUE(child.dry());
    game.wait(0.5);
    EXPECT_THAT(toolsThatMove(), ElementsAre("comb"));
    ASSERT_TRUE(child.comb());
    ASSERT_TRUE(child.turnHer());
    snap("hair-styles");
    EXPECT_FALSE(shows("next"));
    EXPECT_FALSE(shows("hand02"));

    ASSERT_TRUE(child.pickStyle(wish().hair) && child.press("next") && child.pickColor(wish().hairColor));
    ASSERT_TRUE(child.paint());
    // Taken before the extra strokes and the trip through the styles, as the reference for the
    // painting that is read back from the save at the end.
    const Color4 dyed = pixel(kCrown);
    // Neither strokes in quick succession nor a look at the styles may undo a finished colour.
    dab();
    dab();
    ASSERT_TRUE(child.press("back") && child.press("next"));
    snap("hair-coloured");
    tap("next");
    game.wait(3);
    snap("hair-result");
    EXPECT_EQ(stars(), 3);

    // Starting again makes the hub build her from what was stored, not from what the scene still
    // held. The saved crown must be opaque, and its red may differ from the screen's by up to 40,
    // since the two are not the same rendering.
    launch();
    goTo(GameNumber::Hub);
    game.wait(6);
    snap("hair-hub");
    EXPECT_EQ(pictureOf("modelHair"), format("game/p004_hair/hair/hair/hair%03i.png", wish().hair));
    EXPECT_THAT(pictureOf("modelDrawnHair"), EndsWith("modelDrawnHair.png"));
    EXPECT_EQ(savedCrown().a, 255);
    EXPECT_NEAR(savedCrown().r, dyed.r, 40);
}

TEST_F(Salon, AFingerThatFollowsAHintHandPutsTheToolToWork) {
    // Uses the place stored in the layout instead of the node's present one, which would vary with
    // the moment of asking if the hand is in motion.
    const auto placeOf = [&](const std::string& name) {
        const DQLayerJson* layout = PBase::current()->getSceneJson();
        return layout->toWorldSpace(layout->getSubSprite(name)->getSavedPosition());
    };
    // Traces a hint exactly as drawn: for "01" the finger goes from hand01 to handMove01 in one
    // second. The tests below thus fail if a hint is moved to where its tool has no effect.
    const auto follow = [&](const std::string& number) {
        waitFor("hand" + number, 8);
        game.drag(placeOf("hand" + number), placeOf("handMove" + number), 1);
        game.wait(0.5);
    };
    // Counts the foam by its picture among the children of the hair layer, as bubbles are told
    // from other sprites there by file name alone.
    const auto bubbles = [&] {
        const Node* hair = PBase::current()->getSceneJson()->getSubLayer("hairTouchLayer");
        return std::ranges::count_if(hair->getChildren(), [](const Node* child) {
            const auto* bubble = dynamic_cast<const DQSprite*>(child);
            return bubble && bubble->getSpriteFileName() == "game/p004_hair/bubble.png";
        });
    };
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.turnHer());
    follow("01");
    EXPECT_TRUE(shows("shampoo01") || shows("shampoo02") || shows("shampoo03"));

    ASSERT_TRUE(child.shampoo() && child.rub());
    const auto lather = bubbles();
    follow("02");
    EXPECT_LT(bubbles(), lather);

    ASSERT_TRUE(child.rinseFoam());
    // The applicator works 61 to the left of the finger and 70 above it, so the pixel to watch is
    // there and not under the hint's end. Its bare colour has to be read before the stroke.
    const Vec2 tip = placeOf("handMove03") + Vec2(-61, 70);
    const Color4 bare = pixel(tip);
    follow("03");
    EXPECT_NE(pixel(tip), bare);
}

TEST_F(Salon, ConditionerBrushedOnAndRinsedOffInShortStrokesAddsUp) {
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.turnHer() && child.shampoo() && child.rub() && child.rinseFoam());
    // Each is too quick for the check that runs during a drag.
    const auto sweep = [&](const char* tool, Vec2 reach, const char* signOfSuccess) {
        const Vec2 tray = Driver::boxOf(game.find(tool)).middle();
        for (float drop = 0; drop <= 420 && !shows(signOfSuccess); drop += 70) {
            const Vec2 finger = kCrown - Vec2(0, drop) - reach;
            game.stroke({tray, finger + Vec2(180, 0), finger - Vec2(180, 0)}, 0.6);
            game.wait(0.8);
        }
        return shows(signOfSuccess);
    };
    ASSERT_TRUE(sweep("conditionerApplie", {-61, 70}, "useButton02"));
    EXPECT_TRUE(sweep("shower", {-158, 32}, "dryer"));
}

TEST_F(Salon, ConditionerBrushedOnAndRinsedOffInOneQuickStrokeEachIsDoneAsTheToolLifts) {
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.turnHer() && child.shampoo() && child.rub() && child.rinseFoam());
    // Back and forth over her hair, lifted within a second: quicker than the checks that run during a drag.
    const auto sweepOnce = [&](const char* tool, Vec2 reach, const char* signOfSuccess) {
        std::vector<Vec2> stroke{Driver::boxOf(game.find(tool)).middle()};
        for (float drop = 0, side = 1; drop <= 420; drop += 70, side = -side) {
            const Vec2 finger = kCrown - Vec2(0, drop) - reach;
            stroke.push_back(finger + Vec2(180 * side, 0));
            stroke.push_back(finger - Vec2(180 * side, 0));
        }
        // Taking the events here also empties the record, so the count after the stroke covers
        // this tool alone. Without it the shower would find the conditioner's Hair:006 still
        // counted and see two.
        EXPECT_THAT(game.takeEvents().missing, IsEmpty());
        game.stroke(stroke, 0.9);
        game.wait(0.5);
        EXPECT_EQ(timesHeard("Hair:006"), 1) << tool;
        return shows(signOfSuccess);
    };
    ASSERT_TRUE(sweepOnce("conditionerApplie", {-61, 70}, "useButton02"));
    EXPECT_TRUE(sweepOnce("shower", {-158, 32}, "dryer"));
}

// The child's slow strokes are found done while she still drags; the lift that follows must not finish them again.
TEST_F(Salon, ConditionerFinishedDuringItsStrokeIsCelebratedOnce) {
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.turnHer() && child.shampoo() && child.rub() && child.rinseFoam());
    EXPECT_THAT(game.takeEvents().missing, IsEmpty());
    ASSERT_TRUE(child.condition());
    EXPECT_EQ(timesHeard("Hair:006"), 1);
    EXPECT_THAT(game.takeEvents().missing, IsEmpty());
    ASSERT_TRUE(child.rinseConditioner());
    EXPECT_EQ(timesHeard("Hair:006"), 1);
}

// One of the tests that fix the scale of stars: three for the wished style with its colour fully
// painted, two when the colour is left unfinished, one for another style even in the wished
// colour, none for leaving by the home button. The detour below picks wish % 3 + 2, which is
// always a different colour that paints: 2 gives 4, 3 gives 2 and 4 gives 3.
TEST_F(Salon, AHalfPaintedColourEarnsTwoStars) {
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.wash() && child.pickStyle(wish().hair) && child.press("next"));
    ASSERT_TRUE(child.pickColor(wish().hairColor) && child.paint());

    // Another colour on the brush and then the first again: the next stroke starts from unpainted hair.
    ASSERT_TRUE(child.pickColor(wish().hairColor % 3 + 2) && child.pickColor(wish().hairColor));
    dab();
    ASSERT_TRUE(child.press("next"));
    EXPECT_EQ(stars(), 2);
}

TEST_F(Salon, AnotherStyleEarnsOneStarAndASecondVisitShowsNoHints) {
    startIn(GameNumber::Hair);
    // The remainder steps to the next style and wraps round, 3 to 4 and 10 to 1, so it can never
    // be the wished one. The colour is the wished one on purpose, to show that it earns nothing
    // here.
    ASSERT_TRUE(child.play(wish().hair % kStyleCount + 1, wish().hairColor));
    EXPECT_EQ(stars(), 1);

    goTo(GameNumber::Hair);
    ASSERT_TRUE(child.turnHer());
    // Passes only after three full seconds without the hint, because a hint that comes late would
    // be missed by a single look.
    EXPECT_FALSE(game.waitUntil([&] { return shows("hand01"); }, 3));
}

// The content build proves that every colour's picture has cells to cover. The colours of a style share one shape, so
// the colour painted here stands for them all.
TEST_F(Salon, EveryStyleCanBeColouredOnTheNarrowestScreenAndLeavingKeepsTheSavedColour) {
    // The size has to be set before the launch.
    options.size = {1024, 768};
    launch();
    giveCustomerAColour();
    const Color4 before = savedCrown();
    ASSERT_EQ(before.a, 255);
    const std::vector<int> look = player().getPlayerModelDressVectorInt();

    goTo(GameNumber::Hair);
    child.onScribble = [&](const std::string& tool) { snap("hair-narrow-" + tool); };
    ASSERT_TRUE(child.wash());
    child.onScribble = nullptr;
    for (int style = 1; style <= kStyleCount; ++style) {
        SCOPED_TRACE(style);
        // Rotates through the colours that paint: style 1 gets 3, style 2 gets 4, style 3 gets 2,
        // and so on, so that each colour is used although every style is painted just once.
        const int painted = kNoColor + 1 + style % 3;
        ASSERT_TRUE(child.pickStyle(style) && child.press("next"));
        ASSERT_TRUE(child.pickColor(painted) && child.paint());
        snap(format("hair-style%02i", style));
        ASSERT_TRUE(child.press("back"));

        // Compares the front picture and the back one ("_s") separately, since a colour could
        // match the shape in one and not in the other. The check for an empty grid keeps missing
        // pictures from passing as equal.
        for (const char* side : {"", "_s"}) {
            const std::vector<bool> covered = cellsOf(style, painted, side);
            ASSERT_FALSE(covered.empty());
            for (int color = kNoColor + 1; color <= kColorCount; ++color)
                EXPECT_TRUE(cellsOf(style, color, side) == covered) << "colour " << color << side;
        }
    }

    // Leaves by the home button and its confirmation instead of "next". All the painting above
    // must then be dropped: saved hair, dress numbers and stars stay as they were on entering.
    tap("home");
    game.wait(1);
    tap("bottom02");
    waitForScene(GameNumber::Hub);
    EXPECT_EQ(savedCrown(), before);
    EXPECT_EQ(player().getPlayerModelDressVectorInt(), look);
    EXPECT_EQ(stars(), 0);
}

TEST_F(Salon, TheBrushComesAndGoesWithItsColourAndItsPanel) {
    options.size = {2436, 1125};
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.wash() && child.pickStyle(wish().hair) && child.press("next"));
    // Serves twice, so it must be read before any colour is picked: after painting the pixel has
    // to differ from it, and after washing out it has to equal it exactly.
    const Color4 natural = pixel(kCrown + Vec2(150, 0));
    const Node* bar = game.find("scrollBg007");
    // Checks only that brush and highlights vanish with the panel. Whether they return depends on
    // the caller's state: not while no colour is picked, but certainly once one is.
    const auto slideAwayAndBack = [&] {
        EXPECT_TRUE(child.press("hairColorCloseButton"));
        EXPECT_FALSE(shows("applie02") || shows("highlights"));
        // The bar leaves the screen altogether, and its handle stays clear of the notch.
        EXPECT_NEAR(bar->toWorldSpace({}).x, Director::instance().getVisibleRect().maxX(), 0.5);
        EXPECT_LT(game.find("hairColorCloseButton")->toWorldSpace({}).x, Common::getVisibleRect().maxX() - 50);
        snap("hair-panel-away");
        EXPECT_TRUE(child.press("hairColorCloseButton"));
    };
    slideAwayAndBack();
    EXPECT_FALSE(shows("applie02"));

    ASSERT_TRUE(child.pickColor(wish().hairColor));
    slideAwayAndBack();
    // The camera is a second way for the panel to go and come back. Closing it has to restore the
    // brush and the colours without bringing up scrollBg006 or the arrow, which do not belong to
    // this stage.
    ASSERT_TRUE(child.press("camera") && child.press("close"));
    EXPECT_TRUE(shows("applie02") && shows("highlights"));
    EXPECT_FALSE(shows("scrollBg006") || shows("arrow"));
    ASSERT_TRUE(child.paint());
    snap("hair-wide");
    game.wait(1);
    EXPECT_NE(pixel(kCrown + Vec2(150, 0)), natural);

    // Washing the colour out does not take back its star.
    ASSERT_TRUE(child.pickColor(kNoColor));
    EXPECT_FALSE(shows("applie02"));
    EXPECT_EQ(pixel(kCrown + Vec2(150, 0)), natural);
    tap("next");
    EXPECT_EQ(stars(), 3);
}

TEST_F(Salon, ACompetitionScoresThePickAndNeverTouchesTheCustomersHair) {
    launch();
    // The customer's colour is saved and recorded before the competition begins, so that the
    // comparisons at the end have a real painting that could have been overwritten.
    giveCustomerAColour();
    const Color4 before = savedCrown();
    const std::vector<int> look = player().getPlayerModelDressVectorInt();
    enterCompetition(2);
    goTo(GameNumber::Hair);

    // A swipe before the arrow has appeared, and a grab at the shower before the bottle has landed, break nothing.
    ASSERT_FALSE(shows("arrow"));
    game.drag(kWall, kWall + Vec2(40, 0), 0.05);
    EXPECT_THAT(pictureOf("hair001"), EndsWith("hair002.png"));
    // Timed to fall between the tools' arrival and the bottle's landing. The assertion after it
    // proves that the moment was hit; if the animation's timing changes, the test stops here
    // instead of passing without having tried the early grab.
    game.wait(0.82);
    ASSERT_FALSE(shows("shampoo_s"));
    game.down(Driver::boxOf(game.find("shower")).middle());
    game.wait(0.3);
    game.up();
    game.wait(0.5);
    EXPECT_THAT(toolsThatMove(), ElementsAre("shampoo"));
    ASSERT_TRUE(child.shampoo() && child.rub() && child.rinseFoam() && child.condition() && child.rinseConditioner());
    ASSERT_TRUE(child.dry() && child.comb() && child.turnHer());

    // The colour counts although it is hardly painted.
    ASSERT_TRUE(child.pickStyle(1) && child.press("next") && child.pickColor(2));
    dab();
    snap("hair-competition");
    tap("next");
    // The expected score is the sum for the style and the colour, taken for the same match style
    // that enterCompetition sets. Requiring it to stay below the full score keeps the percentage
    // under 100, so the result does not hinge on how a higher sum would be treated.
    const float score = MiniGameBase::getToolMatchScore("hairStyle001", MatchStyle::Lovely) +
                        MiniGameBase::getToolMatchScore("hairColor001_002", MatchStyle::Lovely);
    const auto full = static_cast<float>(ConfigDataTemplateXml<MiniGameGoldAndExp>::require("hair").matchFullScore);
    ASSERT_LT(score, full);
    EXPECT_NEAR(player().getMatchMiniGameScorePercentage(MiniGame::Hair), 100 * score / full, 0.01);
    // The first style is stored as 0, one below the number given to pickStyle.
    EXPECT_EQ(player().getMatchModelDressVectorInt()[ModelDressStyle::kHair], 0);
    EXPECT_THAT(player().getMatchModelDrawnHairSprite(), SizeIs(2));

    EXPECT_EQ(savedCrown(), before);
    EXPECT_EQ(player().getPlayerModelDressVectorInt(), look);
    EXPECT_EQ(stars(), 0);
    waitForScene(GameNumber::Competition);
}

TEST_F(Salon, ACustomerIsWashedInHerOwnShade) {
    launch();
    // The node is called dirty001 for every customer; only its picture changes. Each customer is
    // set before the scene is entered again, as the shade is checked on arrival.
    for (const auto& [customer, picture] : {std::pair{2, "dirty001.png"}, {4, "dirty002.png"}, {8, "dirty003.png"}}) {
        comeAs(customer);
        goTo(GameNumber::Hair);
        EXPECT_THAT(pictureOf("dirty001"), EndsWith(picture));
    }
}

}  // namespace

TEST_F(Salon, TheCombCombsUnderTheFingerAndItsTeethShowIt) {
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.turnHer() && child.shampoo() && child.rub() && child.rinseFoam() && child.condition() &&
                child.rinseConditioner() && child.dry());
    ASSERT_TRUE(game.waitUntil([&] { return shows("comb"); }, 5));
    game.wait(1);

    const Node* hair = game.find("hairTouchLayer");
    const Rect box{hair->toWorldSpace({}), hair->getContentSize()};
    const Vec2 ringsThePot{-130, 40};
    // Moves a finger that is already down, and never lifts it. Even strokes go down 200 and odd
    // ones come back up, each starting where the last one ended, in 30 small steps so that the
    // comb passes over the hair instead of jumping. Stops early once the arrow shows.
    const auto combFrom = [&](Vec2 top) {
        const Vec2 bottom = top - Vec2(0, 200);
        for (int stroke = 0; stroke < 8 && !shows("arrow"); ++stroke) {
            for (int step = 1; step <= 30; ++step)
                game.move(mix(stroke % 2 ? bottom : top, stroke % 2 ? top : bottom, static_cast<float>(step) / 30));
            game.wait(0.5);
        }
    };

    // Only her finger combs: with it right of the hair, the far end of the teeth on the hair does nothing.
    const Vec2 outside(box.maxX() + 20, box.maxY() - 60);
    game.down(Driver::boxOf(game.find("comb")).middle());
    game.move(outside);
    game.wait(0.3);
    const auto* comb = dynamic_cast<const DQSprite*>(game.find("comb"));
    const LooseHand::WorkingEnd teeth = *LooseHand::workingEndOf("comb");
    // The teeth have to be drawn near both places, the finger and the point 130 to its left. With
    // the finger 20 outside the box, that second point lies 110 inside it, so the strokes that
    // follow really do bring drawn teeth over the hair.
    for (const Vec2 acting : {outside, outside + ringsThePot})
        EXPECT_LE(LooseHand::distanceToWorkingEnd(comb, teeth, acting), 8) << acting.x - outside.x;
    snap("hair-held-comb");
    combFrom(outside);
    EXPECT_FALSE(shows("arrow"));

    // The same strokes with the finger over the middle of the hair must succeed, which shows that
    // the failure before was due to the finger's place and not to the motion.
    combFrom(Vec2(box.midX(), box.maxY() - 60));
    if (game.isDown()) game.up();
    EXPECT_TRUE(game.waitUntil([&] { return shows("arrow"); }, 3));
}

TEST_F(Salon, EveryToolWorksWhereItsPictureShowsItsTip) {
    startIn(GameNumber::Hair);
    DQLayerJson* layout = PBase::current()->getSceneJson();
    // From the finger, where each works; the shampoo pours where its hidden check point is.
    const auto expectTipWhereItWorks = [&](const char* tool, std::optional<Vec2> reach) {
        ASSERT_TRUE(game.waitUntil([&] { return shows(tool); }, 10)) << tool;
        game.wait(1);
        const Vec2 finger = Driver::boxOf(game.find(tool)).middle() + Vec2(-40, 10);
        game.down(finger + Vec2(40, -10));
        game.move(finger);
        game.wait(0.3);
        const Node* point = layout->getSubNode("shampooCheckPoint");
        // The check point's position is relative to its parent, so it is the parent that must
        // convert it before it can be compared with screen places.
        const Vec2 works = reach ? finger + *reach : point->getParent()->toWorldSpace(point->getPosition());
        const Vec2 drawn =
            LooseHand::drawnTip(dynamic_cast<const Sprite*>(game.find(tool)), *LooseHand::workingEndOf(tool));
        EXPECT_LE(drawn.distanceTo(works), 8)
            << tool << " works at " << works.x - finger.x << ", " << works.y - finger.y
            << "; its picture shows its tip at " << drawn.x - finger.x << ", " << drawn.y - finger.y;
        snap(std::string("hair-held-") + tool);
        game.up();
        game.wait(0.6);
    };
    ASSERT_TRUE(child.turnHer());
    expectTipWhereItWorks("shampoo", std::nullopt);
    ASSERT_TRUE(child.shampoo() && child.rub() && child.rinseFoam());
    expectTipWhereItWorks("conditionerApplie", Vec2(-61, 70));
    ASSERT_TRUE(child.condition() && child.rinseConditioner());
    expectTipWhereItWorks("dryer", Vec2(-142, 118));
    ASSERT_TRUE(child.dry() && child.comb() && child.turnHer());
    ASSERT_TRUE(child.pickStyle(wish().hair) && child.press("next") && child.pickColor(wish().hairColor));
    expectTipWhereItWorks("applie02", Vec2(-146, 70));
}

// Each window size becomes a test of its own, and the body sets it before starting the scene.
class SalonInWindow : public Salon, public WithParamInterface<Size> {};

// The styles and the colours rest one item in the middle, with a neighbour peeking in at each edge; a price there is
// whole as the list opens, or comes back to its first item. At the last item the list's edge clips the neighbour's.
TEST_P(SalonInWindow, NoPriceTagIsCutByAnEdgeAtRest) {
    options.size = GetParam();
    startIn(GameNumber::Hair);
    ASSERT_TRUE(child.wash());
    for (const std::string list : {"styles", "colours"}) {
        if (list == "colours") {
            ASSERT_TRUE(child.pickStyle(1) && child.press("next"));
        }
        // With checked false it merely takes a picture, for the end of the list where a cut tag is
        // allowed. The wait lets the list come to rest, since tags in motion could be cut for a
        // moment.
        const auto expectWhole = [&](const char* when, bool checked) {
            game.wait(1);
            snap(format("hair-tags-%s-%s-%.0f", list.c_str(), when, GetParam().width));
            if (checked) {
                EXPECT_THAT(Shopping::cutByAnEdge(Shopping::Checked::TagsOnly), IsEmpty()) << list << " " << when;
            }
        };
        game.wait(1);
        expectWhole("rest", true);
        Shopping::swipeToEnd(game, true);
        expectWhole("last", false);
        Shopping::swipeToEnd(game, false);
        expectWhole("first", true);
    }
}

// Covers the narrow and wide sizes used by the tests above and one in between, because the width
// decides how much of the neighbouring items can be seen.
INSTANTIATE_TEST_SUITE_P(, SalonInWindow, Values(Size(1024, 768), Size(1363, 768), Size(2436, 1125)));
