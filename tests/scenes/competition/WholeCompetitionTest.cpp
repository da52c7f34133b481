/*
 * Plays a competition from choosing the offer to claiming the prize, through the real mini games
 * instead of marks set beforehand. The first test wins with free items while a customer is left
 * half made up, and checks that neither her data nor her saved pictures change. The second plays
 * dressup alone, and poorly, to reach the lowest class by play.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "scenes/competition/CompetitionTest.h"
#include "support/players/DressupPlayer.h"
#include "support/players/MakeupPlayer.h"

using namespace testing;

namespace {

/// Every picture in a folder, by name.
std::map<std::string, std::string> picturesIn(const std::filesystem::path& folder) {
    // The key is the bare file name, whatever subfolder it is in, so a picture needs a name of its
    // own to be kept here.
    std::map<std::string, std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // The whole file is read in binary, so comparing two entries compares every byte.
        pictures[entry.path().filename()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return pictures;
}

TEST_F(Competition, FreeItemsWinFirstPlaceWhileTheCustomerWaitsUntouched) {
    // The customer is half done: her lips are painted, and she is waiting for the rest.
    startIn(GameNumber::Makeup);
    MakeupPlayer artist(game);
    ASSERT_TRUE(artist.waitForEyes() && artist.chooseEye(2) && artist.next() && artist.next() && artist.next());
    ASSERT_TRUE(artist.paintLips(1) && artist.next() && game.tap("next"));
    game.wait(3);
    const auto waiting = customer();
    const auto herPictures = picturesIn(saveFolder.path());
    // With no picture saved, the comparison at the end would have nothing to check and would pass.
    ASSERT_THAT(herPictures, Not(IsEmpty()));

    goTo(GameNumber::Competition);
    ASSERT_TRUE(her.enter(1, kBody));
    // The customer is compared after each mini game and not just at the end, so a failure names
    // the game that touched her.
    for (const match::Game& miniGame : Match_Node_Keys) {
        SCOPED_TRACE(miniGame.key);
        ASSERT_TRUE(her.play(miniGame.miniGame));
        EXPECT_EQ(player().getMatchMiniGameScorePercentage(miniGame.miniGame), match::kFullMarks);
        EXPECT_EQ(customer(), waiting);
    }

    // The program is closed, and her doll is still there afterwards, paint and all.
    startIn(GameNumber::Hub);
    // The hub shows the customer in her own dress, from dress01, although the competition's doll
    // has been dressed in the meantime. The results must show the other one, in a dress from
    // dress/dress.
    EXPECT_THAT(pictureOf("modelDress"), HasSubstr("model/dress01/"));
    goTo(GameNumber::Competition);
    ASSERT_TRUE(her.goOnStage() && her.voteInEveryDuel() && her.waitToUse("button"));
    snap("winner");
    EXPECT_EQ(textOf("matchNumber"), "1");
    EXPECT_THAT(pictureOf("modelDress"), HasSubstr("dress/dress/"));
    // Drawn hair and the liner come from play before the restart, so they show that the doll's
    // look was kept.
    EXPECT_TRUE(shows("modelDrawnHair") && shows("modelLiner"));

    ASSERT_TRUE(her.claim());
    waitForScene(GameNumber::Hub);
    // Four full marks are class 0, hence the fields that end in 0.
    EXPECT_EQ(player().getPlayerGoldCount(), firstOffer().getGoldCount0);
    EXPECT_EQ(player().getPlayerExpCount(), firstOffer().getExpCount0);
    expectNoMatch();
    EXPECT_EQ(customer(), waiting);
    const auto pictures = picturesIn(saveFolder.path());
    // Only the pictures that she had before are compared; the competition may have added others to
    // the folder.
    for (const auto& [name, bytes] : herPictures)
        EXPECT_TRUE(pictures.contains(name) && pictures.at(name) == bytes) << name;
}

TEST_F(Competition, APoorPlayWinsALowPlaceAndItsSmallPrizeOnce) {
    startIn(GameNumber::Competition);
    ASSERT_TRUE(her.enter(1, kBody) && her.press("dressupButton"));
    waitForScene(GameNumber::Dressup);
    DressupPlayer dresser(game);
    // One dress is put on and the rest is passed over, which earns something but not full marks.
    ASSERT_TRUE(dresser.waitForSideBar() && dresser.wear(P007::kDresses, 1) && dresser.goToFlowers() &&
                dresser.finish());
    waitForScene(GameNumber::Competition);
    EXPECT_THAT(player().getMatchMiniGameScorePercentage(MiniGame::Dressup), AllOf(Gt(0), Lt(match::kFullMarks)));

    ASSERT_TRUE(her.goOnStage() && her.skip() && her.waitToUse("button"));
    snap("poor");
    // The other three games were not played, so no mark is full and the place is one of the last
    // class.
    EXPECT_THAT(std::stoi(textOf("matchNumber")), AllOf(Ge(30), Le(79)));
    EXPECT_EQ(textOf("matchName"), firstOffer().getTitle4);
    ASSERT_TRUE(her.claim());
    // A further tap after the claim must not pay again, as the sums below show.
    tap("button");
    waitForScene(GameNumber::Hub);
    EXPECT_EQ(player().getPlayerGoldCount(), firstOffer().getGoldCount4);
    EXPECT_EQ(player().getPlayerExpCount(), firstOffer().getExpCount4);
    expectNoMatch();
}

}  // namespace
