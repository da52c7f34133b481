/*
 * Plays the end of a customer's task in the hub: the card is completed, a reward is paid, a
 * postcard with her photo appears, and keeping or discarding it makes way for the next customer.
 * Stars are stored before the hub opens or is entered again, and the tests then read gold,
 * experience, letters, wall photos and picture files. Timing matters in several tests, since a
 * level-up comes between the reward and the postcard, and a layout that fails to load skips a
 * screen.
 */
#include <filesystem>

#include "app/config/Tables.h"
#include "bridge/BridgeCodes.h"
#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "player/PlayerMessageLayer.h"
#include "scenes/common/PBase.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hub/HubTest.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class HubCompletion : public HubTest {
protected:
    // The number is padded to three digits, so 1 gives photoShow001.png in the temporary folder.
    static std::string photoPath(int number) {
        return DQUtils::getTemporaryFolderPath() + format("photoShow%03i.png", number);
    }

    // Goes from completeButton straight to the reward's button, so it suits a task with a star in
    // every game. With games left at zero, bottom02 has to be tapped in between.
    void reachReward() {
        hub.openCard();
        tap("completeButton");
        hub.tapWhenReady("button");
    }
};

TEST_F(HubCompletion, ATaskPaysByItsTierAndEveryWayOfDiscardingBringsTheNextCustomer) {
    // The rows are played in order by one player. The star sums are 2, 7 and 15, and the letter
    // numbers follow the order of the tasks as well as the result.
    const struct {
        Stars stars;
        int gold, exp;
        const char* letter;
        std::function<void()> discard;
    } tasks[] = {
        {{1, 0, 1, 0, 0}, 0, 0, "letter:letterFailed01", [this] { hub.discardPostcard(); }},
        {{3, 2, 2, 0, 0}, 70, 40, "letter:letter02", [this] { game.back(); }},
        {{3, 3, 3, 3, 3},
         160,
         100,
         "letter:letter03",
         [this] {
             game.tap(Vec2{40, 300});
         }},
    };
    // The gold expected below is the task's reward alone, so no level-up may add its own gold
    // during these rounds.
    player().setPlayerLevelCount(20, true);
    open();
    for (const auto& task : tasks) {
        // Gold and experience carry over from row to row, so the gain is measured against the
        // values at the start of the round.
        const int gold = player().getPlayerGoldCount(), exp = player().getPlayerExpCount();
        giveStars(task.stars);
        goTo(GameNumber::Hub);
        hub.finishTask();
        EXPECT_EQ(player().getPlayerGoldCount() - gold, task.gold);
        EXPECT_EQ(player().getPlayerExpCount() - exp, task.exp);
        EXPECT_EQ(textOf("letterLable"), MessageTemplate::text(task.letter));
        EXPECT_TRUE(shows("photo001"));
        EXPECT_EQ(player().getCustomerModelNoInt(), PlayerData::kNone);

        task.discard();
        hub.welcomeCustomer();
        // Discarding must clear both places: the picture on the wall and its file on disk.
        EXPECT_FALSE(shows("photo001") || std::filesystem::exists(photoPath(1)));
        EXPECT_NE(player().getCustomerModelNoInt(), PlayerData::kNone);
        // The next customer starts from zero stars, which also gives the next row a clean start.
        EXPECT_THAT(player().getPlayerTaskStarVectorInt(), Each(0));
        EXPECT_THAT(pictureOf("spaSign"), EndsWith("005.png"));
    }
    hub.playFromCard("spa");
    EXPECT_EQ(destination(), GameNumber::SpaTreatment);
    // 0 + 70 + 160 from the three rows. The spa took nothing, because its stars had been reset and
    // a game without stars is free.
    EXPECT_EQ(player().getPlayerGoldCount(), 230);
}

TEST_F(HubCompletion, ARewardThatCannotBeShownIsPaidAsOkWouldAndThePostcardFollows) {
    constexpr const char* kLayout = "game/json/p103_allTaskFinish.json";
    const std::string whole = Files::instance().read(kLayout, Files::kMostLayoutBytes).value();
    // Half of the text leaves the JSON cut off in the middle, so the reward's layout cannot be
    // built while every other layout still can.
    scratch.write(kLayout, whole.substr(0, whole.size() / 2));
    player().setPlayerLevelCount(20, true);
    open();
    giveStars({3, 2, 2, 0, 0});
    goTo(GameNumber::Hub);

    hub.openCard();
    tap("completeButton");
    game.wait(1);
    // Two games have no stars, so this tap comes before the end of the task. The reward's own
    // button is not tapped, as that screen cannot appear.
    tap("bottom02");
    waitFor("preserveButton");
    EXPECT_TRUE(logged(std::string("\"") + kLayout + '"'));
    EXPECT_EQ(player().getPlayerGoldCount(), 70);
    EXPECT_EQ(player().getPlayerExpCount(), 40);
    // The same stars bring letter02 in the test above, where they belong to the second task. Here
    // they belong to the first.
    EXPECT_EQ(textOf("letterLable"), MessageTemplate::text("letter:letter01"));
    EXPECT_EQ(player().getCustomerModelNoInt(), PlayerData::kNone);
    EXPECT_THAT(game.takeEvents().missing, testing::Contains(kLayout));

    hub.discardPostcard();
    hub.welcomeCustomer();
    EXPECT_NE(player().getCustomerModelNoInt(), PlayerData::kNone);
    EXPECT_THAT(player().getPlayerTaskStarVectorInt(), Each(0));
}

