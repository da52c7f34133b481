/*
 * Covers what the hub does as it opens: the first visit's choice of host, talk and guide, the
 * prompts of later visits, newly won stars lighting up, and a saved design flying to its sign. The
 * tests set stored values or global flags first, enter the hub, and then follow the sequence by
 * waiting for named nodes. Several of them enter the hub again to show that a one-time event is
 * not repeated. Others run the same steps in three window sizes and compare boxes to see that
 * nothing is covered or cut off.
 */
#include <set>

#include "app/Common.h"
#include "app/config/Tables.h"
#include "bridge/BridgeCodes.h"
#include "engine/core/Text.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/hub/HubGames.h"
#include "scenes/hub/HubTest.h"
#include "support/players/MakeupPlayer.h"

using namespace engine;
using testing::EndsWith;
using testing::SizeIs;

namespace {

using HubOpening = HubTest;

// The picture of a star slot that is lit. A slot with any other picture counts as not lit, even if
// the star is already stored.
constexpr const char* kEarned = "star004.png";

TEST_F(HubOpening, ANewPlayerIsLedFromTheWelcomeScreenToTheMakeupTableAndBack) {
    launch();
    game.wait(3);
    tap("playSk");
    waitForScene(GameNumber::Hub);
    // Until a host has been chosen there is neither host, customer nor card.
    EXPECT_FALSE(shows("modelSpine") || shows("taskBar") || shows("modelHair"));

    hub.chooseHost(3);
    EXPECT_TRUE(shows("modelSpine"));
    EXPECT_EQ(player().getMallModelNoInt(), 3);

    // The expected lines are looked up by the customer's number, so the test holds for whichever
    // customer has come; number 1 reads customer001.
    const auto& lines =
        ConfigDataTemplateXml<InitModelState>::require(format("customer%03i", player().getCustomerModelNoInt()));
    // Each frame bears the bobbing sign that a tap goes on, and so does the customer once both have gone.
    const auto markBobs = [&](const char* mark) {
        // The check comes first because middleOf needs an existing node. Two heights 0.2 seconds
        // apart then tell whether the sign is moving.
        if (!shows(mark)) return false;
        const float before = middleOf(mark).y;
        game.wait(0.2);
        return middleOf(mark).y != before;
    };
    waitFor("task001");
    EXPECT_EQ(textOf("talkLabel001"), lines.customerTalk);
    EXPECT_TRUE(markBobs("talkNext001"));
    // Kept for comparison with talkNext003, which must bear the same picture.
    const std::string mark = pictureOf("talkNext001");
    waitFor("task002");
    EXPECT_EQ(textOf("talkLabel002"), lines.mallPeopleTalk);
    EXPECT_TRUE(markBobs("talkNext002"));
    EXPECT_FALSE(shows("talkNext003"));

    // The talk waits for a tap, even when both have had their say; the sign itself takes it.
    game.wait(15);
    EXPECT_FALSE(shows("task002") || shows("taskBar"));
    EXPECT_TRUE(markBobs("talkNext003"));
    EXPECT_EQ(pictureOf("talkNext003"), mark);
    snap("hub-talk-waits");
    // Taps the point, not the named node, so the touch goes to whatever lies there. Within 0.1
    // seconds it must bring back the host's line.
    game.tap(middleOf("talkNext003"));
    waitFor("task002", 0.1);
    EXPECT_FALSE(shows("talkNext003"));
    waitFor("guideHand", 11);
    game.wait(1.5);
    snap("hub-guide");

    // While the guide hand is up, these taps must neither start a game nor close the card, and the
    // visit still counts as the first.
    for (const char* elsewhere : {"spaButton", "closeButton", "completeButton", "gold"}) tap(elsewhere);
    EXPECT_EQ(destination(), GameNumber::None);
    EXPECT_TRUE(isCardBig());
    EXPECT_TRUE(stored::read(stored::kIsFirstHubVisit));

    hub.followGuide();
    EXPECT_EQ(destination(), GameNumber::Makeup);
    // The flag is cleared by following the guide, not by arriving in the hub or by hearing the
    // talk.
    EXPECT_FALSE(stored::read(stored::kIsFirstHubVisit));

    // She comes back with her first stars, and her lipstick on.
    waitForScene(GameNumber::Makeup);
    // The task number is turned into a table key, so 81 reads task081, and the wish found there is
    // what the makeup player carries out.
    const auto& wish =
        ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", player().getPlayerTaskModelNoInt()));
    ASSERT_TRUE(MakeupPlayer(game).play(MakeupPlayer::wishOf(wish)));
    hub.tapWhenReady("startWin");
    waitForScene(GameNumber::Hub);
    hub.settle();
    snap("hub-made-up");
    // This is the picture painted at the makeup table, which shows that the hub's doll wears the
    // result.
    EXPECT_THAT(pictureOf("modelLip"), EndsWith("playerModelMakeupmodelLip.png"));
    hub.openCard();
    EXPECT_THAT(pictureOf("makeupStar_s003"), EndsWith(kEarned));
}

// Checks where the talk is placed against the boxes of everything drawn in the shop. The window
// size is the parameter and has to be set before the hub starts.
class HubTalkInWindow : public HubOpening, public testing::WithParamInterface<Size> {
protected:
    /// The host's head: the top of her box.
    static constexpr float kHostHeadHeight = 140;

