/*
 * Works on real files in folders set aside for the tests: making folders, copying, deleting and
 * listing, and reading paths of curves from property lists. The path tests write their own lists,
 * then compare the points or moves that come out with values that can be worked out by hand.
 * Damaged or oversized lists have to give an empty result, a line in the log and an entry among
 * the missing files. Those records are emptied between rounds, so that a round sees its own entry.
 */
#include <filesystem>

#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Memory.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Disk = EngineTest;

TEST_F(Disk, EveryLevelOfAWritableFolderIsMade) {
    // The result ends in a slash even though the argument does not, so a file name can be appended
    // directly.
    EXPECT_EQ(DQUtils::getWritableFolderPath("a/b"), saveFolder.path("a/b/"));
    EXPECT_TRUE(Files::instance().isFolder(saveFolder.path("a/b")));
    EXPECT_EQ(DQUtils::getTemporaryFolderPath(), DQUtils::getWritableFolderPath());
}

TEST_F(Disk, ACopyNeverCostsTheTargetItsContent) {
    const std::string target = scratch.write("target", "precious and long");
    EXPECT_FALSE(DQUtils::copyFile(scratch.path("absent"), target));
    // A second name for the same file tells apart a file left alone from one that was rewritten
    // under its name: after a replacement the two names would no longer be equivalent.
    std::filesystem::create_hard_link(target, scratch.path("alias"));
    EXPECT_TRUE(DQUtils::copyFile(target, target));
    EXPECT_EQ(Files::instance().read(target, Files::kMostPictureBytes), "precious and long");
    EXPECT_TRUE(std::filesystem::equivalent(target, scratch.path("alias"))) << "the file itself is left alone";

    // The new content is shorter than the old, so anything left of the old would show at the end.
    EXPECT_TRUE(DQUtils::copyFile(scratch.write("source", "new"), target));
    EXPECT_EQ(Files::instance().read(target, Files::kMostPictureBytes), "new");
    EXPECT_EQ(DQUtils::deleteFile(target), 0);
    // Deleting what is already gone gives -1 and not 0.
    EXPECT_EQ(DQUtils::deleteFile(target), -1);
}

TEST_F(Disk, AListingHoldsVisibleFilesAndOrdersTheWholeList) {
    // The hidden file, the other ending and the folder whose name ends like a picture must all be
    // left out, as must the file inside that folder.
    for (const char* file : {"p/b.png", "p/a.png", "p/.hidden.png", "p/c.jpg", "p/folder.png/d.png"}) {
        scratch.write(file, "");
    }
    // An entry that is already in the list stays and is ordered along with the new ones.
    std::vector<std::string> files{"x"};
    DQUtils::getFolderFiles(scratch.path("p"), files, ".png", DQUtils::kAscending);
    EXPECT_THAT(files, ElementsAre(scratch.path("p/a.png"), scratch.path("p/b.png"), "x"));

    files = {"x"};
    // Names count up to the last separator, so "unfinished" is dropped. The list is then x, f/b,
    // f/c, f/a, and reversing turns it round without sorting: f/a, f/c, f/b, x.
    game.platform().setAnswer(ActionCode::kListFolder, "b|c|a|unfinished");
    DQUtils::getFolderFiles("f", files, "", DQUtils::kReversed);
    EXPECT_THAT(files, ElementsAre("f/a", "f/c", "f/b", "x"));
}

class PathFiles : public EngineTest {
protected:
    // Each point holds its place, the control point for arriving and the one for leaving, in that
    // order. The curves name points by index: a plain one, one of a single point, one that comes
    // back to its start, and one with an index that does not exist.
    PathFiles() {
        scratch.write("path.plist", R"(<plist><dict>
            <key>points</key><array>
                <string>{0,0}|{0,40}|{0,0}</string>
                <string>{105,0}|{105,0}|{105,0}</string>
                <string>{100,100}|{100,100}|{0,120}</string>
            </array>
            <key>curves</key><array>
                <string>0,1</string><string>0</string><string>0,1,2,0</string><string>0,7</string>
            </array>
        </dict></plist>)");
    }
};

TEST_F(PathFiles, GivePointsFromAnEstimateThatLeavesOutTheLastStretch) {
    const auto curves = DQUtils::readBezierPonitsFromPlist("path.plist", 10, 2);
    ASSERT_THAT(curves, SizeIs(4));
    // Two samples see half of the 105 points, 52.5, as the last stretch is left out; at ten points
    // a step that makes five steps. A fifth of the way along, the curve has covered 0.104 of its
    // width, which is 10.92.
    EXPECT_THAT(curves[0], ElementsAre(IsAt({0, 0}), IsAt({10.92, 0}), IsAt({36.96, 0}), IsAt({68.04, 0}),
                                       IsAt({94.08, 0}), IsAt({105, 0})));
    EXPECT_THAT(curves[1], IsEmpty());
    EXPECT_THAT(curves[3], IsEmpty());
    EXPECT_THAT(DQUtils::readBezierPonitsFromPlist("absent.plist", 10, 2), IsEmpty());
}

