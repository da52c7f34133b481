/*
 * Follows gold from the purse to what it buys: items behind price tags, replays, and the dialogs
 * that ask before paying. The purchase tests go through the dress-up screen by touch, while the
 * others call the player data, UnlockUtils and the dialogs directly. A purchase has three traces
 * that must agree: the gold left, the stored list of bought keys, and the tag that locks the item.
 * Dialogs are given time to open before their buttons are pressed.
 */
#include "framework/DQSprite.h"
#include "player/BarTest.h"
#include "player/GameDialog.h"
#include "player/ShowIsSureDialogLayer.h"
#include "player/Stored.h"
#include "player/UnlockUtils.h"
#include "support/players/DressupPlayer.h"
#include "support/players/Shopping.h"

using namespace engine;

namespace {

using Spending = BarTest;

/// The last of the gloves in dress-up, which have a price.
class Buying : public BarTest {
protected:
    static constexpr const char* kKey = "glovesButtom012";
    // Items count from 0 and keys from 001, so item 11 carries the key ending in 012.
    static constexpr int kItem = 11;

    static int price() { return UnlockUtils::getToolPrice(kKey); }
    static bool isTagged() {
        const DQSprite* tag = UnlockUtils::getLockSprite(kKey);
        // A bought item may have no tag or a hidden one; both count as untagged.
        return tag && tag->isVisible();
    }

    void goToGloves() {
        startIn(GameNumber::Dressup);
        DressupPlayer child(game);
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(child.waitForSideBar() && child.open(P007::kGloves) && Shopping::swipeTo(game, kItem));
    }

