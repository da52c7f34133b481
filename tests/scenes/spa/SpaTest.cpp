/*
 * Plays the spa mini game on the headless engine and checks its stars, clock, sounds and pictures.
 * The fixture sets a style, or writes a table with one treatment, before the scene starts. A
 * simulated player then waits for the tool on offer and uses it, while some tests steer the finger
 * themselves. The clock is stepped, so the seconds passed to waits and drags decide what is on the
 * screen. Leaving the spa resets the global style, so it is set anew before a chosen treatment is
 * opened.
 */
#include <algorithm>
#include <vector>

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "scenes/common/PBase.h"
#include "scenes/spa/SpaTreatment.h"
#include "support/GameTest.h"
#include "support/players/LooseHand.h"
#include "support/players/SpaPlayer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kTotalSeconds = 70;

class Spa : public GameTest {
protected:
    // A table outlives the engine, and the next test must not find a made-up one.
    ~Spa() override { ConfigDataTemplateXml<SpaToolSequence>::Release(); }

    void open(int style, int customer = 1) {
        player().setCustomerModelNoInt(customer, true);
        g_randomSpaStyleInt = style;
        startIn(GameNumber::SpaTreatment);
    }
    /// With a table of one row in place of the pack's.
    void openWith(const std::string& sequence) {
        // Dropping the loaded table first makes the next lookup read the file again, and scratch
        // is searched before the pack, so the file written here wins. Its one row belongs to style
        // 1, which is why open(1) follows. The sequence joins tool names with '#', as in
        // "oil#clean".
        ConfigDataTemplateXml<SpaToolSequence>::Release();
        scratch.write("configXml/SpaToolSequence.xml",
                      R"(<XML_TABLE><Row Key="spa001" spaSequence=")" + sequence + R"("/></XML_TABLE>)");

        open(1);
    }
    void useTools(int count) {
        for (int i = 0; i < count; ++i) child.use(child.waitForTool());
    }

    // Joins the two digits as text before converting: "0" and "7" give "07", which is 7. With no
    // digit in either, std::stoi throws.
    int secondsLeft() const { return std::stoi(textOf("tenNumber") + textOf("oneNumber")); }
    static int stars() { return player().getPlayerTaskStar(MiniGame::Spa); }
    Vec2 middleOf(const std::string& name) const { return Driver::boxOf(game.find(name)).middle(); }

    // Taking the events empties the record, so a later look at the sounds finds those played
    // since. The same step fails the test if the record lists anything as missing.
    void forgetSounds() { EXPECT_THAT(game.takeEvents().missing, testing::IsEmpty()); }

    void pauseByButton() { tap("stop"); }
    void pauseByLeaving() {
        game.background();
        game.foreground();
    }
    void playOn() {
        tap("playButton");
        game.wait(0.1);
    }

    SpaPlayer child{game};
};

// ---- Whole games ----

class SpaStyle : public Spa, public testing::WithParamInterface<int> {};

// A fifth of 70 seconds is 14, so the simulated player has to finish within 56. Styles count from
// 1 and the customers' array from 0: style 3 reads index 2, customer 1.
TEST_P(SpaStyle, IsWonWithAFifthOfTheTimeToSpare) {
    constexpr int kCustomerOfSkin[] = {2, 7, 1, 6, 3, 9};
    const int style = GetParam();
    open(style, kCustomerOfSkin[style - 1]);
    NodeInfo customer;
    game.find("modelBg")->describe(customer);
    EXPECT_EQ(customer.picture, SpaTreatment::picture(format("model/%03i", style)));

    int shots = 0;
    child.onWorking = [&](const std::string& tool) { snap(format("spa%i-%02i-%s", style, ++shots, tool.c_str())); };
    std::string times;
    for (const std::string& tool : SpaTreatment::toolsOfCurrentStyle()) {
        ASSERT_EQ(child.waitForTool(), tool);
        // Read after the tool has appeared, so the printed figure is the time of its use alone;
        // the wait between tools shows up in the total.
        const int before = secondsLeft();
        child.onWorking(tool);
        child.use(tool);
        times += format("%s %i, ", tool.c_str(), before - secondsLeft());
    }
    ASSERT_TRUE(child.play());
    std::printf("%sall %i s\n", times.c_str(), kTotalSeconds - secondsLeft());

    EXPECT_EQ(stars(), 3);
    EXPECT_GE(secondsLeft(), kTotalSeconds / 5);
    for (const char* name : {"red", "coarse", "dry", "dull", "india001", "india005", "ice001", "stone001"})
        EXPECT_FALSE(shows(name)) << name;
    game.wait(2.5);
    snap(format("spa%i-%02i-won", style, ++shots));
}

