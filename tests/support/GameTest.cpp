/*
 * Runs the real game for a test and steps it until what the test wants is on show. A launch
 * restarts the game and waits for the welcome scene, and goTo then asks for a scene by number and
 * waits in the same way. The helpers use fatal assertions, which leave only the helper that
 * failed, so the calling test still runs its next line unless it checks for a failure.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>

#include "app/Common.h"
#include "host/Game.h"
#include "scenes/hub/P002.h"

GameTest::GameTest() { player().initData(); }

GameTest::~GameTest() { EXPECT_THAT(game.events().missing, testing::IsEmpty()); }

void GameTest::launch() {
    EXPECT_THAT(game.events().missing, testing::IsEmpty());
    // A static outlives the game object, so it is set back before the new game is created;
    // otherwise a second launch would start with what the first one left.
    P002::s_isFirstHubEntry = true;
    restart(createGame());
    waitForScene(GameNumber::Welcome);
}

void GameTest::goTo(GameNumber number) {
    ASSERT_TRUE(goToGameScene(static_cast<int>(number)));
    waitForScene(number);
}

void GameTest::startIn(GameNumber number) {
    launch();
    if (number != GameNumber::Welcome) goTo(number);
}

void GameTest::waitForScene(GameNumber number) {
    const int wanted = static_cast<int>(number);
    ASSERT_TRUE(game.waitUntil([&] { return currentGameScene() == wanted && !isGameLoading(); }))
        << "waited for scene " << wanted << " in scene " << currentGameScene();
}

void GameTest::tap(const std::string& name) { ASSERT_TRUE(game.tap(name)) << '"' << name << "\" is not on the screen"; }

void GameTest::press(const std::string& name) {
    tap(name);
    game.wait(kDialogSeconds);
}

void GameTest::pressBackKey() {
    game.back();
    game.wait(kDialogSeconds);
}

void GameTest::waitFor(const std::string& name, double seconds) {
    ASSERT_TRUE(game.waitUntil([&] { return shows(name); }, seconds)) << '"' << name << "\" never appeared";
}

std::string GameTest::textOf(const std::string& name) const {
    engine::NodeInfo info;
    if (const engine::Node* node = game.find(name)) node->describe(info);
    // A node without text gives the same empty string as a missing node.
    return info.text.value_or("");
}

int GameTest::timesHeard(const std::string& key) const {
    // Counts by file, so two keys that share a sound file are counted together.
    const std::string& file = ConfigDataTemplate<SoundTemplate>::require(key).files;
    return static_cast<int>(std::ranges::count(game.events().sounds, file));
}

void GameTest::snap(const std::string& name) {
    const char* folder = std::getenv("VELANDRA_SHOTS");
    if (folder) {
        EXPECT_TRUE(game.shot(std::string(folder) + "/" + name + ".png"));
    }
}
