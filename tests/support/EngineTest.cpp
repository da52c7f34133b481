/*
 * Starts and stops the headless engine around a test, with an empty scene unless an application is
 * given. The constructor fills the options and calls restart(), which a test may call again.
 * Singletons that live as long as the process are released before a start and before the final
 * stop, so that their nodes do not pass from one run to the next.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "player/PlayerMessageLayer.h"
#include "player/UnlockUtils.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{1363, 768};

class EmptyStage : public Application {
public:
    bool didFinishLaunching() override {
        Director::instance().view().setDesignSize(kDesignSize, View::Fit::NoBorder);
        Director::instance().runScene(Scene::create());
        return true;
    }
    void didEnterBackground() override { Director::instance().stopFrameLoop(); }
    void willEnterForeground() override { Director::instance().startFrameLoop(); }
};

/// What the game keeps for as long as its process lives must not be carried from one run into the next.
void forgetRunWideNodes() {
    UnlockUtils::removeNowLock(false, 0, 0);
    PlayerMessageLayer::releaseInstance();
}

}  // namespace

// Members are built in the order of their declaration, and saveFolder stands before options, so
// its path exists here.
EngineTest::EngineTest() : options{.saveFolder = saveFolder.path(), .assetFolder = paths::asset()} { restart(); }

EngineTest::~EngineTest() {
    forgetRunWideNodes();
    game.stop();
    if (!HasFailure()) return;
    for (const std::string& line : game.events().log) std::printf("log: %s\n", line.c_str());
}

void EngineTest::restart(std::unique_ptr<Application> application) {
    forgetRunWideNodes();
    std::string error;
    if (!game.start(options, application ? std::move(application) : std::make_unique<EmptyStage>(), error)) {
        // No test can go on without the engine.
        complain(error);
        std::abort();
    }
    Files::instance().addSearchPath(scratch.path());
    Files::instance().addSearchPath(paths::fixture());
    game.step();
}

Color4 EngineTest::pixel(Vec2 point) {
    const Ref<Image> screen = game.screenshot();
    const Vec2 inFrame = director().view().getWorldToFrame().apply(point);
    // The frame counts rows from the bottom and the image from the top: in an image 768 high, row
    // 0 of the frame is row 767.
    return screen->getPixel(static_cast<int>(inFrame.x), screen->getHeight() - 1 - static_cast<int>(inFrame.y));
}

bool EngineTest::logged(const std::string& text) const {
    return std::ranges::any_of(game.events().log,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}