TEST_F(HubCompletion, AKeptPostcardShowsHerAsDressedAndHangsOnTheWallForGood) {
    giveStars({3, 3, 3, 3, 3});
    constexpr int kWineVelvet = 7;
    // This doll serves to store the look. It is dressed and saved before the hub opens, so the
    // customer there and her photo are drawn from the stored dress.
    ModelLayer* bride = add(ModelLayer::create(ModelStyle::Whole, true, ModelLayer::kCustomer));
    bride->changeModelDress(kWineVelvet, true, true);
    bride->changeModelVeil(1, true);
    bride->savedModelState(false);
    open();

    reachReward();
    waitFor("golaLable");
    // The level-up holds the postcard back: three seconds after its label appears, the postcard's
    // button must still be absent.
    game.wait(3);
    EXPECT_FALSE(shows("preserveButton"));
    waitFor("preserveButton");
    EXPECT_EQ(player().getPlayerLevelCount(), 2);
    game.wait(1);
    snap("hub-postcard");
    hub.keepPostcard();
    game.wait(2);
    snap("hub-wall");
    EXPECT_THAT(middleOf("photo001").x, testing::AllOf(testing::Gt(300), testing::Lt(1060)));

    const Ref<Image> photo = Image::load(photoPath(1));
    ASSERT_TRUE(photo);
    const Color4 skirt = photo->getPixel(420, 470);
    // The point lies on the skirt, and wine red means that red is more than twice a low green. Red
    // 120 with green 40 passes; red 120 with green 60 does not, as 120 is not greater than 120.
    EXPECT_TRUE(skirt.r > 2 * skirt.g && skirt.g < 70 && skirt.a == 255) << testing::PrintToString(skirt);

    // Opening the hub afresh shows that the photo comes back from what was stored, not from nodes
    // left on the screen.
    open();
    hub.scrollTo("photo001");
    tap("photo001");
    hub.tapWhenReady("button01");
    snap("hub-wall-photo");
    EXPECT_THAT(bridgeCalls(ActionCode::kSharePhoto), ElementsAre(HasSubstr(photoPath(1))));
    hub.tapWhenReady("button02");
    hub.tapWhenReady("button02");
    const std::vector<std::string> saved = bridgeCalls(ActionCode::kPictureSaved);
    // Two taps on button02 lead to one saved picture.
    ASSERT_THAT(saved, SizeIs(1));
    const Ref<Image> copy = Image::load(saved[0]);
    ASSERT_TRUE(copy);
    // The saved copy may differ in size, so the point is scaled to it: at half size, (420, 470)
    // becomes (210, 235). Multiplying before dividing keeps the integer division from losing the
    // fraction early.
    EXPECT_THAT(
        copy->getPixel(copy->getWidth() * 420 / photo->getWidth(), copy->getHeight() * 470 / photo->getHeight()),
        IsColor(skirt, 25));
}

TEST_F(HubCompletion, TheFifthPhotoTakesTheFirstOnesFrame) {
    open();
    for (int i = 0; i < 5; ++i) {
        hub.finishTask();
        // There are four frames: i from 0 to 3 gives 1 to 4, and i = 4 gives 1 again.
        EXPECT_TRUE(shows(format("photo%03i", i % 4 + 1)));
        hub.keepPostcard();
        hub.welcomeCustomer();
    }
    std::vector<std::string> hung;
    for (const NodeInfo& node : game.nodes())
        if (node.name.starts_with("photo0")) hung.push_back(node.name);
    // A first photo left hanging under the fifth would appear here as a second photo001.
    EXPECT_THAT(hung, ElementsAre("photo001", "photo002", "photo003", "photo004"));
}

TEST_F(HubCompletion, ASnapshotBringsBackNoCardThatWasGoneOrHidden) {
    giveStars({1, 1, 1, 1, 1});
    open();
    // Opens and closes the snapshot around whatever the hub shows, and tells whether the card is
    // visible afterwards. The card has to be hidden in between, whatever its state before.
    const auto cardReturns = [this] {
        PBase::current()->showSnapshot(nullptr);
        EXPECT_FALSE(shows("taskBar"));
        PBase::current()->onSnapshotClosed();
        return shows("taskBar");
    };
    EXPECT_TRUE(cardReturns());
    open();
    reachReward();
    EXPECT_FALSE(cardReturns());
    waitFor("preserveButton");
    EXPECT_FALSE(cardReturns());
}

TEST_F(HubCompletion, LeavingDuringTheLevelUpLeavesNoCallbackIntoTheOldHub) {
    giveStars({3, 3, 3, 3, 3});
    open();
    reachReward();
    // This falls in the middle of the level-up, which the next line makes sure of; otherwise the
    // test would prove nothing.
    game.wait(3.5);
    ASSERT_TRUE(PlayerMessageLayer::getInstance()->isShowLevelUp());
    goTo(GameNumber::Hub);
    // Long enough for the label and the postcard to turn up if the old hub's sequence were still
    // running.
    game.wait(12);
    EXPECT_FALSE(shows("golaLable") || shows("preserveButton"));
}

TEST_F(HubCompletion, ACardShrunkDuringItsEntranceDoesNotCoverTheShop) {
    open();
    hub.finishTask();
    hub.discardPostcard();
    hub.tapWhenReady("talkTouchLayer");
    waitFor("taskBar");
    // The card is still coming in when this tap shrinks it. If its entrance went on regardless,
    // the card would end up over the stalls and take the tap meant for the spa.
    tap("modelInfo");
    hub.chooseHost(1);
    game.wait(3);
    hub.playFromShop("spa");
    EXPECT_EQ(destination(), GameNumber::SpaTreatment);
}

}  // namespace
