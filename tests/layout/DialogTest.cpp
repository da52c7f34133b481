/*
 * Drives the modal dialogs, the snapshot dialog and the player surveys with simulated taps, back
 * presses and waits, then checks pixels, callbacks and what is left in the scene. The fixture puts
 * two nodes into the scene, so a child count of 2 means that the dialog has been removed. Taps
 * that get past a dialog raise tapsBeneath, while button names and finished surveys go into heard
 * in the order they happen. The waits let the animations run, so their lengths decide which stage
 * a check sees.
 */
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/KVPlayerSurvey.h"
#include "layout/KVSnapshotLayerJson.h"
#include "layout/KVToolbar.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kInside{680, 380};
constexpr Vec2 kOutside{60, 60};
constexpr const char* kSnapshot = "game/json/snapshot.json";

/// Under every dialog lies a white screen that counts the taps that reach it.
class Dialogs : public EngineTest {
protected:
    Dialogs() {
        add(ColorLayer::create(withAlpha(kWhite)));
        add(DQLayer::create())->setOnClick([this](Node*, DQTouchEvent*) { ++tapsBeneath; });
    }

    /// Its content is 400 x 300 in the middle of the screen, at scale 0.8.
    KVModalDialog* makeDialog(bool removeOnClose) {
        content = DQLayer::create();
        content->setContentSize({400, 300});
        // Half of 400 x 300 is taken off, which puts the corner at (480, 230) and kInside in the
        // middle of the content.
        content->setPosition(kInside - Vec2{200, 150});
        content->setScale(0.8f);
        KVModalDialog* dialog = KVModalDialog::create(content, removeOnClose);
        dialog->setOnDialogClose([this](KVModalDialog*) { ++closes; });
        return dialog;
    }

    KVSnapshotLayerJson* showSnapshot(const std::string& layout, int width, int height) {
        auto* dialog =
            KVSnapshotLayerJson::snapShow(layout, Texture::create(*Image::create(width, height, {0, 0, 255, 255})));
        // A refused layout gives null, which the tests of broken files expect to get back, so the
        // handler is set only on a real dialog.
        if (dialog) dialog->setOnButtonClick([this](Node* node, DQTouchEvent*) { heard.push_back(node->getName()); });
        game.wait(1);
        return dialog;
    }

    /// A copy of the snapshot layout in which one name is spoilt.
    std::string snapshotWithout(const std::string& name) {
        std::string text = *Files::instance().read(kSnapshot, Files::kMostLayoutBytes);
        // The + 1 skips the opening quote, so "pic" becomes "_ic". The text stays valid JSON of
        // the same length and only the lookup by that name fails.
        return scratch.write(name + ".json", text.replace(text.find('"' + name + '"') + 1, 1, "_"));
    }

    void tapAll(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            EXPECT_TRUE(game.tap(name)) << name;
            game.wait(0.3);
        }
    }

    // Waits first, because a press that follows the previous one too soon is ignored.
    void pressBack() {
        game.wait(0.85);
        game.back();
    }

    // Set by makeDialog() and not owned here, so it is of use only as long as the dialog that
    // holds it.
    DQLayer* content = nullptr;
    int tapsBeneath = 0;
    int closes = 0;
    std::vector<std::string> heard;
    const std::function<void()> done = [this] { heard.emplace_back("done"); };
};

TEST_F(Dialogs, NothingBeneathIsTouchedFromTheShowUntilTheDialogIsGone) {
    KVModalDialog* dialog = add(makeDialog(true));
    // Closing a dialog that was not shown does nothing: the next tap still reaches the layer
    // beneath, and closes ends at 1 rather than 2.
    dialog->close();
    game.tap(kOutside);
    EXPECT_EQ(tapsBeneath, 1);

    dialog->show(KVModalDialogAnimationType::Pop);
    game.wait(0.2);
    // In mid-animation the content is larger than its own scale: 0.96 is 1.2 times 0.8. It must
    // come back to 0.8, not to 1, once the dialog counts as shown.
    EXPECT_NEAR(content->getScale(), 0.96, 0.06);
    EXPECT_FALSE(dialog->isShown());
    game.wait(0.4);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_FLOAT_EQ(content->getScale(), 0.8f);
    // The white screen is dimmed from 255 to 105, about 41% of its brightness.
    EXPECT_THAT(pixel(kOutside), IsColor({105, 105, 105, 255}));

    dialog->setClickOutsideClose(false);
    // The second round runs while the dialog is already closing. Its taps must still be held back,
    // and its close() must not be reported again.
    for (int round = 0; round < 2; ++round) {
        game.tap(kInside);
        game.tap(kOutside);
        dialog->close();
    }
    EXPECT_EQ(tapsBeneath, 1);
    EXPECT_EQ(closes, 1);

    // The dialog stops showing before the check for its removal. The pointer is not used after
    // this, since removeOnClose takes the dialog out of the scene.
    game.wait(0.58);
    EXPECT_FALSE(dialog->isShowing());
    game.wait(0.15);
    EXPECT_EQ(scene()->getChildCount(), 2);
}

