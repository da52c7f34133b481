/*
 * Plays one competition from the offers to the prize in three window shapes, and checks at each
 * stage that the named nodes lie wholly inside the visible area. The stages form a chain: each
 * begins where the last one ended, so a failed step stops the rest through ASSERT_TRUE.
 */
#include "engine/core/Text.h"
#include "scenes/competition/CompetitionTest.h"

using namespace engine;

namespace {

/// Every stage in one shape of window and one language. With VELANDRA_SHOTS set it saves the pictures.
class CompetitionFit : public Competition, public testing::WithParamInterface<std::tuple<Language, Size>> {
protected:
    CompetitionFit() { std::tie(options.language, options.size) = GetParam(); }

    void expectInView(const char* stage, double seconds, std::initializer_list<const char*> names) {
        game.wait(seconds);
        // The width keeps the pictures of the three windows apart, as in "offers-1363" and
        // "offers-1024"; two windows of equal width would share a name.
        snap(format("%s-%.0f", stage, options.size.width));
        const Rect view = director().getVisibleRect();
        for (const char* name : names) {
            ASSERT_TRUE(shows(name)) << name;
            const Rect box = Driver::boxOf(game.find(name));
            EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()})) << name;
        }
    }
};

TEST_P(CompetitionFit, NothingIsOutOfReach) {
    player().setRandomThreeMatchStyle({0, 4, 2});
    player().setMatchMiniGameScorePercentage(MiniGame::Hair, 100);
    player().setMatchMiniGameScorePercentage(MiniGame::Makeup, 65);
    startIn(GameNumber::Competition);
    expectInView("offers", 4, {"home", "titleLayer", "matchBottom001", "matchBottom003"});
    ASSERT_TRUE(her.chooseOffer(1));
    expectInView("bodies", 1, {"menu_opened", "modelBttom001", "modelBttom003"});
    ASSERT_TRUE(her.chooseBody(2));
    expectInView("entries", 1, {"hairButton", "dressupButton", "matchButton01", "matchButton02"});
    ASSERT_TRUE(her.goOnStage() && her.vote(true) && her.vote(false));
    // The waits add up without a press between them: the vote is looked at after 0.5 seconds, the
    // duel 2.5 seconds later.
    expectInView("vote", 0.5, {"camera", "skip", "pkBar"});
    expectInView("duel", 2.5, {"pkBottomLeft", "pkBottomRight"});
    ASSERT_TRUE(her.skip());
    expectInView("fireworks", 3.6, {"hairBar01", "dressupBar01"});
    expectInView("prize", 7.7, {"matchMark01", "lvBg", "goldBg", "button"});
}

INSTANTIATE_TEST_SUITE_P(Windows, CompetitionFit,
                         testing::Values(std::tuple(Language::English, Size(1363, 768)),
                                         std::tuple(Language::Korean, Size(1024, 768)),
                                         std::tuple(Language::English, Size(2436, 1125))));

}  // namespace