    /// What the customer wears and is, which a sign of her own may overlap.
    static void collectNames(const Node* node, std::set<std::string>& names) {
        // Gathers the names of the node and of everything below it. Nodes are later left out by
        // name alone, so another node sharing one of these names is left out too.
        names.insert(node->getName());
        for (const Node* child : node->getChildren()) collectNames(child, names);
    }

    /// The visible pictures and skeletons of the shop that the box touches, the room's walls and the customer aside.
    std::vector<std::string> touchedBy(const Rect& box, const std::string& self) const {
        // The sign itself is on the list because its box would otherwise meet itself.
        std::set<std::string> ignored{self, "shop1", "shop2", "shop3", "shop4", "garden"};
        collectNames(game.find("customerModelLayer"), ignored);
        std::vector<std::string> touched;
        for (const NodeInfo& node : game.nodes()) {
            // Plain containers have boxes but draw nothing, so they do not count. Skeletons carry
            // no picture and are recognised by the end of their name.
            const bool drawn = node.picture || node.name.ends_with("Spine");
            if (drawn && !ignored.contains(node.name) && node.box.intersects(box)) touched.push_back(node.name);
        }
        return touched;
    }
};

TEST_P(HubTalkInWindow, TheTalkHidesNeitherTheHostsHeadNorASign) {
    options.size = GetParam();
    startIn(GameNumber::Hub);
    hub.chooseHost(1);
    waitFor("task001");
    game.wait(1);
    snap(format("hub-talk-%.0f", GetParam().width));
    const Rect host = Driver::boxOf(game.find("modelSpine"));
    // A strip along the top of her box: if the box reaches from 100 to 600, the head is taken as
    // 460 to 600.
    const Rect head(host.minX(), host.maxY() - kHostHeadHeight, host.size.width, kHostHeadHeight);
    EXPECT_FALSE(Driver::boxOf(game.find("task001")).intersects(head));

    waitFor("talkNext003");
    snap(format("hub-talk-waits-%.0f", GetParam().width));
    const Rect mark = Driver::boxOf(game.find("talkNext003"));
    const Rect visible = Common::getVisibleRect();
    // With two opposite corners inside the visible rectangle, the whole sign is inside.
    EXPECT_TRUE(visible.contains(mark.origin) && visible.contains({mark.maxX(), mark.maxY()}));
    EXPECT_THAT(touchedBy(mark, "talkNext003"), testing::IsEmpty());
    // The stalls are painted into the walls: a mark on one reads as that stall's.
    for (const hub::Game& stall : hub::kGames) {
        // A stall without such a node gives null and is passed over.
        const Node* entry = game.find(stall.node("Layer"));
        EXPECT_FALSE(entry && Driver::boxOf(entry).intersects(mark)) << "on the stall " << stall.name;
    }
}

INSTANTIATE_TEST_SUITE_P(, HubTalkInWindow, testing::Values(Size(1024, 768), Size(1363, 768), Size(2436, 1125)));

TEST_F(HubOpening, AQuestionLeftOpenAsTheFirstCardComesInCanStillBeAnswered) {
    startIn(GameNumber::Hub);
    hub.chooseHost(1);
    hub.tapWhenReady("talkTouchLayer");
    // Opens a question while the talk is ending, so that the card and the guide hand arrive with
    // the question still open. The guide must not swallow the answer.
    game.back();
    waitFor("guideHand");
    game.wait(1);
    tap("bottom01");
    game.wait(1);
    EXPECT_FALSE(shows("bottom01"));
}

TEST_F(HubOpening, TheOneTimePromptsComeOnTheFirstTwoLaterVisits) {
    // Marks the first visit as done, so the next two entries are the first and second later
    // visits. The first shows no ok_button, the second does, and the third does not.
    stored::write(stored::kIsFirstHubVisit, false);
    startIn(GameNumber::Hub);
    EXPECT_FALSE(shows("ok_button"));

    goTo(GameNumber::Hub);
    EXPECT_TRUE(shows("ok_button"));
    hub.openCard();
    EXPECT_TRUE(stored::read(stored::Flag{"first_rate_show", false}));

    goTo(GameNumber::Hub);
    EXPECT_FALSE(shows("ok_button"));
    // Counted over all three visits, so a call repeated on a later one would fail here.
    EXPECT_THAT(bridgeCalls(ActionCode::kFirstHubVisit), SizeIs(1));
}

TEST_F(HubOpening, NewStarsWaitOutThePanAndALevelUpAndThenLightUpOnce) {
    giveStars({2, 0, 3, 0, 0});
    // The order matters: giveStars clears the mark for new stars and would set this game back to
    // zero. Set afterwards, the dressup star stays marked as new.
    player().setPlayerTaskStar(MiniGame::Dressup, 1, true);
    open();
    hub.openCard();
    snap("hub-card");
    EXPECT_THAT(pictureOf("spaStar_s002"), EndsWith(kEarned));
    EXPECT_THAT(pictureOf("spaStar_s003"), Not(EndsWith(kEarned)));
    // The star is stored but not yet shown, so its slot is unlit although the sign and the price
    // already treat the game as played.
    EXPECT_THAT(pictureOf("dressupStar_s001"), Not(EndsWith(kEarned)));
    EXPECT_THAT(pictureOf("dressupSign"), EndsWith("005_2.png"));
    EXPECT_THAT(pictureOf("hairSign"), EndsWith("005.png"));
    EXPECT_TRUE(shows("dressupPriceBg") && !shows("hairPriceBg"));

    // Enough experience for a level-up on the next entry. The new star must wait and keep its mark
    // until that is over.
    player().setPlayerExpCount(65, true);
    goTo(GameNumber::Hub);
    EXPECT_FALSE(isCardBig());
    waitFor("golaLable");
    EXPECT_EQ(player().getNewGetStarMiniGame(), MiniGame::Dressup);
    hub.settle();

    goTo(GameNumber::Hub);
    tap("hairButton");  // Not before the stars have been shown.
    game.wait(2);
    EXPECT_THAT(pictureOf("dressupStar_s001"), EndsWith(kEarned));
    // Once shown, the mark is gone, and the card that opened for the star has closed again by
    // itself.
    EXPECT_EQ(player().getNewGetStarMiniGame(), MiniGame::None);
    game.wait(1);
    EXPECT_FALSE(isCardBig());

    // With no mark left, a further visit does not open the card.
    goTo(GameNumber::Hub);
    game.wait(1);
    EXPECT_FALSE(isCardBig());
}

TEST_F(HubOpening, ASavedDesignFliesIntoTheDressupSign) {
    open();
    player().setDIYDressString({101, 202, 303}, true);
    // The flag tells the hub that a design was just saved. The hub clears it on entry, so the
    // flight happens once.
    g_isSavedDIYDress = true;
    goTo(GameNumber::Hub);
    snap("hub-design");
    EXPECT_FALSE(g_isSavedDIYDress);
    // Half of the 1363 wide window is 681.5: the shop has moved to bring the sign to the middle,
    // with the design above it.
    EXPECT_NEAR(middleOf("dressupSign").x, 1363 / 2.0, 1);
    EXPECT_NEAR(middleOf("newDesign").x, 1363 / 2.0, 1);
    EXPECT_LT(Driver::boxOf(game.find("newDesign")).maxY(), 768);

    hub.playFromShop("dressup");
    EXPECT_FALSE(shows("newDesign"));
    EXPECT_EQ(destination(), GameNumber::Dressup);
}

TEST_F(HubOpening, EveryWindowShowsTheHostTheCardAndTheShopToBothItsEnds) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1363, 768}, {2436, 1125}}) {
        options.size = Size(static_cast<float>(width), static_cast<float>(height));
        open();
        const Rect visible = Common::getVisibleRect();
        const std::string name = format("hub-%i-", width);
        snap(name + "start");
        for (const char* node : {"modelSpine", "taskBar", "modelHair"}) {
            const Rect box = Driver::boxOf(game.find(node));
            // Both sides must lie within the visible part, so a node that is partly cut off fails
            // as well.
            EXPECT_TRUE(box.minX() >= visible.minX() && box.maxX() <= visible.maxX()) << name << node;
        }
        hub.openCard();
        snap(name + "card");
        EXPECT_NEAR(middleOf("taskBar").x, visible.middle().x, 1) << name;
        hub.closeCard();

        hub.scrollTo("shop1");
        snap(name + "door");
        // The wall must reach at least 20 beyond the left edge of the window, so no gap shows at
        // the door. The other end is checked in the same way below.
        EXPECT_LE(Driver::boxOf(game.find("shop1")).minX(), visible.minX() - 20) << name;
        EXPECT_NEAR(game.find("customerModelLayer")->getPositionX(), 0, 1) << name;
        // Nine drags of 600 ask for up to 5400 units, and the shop stops at its end.
        for (int i = 0; i < 9; ++i) game.drag({1100, 40}, {500, 40});
        game.wait(1);
        snap(name + "end");
        EXPECT_GE(Driver::boxOf(game.find("shop4")).maxX(), visible.maxX() + 20) << name;
        // The customer's layer moves from 0 at the door to -150 at the far end.
        EXPECT_NEAR(game.find("customerModelLayer")->getPositionX(), -150, 1) << name;
    }
}

}  // namespace
