/*
 * Drives the welcome screen by taps and the back key, and checks the outcome by the sounds heard
 * and the requests sent to the platform. Answers the platform should give are set before the
 * buttons that ask for them are pressed.
 */
#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "host/Game.h"
#include "scenes/common/FrameTest.h"

using namespace engine;
using namespace testing;

namespace {

using Welcome = FrameTest;

TEST_F(Welcome, PlayWorksOnceTheLogoIsInAndOnlyOnce) {
    launch();
    EXPECT_EQ(timesHeard("BGM:001"), 1);
    EXPECT_FALSE(shows("goldLabel"));
    EXPECT_THAT(sent(ActionCode::kShowMoreGamesButton), ElementsAre(StartsWith("1269,674,74,74,1,")));

    waitFor("logoSk", 1.1);
    // This tap comes while only the logo is in, so it must stay silent. Of the two taps after
    // "playSk" appears, half a second apart, only the first may count.
    tap("playTouchLayer");
    waitFor("playSk", 2);
    EXPECT_EQ(timesHeard("Common:001"), 0);

    tap("playTouchLayer");
    game.wait(0.5);
    tap("playTouchLayer");
    EXPECT_EQ(timesHeard("Common:001"), 1);
    EXPECT_FALSE(isGameLoading());
    waitForScene(GameNumber::Hub);
    EXPECT_THAT(sent(ActionCode::kHideMoreGamesButton), SizeIs(1));
    EXPECT_THAT(sent(ActionCode::kHideSignInButton), SizeIs(1));
}

TEST_F(Welcome, TheToolbarMutesAndLinksAndTheBackKeyLeaves) {
    launch();
    press("music");
    EXPECT_TRUE(DQUtils::getIsBGMusicMute() && DQUtils::getIsEffectMute());
    press("forParents");
    EXPECT_THAT(sent(ActionCode::kShowForParents), ElementsAre(EndsWith(Settings::kForParentsLink)));

    game.platform().setAnswer(ActionCode::kLeave);
    game.platform().setAnswer(ActionCode::kFeedbackDetails, "1.0|details");
    press("info");
    press("like_us");
    press("contact_us");
    press("rate_us");
    EXPECT_THAT(sent(ActionCode::kOpenLink), Contains(Settings::kSocialPageLink));
    EXPECT_THAT(sent(ActionCode::kSendMail),
                ElementsAre(AllOf(StartsWith(Settings::kFeedbackAddress), EndsWith("1.0|details"))));
    EXPECT_THAT(sent(ActionCode::kPromptForRating), SizeIs(1));

    // The first press only closes the open toolbar and sends nothing; the second finds nothing
    // left to close and asks to leave.
    pressBackKey();
    EXPECT_FALSE(shows("like_us"));
    EXPECT_THAT(sent(ActionCode::kLeave), IsEmpty());
    pressBackKey();
    EXPECT_THAT(sent(ActionCode::kLeave), ElementsAre(""));
}

}  // namespace
