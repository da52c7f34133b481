/*
 * Walks through the welcome screen, several games and their result dialogs, and checks that the
 * named nodes lie inside the window and do not overlap. The whole walk is repeated for each
 * pairing of language and window size, because longer texts and other proportions move things.
 * Each stop waits first, so that the opening animations have brought the nodes to their places.
 */
#include "engine/core/Text.h"
#include "scenes/common/AllTaskFinishedLayer.h"
#include "scenes/common/FrameTest.h"

using namespace engine;

namespace {

/// Both languages in all three shapes of window. With VELANDRA_SHOTS set it saves the pictures.
class FrameFit : public FrameTest, public testing::WithParamInterface<std::tuple<Language, Size>> {
protected:
    // The options are filled in before launch(), so the game starts in the wanted language and
    // window.
    FrameFit() { std::tie(options.language, options.size) = GetParam(); }

    /// After a while, the nodes must be wholly in view, and clear of each other.
    void check(const char* what, double seconds, std::initializer_list<const char*> names) {
        game.wait(seconds);
        // The name holds place, language and width, for example "welcome-en-1024", so the runs do
        // not overwrite each other's pictures.
        snap(format("%s-%s-%.0f", what, options.language == Language::Korean ? "ko" : "en", options.size.width));
        const Rect view = director().getVisibleRect();
        std::vector<Rect> boxes;
        for (const char* name : names) {
            SCOPED_TRACE(format("%s: %s", what, name));
            // Stops the check here if the node is not shown, because the next line needs its box.
            ASSERT_TRUE(shows(name));
            const Rect box = Driver::boxOf(game.find(name));
            // Two opposite corners are enough: if both are in the view, the whole rectangle is.
            EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()}));
            // Each box is compared with those before it, so every pair is checked once; a node
            // must not be named twice.
            for (const Rect& other : boxes) EXPECT_FALSE(box.intersects(other));
            boxes.push_back(box);
        }
    }
};

TEST_P(FrameFit, NothingIsClippedOrOutOfReach) {
    launch();
    check("welcome", 4, {"forParents", "info", "music", "logoSk"});
    tap("info");
    check("info", 1, {"titileLabel", "like_us", "contact_us", "rate_us", "close"});

    goTo(GameNumber::Makeup);
    // This is 1.5 s into the opening. The 4 s of the next check go past its end, when the badges
    // and the camera are there.
    check("opening", 1.5, {"home", "next", "drawingBig"});
    check("frame", 4, {"camera", "next", "drawingBig", "levelBg", "gold"});
    tap("camera");
    check("snapshot", 2, {"text1", "text2", "text3", "close"});
    press("close");
    // The cast to a reference throws if the current screen is not a mini game, so a wrong screen
    // does not go unnoticed.
    dynamic_cast<MiniGameBase&>(*PBase::current()).showGameEndedDialog(2);
    check("won", 4, {"star002", "goldLabel", "gameLaber01", "gameLaber02", "againWin", "startWin"});

    visit(GameNumber::Nail).showGameEndedDialog(0);
    check("failed", 3, {"failedWords", "againFailded", "startFailded"});

    MiniGameBase& spa = visit(GameNumber::SpaTreatment);
    game.wait(20);
    tap("stop");
    check("pause", 1, {"stop", "timerFrame", "gold", "title_pause", "homeButton", "playButton"});
    press("playButton");
    spa.showGameEndedDialog(3);
    check("spa", 4, {"star102", "spaAgainWin", "spaStartWin"});

    MiniGameBase& hub = visit(GameNumber::Hub);
    hub.addChild(AllTaskFinishedLayer::create(), PBase::kOverlayZ);
    check("task", 9, {"taskStar001", "makeupStar001", "spaStar003", "lvNumberAdd", "lvNumber", "goldNumber", "button"});
}

// Two languages in three sizes make six runs.
INSTANTIATE_TEST_SUITE_P(Windows, FrameFit,
                         testing::Combine(testing::Values(Language::English, Language::Korean),
                                          testing::Values(Size(1024, 768), Size(1363, 768), Size(2436, 1125))));

}  // namespace
