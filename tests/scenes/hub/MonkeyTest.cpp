#include "host/headless/Monkey.h"
#include "layout/KVToolbar.h"
#include "scenes/hub/HubTest.h"

using namespace engine;

namespace {

/// The monkey is let loose in a flow; afterwards a sensible player must be able to go on.
class HubMonkey : public HubTest, public testing::WithParamInterface<unsigned> {
protected:
    /// Leaving would end the flow, and start the hub afresh.
    void hideWaysOut(Node* node) {
        if (node->getName() == "bottom02" || node->getTag() == KVToolbar::kHomeButtonTag) node->setVisible(false);
        for (Node* child : node->getChildren()) hideWaysOut(child);
    }

    void letLooseUntil(const std::string& name) {
        Monkey monkey(game, GetParam());
        for (int act = 0; act < 200 && !shows(name); ++act) {
            hideWaysOut(scene());
            monkey.play(0.01);
        }
    }

    /// Answers whatever is on top, until `done`.
    bool carryOnUntil(const std::function<bool()>& done) {
        for (int turn = 0; turn < 40; ++turn) {
            for (const char* name : {"bottom01", "signOkButton", "okButton", "talkTouchLayer"}) {
                if (done()) return true;
                if (game.tap(name)) game.wait(1);
            }
            // It closes any dialog, or else opens a question that the next turn takes back.
            game.back();
            game.wait(1);
        }
        return false;
    }
};

TEST_P(HubMonkey, CannotLockTheFirstVisit) {
    startIn(GameNumber::Hub);
    letLooseUntil("taskBar");
    ASSERT_TRUE(carryOnUntil([&] { return shows("guideHand"); }));
    hub.followGuide();
}

TEST_P(HubMonkey, CannotLockTheEndOfATaskOrBePaidTwice) {
    giveStars({3, 3, 3, 3, 3});
    open();
    hub.openCard();
    tap("completeButton");
    hub.tapWhenReady("button");
    letLooseUntil("taskBar");

    ASSERT_TRUE(carryOnUntil([&] {
        if (!shows("taskBar")) return false;
        if (isCardBig()) game.tap("closeButton");
        const float before = shopX();
        game.drag({900, 20}, {600, 20}, 0.3);
        return before - shopX() > 250;
    }));
    EXPECT_EQ(player().getPlayerGoldCount(), 160 + 30);  // The task's reward, and the first level's.
    hub.playFromCard("spa");
}

INSTANTIATE_TEST_SUITE_P(Seeds, HubMonkey, testing::Range(1U, 4U));

}  // namespace
