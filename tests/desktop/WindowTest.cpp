// A real window on a real X server, worked with a real pointer and keyboard (xdotool).

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "bridge/BridgeCodes.h"
#include "bridge/DQUtils.h"
#include "desktop/VirtualDisplay.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/desktop/DesktopHost.h"
#include "support/Matchers.h"
#include "support/Paths.h"
#include "support/Shell.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

constexpr Color3 kPink{255, 128, 192};
constexpr Color3 kGreen{0, 160, 0};

using Lines = std::vector<std::string>;

/// A pink stage of 800 x 400 points that writes down what it hears, and marks each touch with a green square.
class Stage : public Application, public TextReceiver {
public:
    // The list belongs to the fixture and must outlive the stage.
    explicit Stage(Lines& heard) : heard_(heard) {}

    bool didFinishLaunching() override {
        Director& director = Director::instance();
        director.view().setDesignSize({800, 400}, View::Fit::NoBorder);
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(withAlpha(kPink)));
        director.runScene(scene);

        auto* touches = make<TouchListener>();
        touches->began = [this, scene](const Touch& touch) {
            Node* mark = ColorLayer::create(withAlpha(kGreen), 20, 20);
            // The square's position is its lower left corner, so half its side is taken off to
            // centre it on the touch. A touch at 100, 300 colours 90 to 110 across and 290 to 310
            // up.
            mark->setPosition(touch.location - Vec2{10, 10});
            scene->addChild(mark);
            note("down", touch);
            return true;
        };
        touches->moved = [this](const Touch& touch) { note("move", touch); };
        touches->ended = [this](const Touch& touch) { note("up", touch); };
        director.events().addListener(touches, scene);

        auto* keys = make<KeyListener>();
        // Any key but Back is written down as "menu".
        keys->released = [this](Key key) { heard_.push_back(key == Key::Back ? "back" : "menu"); };
        director.events().addListener(keys, scene);
        TextInput::instance().attach(this);
        return true;
    }

    void didEnterBackground() override { heard_.push_back("background"); }
    void willEnterForeground() override { heard_.push_back("foreground"); }
    void insertText(const std::string& text) override { heard_.push_back(text); }
    void deleteBackward() override { heard_.push_back("delete"); }

private:
    void note(const char* what, const Touch& touch) {
        // Points count from the bottom left, while xdotool and the display count from the top
        // left. With an 800 x 400 window, display pixel 100, 50 is heard as 100,350.
        heard_.push_back(format("%s%d %.0f,%.0f", what, touch.id, touch.location.x, touch.location.y));
    }

    Lines& heard_;
};

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The window is as large as the design, so one point is one pixel and only the vertical
        // direction differs.
        const Options options{.saveFolder = saveFolder.path(), .assetFolder = paths::asset(), .size = {800, 400}};
        ASSERT_TRUE(host.start(options, std::make_unique<Stage>(heard), error)) << error;
        window = focusGameWindow();
        // Waits for the first pink frame, so that a test acts on a stage that is already drawn.
        ASSERT_TRUE(shows(5, 5, kPink));
    }

    // Runs the host's frames on this thread until the condition holds or 30 seconds are over.
    // xdotool works from outside, so its effects arrive only while frames run. A condition that
    // holds at once runs no frame.
    bool runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            host.runOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    bool shows(int x, int y, Color3 color) {
        return runUntil([&] { return display.pixel(x, y) == color; });
    }

    // Waits for as many entries as expected, then compares them and empties the list for the next
    // call. An entry too many that comes late turns up in the next comparison.
    void expectToHear(const Lines& expected) {
        runUntil([&] { return heard.size() >= expected.size(); });
        EXPECT_THAT(std::exchange(heard, {}), ElementsAreArray(expected));
    }

    // Set up before SetUp starts the host, so DISPLAY is in place when SDL opens the window.
    VirtualDisplay& display = VirtualDisplay::instance();
    TemporaryFolder saveFolder;
    Lines heard;
    // Declared after heard, and so destroyed before it: the stage that the host was given refers
    // to that list.
    DesktopHost host;
    std::string window;
};

