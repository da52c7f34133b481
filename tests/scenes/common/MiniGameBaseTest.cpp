/*
 * Tests what the mini games share: the opening, the task picture, leaving by home, snapshots, tool
 * animations, particles and scores. Tests of the frame alone use the empty game from FrameTest,
 * while those about navigation and saved paintings visit real screens. Many depend on the
 * five-second opening, which blocks touches and ends by starting the game once. Several also touch
 * stored flags, globals or config tables that outlive a screen, and therefore set them at the
 * start of each round or restore them at the end.
 */
#include <filesystem>

#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "framework/DQVScrollLayer.h"
#include "host/Game.h"
#include "layout/DQLayerJson.h"
#include "player/Stored.h"
#include "scenes/common/FrameTest.h"
#include "scenes/common/SceneFlags.h"

using namespace engine;
using namespace testing;

namespace {

// A place away from the buttons, used both for taps that should hit nothing and as the target of
// drags.
constexpr Vec2 kNowhere{300, 500};

class Frame : public FrameTest {
protected:
    // The flag is global and would otherwise send a later test's home button to the wrong screen.
    ~Frame() override { g_isFromDressSceneToDIY = false; }
    const std::string& pictureState() const { return screen->sprite("drawingBig")->getUserString(); }
};

TEST_F(Frame, TheOpeningShowsTheWishAndBlocksInputForFiveSeconds) {
    enter(GameNumber::Hair);
    EXPECT_EQ(timesHeard("BGM:006"), 1);
    EXPECT_THAT(analytics(), ElementsAre("gameIn_pack"));

    game.wait(3.8);
    // Neither tap may have an effect at 3.8 s, because the opening still blocks input.
    game.tap(kNowhere);
    tap("home");
    EXPECT_EQ(pictureState(), "bigState");
    EXPECT_EQ(timesHeard("Common:popup"), 1);
    EXPECT_FALSE(shows("goldLabel") || shows("bottom02"));

    game.wait(1);
    EXPECT_EQ(pictureState(), "smallState");
    // At 4.8 s the task picture is already small, but the game has not started; that happens by
    // 5.1 s, the length of kOpeningSeconds.
    EXPECT_EQ(screen->starts, 0);
    game.wait(0.3);
    EXPECT_EQ(screen->starts, 1);
    EXPECT_TRUE(shows("goldLabel"));

    // A tap elsewhere after the start must not start the game again, nor make the small picture
    // sound.
    game.tap(kNowhere);
    game.wait(3);
    EXPECT_EQ(screen->starts, 1);
    EXPECT_EQ(timesHeard("Task:005"), 0);
}

TEST_F(Frame, ATouchThatIsNotBlockedBringsTheOneStartForward) {
    launch();
    DQUtils::canClick("autoResumeScene", 0);
    enter(GameNumber::Makeup);
    // Unlike in the opening above, this tap is heard and brings the start forward to about a
    // second later.
    game.tap(kNowhere);
    game.wait(1.1);
    EXPECT_EQ(screen->starts, 1);
    // This goes past the usual 5.1 s, so the start that was planned for then must not follow as a
    // second one.
    game.wait(6);
    EXPECT_EQ(screen->starts, 1);
}

TEST_F(Frame, TapsToggleTheTaskPictureAtMostTwiceASecond) {
    play(GameNumber::Dressup);
    tap("drawingBig");
    game.wait(0.35);
    // Only 0.35 s after the first tap, this one comes too soon and is ignored, so the picture
    // stays big.
    game.tap(kNowhere);
    EXPECT_EQ(pictureState(), "bigState");

    game.wait(0.6);
    EXPECT_FLOAT_EQ(screen->sprite("drawingBig")->getScale(), 1);
    // With the picture big, a tap beside it is enough to make it small again.
    game.tap(kNowhere);
    game.wait(0.6);
    EXPECT_LT(screen->sprite("drawingBig")->getPosition().distanceTo({20, 90}), 0.1f);
    // Three taps, but two sounds: the ignored one is silent.
    EXPECT_EQ(timesHeard("Task:005"), 2);
}

TEST_F(Frame, ACompetitionHasNoTaskPictureAndStartsAfterASecond) {
    // This is set before the screen is entered, since the screen leaves out the task picture while
    // it is being built.
    player().setIsMatchGameState(true);
    enter(GameNumber::Nail);
    EXPECT_FALSE(screen->getSceneJson()->hasSubNode("drawingBig") ||
                 screen->getSceneJson()->hasSubNode("drawingLabel"));
    game.wait(1.1);
    EXPECT_EQ(screen->starts, 1);
    press("home");
    EXPECT_EQ(textOf("laber"), MessageTemplate::text("backToMatch:message"));
}

TEST_F(Frame, HomeAsksAndThenLeadsBackToWhereThePlayerCameFrom) {
    // A painting left unfinished gives way to the one saved before it, which was valid when the screen opened.
    const stored::Flag paintings[] = {stored::kHasCustomerHair, stored::kHasCustomerMakeup, stored::kHasMatchHair,
                                      stored::kHasMatchMakeup};
    // The last field is the one flag that leaving must set again, or null where no painting is
    // involved.
    const struct {
        GameNumber from;
        bool match, fromDressup;
        GameNumber to;
        const stored::Flag* revived;
    } ways[] = {{GameNumber::Hair, false, false, GameNumber::Hub, &stored::kHasCustomerHair},
                {GameNumber::Hair, true, false, GameNumber::Competition, &stored::kHasMatchHair},
                {GameNumber::Makeup, false, false, GameNumber::Hub, &stored::kHasCustomerMakeup},
                {GameNumber::Makeup, true, false, GameNumber::Competition, &stored::kHasMatchMakeup},
                {GameNumber::Designer, false, true, GameNumber::Dressup, nullptr},
                {GameNumber::Designer, false, false, GameNumber::Hub, nullptr}};
    // The rows with match set lead to or from the competition, which needs a match and a chosen
    // model.
    player().setMatchMessageKey("match001:0");
    player().setMatchNoInt(1, true);
    player().setMatchSelectModelNoInt(2, true);
    for (const auto& way : ways) {
        player().setIsMatchGameState(way.match);
        g_isFromDressSceneToDIY = way.fromDressup;
        // All four are valid while the screen opens, so the test can tell whether it brings back
        // its own or too many.
        for (const stored::Flag& painting : paintings) stored::write(painting, true);
        visit(way.from);
        press("home");
        // The first question is declined: no loading may begin, and the back key must be able to
        // ask again.
        press("bottom01");
        EXPECT_FALSE(isGameLoading());

        // Clearing the flags after the opening stands for a painting that has been begun and not
        // finished.
        for (const stored::Flag& painting : paintings) stored::write(painting, false);
        // This global has to be cleared on the way out, or the next screen would see a failed
        // game.
        g_isMiniGameFaild = true;
        pressBackKey();
        tap("bottom02");
        EXPECT_FALSE(g_isMiniGameFaild);
        for (const stored::Flag& painting : paintings)
            EXPECT_EQ(stored::read(painting), way.revived && std::string_view(painting.key) == way.revived->key)
                << painting.key;
        waitForScene(way.to);
    }
}

TEST_F(Frame, HomeBringsBackOnlyAPaintingThatWasValidWhenTheScreenOpened) {
    using Save = void (PlayerData::*)(const PlayerData::Canvases&);
    using Load = PlayerData::Sprites (PlayerData::*)() const;
    // The pointers to members let one loop cover all four paintings, each with its own pair of
    // save and load and its own number of pictures.
    const struct {
        GameNumber from;
        bool match;
        Save save;
        Load load;
        int parts;
        const stored::Flag& valid;
    } paintings[] = {{GameNumber::Hair, false, &PlayerData::setPlayerModelDrawnHairSprite,
                      &PlayerData::getPlayerModelDrawnHairSprite, 2, stored::kHasCustomerHair},
                     {GameNumber::Makeup, false, &PlayerData::setPlayerModelMakeupSprite,
                      &PlayerData::getPlayerModelMakeupSprite, 5, stored::kHasCustomerMakeup},
                     {GameNumber::Hair, true, &PlayerData::setMatchModelDrawnHairSprite,
                      &PlayerData::getMatchModelDrawnHairSprite, 2, stored::kHasMatchHair},
                     {GameNumber::Makeup, true, &PlayerData::setMatchModelMakeupSprite,
                      &PlayerData::getMatchModelMakeupSprite, 5, stored::kHasMatchMakeup}};
    const auto canvases = [](int count) {
        PlayerData::Canvases list;
        // Widths from 1 upwards make each canvas a different picture.
        for (int width = 1; width <= count; ++width) list.emplace_back(RenderTexture::create(width, 1));
        return list;
    };
    player().setMatchMessageKey("match001:0");
    player().setMatchNoInt(1, true);
    player().setMatchSelectModelNoInt(2, true);
    for (const auto& painting : paintings) {
        // The saved round comes first, so the one cut short runs over the pictures that it left
        // behind.
        for (const bool wasSaved : {true, false}) {
            SCOPED_TRACE(std::string(painting.valid.key) + (wasSaved ? " saved" : " cut short"));
            player().setIsMatchGameState(painting.match);
            if (wasSaved) {
                (player().*painting.save)(canvases(painting.parts));
            } else {
                // Killed after the first picture, before the commit that would have called the painting valid.
                (player().*painting.save)(canvases(1));
                stored::write(painting.valid, false);
            }
            visit(painting.from);
            press("home");
            tap("bottom02");
            EXPECT_EQ(stored::read(painting.valid), wasSaved);
            // A makeup painting is five pictures. Cut short after the first it must load as none,
            // not as one new picture among older ones.
            EXPECT_THAT((player().*painting.load)(), SizeIs(wasSaved ? painting.parts : 0));
            waitForScene(painting.match ? GameNumber::Competition : GameNumber::Hub);
        }
    }
}

TEST_F(Frame, HomeLeavesTheCompetitionWithoutAsking) {
    player().setMatchMessageKey("match001:0");
    player().setIsMatchGameState(true);
    visit(GameNumber::Competition);
    tap("home");
    waitForScene(GameNumber::Hub);
    // Leaving must also end the match state, or the next game from the hub would run as part of
    // the competition.
    EXPECT_FALSE(player().isMatchGame());
}

TEST_F(Frame, ASnapshotGoesToTheAlbumAndLeavesHiddenButtonsHidden) {
    visit(GameNumber::Hair);
    // next is hidden before the snapshot. It must still be hidden afterwards, so closing has to
    // restore the former state and not simply show everything.
    ASSERT_FALSE(shows("next"));
    press("camera");
    EXPECT_FALSE(shows("home") || shows("drawingBig") || shows("goldLabel"));

    press("button3");
    // Pressing save twice must store a single picture.
    press("button3");
    ASSERT_THAT(sent(ActionCode::kPictureSaved), ElementsAre(HasSubstr("Silkaro")));
    EXPECT_TRUE(std::filesystem::exists(sent(ActionCode::kPictureSaved).front()));
    press("button2");
    // The mail text is a template: its placeholders must all be filled and the picture must come
    // last.
    EXPECT_THAT(sent(ActionCode::kSendMail), ElementsAre(AllOf(HasSubstr(Settings::kGoogleListing.longLink),
                                                               Not(HasSubstr("%s")), EndsWith(".jpg"))));
    press("button1");
    EXPECT_THAT(sent(ActionCode::kSharePhoto), ElementsAre(StartsWith(Settings::kSocialPageId)));
    // Saving and mailing are each counted once, even though save was pressed twice; sharing adds
    // no entry.
    EXPECT_THAT(analytics(), ElementsAre("SaveToPhotos", "email"));

    pressBackKey();
    EXPECT_TRUE(shows("home") && shows("camera") && shows("drawingBig") && shows("goldLabel"));
    EXPECT_FALSE(shows("next") || shows("back") || shows("bottom02"));
    EXPECT_EQ(timesHeard("Common:004"), 1);
}

TEST_F(Frame, TheHubsMenuTakesPhotosOffersMoreGamesAndLeadsToTheWelcomeScreen) {
    game.platform().setAnswer(ActionCode::kIsMoreGamesEnabled, "1");
    visit(GameNumber::Hub);
    press("menuMoreGames");
    EXPECT_THAT(sent(ActionCode::kShowMoreGames), ElementsAre(EndsWith(Settings::kMoreGamesLink)));

    press("menu");
    snap("hub-menu");
    press("menuCamera");
    // The menu is hidden for the snapshot and has to be usable again once that is closed.
    EXPECT_FALSE(shows("menu"));
    game.wait(1);
    press("close");
    press("menuHome");
    waitForScene(GameNumber::Welcome);
}

TEST_F(Frame, AToolSlidesInIsDraggedReturnsAndLeaves) {
    play(GameNumber::Nail);
    DQSprite* tool = screen->sprite("tool");
    // Taken before the entrance, because the tool must end up at this place after each animation.
    const Vec2 rest = tool->getPosition();
    const auto isAt = [&](Vec2 place) { return tool->getPosition().distanceTo(place) < 1; };
    int callbacks = 0;
    const auto count = [&] { ++callbacks; };

    screen->playMakeToolEnterSeceneAni(tool, 0.5f, true, count, true, 0.6f, "Common:002");
    // The entrance begins at once by placing the tool 800 to the right of its rest.
    EXPECT_TRUE(isAt(rest + Vec2(800, 0)));
    game.wait(1);
    // The two times passed in, 0.5 and 0.6, add up to 1.1 s, so at 1 s the tool is not yet free to
    // be dragged.
    EXPECT_FALSE(tool->isMoveAble());
    game.wait(0.2);
    EXPECT_EQ(timesHeard("Common:002"), 1);

    // makeToolWillMoveTo now refuses, so the drag must leave the tool where it is.
    screen->letsToolsMove = false;
    game.drag(rest, kNowhere);
    EXPECT_TRUE(isAt(rest));
    screen->letsToolsMove = true;
    game.drag(rest, kNowhere);
    EXPECT_LT(tool->getPositionX(), 400);

    screen->resumeMakeToolState(tool, count);
    // The tool is disabled on its way back, so it cannot be grabbed before it has arrived.
    EXPECT_FALSE(tool->isEnabled());
    game.wait(0.4);
    EXPECT_TRUE(isAt(rest) && tool->isEnabled());

    screen->playMakeToolJumpAni(tool, 1, count);
    screen->stopMakeToolJumpAni(tool);
    // The wait watches for two seconds and must time out, since a stopped jump may not move the
    // tool at all.
    EXPECT_FALSE(game.waitUntil([&] { return !isAt(rest); }, 2));

    screen->playMakeToolExitSceneAni(tool, true, count);
    game.wait(0.4);
    EXPECT_FALSE(tool->isVisible() || tool->isEnabled());
    // Entrance, return and exit report once each; the stopped jump must not report.
    EXPECT_EQ(callbacks, 3);
}

TEST_F(Frame, PromptsAndHandsPlayUntilTheyAreStopped) {
    play(GameNumber::Nail);
    DQSprite* sprite = screen->sprite("tool");
    screen->playMakeToolPromptAni(sprite, 100);
    game.wait(0.5);
    // Asking again while the prompt is running must not disturb it: after 1 s the opacity is still
    // near the wanted 100.
    screen->playMakeToolPromptAni(sprite, 100);
    game.wait(0.5);
    EXPECT_NEAR(sprite->getOpacity(), 100, 6);
    screen->stopMakeToolPromptAni(sprite);
    screen->checkIsShowState(sprite);
    EXPECT_FALSE(sprite->isVisible());

    screen->playNewPlayerGuideRoundTripAni(sprite, {100, 100}, {500, 100});
    game.wait(1.3);
    // The hand is at the far end after 1.3 s and back at the start after 2.4 s.
    EXPECT_NEAR(sprite->getPositionX(), 500, 10);
    game.wait(1.1);
    EXPECT_NEAR(sprite->getPositionX(), 100, 1);
    screen->stopNewPlayerGuideAni(sprite);
    game.wait(0.4);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(Frame, NextTakesItsOkLookOnceAndLosesIt) {
    play(GameNumber::Nail);
    const DQSprite* next = screen->sprite("next");
    screen->setOkButtonState(true);
    // The second call changes nothing, so the look's two children are not added twice.
    screen->setOkButtonState(true);
    EXPECT_EQ(next->getSpriteFileName(), "button/ok.png");
    EXPECT_EQ(next->getChildCount(), 2);

    game.wait(1);
    screen->setOkButtonState(false);
    EXPECT_EQ(next->getSpriteFileName(), "button/next.png");
    // Neither count can be negative, so a sum of 0 means that no child and no action is left.
    EXPECT_EQ(next->getChildCount() + next->getRunningActionCount(), 0);
    // The look is dropped in the middle of its animation, and the scale still has to be exactly 1.
    EXPECT_EQ(next->getScale(), 1);
}

TEST_F(Frame, RewardsArriveOnTimeAndTheirParticlesGo) {
    play(GameNumber::Nail);
    const int children = screen->getChildCount();
    const Vec2 starts[] = {{500, 300}, {700, 300}};
    int arrivals = 0;
    // Two starting points make two particle systems but a single callback, which comes once the
    // 0.75 s are over.
    screen->playExpAndGoldGetParticle(starts, 0.75f, [&] { ++arrivals; });
    EXPECT_EQ(screen->getChildCount(), children + 2);
    game.wait(0.7);
    EXPECT_EQ(arrivals, 0);
    game.wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(screen->getChildCount(), children);
}

TEST_F(Frame, OneSparkleFollowsTheFingerAndGoesWhenItLifts) {
    play(GameNumber::Nail);
    DQSprite* tool = screen->sprite("tool");
    tool->setOnMoving([&](Node*, DQTouchEvent* event) {
        // The start is called again with each movement of the finger, and must not add a sparkle
        // if one is already there.
        screen->startTouchMoveParticle(event, "", {10, 0});
        screen->moveTouchMoveParticle(event, {10, 0});
    });
    tool->setOnTouchEnded([&](Node*, DQTouchEvent* event) { screen->stopTouchMoveParticle(event); });
    const int children = screen->getChildCount();

    game.drag(tool->getPosition(), kNowhere);
    EXPECT_EQ(screen->getChildCount(), children + 1);
    // The sparkle keeps its offset from the finger and ends at (310, 500).
    EXPECT_EQ(screen->getChildByName("particles/spaSZ001.plist")->getPosition(), kNowhere + Vec2(10, 0));
    game.wait(2);
    // Lifting the finger does not remove it at once; it is given time to die out and then removes
    // itself.
    EXPECT_EQ(screen->getChildCount(), children);
}

TEST_F(Frame, ADesignedDressIsMadeOfThePartsThatHavePictures) {
    const std::string folder = "game/p008_diy/";
    const std::string coat = folder + "coat/coat/002_05.png";
    const std::string upperDrape = folder + "dressDr/dressDrUp/004_10.png";
    // Pictures exist for the coat and the upper drape only. The lower drape shares its code with
    // the upper one, but has no file and must be left out.
    for (const std::string& file : {folder + "size005.png", coat, upperDrape})
        scratch.write(file, DQLayerJson::readJsonFileData("dotGray.png"));
    scratch.write("game/json/p008_diy.json",
                  R"({"Content": {"Content": {"ObjectData": {"ctype": "LayerObjectData", "Children": [
        {"ctype": "SpriteObjectData", "Name": "modelDIYDressDrDown"},
        {"ctype": "SpriteObjectData", "Name": "modelDIYDress"},
        {"ctype": "SpriteObjectData", "Name": "modelDIYCoat", "Position": {"X": 5, "Y": 7}},
        {"ctype": "SpriteObjectData", "Name": "modelDIYDressDrUp"}]}}}})");
    // A code holds a folderless row and a colour: 105 is 1 and 5, giving 002_05 with the row
    // counted from 1, and 310 gives 004_10. A code of -1 means that the part is not worn.
    player().setDIYDressString({105, -1, 310}, true);

    const DQSprite* dress = MiniGameBase::getDIYDressByDIYNo(0);
    std::vector<std::string> files;
    for (Node* part : dress->getChildren()) files.push_back(dynamic_cast<DQSprite*>(part)->getSpriteFileName());
    ASSERT_THAT(files, ElementsAre(coat, upperDrape));
    // The position comes from the layout node of the same part, here X 5 and Y 7.
    EXPECT_EQ(dress->getChildren().front()->getPosition(), Vec2(5, 7));
    EXPECT_EQ(dress->getChildren().front()->getLocalZOrder(), 30);
    // Just one design is stored, so both the number behind it and a negative one give null.
    EXPECT_EQ(MiniGameBase::getDIYDressByDIYNo(1), nullptr);
    EXPECT_EQ(MiniGameBase::getDIYDressByDIYNo(-1), nullptr);
}