    void tapGloves() {
        ASSERT_TRUE(Shopping::tapItem(game, kItem));
        game.wait(kDialogSeconds);
    }
};

TEST_F(Spending, OnlyWhatWasPaidForIsRecordedAndKeysMatchWhole) {
    player().setPlayerGoldCount(50, true);
    // 50 - 20 leaves 30, the free purchase changes nothing, and the one without a key takes the
    // last 30. Nothing is left for "y", so it is refused and not recorded.
    EXPECT_TRUE(player().goldBuyThing("x", 20));
    EXPECT_TRUE(player().goldBuyThing("x", 0));
    EXPECT_TRUE(player().goldBuyThing("", 30));
    EXPECT_FALSE(player().goldBuyThing("y", 1));

    // Each paid key is followed by "!", and buying "x" twice records it twice. The purchase
    // without a key leaves no trace here.
    EXPECT_EQ(stored::read(stored::kBoughtKeys), "x!x!");
    EXPECT_EQ(player().getPlayerGoldCount(), 0);
    EXPECT_TRUE(player().isGoldUnlock("x"));
    // A longer key that starts with "x" and the same letter in upper case must not match.
    for (const char* key : {"xy", "X", "y"}) EXPECT_FALSE(player().isGoldUnlock(key)) << key;
}

TEST_F(Buying, AnItemIsBoughtOnceAndForGood) {
    player().setPlayerGoldCount(price() + 5, true);
    goToGloves();
    tapGloves();
    press("bottom01");
    expectGold(price() + 5);

    // Tapping the tag itself opens the same dialog as tapping the item.
    game.tap(UnlockUtils::getLockSprite(kKey));
    game.wait(kDialogSeconds);
    tap("bottom02");
    // The second tap comes right after the purchase and must not pay again: price + 5 - price
    // leaves 5.
    tap("bottom02");
    expectGold(5);
    EXPECT_EQ(timesHeard("Common:006"), 1);
    EXPECT_FALSE(isTagged());
    tapGloves();
    EXPECT_FALSE(shows("bottom02"));

    // Entering the screen afresh builds its tags from what was stored, so the purchase has to be
    // in the store.
    goToGloves();
    EXPECT_FALSE(isTagged());
    expectGold(5);
}

TEST_F(Buying, TooLittleGoldLeadsToAVideoThatMakesUpThePrice) {
    player().setPlayerGoldCount(price() - 1, true);
    goToGloves();
    tapGloves();
    press("bottom01");
    EXPECT_FALSE(shows("titleLabel") || shows("getFreeButton"));

    tapGloves();
    // One gold short, OK takes nothing and leaves the tag on; the offer of a video replaces the
    // question.
    press("bottom02");
    EXPECT_FALSE(shows("titleLabel"));
    expectGold(price() - 1);
    EXPECT_TRUE(isTagged());

    tap("getFreeButton");
    ASSERT_TRUE(game.waitUntil([] { return player().getPlayerGoldCount() >= price(); }));
    press("continueButton");
    tapGloves();
    press("bottom02");
    // The video pays 100, so price - 1 + 100 - price leaves 99.
    expectGold(99);
    EXPECT_FALSE(isTagged());
}

TEST_F(Spending, ALayoutsTagLocksItsToolEvenWhenRetaggedWhileLeaving) {
    const auto tagTool = [&](const std::string& key, int lockType) {
        UnlockUtils::addToolLockTagPic(key, lockType, 10, scene(), {300, 300}, 1, 1);
        game.wait(0.4);
        return UnlockUtils::getLockSprite(key);
    };
    DQSprite* sprite = add(DQSprite::create("base/none.png"));
    // For a sprite that comes from a layout, lock type 0 leaves it visible and 1 hides it. Type 1
    // creates no new tag either.
    UnlockUtils::addToolLockTagPic("ring", 0, 10, sprite);
    EXPECT_TRUE(sprite->isVisible());
    UnlockUtils::addToolLockTagPic("ring", 1, 10, sprite);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(tagTool("ring", 1), nullptr);

    // The reference keeps the created tag alive after it has been replaced, so that its parent can
    // still be asked for at the end.
    const Ref<DQSprite> created = tagTool("ring", UnlockUtils::kGoldLock);
    UnlockUtils::addToolLockTagPic("ring", UnlockUtils::kGoldLock, 10, sprite);
    EXPECT_EQ(UnlockUtils::getLockSprite("ring"), sprite);

    UnlockUtils::removeNowLock(false, 0, 0.3f);
    EXPECT_TRUE(UnlockUtils::isCanUseThisTool("ring"));
    // The sprite is reused for another key while its removal is still running. The end of that
    // removal must not unlock the new key.
    UnlockUtils::addToolLockTagPic("bow", UnlockUtils::kGoldLock, 10, sprite);
    game.wait(1);
    EXPECT_EQ(created->getParent(), nullptr);
    EXPECT_FALSE(UnlockUtils::isCanUseThisTool("bow"));
}

TEST_F(Spending, AReplayIsPaidOnlyByItsOk) {
    startWithGold(20);
    std::string answers;
    const auto ask = [&] {
        GameDialog::askToPayForReplay(
            PBase::current(), 20, [&] { answers += "paid "; }, [&] { answers += "cancelled "; });
        game.wait(kDialogSeconds);
    };
    ask();
    EXPECT_EQ(textOf("numLabel"), "20");
    press("bottom01");
    expectGold(20);
    ask();
    press("bottom02");
    expectGold(0);
    // The purse is empty by now, so this time the offer of more gold appears in place of the
    // price.
    ask();
    EXPECT_TRUE(shows("titleLabel") && !shows("numLabel"));
    EXPECT_EQ(answers, "cancelled paid ");
    // A replay is paid for without recording a key, so having paid once does not make the next one
    // free.
    EXPECT_EQ(stored::read(stored::kBoughtKeys), "");
}

TEST_F(Spending, AQuestionStaysOpenAfterOkAndTheBackKeyIsNoCancel) {
    int cancels = 0;
    const auto ask = [&] {
        auto* question =
            ShowIsSureDialogLayer::ask(scene(), "backToMain:message", "backToMain:ok", "backToMain:cancel");
        question->setCancelButtonClickCallBack([&] { ++cancels; });
        game.wait(kDialogSeconds);
    };
    ask();
    // No callback is set for OK, and pressing it leaves the question on the screen.
    press("bottom02");
    EXPECT_EQ(textOf("bottomLaber02"), "Leave");
    pressBackKey();
    EXPECT_FALSE(shows("laber"));
    EXPECT_EQ(timesHeard("Common:004"), 0);

    ask();
    press("bottom01");
    EXPECT_FALSE(shows("laber"));
    // Closing by the back key is not reported as a cancel; the single count comes from bottom01.
    EXPECT_EQ(cancels, 1);
}

}  // namespace