TEST_F(PathFiles, AFarOffPointGivesAFewThousandPointsAndOneThatIsNotFiniteNone) {
    const auto writePathThrough = [this](const std::string& far) {
        scratch.write("far.plist", "<plist><dict><key>points</key><array><string>{0,0}|{0,0}|{0,0}</string><string>{" +
                                       far +
                                       ",0}|{0,0}|{0,0}</string></array><key>curves</key><array>"
                                       "<string>0,1</string></array></dict></plist>");
    };
    // Sampled every ten points without a bound, this one would give a million.
    writePathThrough("1e7");
    const auto curves = DQUtils::readBezierPonitsFromPlist("far.plist", 10, 2);
    ASSERT_THAT(curves, SizeIs(1));
    EXPECT_THAT(curves[0], testing::AllOf(SizeIs(testing::Gt(2)), SizeIs(testing::Le(10000))));
    EXPECT_FALSE(logged("far.plist"));

    // 1e39 is beyond the range of a float and becomes infinite. 1e21 fits, but its square of 1e42
    // does not.
    for (const char* far : {"1e39", "nan", "1e21"}) {  // The last is finite, but its length is not.
        writePathThrough(far);
        EXPECT_THAT(DQUtils::readBezierPonitsFromPlist("far.plist", 10, 2), IsEmpty()) << far;
        EXPECT_TRUE(logged("The path \"far.plist\" is damaged")) << far;
        EXPECT_THAT(game.takeEvents().missing, ElementsAre("far.plist")) << far;
    }
}

TEST_F(PathFiles, ThatGiveFarMorePointsThanTheBouquetsFlyAreRefusedAtLittleCost) {
    constexpr int kEntries = 10'000;
    std::string backAndForth = "<string>0";
    std::string apart;
    // Gives 0,1,0,1 and so on, one curve of almost ten thousand segments.
    for (int entry = 1; entry < kEntries; ++entry) backAndForth += entry % 2 ? ",1" : ",0";
    for (int curve = 0; curve < kEntries; ++curve) apart += "<string>0,1</string>";
    // One curve back and forth, or ten thousand curves: each segment, a million wide, gives its most points, and
    // either file some forty million in all.
    for (const std::string& curves : {backAndForth + "</string>", apart}) {
        scratch.write("long.plist",
                      "<plist><dict><key>points</key><array><string>{0,0}|{0,0}|{0,0}</string>"
                      "<string>{1e6,0}|{1e6,0}|{1e6,0}</string></array><key>curves</key><array>" +
                          curves + "</array></dict></plist>");
        const double peak = peakMegabytes();
        const std::size_t curvesGiven = DQUtils::readBezierPonitsFromPlist("long.plist", 10, 8).size();
        // Forty million points of two floats each would take about 320 megabytes, so the path has
        // to be refused before its points are gathered.
        EXPECT_LT(peakMegabytes() - peak, 16);
        EXPECT_EQ(curvesGiven, 0);
        EXPECT_TRUE(logged("The path \"long.plist\" is damaged: it gives more than"));
        EXPECT_THAT(game.takeEvents().missing, ElementsAre("long.plist"));
    }

    constexpr const char* kBouquets = "game/p007_dressup/flower.plist";
    EXPECT_THAT(DQUtils::readBezierPonitsFromPlist(kBouquets, 10, 8), ElementsAre(SizeIs(testing::Gt(80))));
    EXPECT_FALSE(logged(kBouquets)) << "the pack's own path is well within the bound";
}

TEST_F(PathFiles, GiveMovesThatReturnToTheFirstNodeWhenClosed) {
    // A curve gives as many moves as it names points, the first of them leading to its first
    // point. Left open, the curve that ends where it began gives none.
    EXPECT_THAT(DQUtils::readBezierActionPlist("path.plist", 1, false),
                ElementsAre(SizeIs(2), SizeIs(1), IsEmpty(), IsEmpty()));

    const auto moves = DQUtils::readBezierActionPlist("path.plist", 1, true)[2];
    ASSERT_THAT(moves, SizeIs(4));
    Node* node = add(Node::create(), {500, 500});
    node->runAction(sequence(moves[0].get(), moves[1].get(), moves[2].get(), moves[3].get()));
    // The first move takes no time and the others one second each, so after 2.5 seconds the node
    // is halfway from the third point back to the first. For y that is (100 + 3 * 120 + 3 * 40 +
    // 0) / 8 = 72.5, from the leaving control of one point and the arriving control of the other.
    game.wait(2.5);
    EXPECT_THAT(node->getPosition(), IsAt({12.5, 72.5}, 3));
    game.wait(1);
    EXPECT_THAT(node->getPosition(), IsAt({0, 0}));
}

}  // namespace
