#include "scenes/common/FrameTest.h"

#include <algorithm>

#include "app/Common.h"
#include "bridge/DQUtils.h"
#include "framework/DQSprite.h"
#include "support/SilentMp3.h"

using namespace engine;

bool EmptyGame::init() {
    if (!MiniGameBase::init()) return false;
    initSceneJson("layouts/miniGame.json");
    finishedPicHiddenNodes_.emplace_back(findSprite("cape"));
    findSprite("tool")->saveCurrentProperties();
    return true;
}

void EmptyGame::startMiniGame() {
    MiniGameBase::startMiniGame();
    ++starts;
}

FrameTest::FrameTest() {
    SoundTemplate::InitData();
    for (const auto& [key, row] : ConfigDataTemplate<SoundTemplate>::mapdata) {
        if (row.files.find(':') == std::string::npos) scratch.write(row.files, silentMp3(0.1));
    }
}

void FrameTest::enter(GameNumber number) {
    if (!PBase::current()) launch();
    scene()->removeAllChildren();
    forgetEvents();
    screen = make<EmptyGame>(number);
    ASSERT_TRUE(screen->init());
    add(screen);
}

void FrameTest::play(GameNumber number) {
    enter(number);
    game.wait(kOpeningSeconds);
    forgetEvents();
}

void FrameTest::press(const std::string& name) {
    tap(name);
    game.wait(kDialogSeconds);
}

void FrameTest::pressBackKey() {
    game.back();
    game.wait(kDialogSeconds);
}

int FrameTest::timesHeard(const std::string& key) const {
    const std::string& file = ConfigDataTemplate<SoundTemplate>::require(key).files;
    return static_cast<int>(std::ranges::count(game.events().sounds, file));
}

void FrameTest::forgetEvents() { EXPECT_THAT(game.takeEvents().missing, testing::IsEmpty()); }