// Range leaves out its end, so this gives styles 1 to 6, one for each entry of kCustomerOfSkin. A
// seventh style needs both extended, or the index runs past the array.
INSTANTIATE_TEST_SUITE_P(, SpaStyle, testing::Range(1, 7));

class SpaInWindow : public Spa, public testing::WithParamInterface<Size> {};

// Between them these styles use every tool, here in the windows narrower and wider than the one above.
TEST_P(SpaInWindow, EveryToolCanBeReached) {
    options.size = GetParam();
    launch();
    for (const int style : {2, 3, 6}) {
        SCOPED_TRACE(style);
        // Leaving the spa forgets its style, so that is done before choosing the next.
        goTo(GameNumber::Welcome);
        g_randomSpaStyleInt = style;
        goTo(GameNumber::SpaTreatment);
        ASSERT_EQ(g_randomSpaStyleInt, style);
        int shots = 0;
        child.onWorking = [&](const std::string& tool) {
            snap(format("spa-%.0f-%i-%02i-%s", GetParam().width, style, ++shots, tool.c_str()));
        };
        ASSERT_TRUE(child.play());
        EXPECT_EQ(stars(), 3);
        EXPECT_GE(secondsLeft(), kTotalSeconds / 5);
    }
}

INSTANTIATE_TEST_SUITE_P(, SpaInWindow, testing::Values(Size(1024, 768), Size(2436, 1125)));

class SpaTimeOut : public Spa, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SpaTimeOut, GivesStarsByTheToolsFinished) {
    const auto [finished, expected] = GetParam();
    open(1);
    useTools(finished);
    // Without a star the game ends with another node. The 80 seconds cover the 70 of the timer and
    // the intro before it.
    waitFor(expected > 0 ? "spaEnd" : "faildedEnd", 80);
    EXPECT_EQ(secondsLeft(), 0);
    EXPECT_EQ(stars(), expected);

    pauseByLeaving();
    EXPECT_FALSE(shows("playButton"));
}

INSTANTIATE_TEST_SUITE_P(, SpaTimeOut,
                         testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}));

// ---- The start and the pause dialog ----

TEST_F(Spa, CountsDownAndShowsTheWayAndForgetsItsStyle) {
    open(1);
    // The waits below add up from this moment: the pictures are taken after 0.4, 3.4, 4.7 and 6.3
    // seconds, and by the last of them the timer has lost one second.
    waitFor("countdown");
    game.wait(0.4);
    snap("spa-three");
    game.wait(3);
    snap("spa-go");
    game.wait(1.3);
    snap("spa-flight");
    EXPECT_FALSE(shows("spaChoose"));
    game.wait(1.6);
    snap("spa-hint");
    EXPECT_TRUE(shows("hand01"));
    EXPECT_EQ(secondsLeft(), kTotalSeconds - 1);
    EXPECT_THAT(game.events().sounds,
                testing::IsSupersetOf({"sound/spa_001.mp3", "sound/spa_002.mp3", "sound/spa_003.mp3",
                                       "sound/spa_004.mp3", "sound/nail_006.mp3"}));

    // A tool let go beside her returns. Having been touched, the next tool waits six seconds for its hint.
    const Vec2 rest = middleOf("towel");
    game.drag(rest, rest + Vec2(0, 300));
    EXPECT_FALSE(shows("towelImage"));
    game.wait(0.4);
    EXPECT_LT(middleOf("towel").distanceTo(rest), 0.1f);
    useTools(1);
    child.waitForTool();
    game.wait(5.8);
    EXPECT_FALSE(shows("hand01"));
    game.wait(0.4);
    EXPECT_TRUE(shows("hand01"));

    pauseByButton();
    game.wait(0.6);
    snap("spa-paused");
    goTo(GameNumber::Welcome);
    EXPECT_EQ(g_randomSpaStyleInt, -1);
}

TEST_F(Spa, NothingGoesOnBehindThePauseDialog) {
    open(1);
    // Before the intro, during it, during the flight into the timer, and in play.
    for (const bool byLeaving : {false, true}) {
        for (const double seconds : {0.0, 2.0, 4.7, 8.0}) {
            SCOPED_TRACE(format("%s after %.1f s", byLeaving ? "left" : "paused", seconds));
            goTo(GameNumber::SpaTreatment);
            game.wait(seconds);
            byLeaving ? pauseByLeaving() : pauseByButton();
            const int left = secondsLeft();
            // The tray is missing during the intro and present in play, so its state at the pause
            // is what must hold, not a fixed value.
            const bool hadTray = shows("spaChoose");
            forgetSounds();

            // Longer than the intro: if it ran on behind the dialog, the tray would appear, a
            // sound would play or the timer would fall.
            game.wait(8);
            EXPECT_EQ(secondsLeft(), left);
            EXPECT_EQ(shows("spaChoose"), hadTray);
            EXPECT_THAT(game.events().sounds, testing::IsEmpty());

            playOn();
            EXPECT_NE(child.waitForTool(), "");
            game.wait(1.1);
            EXPECT_LT(secondsLeft(), left);
        }
    }
}

