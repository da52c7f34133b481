/*
 * Opens the bar's dialogs one after another in a running hub and measures where their nodes lie on
 * the screen. The fixture takes language and window size from the test's parameters, and a single
 * test walks through the dialogs. Their order matters, since each is answered by a button before
 * the next is opened, and the later steps go on from the screen left by the earlier ones.
 */
#include "engine/core/Text.h"
#include "engine/scene/Label.h"
#include "player/BarTest.h"
#include "player/GameDialog.h"
#include "player/ShowIsSureDialogLayer.h"

using namespace engine;

namespace {

/// Every dialog in both languages and all three shapes of window. With VELANDRA_SHOTS set it saves their pictures.
class DialogFit : public BarTest, public testing::WithParamInterface<std::tuple<Language, Size>> {
protected:
    static constexpr double kVideoSecondsShown = 3.2;

    // The options are filled in while the fixture is built, so they are in place before the test
    // body starts the game.
    DialogFit() { std::tie(options.language, options.size) = GetParam(); }

    /// The nodes must be wholly in view, and those that are labels must lie within the width of their parents.
    void check(const std::string& dialog, std::initializer_list<const char*> names, double after = kDialogSeconds) {
        game.wait(after);
        // The width alone tells the windows apart in the picture's name, as in "bar-en-1024" and
        // "bar-en-1363", because two of them share the height 768.
        snap(format("%s-%s-%.0f", dialog.c_str(), options.language == Language::Korean ? "ko" : "en",
                    options.size.width));
        const Rect view = director().getVisibleRect();
        for (const char* name : names) {
            SCOPED_TRACE(dialog + ": " + name);
            const Node* node = game.find(name);
            ASSERT_NE(node, nullptr);
            const Rect box = Driver::boxOf(node);
            // Two opposite corners are enough, since the box is an upright rectangle.
            EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()}));

            const Rect frame = Driver::boxOf(node->getParent());
            // A node that is no label passes at once. For a label the comparison is strict, so one
            // that just touches its parent's edge fails.
            EXPECT_TRUE(!dynamic_cast<const Label*>(node) || (frame.minX() < box.minX() && box.maxX() < frame.maxX()));
        }
    }
};

TEST_P(DialogFit, NothingIsClippedOrOutOfReach) {
    player().setPlayerExpCount(42, true);
    startWithGold(12345);
    check("bar", {"gold", "goldLabel", "levelBg", "levelTwo", "modelInfo", "modelNameLabel"});

    ShowIsSureDialogLayer::ask(PBase::current(), "match:noEnoughLevel", "match:goToTask", "match:cancel");
    check("question", {"laber", "bottom01", "bottomLaber01", "bottom02", "bottomLaber02"});
    press("bottom01");

    GameDialog::askToPayForReplay(PBase::current(), 20, {}, {});
    check("replay", {"titleLabel", "label", "numLabel", "bottomLaber01", "bottomLaber02"});
    press("bottom01");

    player().showNoEnoughGoldMessageDialog();
    check("no-gold", {"titleLabel", "label", "bottomLaber01", "bottomLaber02"});
    press("bottom02");
    check("top-up", {"gold_tittle", "gold_now", "gold_nowNumber", "gold_03", "getFree", "getMore", "continueButton"});
    // The host's card in place of the video, with some hearts filled, and closed before it pays.
    tap("getFreeButton");
    // With no names to look for, this only waits and takes the picture.
    check("video", {}, kVideoSecondsShown);
    game.back();
    game.platform().setAnswer(ActionCode::kIsRewardVideoReady, "0");
    check("top-up-waiting", {"connecting"}, 1.1);
    press("continueButton");

    tap("modelInfo");
    check("shop", {"titleLabel", "shopNameButton", "model001", "model003", "okButton", "okLabel"});
    tap("shopNameButton");
    game.type("Rosebud");
    check("shop-typing", {"signOkButton"});
    EXPECT_TRUE(
        Driver::boxOf(game.find("signOkButton")->getParent()).contains(Driver::boxOf(game.find("nameField")).origin));
    press("okButton");

    bar().showLevelUpLayer(9, 100, 70);
    check("level-up", {"levelLable", "golaLable"}, 4);
}

// Two languages by three sizes make six runs.
INSTANTIATE_TEST_SUITE_P(Windows, DialogFit,
                         testing::Combine(testing::Values(Language::English, Language::Korean),
                                          testing::Values(Size(1024, 768), Size(1363, 768), Size(2436, 1125))));

}  // namespace
