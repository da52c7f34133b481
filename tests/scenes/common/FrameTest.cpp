#include "scenes/common/FrameTest.h"

#include "framework/DQSprite.h"
#include "support/players/HubPlayer.h"

using namespace engine;

bool EmptyGame::init() {
    if (!MiniGameBase::init()) return false;
    initSceneJson("layouts/miniGame.json");
    finishedPicHiddenNodes_.emplace_back(findSprite("cape"));
    // Records the tool's layout state before anything moves it.
    findSprite("tool")->saveCurrentProperties();
    return true;
}

void EmptyGame::startMiniGame() {
    MiniGameBase::startMiniGame();
    ++starts;
}

MiniGameBase& FrameTest::visit(GameNumber number) {
    // This comes before a possible launch, so the game starts for a player who is past the first
    // visit.
    becomeReturningPlayer();
    if (!PBase::current()) launch();
    goTo(number);
    game.wait(kOpeningSeconds);
    forgetEvents();
    return dynamic_cast<MiniGameBase&>(*PBase::current());
}

void FrameTest::enter(GameNumber number) {
    if (!PBase::current()) launch();
    // The real screen is cleared away first, so that its nodes are not found in place of those of
    // the empty game.
    scene()->removeAllChildren();
    forgetEvents();
    screen = make<EmptyGame>(number);
    // init() is called by hand because the object is built directly with a number.
    ASSERT_TRUE(screen->init());
    add(screen);
}

void FrameTest::play(GameNumber number) {
    enter(number);
    game.wait(kOpeningSeconds);
    forgetEvents();
}

// Forgetting is also a check: a lookup reported missing so far fails the test instead of being
// dropped.
void FrameTest::forgetEvents() { EXPECT_THAT(game.takeEvents().missing, testing::IsEmpty()); }