TEST_F(Dialogs, AKeptDialogShowsAgainAndCoversTheWindowUnderAnOffsetParent) {
    KVModalDialog* dialog = makeDialog(false);
    // The parent's origin is at (100, 100), so kOutside at (60, 60) is dimmed only if the dialog
    // makes up for the offset.
    add(Node::create(), {100, 100})->addChild(dialog);
    dialog->setClickOutsideClose(true);
    for (int shows = 1; shows <= 2; ++shows) {
        dialog->show(KVModalDialogAnimationType::Grow);
        game.wait(0.6);
        EXPECT_THAT(pixel(kOutside), IsColor({105, 105, 105, 255}));
        EXPECT_EQ(content->getOpacity(), kOpaque);
        game.tap(kOutside);
        game.wait(1);
        EXPECT_EQ(closes, shows);
        // Closing leaves the content at 0.5 instead of its own 0.8, so the second show starts from
        // a changed content and must still end fully opaque.
        EXPECT_FLOAT_EQ(content->getScale(), 0.5f);
    }
}

TEST_F(Dialogs, TheBackKeyPressesTheCloseButtonOrElseCloses) {
    KVModalDialog* dialog = add(makeDialog(true));
    dialog->show(KVModalDialogAnimationType::Grow);
    DQSprite* button = DQSprite::create();
    button->setOnClick([this](Node*, DQTouchEvent*) { done(); });
    // The button is added after show(), and the back key still has to find it by its tag.
    content->addChild(button, 0, KVToolbar::kBackButtonTag);

    pressBack();
    // A hidden button is not pressed, but the dialog does not close in its place either: heard
    // keeps its one entry and closes stays 0.
    button->setVisible(false);
    pressBack();
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_EQ(closes, 0);

    // The bar and then the dialog itself go while the bar's callback is running.
    button->removeFromParent();
    // This replaces the counting handler from makeDialog(), so closes no longer tells anything
    // from here on.
    dialog->setOnDialogClose([](KVModalDialog* closing) {
        closing->setKeyEscapeClose(false);
        closing->removeFromParent();
    });
    pressBack();
    EXPECT_EQ(scene()->getChildCount(), 2);
}

TEST_F(Dialogs, ASnapshotKeepsItsShapeAndReportsEveryClose) {
    // The shapes are 1:1, about 1.77:1 and 4:1. The picture must keep each of them while the close
    // button stays square.
    for (const Size photo : {Size{400, 400}, Size{1363, 768}, Size{2000, 500}}) {
        heard.clear();
        KVSnapshotLayerJson* dialog = showSnapshot(kSnapshot, photo.width, photo.height);
        ASSERT_TRUE(dialog && dialog->isShown());
        const Rect shown = dialog->getPictureSprite()->getContentRectInWorld();
        const Size button = game.boxOf(game.find("close")).size;
        EXPECT_NEAR(shown.size.width / shown.size.height, photo.width / photo.height, 0.01);
        EXPECT_NEAR(button.width, button.height, 0.1);
        EXPECT_LE(game.boxOf(game.find("bg")).size.width, 1363.1f);
        EXPECT_THAT(pixel(shown.middle()), IsColor({0, 0, 255, 255}));

        tapAll({"button1", "button3"});
        // A tap outside neither closes the snapshot nor is reported, as the exact list in heard
        // shows.
        game.tap(kOutside);
        // The square photo is closed with the back key and the others with the button. Both ways
        // must be heard as "close".
        if (photo.width == photo.height) {
            pressBack();
        } else {
            tapAll({"close"});
        }
        game.wait(0.6);
        EXPECT_THAT(heard, ElementsAre("button1", "button3", "close"));
        EXPECT_EQ(scene()->getChildCount(), 2);
    }
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_THAT(game.events().missing, IsEmpty());
}