TEST_F(Frame, ALayerBecomesAListOfItsSprites) {
    play(GameNumber::Nail);
    DQLayer* shelf = screen->getSceneJson()->getSubLayer("shelf");
    const DQVScrollLayer* list = PBase::replaceLayerToVScrollLayer(shelf, 8);
    EXPECT_EQ(list->getItemCount(), 2);
    // The list takes over the layer's parent and its rectangle, and the layer itself is only
    // hidden.
    EXPECT_EQ(list->getParent(), shelf->getParent());
    EXPECT_EQ(list->getScrollRect(), Rect(900, 100, 200, 300));
    EXPECT_FALSE(shelf->isVisible());
}

TEST_F(Frame, ToolsHaveNumbersAndScores) {
    // The digits at the end are read as a decimal number: "010" is 10 in spite of its leading
    // zero, and a name without digits gives 0.
    const std::pair<const char*, int> numbers[] = {{"lip07", 7}, {"dress010", 10}, {"brush", 0}, {"7", 7}, {"", 0}};
    for (const auto& [name, number] : numbers) EXPECT_EQ(MiniGameBase::getToolNoByToolName(name), number) << name;

    const ToolRow& row = ConfigDataTemplateXml<ToolInitCountAndBuyGold>::require("hairStyle003");
    const auto base = static_cast<float>(row.toolBaseScore);
    // If the two factors were equal, a mix-up of the styles would go unnoticed.
    ASSERT_NE(row.styleByLovely, row.styleByDark);
    EXPECT_EQ(MiniGameBase::getToolMatchScore(row.Key, MatchStyle::Lovely), base * row.styleByLovely);
    EXPECT_EQ(MiniGameBase::getToolMatchScore(row.Key, MatchStyle::Dark), base * row.styleByDark);
    EXPECT_EQ(MiniGameBase::getToolMatchScore(row.Key, MatchStyle::None), base);
    EXPECT_EQ(MiniGameBase::getToolMatchScore("noSuchTool", MatchStyle::None), 0);
    // The unknown tool scores 0 and is reported once; taking the events here also clears that
    // report.
    EXPECT_THAT(game.takeEvents().missing, ElementsAre("noSuchTool"));
}