TEST_F(RealWindow, TakesClicksDragsAndKeys) {
    // The right button's click (3) and moves without a button leave no entry. The left click at
    // 100, 100 is heard at 100,300.
    xdotool("mousemove 50 50 mousemove 100 100 click 3 click 1 mousemove 200 300");
    expectToHear({"down0 100,300", "up0 100,300"});
    EXPECT_TRUE(shows(100, 100, kGreen));

    // The shift by 3 and 2 pixels is too small to be heard as a move; the one to 250, 350 is heard
    // as 250,50.
    xdotool("mousedown 1 mousemove 203 302 mousemove 250 350 mouseup 1");  // A tremble, and then a drag.
    expectToHear({"down0 200,100", "move0 250,50", "up0 250,50"});

    xdotool("key Escape F1 r BackSpace Return");
    expectToHear({"back", "menu", "r", "delete", "\n"});
}

TEST_F(RealWindow, AStillScreenGoesOnShowingWhatItDraws) {
    // Pictures, each a command of its own behind the stage's squares.
    for (const Vec2 place : {Vec2{80, 280}, Vec2{280, 180}}) {
        Sprite* picture = Sprite::createWithTexture(Texture::create(*Image::create(40, 40, withAlpha(kGreen))));
        // The sprite is placed by its middle. The first covers 80 to 120 across and 280 to 320 up,
        // so its middle is display pixel 100, 100; the second's is 300, 200.
        picture->setPosition(place + Vec2{20, 20});
        Director::instance().getRunningScene()->addChild(picture);
    }
    // Long enough for what stays the same to be drawn from a copy of it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    runUntil([&] { return std::chrono::steady_clock::now() > until; });
    // Read directly, since shows would go on waiting and so forgive a picture that was missing for
    // a while.
    EXPECT_EQ(display.pixel(5, 5), kPink);
    EXPECT_EQ(display.pixel(100, 100), kGreen);
    EXPECT_EQ(display.pixel(300, 200), kGreen);
}

TEST_F(RealWindow, KeepsFingersApart) {
    // Pushes touch events straight into SDL's queue, as xdotool has a single pointer. Places are
    // fractions of the window from its top left: x 0.25 is 200 points, and y 0.25 is 300 points
    // up.
    const auto finger = [](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event event{.tfinger = {.type = type, .touchId = 5, .fingerId = id, .x = x, .y = 0.25f}};
        SDL_PushEvent(&event);
    };
    finger(SDL_FINGERDOWN, 901, 0.25f);
    finger(SDL_FINGERDOWN, 902, 0.5f);
    finger(SDL_FINGERMOTION, 902, 0.75f);
    finger(SDL_FINGERUP, 901, 0.25f);
    // The first finger's release frees id 0, so the third finger gets it while the second keeps 1.
    finger(SDL_FINGERDOWN, 903, 0.5f);
    expectToHear({"down0 200,300", "down1 400,300", "move1 600,300", "up0 200,300", "down0 400,300"});
}

TEST_F(RealWindow, ResizedShowsTheSameStageBetweenDeadBars) {
    // The stage grows by 1000 / 800 = 1.25 to 1000 x 500, which leaves bars of 150 pixels above
    // and below.
    xdotool("windowsize --sync " + window + " 1000 800");
    EXPECT_TRUE(shows(990, 400, kPink));
    EXPECT_TRUE(shows(500, 100, kBlack));

    // The first click falls in the upper bar and is not heard. The second lands at 750 / 1.25 =
    // 600 across and (525 - 150) / 1.25 = 300 down, which is 100 up.
    xdotool("mousemove 500 100 click 1 mousemove 750 525 click 1");
    expectToHear({"down0 600,100", "up0 600,100"});
    EXPECT_TRUE(shows(750, 525, kGreen));
}

