/*
 * Drives Loading through changes between made-up screens and checks its timing to the frame. A
 * PLoader ties a scene number to a build function, a preload and, optionally, a list of pictures.
 * Loading blocks input, removes the old scene, waits for the preload, builds the screen once,
 * shows it and then gives input back. The build functions are plain functions, so they report
 * through counters shared by the whole file.
 */
#include "app/Loading.h"

#include "app/Common.h"
#include "app/PLoader.h"
#include "bridge/DQUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "layout/DQLayerJsonPreload.h"
#include "layout/KVToolbar.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Numbers of their own keep these entries apart from the game's scenes. 77, used further down, has
// no loader.
constexpr auto kQuick = static_cast<GameNumber>(101);
constexpr auto kStuck = static_cast<GameNumber>(102);
constexpr auto kPictured = static_cast<GameNumber>(103);

int screensBuilt = 0;

Node* buildScreen(void* /*data*/) {
    ++screensBuilt;
    Node* screen = Node::create();
    screen->setName("screen");
    return screen;
}

/// Two large pictures that no layout of its holds, and one that the pack lacks.
std::vector<std::string> picturesOfPictured() {
    return {"game/p004_hair/head/hair003.png", "game/p004_hair/head/dirty003.png", "game/p004_hair/head/none.png"};
}

// Counted at the moment of building, since the pictures may leave the cache later. The picture
// that the pack lacks adds nothing, so 2 is the full score.
int picturesFoundDecoded = 0;

Node* buildPictured(void* data) {
    for (const std::string& picture : picturesOfPictured())
        picturesFoundDecoded += TextureCache::instance().getTextureForKey(picture) != nullptr;
    return buildScreen(data);
}

void preload() { DQLayerJsonPreload::getInstance()->asyncPreload("game/json/CommonButton.json"); }

// Announces one more start than there will be completions, so the loading keeps waiting until it
// times out.
void preloadForever() {
    preload();
    Director::instance().events().dispatchCustom(DQLayerJsonPreload::kStartEvent);
}

const PLoader quick(kQuick, buildScreen, preload);
const PLoader stuck(kStuck, buildScreen, preloadForever);
// Uses a number that is already taken. Objects in one file are constructed in order, so this one
// comes after quick and must not replace its functions.
const PLoader tooLate(kQuick, nullptr, nullptr);
const PLoader pictured(kPictured, buildPictured, preload, picturesOfPictured);

class SceneChange : public EngineTest {
protected:
    // The counter outlives a test and has to start from zero. The old layer counts clicks, which
    // shows whether input gets through during a change.
    SceneChange() {
        screensBuilt = 0;
        auto* old = add(DQLayer::create());
        old->setName("old");
        old->setOnClick([this](Node*, DQTouchEvent*) { ++inputs; });
    }

    int inputs = 0;
};

TEST_F(SceneChange, KeepsItsTimelineAndIgnoresASecondRequest) {
    add(KVToolbar::createBackKey([this] { ++inputs; }));
    Loading::gotoScene(kQuick);
    const int effect = Common::sound.play("Hair:003");
    // The request for another scene is ignored, but it still stops the effect that began after the
    // first request.
    Loading::gotoScene(kStuck);
    EXPECT_FALSE(DQUtils::isEffectPlaying(effect));

    game.tap(Vec2{600, 100});
    game.back();
    // The old scene goes on the 27th frame from here, the new screen is in place 30 frames later,
    // and input returns after another 30. Each wait stops one frame short, so that a shift in
    // either direction fails.
    game.wait(26 / 60.0);
    EXPECT_EQ(inputs, 0);
    EXPECT_TRUE(game.find("old"));
    game.step();
    EXPECT_FALSE(game.find("old"));

    game.wait(29 / 60.0);
    EXPECT_EQ(screensBuilt, 1);
    EXPECT_FALSE(game.find("screen"));
    game.step();
    EXPECT_TRUE(game.find("screen"));

    game.wait(29 / 60.0);
    EXPECT_TRUE(Loading::isLoading());
    game.step();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(scene()->getChildCount(), 1);

    // The first back key went with the old scene, so a new one is needed to show that the key
    // works again.
    add(KVToolbar::createBackKey([this] { ++inputs; }));
    game.back();
    EXPECT_EQ(inputs, 1);
}

TEST_F(SceneChange, BuildsAScreenOnlyOnceThePicturesItNamesAreDecodedWithinTheCurtainsTime) {
    Loading::gotoScene(kPictured);
    // 56 frames are the 26 + 1 + 29 after which the plain screen is built too, so decoding the
    // pictures must not delay anything.
    game.wait(56 / 60.0);
    EXPECT_EQ(screensBuilt, 1);
    EXPECT_EQ(picturesFoundDecoded, 2);
    EXPECT_FALSE(logged("The picture \"game/p004_hair/head/none.png\" is missing"));

    // Once built, the screen holds what it shows, and the rest goes with a purge.
    game.wait(1);
    director().purgeCachedData(Director::Purge::Everything);
    EXPECT_FALSE(TextureCache::instance().getTextureForKey(picturesOfPictured()[0]));
}

TEST_F(SceneChange, GivesUpOnASilentPreloadAndBuildsOnlyOnce) {
    Loading::gotoScene(kStuck);
    // The wait for the preload ends between 10.5 and 10.7 seconds.
    game.wait(10.5);
    EXPECT_EQ(screensBuilt, 0);
    game.wait(0.2);
    EXPECT_TRUE(game.find("screen"));
    EXPECT_TRUE(logged("operator(): loading error, wait async callback timeout."));

    // A completion that arrives after the timeout must not build the screen a second time.
    director().events().dispatchCustom(DQLayerJsonPreload::kCompleteEvent);
    game.wait(2);
    EXPECT_EQ(screensBuilt, 1);
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(SceneChange, RefusesAnUnknownScene) {
    Loading::gotoScene(static_cast<GameNumber>(77));
    game.wait(2);
    EXPECT_TRUE(game.find("old"));
}

TEST_F(SceneChange, GoesOnWithoutItsOverlay) {
    // The overlay's layout is broken JSON, so the change has to work with nothing drawn over it.
    scratch.write("game/json/loading.json", "{");
    Loading::gotoScene(kQuick);
    game.wait(1.5);
    EXPECT_TRUE(game.find("screen"));
    EXPECT_FALSE(Loading::isLoading());
}

TEST(SceneNames, FallBackToTheirDigits) {
    EXPECT_EQ(Common::getGameName(GameNumber::SpaTreatment), "P004");
    EXPECT_EQ(Common::getGameName(GameNumber::Hair), "P004Hair");
    EXPECT_EQ(Common::getGameNumber("P004Hair"), GameNumber::Hair);
    // "P004" is also the beginning of "P004Hair", so names have to be compared whole.
    EXPECT_EQ(Common::getGameNumber("P004"), GameNumber::SpaTreatment);
    EXPECT_EQ(Common::getGameNumber(""), GameNumber::None);
}

}  // namespace