TEST_F(Dialogs, ATapOnASnapshotButtonsCaptionCounts) {
    auto* dialog = KVSnapshotLayerJson::snapShow(kSnapshot, Texture::create(*Image::create(16, 9)));
    dialog->setOnButtonClick([this](Node* node, DQTouchEvent*) { heard.push_back(node->getName()); });
    dialog->setButtonLabelString("text2", "Email");  // After the binding, as the screens do it.
    game.wait(1);

    const Rect caption = game.boxOf(game.find("text2"));
    // The tap lands 2 units inside the caption's edge, not in its middle, and what is heard is the
    // button's name, not the caption's.
    game.tap(Vec2{caption.middle().x, caption.minY() + 2});
    game.wait(0.3);
    EXPECT_THAT(heard, ElementsAre("button2"));
}

TEST_F(Dialogs, ASnapshotWithABrokenLayoutIsRefusedOrStillCloses) {
    EXPECT_EQ(showSnapshot("none.json", 4, 3), nullptr);
    EXPECT_EQ(KVSnapshotLayerJson::snapShow(kSnapshot, "none.png"), nullptr);
    // These nodes are required, so a layout without one gives no dialog. The animations below are
    // optional: without them the dialog must still count as shown and still go away when closed.
    for (const char* node : {"pic", "mainLayer", "bg"}) EXPECT_EQ(showSnapshot(snapshotWithout(node), 4, 3), nullptr);

    for (const char* animation : {"aniFlash", "aniShow", "aniClose"}) {
        KVSnapshotLayerJson* dialog = showSnapshot(snapshotWithout(animation), 4, 3);
        EXPECT_TRUE(dialog->isShown()) << animation;
        dialog->close();
        game.wait(1);
        EXPECT_EQ(scene()->getChildCount(), 2) << animation;
    }
}

TEST_F(Dialogs, TheAgeIsTwoDigitsWithoutALeadingZeroAndIsAskedOnce) {
    KVPlayerSurvey::showAgeDialogGirls(done);
    game.wait(0.6);
    // The leading 0 is dropped, 7 is typed and deleted again, and OK on an empty age only sends
    // the hint. The delete button is gone while there is nothing to delete.
    tapAll({"number_0", "number_7", "delete_button", "ok_button"});
    EXPECT_EQ(game.find("delete_button"), nullptr);
    EXPECT_THAT(game.platform().textsSent(ActionCode::kLocalizedText), ElementsAre("age_survey_hint"));
    EXPECT_THAT(heard, IsEmpty());

    // The first 0 is dropped, 1 and 0 make 10, and the 3 is refused as a third digit.
    tapAll({"number_0", "number_1", "number_0", "number_3", "ok_button"});
    EXPECT_THAT(game.platform().textsSent(ActionCode::kAnalyticsEvent), ElementsAre("ageEN,10"));
    EXPECT_THAT(heard, ElementsAre("done"));

    game.wait(1);
    // The age given in the other dialog counts here too, so done runs at once and no dialog opens.
    KVPlayerSurvey::showAgeDialogKids(done);
    EXPECT_THAT(heard, ElementsAre("done", "done"));
    EXPECT_EQ(game.find("ok_button"), nullptr);
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(Dialogs, TheBackKeyLeavesASurveyUnansweredAndEachButtonSendsItsOwnGender) {
    KVPlayerSurvey::showAgeDialogKids(done);
    pressBack();
    game.wait(1);
    EXPECT_EQ(game.find("ok_button"), nullptr);
    EXPECT_THAT(heard, IsEmpty());

    KVPlayerSurvey::showGenderDialog(done);
    game.wait(0.6);
    tapAll({"girl_button"});
    EXPECT_THAT(game.platform().textsSent(ActionCode::kAnalyticsEvent), ElementsAre("genderEN,girl"));
    EXPECT_TRUE(Store::instance().getBool("playerSurveyGender"));
    // The survey left with the back key must not be stored as answered.
    EXPECT_FALSE(Store::instance().getBool("playerSurveyAge"));
}

}  // namespace