TEST_F(Spa, APauseAfterWinningInTheLastSecondKeepsTheThreeStars) {
    openWith("milk");
    child.waitForTool();
    game.drag(middleOf("milk"), middleOf("modelBg"));
    game.waitUntil([&] { return secondsLeft() == 7; }, kTotalSeconds);
    const Vec2 face = middleOf("modelBg");
    // Begun as the clock turns to 7, 6.3 seconds of rubbing end in the last second, where the
    // clock shows 1. Milk is the only tool here, so finishing it wins the game.
    game.drag(face - Vec2(100, 0), face + Vec2(100, 0), 6.3);
    pauseByButton();
    game.wait(3);
    EXPECT_FALSE(shows("spaEnd"));

    playOn();
    waitFor("spaEnd");
    EXPECT_EQ(secondsLeft(), 1);
    EXPECT_EQ(stars(), 3);
}

// ---- Single tools ----

TEST_F(Spa, AFingerThatFollowsTheHintHandHitsATargetWithEveryAimedTool) {
    openWith("needle#pimpleOil#ice#stone");
    for (const char* sound : {"sound/spa_007.mp3", "sound/spa_008.mp3", "sound/spa_009.mp3", "sound/spa_009.mp3"}) {
        const std::string tool = child.waitForTool();
        DQLayerJson* layout = PBase::current()->getSceneJson();
        const auto placeOf = [&](const char* name) {
            // Saved positions are used since the hint moves the hand, and they are turned from the
            // layout's space into the world points that a drag takes.
            return layout->toWorldSpace(layout->getSubSprite(name)->getSavedPosition());
        };
        forgetSounds();
        game.drag(placeOf("hand01"), placeOf("handMove01"), 1);
        EXPECT_THAT(game.events().sounds, testing::Contains(sound)) << tool;
        child.use(tool);
    }
}

TEST_F(Spa, OilBrushedOnInShortStrokesAddsUp) {
    openWith("oil#clean");
    child.waitForTool();
    const Vec2 tray = middleOf("oilOther");
    // The brush paints 58 left of the finger and 43 above it, so the finger goes as far right and
    // below to put the paint on her face.
    const Vec2 face = middleOf("modelBg") + Vec2(58, -43);
    // Each is too quick for the check that runs during a drag.
    for (float y = 180; y >= -220; y -= 80) {
        game.stroke({tray, face + Vec2(220, y), face + Vec2(-200, y)}, 0.6);
        game.wait(0.5);
    }
    // This last touch stays near the tray and does not cross her face, so the oil has to be
    // finished by what the six strokes before it added up.
    game.drag(tray, tray + Vec2(0, 30));
    EXPECT_EQ(child.waitForTool(), "clean");
}

class SpaFilm : public Spa, public testing::WithParamInterface<const char*> {};

// Back and forth over her whole face, lifted within a second: quicker than the checks that run during a drag.
TEST_P(SpaFilm, IsFinishedByTheLiftOfOneQuickStrokeOverHerFace) {
    const std::string tool = GetParam();
    openWith("oil#clean#milk");
    if (tool == "clean") child.use(child.waitForTool());
    ASSERT_EQ(child.waitForTool(), tool);
    game.wait(0.7);

    const Vec2 worksFromFinger = tool == "oil" ? Vec2(-58, 43) : Vec2(-36, 47);
    // Taking the offset away puts the working point, and not the finger, on her face: for the oil,
    // minus (-58, 43) moves the finger by (58, -43).
    const Vec2 face = middleOf("modelBg") - worksFromFinger;
    std::vector<Vec2> stroke{middleOf(tool == "oil" ? "oilOther" : tool)};
    // Turning the side round after each row makes a zigzag: right to left at 180, then left to
    // right at 100, and so on down to -220. With the start that is 13 points.
    for (float y = 180, side = 1; y >= -220; y -= 80, side = -side) {
        stroke.push_back(face + Vec2(210 * side, y));
        stroke.push_back(face + Vec2(-210 * side, y));
    }
    forgetSounds();
    game.stroke(stroke, 0.9);
    game.wait(0.1);
    EXPECT_GE(timesHeard("Spa:014"), 1);
    EXPECT_EQ(child.waitForTool(), tool == "oil" ? "clean" : "milk");
}

INSTANTIATE_TEST_SUITE_P(, SpaFilm, testing::Values("oil", "clean"));

