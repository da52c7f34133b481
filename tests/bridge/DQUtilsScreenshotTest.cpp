/*
 * Takes pictures of a small two-coloured flag and checks them again after they were saved to disk.
 * The flag's corners differ, so that a picture that is flipped, cut wrongly or of the wrong size
 * is noticed. A capture becomes the last screenshot, which the saving calls then use until it is
 * released or replaced, so each test captures first. The album tests also follow the reports sent
 * to the platform, and one of them starts several processes that save at the same moment.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "bridge/DQUtils.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParallaxNode.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
// Given in the frame's own coordinates, where y grows upwards.
constexpr Rect kFlagArea{200, 100, 100, 50};

/// A flag in an otherwise empty frame: blue, with its upper left quarter red.
class Screenshot : public EngineTest {
protected:
    // The odd position and the anchor in the middle are there to be found unchanged after a
    // capture.
    Screenshot() : frame(add(Node::create(), {33, 44})) {
        frame->setContentSize({400, 400});
        frame->setAnchorPoint(kAnchorMiddle);
        paint(kBlue, kFlagArea);
        // Painted after the blue, so it lies on top; y from 125 to 150 is the upper half of the
        // flag.
        paint(kRed, {200, 125, 50, 25});
    }

    void paint(Color4 color, Rect area) {
        Node* patch = ColorLayer::create(color);
        patch->setContentSize(area.size);
        patch->setPosition(area.origin);
        frame->addChild(patch);
    }

    // Row 0 of a picture is its top, so red belongs at (0, 0) and blue at the other two corners.
    // The margin of 8 leaves room for the losses of JPEG. A picture that cannot be loaded ends
    // this helper, not the test that called it.
    static void expectFlag(const std::string& file, Size size) {
        const Ref<Image> picture = Image::load(file);
        ASSERT_TRUE(picture) << file;
        EXPECT_EQ(Size(picture->getWidth(), picture->getHeight()), size);
        EXPECT_THAT(picture->getPixel(0, 0), IsColor(kRed, 8));
        EXPECT_THAT(picture->getPixel(picture->getWidth() - 1, 0), IsColor(kBlue, 8));
        EXPECT_THAT(picture->getPixel(0, picture->getHeight() - 1), IsColor(kBlue, 8));
    }

    Node* frame;
};

TEST_F(Screenshot, IsUprightOnDiskAndLeavesTheNodeAsItWas) {
    // A frame size unlike the design size shows that the picture's size follows the area asked for
    // and not the window's pixels.
    director().view().setFrameSize({2726, 1536});
    EXPECT_NE(DQUtils::captureScreen(frame, kFlagArea, false), nullptr);
    EXPECT_EQ(DQUtils::saveLastScreenShot(false, false), saveFolder.path("screenshot.png"));
    expectFlag(saveFolder.path("screenshot.png"), {100, 50});

    // The last argument doubles the picture: 100 by 50 becomes 200 by 100.
    EXPECT_EQ(DQUtils::captureScreen(frame, kFlagArea, true)->getContentSize(), Size(200, 100));
    expectFlag(DQUtils::saveLastScreenShot(true, false), {200, 100});
    EXPECT_EQ(frame->getPosition(), Vec2(33, 44));
    EXPECT_EQ(frame->getAnchorPoint(), kAnchorMiddle);
    EXPECT_EQ(frame->getScale(), 1);
    EXPECT_FALSE(DQUtils::s_isCaptureScreen);
}

TEST_F(Screenshot, IsUnpremultipliedOnlyOnce) {
    DQUtils::captureScreen(frame, false);
    Image* image = DQUtils::getLastScreenShotImage();
    EXPECT_EQ(Size(image->getWidth(), image->getHeight()), director().getVisibleSize());
    image->setPixel(0, 0, {100, 50, 25, 128});
    // The first save turns 100 at alpha 128 into 199. Dividing again would push that past 255, so
    // the image has to remember that it was done.
    for (int i = 0; i < 2; ++i) DQUtils::saveLastScreenShot(false, true);
    EXPECT_EQ(image->getPixel(0, 0), (Color4{199, 99, 49, 128}));
}

TEST_F(Screenshot, ShowsParallaxChildrenWhereTheScreenDoes) {
    // A patch that stays put however the scenery moves, and one that goes along with it.
    auto* scenery = add(ParallaxNode::create(), {300, 0});
    scenery->addChild(ColorLayer::create(kRed, 20, 20), 0, {0, 0}, {100, 100});
    scenery->addChild(ColorLayer::create(kBlue, 20, 20), 0, {1, 1}, {40, 300});
    // With a ratio of 0 the red patch stays at (100, 100); with a ratio of 1 the blue one goes
    // along to (540, 300). Both points looked at lie ten points inside their patch.
    scenery->setPosition(500, 0);
    EXPECT_THAT(pixel({110, 110}), IsColor(kRed));
    EXPECT_THAT(pixel({550, 310}), IsColor(kBlue));

    DQUtils::captureScreen(scene(), {50, 50, 600, 400}, false);
    const Image* picture = DQUtils::getLastScreenShotImage();
    ASSERT_TRUE(picture);
    // Turns a world point into a pixel: the area begins at (50, 50) and rows count downwards, so
    // (110, 110) is column 60 and row 400 - 110 + 50 = 340.
    const auto shown = [picture](Vec2 world) {
        return picture->getPixel(static_cast<int>(world.x) - 50, picture->getHeight() - static_cast<int>(world.y) + 50);
    };
    EXPECT_THAT(shown({110, 110}), IsColor(kRed));
    EXPECT_THAT(shown({550, 310}), IsColor(kBlue));
    // The offset belongs to the class and not to a node, so one left behind by the capture would
    // shift later drawing.
    EXPECT_EQ(ParallaxNode::getVisitOffset(), Vec2());
}

TEST_F(Screenshot, AFileCanStandInAndBeSavedOverItself) {
    DQUtils::captureScreen(frame, kFlagArea, false);
    const std::string file = DQUtils::saveLastScreenShot(false, false);
    EXPECT_NE(DQUtils::captureScreenFromFile(file), nullptr);
    // After loading from a file there is a texture to show but no image in memory, so the saves
    // below have to get the picture from the file.
    EXPECT_EQ(DQUtils::getLastScreenShotImage(), nullptr);

    // The target may be the very file the picture comes from, which must not be emptied before it
    // was read.
    expectFlag(DQUtils::saveLastScreenShot(false, false), {100, 50});
    const std::string jpeg = DQUtils::saveLastScreenShot(true, false);
    // FF D8 opens every JPEG file, so this shows that the picture was converted and not just
    // copied under another name.
    EXPECT_THAT(Files::instance().read(jpeg, Files::kMostPictureBytes).value_or(""), testing::StartsWith("\xFF\xD8"));

    DQUtils::releaseLastScreenShot();
    EXPECT_EQ(DQUtils::getLastScreenShotTexture(), nullptr);
    EXPECT_EQ(DQUtils::saveLastScreenShot(false, false), "");
}

TEST_F(Screenshot, GoesIntoTheAlbumUnderTheTime) {
    DQUtils::captureScreen(frame, kFlagArea, false);
    DQUtils::saveLastScreenShotToSystemAlbum("../Brides", true, false);

    // The slash is taken out of the album's name, so "../Brides" becomes a folder inside the
    // albums and does not lead out of them. The first report still carries the name as it was
    // given.
    const std::string file = saveFolder.path("albums/..Brides/..Brides" + DQUtils::getSystemYMDHMS() + ".jpg");
    using testing::Pair;
    EXPECT_THAT(game.events().bridge, ElementsAre(Pair(5, "../Brides"), Pair(17, file), Pair(34, "")));
    expectFlag(file, {100, 50});
}

TEST_F(Screenshot, APhotoSavedInTheSameSecondAsAnotherTakesANameOfItsOwn) {
    DQUtils::captureScreen(frame, kFlagArea, false);
    const std::string album = saveFolder.path("albums/Brides/Brides" + DQUtils::getSystemYMDHMS());
    // The time in the name goes down to seconds, so three quick saves want the same one. The later
    // two get -2 and -3, and the first photo is not overwritten.
    for (int photo = 0; photo < 3; ++photo) DQUtils::saveLastScreenShotToSystemAlbum("Brides", true, false);

    using testing::Pair;
    EXPECT_THAT(game.events().bridge, testing::IsSupersetOf({Pair(17, album + ".jpg"), Pair(17, album + "-2.jpg"),
                                                             Pair(17, album + "-3.jpg")}));
    for (const char* suffix : {"", "-2", "-3"}) expectFlag(album + suffix + ".jpg", {100, 50});
}

TEST_F(Screenshot, GamesSavingIntoOneAlbumAtOnceEachKeepTheirOwnPhoto) {
    // Games in processes of their own, released together to save the same photo at the same time. Each tells the
    // name that it saved under, in a line.
    constexpr int kGames = 8;
    constexpr int kRounds = 6;
    // A game that hangs is ended, so that the test fails rather than waits for ever.
    constexpr unsigned kMostSeconds = 60;
    DQUtils::captureScreen(frame, kFlagArea, false);
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    // Runs in a child process and does not return.
    const auto playAndSave = [&](int release) {
        alarm(kMostSeconds);
        char nothing = 0;
        (void)!read(release, &nothing, 1);
        DQUtils::saveLastScreenShotToSystemAlbum("Brides", true, false);
        for (const auto& [code, text] : game.events().bridge) {
            const std::string line = text + '\n';
            // Short writes to a pipe are not mixed with those of other processes, so each name
            // arrives as a whole line.
            if (code == ActionCode::kPictureSaved) (void)!write(told[1], line.data(), line.size());
        }
        // Leaves without running destructors or exit handlers, so a child neither clears away
        // folders that the parent still needs nor goes on with the other tests.
        _exit(0);
    };
    for (int round = 0; round < kRounds; ++round) {
        int release[2];
        ASSERT_EQ(pipe(release), 0);
        std::vector<pid_t> games;
        for (int copy = 0; copy < kGames; ++copy) {
            const pid_t child = fork();
            if (child == 0) {
                // A child that kept its own copy of the writing end would hold up itself and the
                // others for ever.
                close(release[1]);
                playAndSave(release[0]);
            }
            ASSERT_GT(child, 0);
            games.push_back(child);
        }
        close(release[0]);
        // The parent's copy is the last one once the children have closed theirs; this is the
        // starting shot.
        close(release[1]);
        for (const pid_t child : games) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            // A game ended by its alarm did not exit normally and fails here.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game ended with " << status;
        }
    }
    // The loop below reads until the pipe's end, which would not come while the parent still held
    // a writing end. Reading starts after all games have ended, so their 48 lines have to fit into
    // the pipe.
    close(told[1]);
    std::string lines;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(told[0], buffer, sizeof buffer)) > 0;) lines.append(buffer, got);
    close(told[0]);

    // Keeps repeated names, so that two games telling the same one can be counted.
    std::multiset<std::string> saved;
    for (std::size_t begin = 0, end = 0; (end = lines.find('\n', begin)) != std::string::npos; begin = end + 1)
        saved.insert(lines.substr(begin, end - begin));
    std::multiset<std::string> inAlbum;
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder.path("albums/Brides")))
        inAlbum.insert(entry.path().string());
    EXPECT_EQ(saved.size(), std::size_t{kGames * kRounds});
    EXPECT_EQ(std::set(saved.begin(), saved.end()).size(), saved.size()) << "two games told one name";
    // Holds in both directions: no name was told without a file, and no file lies in the album
    // that nobody told of.
    EXPECT_EQ(inAlbum, saved);
    for (const std::string& file : inAlbum) expectFlag(file, {100, 50});
}

TEST_F(Screenshot, AFailedSaveIsReportedAsOne) {
    DQUtils::captureScreen(frame, kFlagArea, false);
    // A path through a plain file cannot be a folder, so saving there has to fail; the empty
    // answer in the loop is the other case.
    const std::string notAFolder = scratch.write("file", "") + '/';
    for (const std::string& folder : {notAFolder, std::string()}) {
        game.platform().setAnswer(ActionCode::kTemporaryFolder, folder);
        game.platform().setAnswer(ActionCode::kAlbumFolder, folder);
        EXPECT_EQ(DQUtils::saveLastScreenShot(true, false), "");
        DQUtils::saveLastScreenShotToSystemAlbum("Brides", true, false);
        // Report 17, which carries the path of a saved picture, is absent, while the closing 34
        // still comes.
        EXPECT_THAT(game.takeEvents().bridge, ElementsAre(testing::Key(40), testing::Key(5), testing::Key(34)));
    }
}

}  // namespace
