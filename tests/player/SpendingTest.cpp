#include "framework/DQSprite.h"
#include "player/BarTest.h"
#include "player/GameDialog.h"
#include "player/ShowIsSureDialogLayer.h"
#include "player/Stored.h"
#include "player/UnlockUtils.h"

using namespace engine;

namespace {

class Spending : public BarTest {
protected:
    DQSprite* tagTool(const std::string& key, int price, int lockType = UnlockUtils::kGoldLock) {
        UnlockUtils::addToolLockTagPic(key, lockType, price, screen, {300, 300}, 1, 1);
        game.wait(0.4);
        return UnlockUtils::getLockSprite(key);
    }

    void offer(const DQSprite* tag) {
        game.tap(tag);
        game.wait(kDialogSeconds);
    }
};

TEST_F(Spending, OnlyWhatWasPaidForIsRecordedAndKeysMatchWhole) {
    startWithGold(50);
    EXPECT_TRUE(player().goldBuyThing("x", 20));
    EXPECT_TRUE(player().goldBuyThing("x", 0));
    EXPECT_TRUE(player().goldBuyThing("", 30));
    EXPECT_FALSE(player().goldBuyThing("y", 1));

    EXPECT_EQ(stored::read(stored::kBoughtKeys), "x!x!");
    EXPECT_EQ(player().getPlayerGoldCount(), 0);
    EXPECT_TRUE(player().isGoldUnlock("x"));
    for (const char* key : {"xy", "X", "y"}) EXPECT_FALSE(player().isGoldUnlock(key)) << key;
}

TEST_F(Spending, AToolIsBoughtOnceAndForGood) {
    startWithGold(200);
    const DQSprite* tag = tagTool("brush", 150);
    offer(tag);
    press("bottom01");
    expectGold(200);

    offer(tag);
    tap("bottom02");
    tap("bottom02");
    expectGold(50);
    EXPECT_TRUE(heard("Common:006"));
    EXPECT_FALSE(tag->isVisible());
    EXPECT_TRUE(UnlockUtils::isCanUseThisTool("brush"));

    restart();
    changeScreen(GameNumber::Hair);
    EXPECT_EQ(tagTool("brush", 150), nullptr);
}

TEST_F(Spending, TooLittleGoldLeadsToTheTopUp) {
    startWithGold(100);
    const DQSprite* tag = tagTool("brush", 150);
    offer(tag);
    press("bottom01");
    EXPECT_FALSE(shows("titleLabel") || shows("getFreeButton"));

    offer(tag);
    press("bottom02");
    EXPECT_TRUE(shows("getFreeButton") && !shows("titleLabel"));
    expectGold(100);
    EXPECT_TRUE(tag->isVisible());
}

TEST_F(Spending, ALayoutsTagLocksItsToolEvenWhenRetaggedWhileLeaving) {
    startWithGold(0);
    DQSprite* sprite = DQSprite::create("base/none.png");
    screen->addChild(sprite);
    UnlockUtils::addToolLockTagPic("ring", 0, 10, sprite);
    EXPECT_TRUE(sprite->isVisible());
    UnlockUtils::addToolLockTagPic("ring", 1, 10, sprite);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(tagTool("ring", 10, 1), nullptr);

    const Ref<DQSprite> created = tagTool("ring", 10);
    UnlockUtils::addToolLockTagPic("ring", UnlockUtils::kGoldLock, 10, sprite);
    EXPECT_EQ(UnlockUtils::getLockSprite("ring"), sprite);

    UnlockUtils::removeNowLock(false, 0, 0.3f);
    EXPECT_TRUE(UnlockUtils::isCanUseThisTool("ring"));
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
            screen, 20, [&] { answers += "paid "; }, [&] { answers += "cancelled "; });
        game.wait(kDialogSeconds);
    };
    ask();
    EXPECT_EQ(textOf("numLabel"), "20");
    press("bottom01");
    expectGold(20);
    ask();
    press("bottom02");
    expectGold(0);
    ask();
    EXPECT_TRUE(shows("titleLabel") && !shows("numLabel"));
    EXPECT_EQ(answers, "cancelled paid ");
    EXPECT_EQ(stored::read(stored::kBoughtKeys), "");
}

TEST_F(Spending, AQuestionStaysOpenAfterOkAndTheBackKeyIsNoCancel) {
    startWithGold(0);
    int cancels = 0;
    const auto ask = [&] {
        auto* question = ShowIsSureDialogLayer::ask(screen, "backToMain:message", "backToMain:ok", "backToMain:cancel");
        question->setCancelButtonClickCallBack([&] { ++cancels; });
        game.wait(kDialogSeconds);
    };
    ask();
    press("bottom02");
    EXPECT_EQ(textOf("bottomLaber02"), "Leave");
    game.back();
    game.wait(kDialogSeconds);
    EXPECT_FALSE(shows("laber") || heard("Common:004"));

    ask();
    press("bottom01");
    EXPECT_FALSE(shows("laber"));
    EXPECT_EQ(cancels, 1);
}

}  // namespace