TEST_F(Frame, ACompetitionPercentageStopsAtFullMarksAndNeedsAFullScore) {
    enter(GameNumber::Hair);
    // Without a style no factor applies, so each tool counts exactly its base score.
    player().setMatchStyle(MatchStyle::None);
    const int worth = ConfigDataTemplateXml<ToolInitCountAndBuyGold>::require("hairStyle003").toolBaseScore;
    ASSERT_GT(worth, 0);

    using Games = ConfigDataTemplateXml<MiniGameGoldAndExp>;
    // The table is loaded before its row is changed, so that a later load does not undo the
    // change.
    MiniGameGoldAndExp::InitData();
    // Two tools are worth 2 x worth: a quarter of 8 x worth is 25 percent. Against worth alone
    // they would give 200, which is cut to 100, and a full score of 0 gives 0 instead of a
    // division by zero.
    const std::pair<int, float> percentageByFullScore[] = {{8 * worth, 25}, {2 * worth, 100}, {worth, 100}, {0, 0}};
    for (const auto& [fullScore, percentage] : percentageByFullScore) {
        Games::mapdata["hair"].matchFullScore = fullScore;
        player().removeMatchMiniGameScorePercentage();  // The store keeps only the best.
        screen->storeMatchPercentage({"hairStyle003", "hairStyle003"});
        EXPECT_FLOAT_EQ(player().getMatchMiniGameScorePercentage(MiniGame::Hair), percentage) << "of " << fullScore;
    }
    // Drops the changed table, so that other tests do not work with these full scores.
    Games::Release();
}

}  // namespace