TEST_F(Spa, StonesKeepTheirPicturesInOrderOfPlacingAndALateTapLeavesNoShadow) {
    openWith("stone#milk");
    child.waitForTool();
    game.wait(1.5);
    const Vec2 bowl = middleOf("stone");
    game.drag(bowl, bowl + Vec2(0, 300));  // This one glides back, and is not counted.
    game.wait(0.4);
    // Slot 1 is filled fifth, so the picture of stone001 tells the order of placing from the order
    // of the slots. If the stone that glided back had counted, this one would be the sixth.
    for (const int slot : {5, 3, 4, 2, 1}) {
        const Vec2 target = middleOf(format("stoneChoose%03i", slot)) + Vec2(40, -40);
        game.down(bowl);
        game.move(target);
        game.up();
        game.wait(0.4);
    }
    NodeInfo last;
    game.find("stone001")->describe(last);
    EXPECT_EQ(last.picture, SpaTreatment::picture("stone0053"));

    game.wait(2.9);
    game.tap(bowl);
    game.wait(0.6);
    EXPECT_FALSE(shows("stoneImage"));
    EXPECT_EQ(child.waitForTool(), "milk");
}

TEST_F(Spa, ToolsThatCannotWorkAreLeftOutOfATreatment) {
    // The unknown hammer is dropped, and so is the first clean, which has no oil before it; the
    // second follows the oil and stays.
    EXPECT_THAT(SpaTreatment::toolsOf("clean#hammer#oil#clean#milk"), ElementsAre("oil", "clean", "milk"));
    EXPECT_TRUE(logged("\"hammer\""));

    openWith("clean");
    waitFor("faildedEnd", 80);
}

// ---- The tool selection ----

TEST_F(Spa, TheSelectionTakesOnlyMatchingToolsAndOpensTheSameTreatment) {
    const auto topOfList = [&] {
        const auto nodes = game.nodes();
        return std::ranges::find(nodes, SpaTreatment::picture("towel"), &NodeInfo::picture)->box.middle();
    };
    startIn(GameNumber::SpaSelection);
    // Heights grow upwards, so a middle above 768 lies over the upper edge of the screen, out of
    // sight until the list has moved to its beginning.
    EXPECT_GT(topOfList().y, 768) << "the first visit begins at the end of the list";
    game.wait(2);
    EXPECT_LT(topOfList().y, 768);

    goTo(GameNumber::SpaSelection);
    const int style = g_randomSpaStyleInt;
    game.wait(0.5);
    const Vec2 towel = topOfList();
    EXPECT_LT(towel.y, 768);
    snap("select-start");

    // No treatment has the towel in its fifth place.
    game.tap(towel);
    game.wait(0.5);
    game.stroke({towel, towel - Vec2(100, 0), middleOf("spaStyle003_Tool001") + Vec2(40, -40)}, 1);
    game.wait(0.6);
    EXPECT_TRUE(shows("spaStyle003_Tool001"));
    EXPECT_LT(topOfList().distanceTo(towel), 1);

    child.onWorking = [&](const std::string& tool) { snap("select-" + tool); };
    ASSERT_TRUE(child.chooseTools());
    snap("select-done");
    waitForScene(GameNumber::SpaTreatment);
    EXPECT_EQ(g_randomSpaStyleInt, style);
}

}  // namespace

TEST_F(Spa, EveryPointedOrPaintingToolWorksAtItsDrawnTip) {
    openWith("needle#pimpleOil#oil#clean#milk");
    DQLayerJson* layout = PBase::current()->getSceneJson();
    const auto checkPoint = [layout](const char* name) {
        const Node* node = layout->getSubNode(name);
        return node->getParent()->toWorldSpace(node->getPosition());
    };
    // From the finger, where the oil paints; the others work where their hidden check points are.
    constexpr Vec2 kBrushTip{-58, 43};
    for (const std::string tool : {"needle", "pimpleOil", "oil"}) {
        ASSERT_EQ(child.waitForTool(), tool);
        game.wait(0.7);
        // The oil is taken from its bowl.
        const Vec2 finger = middleOf(tool == "oil" ? "oilOther" : tool) + Vec2(-30, 10);
        // The finger stays down until both points are read, since letting go sends the tool back.
        game.down(middleOf(tool == "oil" ? "oilOther" : tool));
        game.move(finger);
        game.wait(0.3);
        const Vec2 works = tool == "oil" ? finger + kBrushTip : checkPoint((tool + "CheckPoint").c_str());
        const Vec2 drawn =
            LooseHand::drawnTip(dynamic_cast<const Sprite*>(game.find(tool)), *LooseHand::workingEndOf(tool));
        EXPECT_LE(drawn.distanceTo(works), 8)
            << tool << " works at " << works.x - finger.x << ", " << works.y - finger.y
            << " from the finger; its picture shows its tip at " << drawn.x - finger.x << ", " << drawn.y - finger.y;
        snap("spa-held-" + tool);
        game.up();
        game.wait(0.6);
        child.use(tool);
    }
}