TEST_F(RealWindow, OutOfSightIsTheBackground) {
    xdotool("windowunmap --sync " + window);
    expectToHear({"background"});
    xdotool("windowmap --sync " + window);
    expectToHear({"foreground"});
    EXPECT_TRUE(shows(5, 5, kPink));
}

TEST_F(RealWindow, AMessageBoxShowsInAnyLocaleAndShieldsTheGame) {
    setenv("LC_ALL", "C", 1);
    // This call returns before the box opens. The box comes up in the frames that expectToHear
    // runs, when the thread that answers it is already going.
    DQUtils::showMessage3Button(nullptr, "좋아요?", "예", nullptr, nullptr, 0,
                                [this](int button, const char*) { heard.push_back(format("button %d", button)); });

    // The box holds up this thread. The player tries the game behind it, and then its button.
    const std::jthread player([this](const std::stop_token& stop) {
        // The stage is pink at this pixel until the box covers it.
        while (display.pixel(400, 110) == kPink) {
            // Leaving the test asks the thread to stop, so a box that never came cannot keep it
            // looping.
            if (stop.stop_requested()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        xdotool("mousemove 50 350 click 1 key Escape mousemove 400 175 click 1");
    });
    // Neither the click beside the box nor Escape may reach the stage; an entry from them would
    // spoil this list or the next.
    expectToHear({"button 0"});

    xdotool("mousemove 100 300 click 1");
    expectToHear({"down0 100,100", "up0 100,100"});
    EXPECT_STREQ(std::getenv("LC_ALL"), "C");
}

TEST_F(RealWindow, TheWaitingCardGoesBackByAClickOnItsButtonOrByEscape) {
    for (const char* event : {BridgeEvent::kVideoRewarded, BridgeEvent::kVideoClosed}) {
        Director::instance().events().addCustomListener(event,
                                                        [this, event](const void*) { heard.emplace_back(event); });
    }
    const auto startVideo = [this] {
        DQUtils::playGetFreeRewardVideo("gold");
        // The frame loop stands still while the card is up, which tells that the video has begun.
        return runUntil([] { return !Director::instance().isFrameLoopRunning(); });
    };
    // Turns a point of the stage into a pixel of the display: 100, 300 becomes 100, 100.
    const auto pointAt = [](Vec2 world) { return format("mousemove %.0f %.0f", world.x, 400 - world.y); };

    ASSERT_TRUE(startVideo());
    const Node* wayBack = host.waitingCard().getWayBack();
    const Vec2 button = wayBack->toWorldSpace(wayBack->getContentSize().middle());
    const Vec2 beside = wayBack->toWorldSpace({-10, -10});
    // The first click, 10 points outside the button's corner, must do nothing; the second closes
    // the card.
    xdotool(pointAt(beside) + " click 1 " + pointAt(button) + " click 1");
    // Closed early, and so unrewarded.
    expectToHear({BridgeEvent::kVideoClosed});

    // The game lets a second video start once its throttle has passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_TRUE(startVideo());
    xdotool("key Escape");
    expectToHear({BridgeEvent::kVideoClosed});
}

TEST(TheGame, OpensItsWindowAndEndsCleanlyOnASignal) {
    // Called for its effect on the environment: the shell and the game inherit DISPLAY from here.
    VirtualDisplay::instance();
    const TemporaryFolder saveFolder;
    for (const std::string signal : {"TERM", "INT", "HUP"}) {
        // A shell's background job ignores SIGINT unless that is undone.
        const ShellResult result =
            shell("env --default-signal " + shellWord(paths::built("bin/velandra")) + " --save-dir " +
                  shellWord(saveFolder.path()) + " & timeout 60 xdotool search --sync --name '^Velandra$'; kill -" +
                  signal + " $!; wait $!");
        // The search prints one window id per line, and nothing else is expected in the output.
        EXPECT_EQ(result.lines.size(), 1u) << "one window";
        // The shell passes on the game's own exit status through wait. A game killed by TERM
        // without handling it would give 128 + 15 = 143.
        EXPECT_EQ(result.status, 0) << signal;
    }
}

}  // namespace
