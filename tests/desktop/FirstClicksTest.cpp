// The program that a family starts, in a process of its own and in real time, played with a real pointer.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "desktop/VirtualDisplay.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "support/GameTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// The rest is what moves, and the customer, who is drawn by lot.
constexpr double kLikeness = 0.7;
/// A screen that has changed for good stays unlike its old sight through all these looks.
constexpr int kLooksAway = 5;
constexpr auto kBetweenLooks = std::chrono::milliseconds(300);

/// The program cannot be asked what it shows. So each move is first rehearsed on the headless host, which tells what
/// she must see before it, and where to click.
class FirstClicks : public GameTest {
protected:
    struct Move {
        std::string name;
        Ref<Image> sight;
        Vec2 pointer;
    };

    Move rehearse(const std::string& name) {
        waitFor(name);
        game.wait(2);
        const Vec2 middle = Driver::boxOf(game.find(name)).middle();
        Move move{name, game.screenshot(), {middle.x, options.size.height - middle.y}};
        tap(name);
        return move;
    }

    void startProgram(const std::string& folder) {
        const std::string program = paths::built("bin/velandra");
        process_ = fork();
        if (process_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl(program.c_str(), program.c_str(), "--save-dir", folder.c_str(), "--lang", "en", nullptr);
        _exit(EXIT_FAILURE);
    }

    bool quitsCleanly() const {
        int status = -1;
        return process_ > 0 && kill(process_, SIGTERM) == 0 && waitpid(process_, &status, 0) == process_ && status == 0;
    }

    bool comesToSee(const Image& sight) const {
        const auto deadline = std::chrono::steady_clock::now() + 90s;
        while (display_.likenessTo(sight) < kLikeness) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    /// A button may still be on its way in, so she clicks until the screen changes for good: what moves on it may
    /// make it unlike the sight for a moment.
    bool clickAway(const Move& move) const {
        for (int clicks = 0; clicks < 60; ++clicks) {
            xdotool(format("mousemove %.0f %.0f click 1 sleep 1", move.pointer.x, move.pointer.y));
            if (staysUnlike(*move.sight)) return true;
        }
        return false;
    }

    bool staysUnlike(const Image& sight) const {
        for (int looks = 0; looks < kLooksAway; ++looks) {
            if (display_.likenessTo(sight) >= kLikeness) return false;
            std::this_thread::sleep_for(kBetweenLooks);
        }
        return true;
    }

private:
    VirtualDisplay& display_ = VirtualDisplay::instance();
    pid_t process_ = -1;
};

TEST_F(FirstClicks, LeadFromTheWelcomeScreenIntoTheShop) {
    launch();
    const Move play = rehearse("playSk");
    const Move acceptHost = rehearse("okButton");
    const Move talk = rehearse("talkTouchLayer");

    options.saveFolder = saveFolder.path("untouched");
    startProgram(options.saveFolder);
    focusGameWindow();
    for (const Move& move : {play, acceptHost}) EXPECT_TRUE(comesToSee(*move.sight) && clickAway(move)) << move.name;
    EXPECT_TRUE(comesToSee(*talk.sight));
    EXPECT_TRUE(quitsCleanly());

    restart();
    EXPECT_NE(player().getCustomerModelNoInt(), PlayerData::kNone);
}

}  // namespace
