/*
 * Checks how pictures are loaded, refused, cached, drawn and purged, by running the engine on
 * files written for the purpose. A test typically saves a picture or builds its bytes, loads it
 * through Image, the texture cache, the background loader or a sprite, and compares pixels, log
 * lines and the names reported missing. The process-wide cache and the fixture's collected events
 * are shared by the steps of a test, so events are taken after a load to keep the next check to
 * its own reports. Tests of refusals also bound the time a load may take, which tells a refusal by
 * the header from one after decoding.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/Program.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/ClaimingPictures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Textures : public RenderFixture {
protected:
    // One instance serves the whole process, so a test also sees here what sprites, sheets and
    // PicturesAhead have loaded.
    TextureCache& cache = TextureCache::instance();
};

TEST_F(Textures, ThePremultiplySwitchBindsOnlyItsOwnThread) {
    // Premultiplying scales each colour by alpha / 255: 200 * 128 / 255 is 100.4, kept as 100, and
    // likewise 100 becomes 50 and 50 becomes 25.
    const Color4 stored{200, 100, 50, 128}, multiplied{100, 50, 25, 128};
    save("half.png", *Image::create(3, 3, stored));
    EXPECT_EQ(Image::load("half.png")->getPixel(1, 1), multiplied);

    Image::setPremultiplyAlphaOff();
    EXPECT_EQ(Image::load("half.png")->getPixel(1, 1), stored);
    // The new thread starts with premultiplying on although this one has just turned it off. It is
    // joined at once, since it uses locals of this test by reference.
    std::thread([&] { EXPECT_EQ(Image::load("half.png")->getPixel(1, 1), multiplied); }).join();
    // The switch outlasts the test on this thread, so it has to be turned back on or later loads
    // here would give unmultiplied colours.
    Image::setPremultiplyAlphaOn();
}

TEST_F(Textures, PicturesWithoutAlphaKeepTheirColoursAndLoadOpaque) {
    const Ref<Image> image = Image::create(7, 5, {200, 100, 50, 128});
    for (const char* name : {"photo.jpg", "photo.png"}) {
        ASSERT_TRUE(image->saveToFile(scratch.path(name), true));
        // The alpha of 128 is dropped rather than multiplied in: the colours stay 200, 100, 50 and
        // the alpha reads 255. The slack of 3 is for the JPEG, whose compression does not give
        // back exact values.
        EXPECT_THAT(Image::load(name)->getPixel(6, 4), IsColor({200, 100, 50, 255}, 3)) << name;
    }
    // A JPEG file starts with these two bytes, so the ending of the name did choose the format
    // that was written.
    EXPECT_TRUE(Files::instance().read("photo.jpg", Files::kMostPictureBytes)->starts_with("\xFF\xD8"));
}

TEST_F(Textures, BadFilesAreReportedAndLeaveASpriteAsItWas) {
    save("good.png", *quarters());
    // A PNG's signature and header chunk take 33 bytes, so 60 bytes keep the size readable and cut
    // the file somewhere after it.
    scratch.write("cut.png", Files::instance().read("good.png", Files::kMostPictureBytes)->substr(0, 60));
    scratch.write("empty.png", "");

    Sprite* sprite = Sprite::create("good.png");
    for (const char* name : {"absent.png", "cut.png", "empty.png"}) {
        // The same sprite is used for each bad file. A failed init must return false without
        // touching the picture it already has, which the size of 20 x 20 after the loop confirms.
        EXPECT_FALSE(sprite->initWithFile(name));
        EXPECT_TRUE(logged(name));
        EXPECT_THAT(game.takeEvents().missing, ElementsAre(testing::EndsWith(name)));
    }
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
}

TEST_F(Textures, APictureCutShortAnywhereIsReportedAtOnce) {
    save("noise.png", *quarters());
    const std::string whole = *Files::instance().read("noise.png", Files::kMostPictureBytes);
    // A two-pixel picture, cut inside the chunk of its background colour: once a reader that went round for ever.
    const std::string inBackground(
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0\x72\xB6\x0D"
        "\x24\0\0\0\x06"
        "bKGD\0\xFF",
        43);
    // Three places to cut: the middle, the very last byte, and inside a chunk before any pixels.
    // The last string is given its length of 43 because it contains zero bytes, at which a plain
    // literal would end.
    for (const std::string& cut :
         {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1), inBackground}) {
        scratch.write("cut.png", cut);
        EXPECT_EQ(Image::load("cut.png"), nullptr) << cut.size();
        EXPECT_TRUE(logged("\"cut.png\" is damaged")) << cut.size();
    }
    game.takeEvents();
}

TEST_F(Textures, APictureLargerThanTheDeviceCanHoldIsRefusedBeforeItIsDecoded) {
    // The limit depends on the device the test runs on, so the cases at the edge are built from
    // it: largest + 1 is refused for its side, while largest itself passes that check and is
    // refused for another reason.
    const auto largest = static_cast<std::uint32_t>(Texture::getMaxSize());
    const struct {
        const char* name;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"huge.png", pngClaiming(100000, 100000), "is 100000 x 100000 pixels"},
        {"wide.png", pngClaiming(largest + 1, 1),
         "is " + std::to_string(largest + 1) + " x 1 pixels, more than the device's largest side"},
        {"huge.jpg", jpegClaiming(65535, 65535), "is 65535 x 65535 pixels"},
        {"filled.jpg", jpegClaiming(65535, 65535, 3), "is 65535 x 65535 pixels"},
        // A kind whose size is not read first is not decoded at all.
        {"bitmap.png", bmpClaiming(100000, 100000), "is damaged: its header gives no size"},
        // Within the largest side, but more than its few bytes can hold.
        {"long.png", pngClaiming(1, largest), "is damaged"},
    };
    for (const auto& [name, bytes, why] : cases) {
        scratch.write(name, bytes);
        EXPECT_EQ(Image::load(name), nullptr) << name;
        // The log puts the name in quotes, so the text looked for begins at the end of the name,
        // as in: huge.png" is 100000 x 100000 pixels.
        EXPECT_TRUE(logged(std::string(name) + "\" " + why)) << name;
        EXPECT_THAT(game.takeEvents().missing, ElementsAre(testing::EndsWith(name)));
    }
}

TEST_F(Textures, APictureWhoseBytesCannotHoldItsPixelsIsRefusedBeforeItIsDecoded) {
    const auto largest = static_cast<std::uint32_t>(Texture::getMaxSize());
    // A JPEG header stores each side in 16 bits, so the side is capped at 65535 as well as at the
    // device's limit: a limit of 16384 gives 16384, one of 131072 gives 65535. Staying within the
    // device's limit keeps that check from refusing the picture first.
    const auto side = static_cast<std::uint16_t>(std::min(largest, std::uint32_t{UINT16_MAX}));
    // One colour all over is what both kinds pack best.
    constexpr int kPlainSide = 1024;
    // The counterpart of the refusals: a genuine picture of one colour has very few bytes for its
    // pixels, and the check must still let it through.
    const Ref<Image> plain = Image::create(kPlainSide, kPlainSide, kRed);
    ASSERT_TRUE(plain->saveToFile(scratch.path("plain.png")) && plain->saveToFile(scratch.path("plain.jpg")));
    // A whole JPEG of a few pixels whose frame header claims many.
    std::string jpeg = *Files::instance().read("plain.jpg", Files::kMostPictureBytes);
    // The height and width follow the frame marker (2 bytes), the segment length (2) and the
    // sample precision (1), hence the 5.
    const std::size_t sides = jpeg.find("\xFF\xC0") + 5;
    // Four bytes replace four, so the rest of the file stays where it was and only the claimed
    // size changes.
    jpeg.replace(sides, 4, claiming::bigEndian(side, 2) + claiming::bigEndian(side, 2));

    for (const auto& [name, bytes] : {std::pair{"tiny.png", pngClaiming(side, side)}, std::pair{"tiny.jpg", jpeg}}) {
        scratch.write(name, bytes);
        // Past the pack's budget too, which would refuse it first.
        EXPECT_EQ(Image::load(name, Image::Budget{}), nullptr) << name;
        EXPECT_TRUE(logged(format("\"%s\" is damaged: its %zu bytes cannot hold the %u x %u pixels it claims", name,
                                  bytes.size(), unsigned{side}, unsigned{side})))
            << name;
        EXPECT_THAT(game.takeEvents().missing, ElementsAre(name));
    }
    for (const char* name : {"plain.png", "plain.jpg"}) {
        const Ref<Image> loaded = Image::load(name);
        ASSERT_NE(loaded, nullptr) << name;
        // The last corner is looked at because it is right only if decoding got to the end of the
        // picture.
        EXPECT_THAT(loaded->getPixel(kPlainSide - 1, kPlainSide - 1), IsColor(kRed, 3)) << name;
    }
}

TEST_F(Textures, AJpegOfMoreScansThanAPictureMayTakeIsRefusedBeforeItIsDecoded) {
    // The log counts one scan more than the number passed to progressiveJpeg: 5000 gives 5001 and
    // 40 gives 41. The strings between scans are built with a length because they hold zero bytes.
    // The last case stays under the limit of 64 scans and fails on the work instead: 41 passes
    // over 8192 x 8192 pixels come to about 2.75 billion.
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        // Their data holds a byte that looks like a marker and a restart, which are not scans.
        {"many.jpg", progressiveJpeg(64, 64, 5000, std::string("\xFF\x00\xFF\xD0", 4)),
         "is damaged: it is coded in 5001 scans, more than the 64"},
        // After a comment, what the decoder passes over on its way to the next scan: a stray byte, a restart marker,
        // which has no length, or a marker byte followed by a zero.
        {"astray.jpg", progressiveJpeg(64, 64, 5000, std::string("\xFF\xFE\x00\x02\x00", 5)),
         "is damaged: it is coded in 5001 scans"},
        {"restart.jpg", progressiveJpeg(64, 64, 5000, std::string("\xFF\xFE\x00\x02\xFF\xD0", 6)),
         "is damaged: it is coded in 5001 scans"},
        {"stuffed.jpg", progressiveJpeg(64, 64, 5000, std::string("\xFF\xFE\x00\x02\xFF\x00", 6)),
         "is damaged: it is coded in 5001 scans"},
        // Few enough scans, but each over so many pixels that they would take seconds.
        {"wide.jpg", progressiveJpeg(8192, 8192, 40), "is damaged: its 41 scans of 8192 x 8192 pixels are more"},
    };
    for (const auto& [name, bytes, why] : cases) {
        scratch.write(name, bytes);
        const auto start = std::chrono::steady_clock::now();
        // Past the pack's budget too, whose pixels would refuse the widest first.
        EXPECT_EQ(Image::load(name, Image::Budget{}), nullptr) << name;
        // Decoding thousands of scans would take far longer than this, so a load within the bound
        // was refused from the markers alone.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << name;
        EXPECT_TRUE(logged(std::string(name) + "\" " + why)) << name;
        EXPECT_THAT(game.takeEvents().missing, ElementsAre(name));
    }
    // As many scans as an encoder writes.
    scratch.write("usual.jpg", progressiveJpeg(640, 480, 9));
    // The limits must not catch ordinary progressive files, so one with few scans has to load down
    // to its last pixel.
    const Ref<Image> loaded = Image::load("usual.jpg");
    ASSERT_NE(loaded, nullptr);
    EXPECT_THAT(loaded->getPixel(639, 479), IsColor({128, 128, 128, 255}, 3));
}

/// The JPEG with a restart marker after its start, and then a segment the decoder passes over that holds a frame of
/// one pixel where the restart's segment would end if the marker after it were its length.
std::string behindARestart(const std::string& jpeg) {
    // A segment's length counts its own two bytes, so the largest length, 65535, leaves a body of
    // 65533 bytes.
    constexpr std::size_t kStart = 2, kMarker = 2, kLength = 2, kMostLength = 0xFFFF;
    const std::string restart = "\xFF\xD0", segment = "\xFF\xE1" + claiming::bigEndian(kMostLength, 2);
    const std::string decoy("\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00", 13);
    // The marker FF E1 read as a length: 0xFF << 8 | 0xE1 is 65505. The casts matter because char
    // may be signed, and 0xFF would then widen to -1.
    const std::size_t misread = std::uint8_t(segment[0]) << 8 | std::uint8_t(segment[1]);
    std::string body(kMostLength - kLength, '\0');
    // A reader that took the marker for a length would find it at offset 4, after the start and
    // the restart, and go on at 4 + 65505 = 65509. The body begins at offset 8 (2 + 2 + 4), so the
    // decoy goes at 65501 within it. Its 13 bytes end before 65533, so the body keeps its length
    // and the real picture still follows where the segment says.
    body.replace(kStart + kMarker + misread - (kStart + restart.size() + segment.size()), decoy.size(), decoy);
    return jpeg.substr(0, kStart) + restart + segment + body + jpeg.substr(kStart);
}

TEST_F(Textures, APictureBeyondItsBudgetIsRefusedUnreadOrUndecoded) {
    // 4 << 20 is 4194304, the number the log gives for the file that is too long.
    constexpr Image::Budget kBudget{.width = 760, .height = 640, .bytes = 4 << 20};
    const std::string sparse = scratch.write("sparse.png", "");
    // Growing the file by its length alone gives 20 GiB without writing them, on a file system
    // that leaves holes. The count is widened first because 20 << 30 does not fit an int.
    std::filesystem::resize_file(sparse, std::uintmax_t{20} << 30);
    // The first case holds JPEG bytes under a .png name, so its size has to be found by content.
    // The second goes over the budget by a single row, 641 against 640.
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"huge.png", progressiveJpeg(16384, 16384),
         "is damaged: it claims 16384 x 16384 pixels, more than the 760 x 640"},
        {"tall.png", pngClaiming(760, 641), "is damaged: it claims 760 x 641 pixels, more than the 760 x 640"},
        // Its frame comes after a restart marker, which has no length: one small frame lies where a length would end.
        {"decoy.jpg", behindARestart(progressiveJpeg(2048, 2048)),
         "is damaged: it claims 2048 x 2048 pixels, more than the 760 x 640"},
        {"sparse.png", "", "is damaged: it is 21474836480 bytes long, more than 4194304"},
    };
    for (const auto& [name, bytes, why] : cases) {
        // The sparse file is already on disk, and writing it here would lose its length.
        if (!bytes.empty()) scratch.write(name, bytes);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Image::load(name, kBudget), nullptr) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << name;
        EXPECT_TRUE(logged(std::string(name) + "\" " + why)) << name;
        EXPECT_THAT(game.takeEvents().missing, ElementsAre(name));
    }
    // The limits are inclusive: a picture of exactly the budget's width and height still loads.
    save("fits.png", *Image::create(760, 640, kRed));
    EXPECT_NE(Image::load("fits.png", kBudget), nullptr);
}

TEST_F(Textures, APictureIsDecodedOnlyAsTheKindItsHeaderNames) {
    // Each is a drawing of 16000 x 16000 pixels to a decoder that goes by what the file holds: a gigabyte.
    constexpr int kDrawnSide = 16000;
    constexpr Image::Budget kPhoto{.width = 760, .height = 640, .bytes = 4 << 20};
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"comment.png", drawingBehindAJpegStart(kDrawnSide), "is damaged: its header gives no size"},
        {"frame.png", drawingBehindAFrameHeader(kDrawnSide), "is damaged"},
    };
    for (const auto& [name, bytes, why] : cases) {
        scratch.write(name, bytes);
        // Neither the pack's budget nor a small one may change the outcome, because these files
        // must fail by their kind and not by their size.
        for (const Image::Budget& budget : {Image::kPackBudget, kPhoto}) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(Image::load(name, budget), nullptr) << name;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << name;
            // The whole line: a decoder that took it for a drawing would say more.
            EXPECT_THAT(game.events().log, testing::Contains(testing::EndsWith(std::string(name) + "\" " + why)))
                << name;
            // Taken last, so that the check of the log above still has its events. The same name
            // is loaded again with the second budget, and a list not emptied here would then hold
            // it twice.
            EXPECT_THAT(game.takeEvents().missing, ElementsAre(name));
        }
    }
}

TEST_F(Textures, APackPictureOfMorePixelsThanThePackMayHaveIsRefusedBeforeItIsDecoded) {
    constexpr std::uint32_t kSide = Image::kPackBudget.width;
    // The division rounds down, so kSide x kRows is the tallest picture of full width within the
    // pixel limit and one more row goes over it. With a limit of 10 pixels and a side of 4, kRows
    // would be 2: 8 pixels fit and 12 do not.
    constexpr auto kRows = static_cast<std::uint32_t>(Image::kPackBudget.pixels / kSide);
    const std::string pixels = format(" pixels, more than the %ju pixels", std::uintmax_t{Image::kPackBudget.pixels});
    const struct {
        const char* name;
        std::string bytes;
        std::string why;
    } cases[] = {
        // 1.9 MB that would take a gigabyte and seconds to decode.
        {"plain.png", oneColourPng(kSide, kSide), format("is damaged: it claims %u x %u", kSide, kSide) + pixels},
        {"wide.png", pngClaiming(kSide + 1, 1),
         format("is damaged: it claims %u x 1 pixels, more than the %u x %u", kSide + 1, kSide, kSide)},
        {"large.png", pngClaiming(kSide, kRows + 1),
         format("is damaged: it claims %u x %u", kSide, kRows + 1) + pixels},
    };
    for (const auto& [name, bytes, why] : cases) {
        scratch.write(name, bytes);
        const auto start = std::chrono::steady_clock::now();
        // No budget is passed: the cache applies the pack's own to a file it loads by name.
        EXPECT_EQ(cache.addImage(name), nullptr) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << name;
        EXPECT_TRUE(logged(std::string(name) + "\" " + why)) << name;
        EXPECT_THAT(game.takeEvents().missing, ElementsAre(testing::EndsWith(name)));
    }
    // As large as a picture of the pack may be, and a larger one that the game makes itself.
    save("largest.png", *Image::create(kSide, kRows, kRed));
    EXPECT_NE(cache.addImage("largest.png"), nullptr);
    // An image handed over in memory is not held to the pack's budget, so one column more than
    // kSide is accepted.
    EXPECT_NE(cache.addImage(*Image::create(kSide + 1, kRows, kRed), "made"), nullptr);
}

TEST_F(Textures, APictureWhoseDecodingFindsNoMemoryLeftIsDamagedAndTheGameGoesOn) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer keeps an address space far beyond any limit";
#endif
    // The decoder's room for the pixels fits under the limit, and the picture's own copy of them does not.
    constexpr int kSide = 4096;
    // The size of the decoded pixels, the unit for the limit below. At 4 bytes a pixel it would be
    // 64 MiB.
    constexpr rlim_t kPixelBytes = rlim_t{kSide} * kSide * Image::kBytesPerPixel;
    save("large.png", *Image::create(kSide, kSide, kRed));
    // The limit on memory is set in a child process, because it would otherwise stay on the test
    // runner and fail whatever came after.
    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        // The first number in this file is the size of the process's address space in pages, which
        // is what RLIMIT_AS limits. It is read in the child, just before the limit is set, so that
        // it counts what is mapped already.
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        statm >> pages;
        // What is in use plus one and a half pictures: the first buffer of one picture fits, and a
        // second of the same size does not.
        const rlim_t limit = pages * sysconf(_SC_PAGESIZE) + kPixelBytes + kPixelBytes / 2;
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_AS, &small);
        const bool refused = Image::load("large.png", Image::Budget{}) == nullptr &&
                             logged("\"large.png\" is damaged: there is not memory enough to decode it");
        // Ends the child without running exit handlers or flushing buffers copied from the parent,
        // and keeps it from going on with the rest of the tests. The exit code carries the result,
        // since an expectation failing in the child would not reach the parent.
        _exit(refused ? 0 : 1);
    }
    // An abort may hang in the copy of a process with threads, so the wait has an end.
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pid_t ended = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, its id once it has ended, and -1 on an
    // error, so the loop leaves on either of the last two or when time is up.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0) {
        kill(child, SIGKILL);
        // Waits for the killed child so that it does not stay behind as a zombie.
        waitpid(child, &status, 0);
        FAIL() << "the decoding never ended";
    }
    ASSERT_EQ(ended, child) << std::strerror(errno);
    // An exception for lack of memory that nobody caught would abort the child, and it would show
    // here as a signal rather than an exit code.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Textures, AJpegWithFillBytesBeforeAMarkerLoads) {
    ASSERT_TRUE(Image::create(7, 5, kRed)->saveToFile(scratch.path("plain.jpg")));
    const std::string plain = *Files::instance().read("plain.jpg", Files::kMostPictureBytes);
    // JPEG allows extra FF bytes before a marker. Four are put between the start marker, which is
    // the first two bytes, and the one after it.
    scratch.write("filled.jpg", plain.substr(0, 2) + std::string(4, '\xFF') + plain.substr(2));

    const Ref<Image> image = Image::load("filled.jpg");
    ASSERT_NE(image, nullptr);
    EXPECT_THAT(image->getPixel(6, 4), IsColor(kRed, 3));
}

TEST_F(Textures, APurgeRereadsRewrittenPicturesAndSparesThoseInUse) {
    save("idle.png", *Image::create(4, 4, kRed));
    save("shown.png", *Image::create(4, 4, kRed));
    cache.addImage("idle.png");
    Sprite* shown = add(Sprite::create("shown.png"), {10, 10});
    // The file changes while the cache still holds the 4 x 4 picture, so a width of 8 after the
    // purge proves that it was read again.
    save("idle.png", *Image::create(8, 8, kGreen));

    director().purgeCachedData();
    EXPECT_EQ(cache.addImage("idle.png")->getWidth(), 8);
    EXPECT_EQ(cache.getTextureForKey("shown.png"), shown->getTexture());

    // Forgetting removes only the cache's entry. The sprite still holds the texture, so it goes on
    // drawing red.
    cache.forgetTexture("shown.png");
    EXPECT_EQ(cache.getTextureForKey("shown.png"), nullptr);
    EXPECT_EQ(pixel({10, 10}), kRed);
}

// A layout may name one picture in many ways; kept under each, a few hundred names of a large one took gigabytes.
TEST_F(Textures, APictureNamedInManyWaysIsDecodedAndKeptOnce) {
    save("a.png", *Image::create(4, 4, kRed));
    std::filesystem::create_directory(scratch.path("folder"));
    std::filesystem::create_symlink(scratch.path("a.png"), scratch.path("link.png"));
    const Texture* texture = cache.addImage("a.png");
    ASSERT_NE(texture, nullptr);
    // Both calls have to resolve a name to the same file, through dots, a parent folder or a
    // symbolic link. Comparing pointers shows that no second texture was made.
    for (const char* name : {"./a.png", ".//a.png", "folder/../a.png", "link.png"}) {
        EXPECT_EQ(cache.addImage(name), texture) << name;
        EXPECT_EQ(cache.getTextureForKey(name), texture) << name;
    }

    save("b.png", *Image::create(4, 4, kGreen));
    std::vector<const Texture*> answers;
    // None of the three names is cached yet, so this covers requests that are still waiting: they
    // must share one decoding and get the same texture in the same frame.
    for (const char* name : {"b.png", "./b.png", "folder/../b.png"})
        cache.addImageAsync(name, [&](Texture* loaded) { answers.push_back(loaded); });
    game.step();
    // Has to stop the test on a mismatch, since the lines below read answers[0].
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_NE(answers[0], nullptr);
    EXPECT_THAT(answers, testing::Each(answers[0]));
    EXPECT_EQ(cache.addImage("./b.png"), answers[0]);
}

TEST_F(Textures, BackgroundLoadsAnswerAtOnceOrInOrderOnceDecoded) {
    save("a.png", *quarters());
    save("cached.png", *quarters());
    scratch.write("bad.png", "not a picture");
    cache.addImage("cached.png");

    std::vector<std::string> answers;
    const auto ask = [&](std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            // The callbacks may run after the loop has moved on, so the name is copied into them,
            // while the list of answers is shared by reference and must outlive them.
            cache.addImageAsync(
                name + ".png",
                [&, name](Texture* texture) { answers.push_back(name + (texture ? " loaded" : " null")); },
                [&, name] { answers.push_back(name + " failed"); });
        }
    };
    // A cached picture and a file that does not exist are answered during the call. The two
    // requests for a wait for the step, although they were made first.
    ask({"a", "a", "cached", "absent"});
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("cached loaded", "absent failed"));
    // The step waits for the file, and every request that waited for it is answered in that frame.
    game.step();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("a loaded", "a loaded"));
    ask({"bad", "bad"});
    game.step();
    // When a file turns out damaged, the first request gets its failure callback and the later one
    // gets the normal callback with a null texture. A caller has to be ready for both.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("bad failed", "bad null"));
    EXPECT_FALSE(cache.isLoading());
    game.step();
}

TEST_F(Textures, PicturesAheadServeLaterSpritesAndOutlastPurgesUntilLetGo) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) save(name, *Image::create(4, 4, kRed));
    PicturesAhead ahead;
    ahead.add({"a.png", "b.png", "absent.png"});
    ahead.add({"a.png"});
    // Asking is not keeping: a picture counts as kept only once a step has brought it in.
    EXPECT_FALSE(ahead.isKept("a.png"));
    game.step();
    game.step();
    EXPECT_TRUE(ahead.isKept("a.png") && ahead.isKept("b.png"));
    // A file that nothing may ever ask for is not reported as looked for in vain.
    EXPECT_TRUE(game.takeEvents().missing.empty());

    // Nothing draws a.png yet, so only the hold of PicturesAhead can bring it through this purge.
    // The sprite made next must get that same texture.
    director().purgeCachedData();
    const Texture* a = cache.getTextureForKey("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(add(Sprite::create("a.png"), {10, 10})->getTexture(), a);

    // Let go of before it arrives, c is not kept when it does; d outlives nothing that asked for it.
    ahead.keepOnly({"b.png", "c.png"});
    // Drops a.png and c.png from what is kept. The first still has a sprite that holds it, and the
    // second is still on its way, so the purge below must separate the two.
    ahead.keepOnly({"b.png"});
    {
        // Destroyed while its request is under way, so the answer arrives in the following steps
        // with nobody left to keep it.
        PicturesAhead gone;
        gone.add({"d.png"});
    }
    game.step();
    game.step();
    director().purgeCachedData();
    EXPECT_NE(cache.getTextureForKey("b.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("c.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("d.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a);  // Still held by its sprite.
}

TEST_F(Textures, PicturesAheadWaitOnlyForFilesOnTheirWayEvenWhenADamagedOneIsAskedForTwice) {
    save("good.png", *quarters());
    scratch.write("cut.png", Files::instance().read("good.png", Files::kMostPictureBytes)->substr(0, 60));
    // Someone else asked first, so the pictures' request is the second in the queue for that file.
    cache.addImageAsync("cut.png", {});
    PicturesAhead ahead;
    ahead.add({"cut.png", "good.png"});
    EXPECT_TRUE(ahead.isWaiting());
    // The bound of five frames turns a wait that would never end into a failed check. The second
    // request for a damaged file is answered with a null texture and not as a failure, and it must
    // end the wait all the same.
    for (int frame = 0; frame < 5 && ahead.isWaiting(); ++frame) game.step();
    EXPECT_FALSE(ahead.isWaiting());
    EXPECT_TRUE(ahead.isKept("good.png"));
    EXPECT_FALSE(ahead.isKept("cut.png"));
    // Two requests for the damaged file lead to a single report.
    EXPECT_THAT(game.takeEvents().missing, ElementsAre(testing::EndsWith("cut.png")));
}

TEST_F(Textures, TheLoaderKeepsItsOrderAndNeverWaitsOnResultsNotYetTaken) {
    constexpr int kCount = 6;
    // The first takes long enough to decode that the next ones are done on the other thread before it.
    constexpr int kSlowWidth = 1500;
    // Each picture's width tells which one it is: 2 to 6 are as wide as their number and the first
    // is 1500. Results taken in order therefore have widths 1500, 2, 3 and so on.
    const auto widthOf = [](int index) { return index == 1 ? kSlowWidth : index; };
    ImageLoader loader;
    for (int index = 1; index <= kCount; ++index) {
        const std::string name = std::to_string(index) + ".png";
        save(name, *Image::create(widthOf(index), widthOf(index), kRed));
        // The number is the frame of the request. Results are taken with later frames, starting at
        // 1, because a frame is not given what was asked for within it.
        loader.request(Files::instance().fullPath(name), 0);
    }
    for (int index = 1; index <= kCount; ++index) {
        loader.waitUntilIdle();
        const std::optional<Ref<Image>> image = loader.takeResult(index);
        // An empty optional means there is nothing to take, and a null image inside it would mean
        // that the decoding failed. Both are wrong here.
        ASSERT_TRUE(image && *image) << index;
        EXPECT_EQ((*image)->getWidth(), widthOf(index));
    }
    loader.waitUntilIdle();
    EXPECT_FALSE(loader.takeResult(kCount + 1));
}

TEST_F(Textures, TheLoaderAnswersInAFrameOnlyWhatItBeganToDecodeBeforeIt) {
    // Tiny ones, each decoded at once by a thread that a take leaves room for.
    constexpr int kCount = 24;
    constexpr auto kTimeToDecode = std::chrono::milliseconds(20);
    ImageLoader loader;
    for (int index = 1; index <= kCount; ++index) {
        const std::string name = std::to_string(index) + ".png";
        save(name, *Image::create(index, 1, kRed));
        loader.request(Files::instance().fullPath(name), 1);
    }
    loader.waitUntilIdle();
    // Gives the threads time to finish, so that the empty answer below comes from the rule about
    // frames and not from slowness.
    std::this_thread::sleep_for(kTimeToDecode);
    EXPECT_FALSE(loader.takeResult(1)) << "asked for in this frame";

    int taken = 0;
    std::vector<int> takenByFrame;
    // Bounded to as many frames as there are pictures, so a loader that gave nothing would fail
    // the count below and not loop for ever.
    for (std::uint64_t frame = 2; taken < kCount && frame < 2 + kCount; ++frame) {
        loader.waitUntilIdle();
        int inFrame = 0;
        while (const std::optional<Ref<Image>> image = loader.takeResult(frame)) {
            ASSERT_TRUE(*image);
            // Picture n is n pixels wide, so comparing the width with the running count checks the
            // order as well.
            EXPECT_EQ((*image)->getWidth(), ++taken);
            ++inFrame;
            // Each take frees room for the threads to decode more. The pause lets them finish it,
            // and the loop must still end without handing it out in this frame.
            std::this_thread::sleep_for(kTimeToDecode);
        }
        takenByFrame.push_back(inFrame);
    }
    EXPECT_EQ(taken, kCount);
    // The first frame's share is what was held ahead as it began, never all that the threads could finish in it.
    ASSERT_GE(takenByFrame.size(), 2U);
    EXPECT_LT(takenByFrame.front(), kCount);
    // Equal shares show that the later frame was filled up again as far as the first. With room
    // for eight, the frames would bring 8, 8 and 8.
    EXPECT_EQ(takenByFrame[1], takenByFrame.front());
}

/// 40 x 40 pixels, transparent but for a patch of many colours, half see-through at its right edge.
Ref<Image> patch() {
    Ref<Image> image = Image::create(40, 40);
    // The ink covers x 9 to 25 and y 12 to 30, which is 17 x 19 = 323 pixels. Red follows x and
    // green follows y, at most 225 and 240 before premultiplying, so a shift by one pixel shows as
    // a different colour.
    for (int y = 12; y < 31; ++y) {
        for (int x = 9; x < 26; ++x) {
            const auto alpha = static_cast<uint8_t>(x == 25 ? 128 : 255);
            image->setPixel(x, y, premultiplied({static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 8), 90}, alpha));
        }
    }
    return image;
}

TEST_F(Textures, APictureStoredOnlyAroundItsInkDrawsAsTheWholeInEveryWay) {
    save("patch.png", *patch());
    // The same file in two forms: loaded through the cache it is stored only around its ink, and
    // made directly from an image it is stored whole. The whole one gives the expected drawing for
    // each placing.
    Texture* part = cache.addImage("patch.png");
    Texture* whole = Texture::create(*Image::load("patch.png"));
    ASSERT_TRUE(part->isPartlyStored());
    ASSERT_FALSE(whole->isPartlyStored());
    EXPECT_EQ(part->getContentSize(), whole->getContentSize());

    Program* swapped = Program::create("void main() { gl_FragColor = texture2D(u_texture, v_texCoord.yx); }");
    // The shrunk placing and the one with another program come last because they make the texture
    // hold the whole picture, after which it no longer tests the partial form. Wrapping in
    // std::function gives the lambdas one type, as the list requires.
    const auto placings = {
        std::function([](Sprite&) {}),
        std::function([](Sprite& sprite) { sprite.setPosition(-3.4f, 2.6f); }),
        std::function([](Sprite& sprite) { sprite.setScale(1.7f), sprite.setRotation(20); }),
        std::function([](Sprite& sprite) { sprite.setScale(0.2f), sprite.setPosition(12, 12); }),
        std::function([&](Sprite& sprite) { sprite.setProgram(swapped); }),
    };
    int placing = 0;
    for (const auto& place : placings) {
        const auto look = [&](Texture* texture) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setAnchorPoint({});
            place(*sprite);
            return drawn({sprite}, 40);
        };
        const Ref<Image> expected = look(whole), seen = look(part);
        // Compared before the pixels, so that lost or extra ink is reported as a count as well as
        // at the first pixel that differs.
        EXPECT_EQ(countPixels(*seen, [](Color4 color) { return color != kClear; }),
                  countPixels(*expected, [](Color4 color) { return color != kClear; }))
            << placing;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(seen->getPixel(x, y), expected->getPixel(x, y)) << placing << " " << x << "," << y;
        }
        ++placing;
    }
    EXPECT_FALSE(part->isPartlyStored()) << "drawn shrunk and by another program, it holds the whole";
}

TEST_F(Textures, FramesAndFurtherSamplersOfAPictureStoredInPartDrawAsThoseOfTheWhole) {
    save("patch.png", *patch());
    Texture* part = cache.addImage("patch.png");
    Texture* whole = Texture::create(*Image::load("patch.png"));
    ASSERT_TRUE(part->isPartlyStored());
    const auto expectSame = [](const Image& seen, const Image& expected, const std::string& what) {
        // Two empty drawings would match pixel for pixel, so there must be a fair amount of ink
        // first. A failed assertion leaves only this lambda, and the test goes on.
        ASSERT_GT(countPixels(seen, [](Color4 color) { return color != kClear; }), 100) << what;
        for (int y = 0; y < seen.getHeight(); ++y) {
            for (int x = 0; x < seen.getWidth(); ++x)
                ASSERT_EQ(seen.getPixel(x, y), expected.getPixel(x, y)) << what << " " << x << "," << y;
        }
    };

    // A frame reaching past the ink on every side, rotated and flipped in each way.
    for (const bool rotated : {false, true}) {
        for (const bool flipped : {false, true}) {
            const auto look = [&](Texture* texture) {
                // The frame spans x 6 to 28 and y 10 to 34, around ink at 9 to 26 and 12 to 31, so
                // its margins lie outside what is stored and must still come out clear.
                Sprite* sprite = Sprite::createWithTexture(texture, Rect(6, 10, 22, 24), rotated);
                sprite->setAnchorPoint({});
                sprite->setFlippedX(flipped);
                // The opposite of the flip in x, so exactly one axis is flipped in each round.
                sprite->setFlippedY(!flipped);
                sprite->setPosition(3.5f, 2.25f);
                return drawn({sprite}, 40);
            };
            expectSame(*look(part), *look(whole), "frame " + std::to_string(rotated) + std::to_string(flipped));
        }
    }
    EXPECT_TRUE(part->isPartlyStored()) << "frames drawn at their size need no more than the ink";

    // A further sampler reads the coordinates meant for the main picture.
    Program* other =
        Program::create("uniform sampler2D u_other; void main() { gl_FragColor = texture2D(u_other, v_texCoord); }");
    // The sprite itself draws the whole picture, so its coordinates run over the full size. The
    // program reads only u_other with them, which comes out right only if that texture is laid out
    // in full too.
    const auto lookThrough = [&](Texture* sampled) {
        other->setUniform("u_other", sampled);
        Sprite* sprite = Sprite::createWithTexture(whole);
        sprite->setAnchorPoint({});
        sprite->setPosition(1.5f, 0.75f);
        sprite->setProgram(other);
        return drawn({sprite}, 40);
    };
    const Ref<Image> expected = lookThrough(whole), seen = lookThrough(part);
    expectSame(*seen, *expected, "sampler");
    EXPECT_FALSE(part->isPartlyStored()) << "bound for another program, it holds the whole";
}

TEST_F(Textures, APictureStoredInPartTakesUploadsAnywhere) {
    save("clear.png", *Image::create(30, 20));
    save("patch.png", *patch());
    for (const char* name : {"clear.png", "patch.png"}) {
        Texture* texture = cache.addImage(name);
        ASSERT_TRUE(texture->isPartlyStored()) << name;
        // The corner at 0, 0 lies outside the patch's ink, which starts at 9, 12, and the clear
        // picture has no ink at all. The upload therefore needs room that was not stored, and the
        // texture must become whole.
        EXPECT_TRUE(texture->updateRegion(*Image::create(4, 4, kRed), 0, 0)) << name;
        EXPECT_FALSE(texture->isPartlyStored()) << name;
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({});
        const Ref<Image> seen = drawn({sprite}, 40);
        // Rows of the drawing count from the top while the sprite stands at its bottom, so a
        // shorter picture starts further down. For a height of 20 in a drawing of 40 this is row
        // 21, the picture's second.
        EXPECT_EQ(seen->getPixel(1, seen->getHeight() - texture->getHeight() + 1), kRed) << name;
    }
}

TEST_F(Textures, HeldPurgesWaitForTheReleaseWhichDoesOne) {
    save("idle.png", *Image::create(4, 4, kRed));
    const Texture* idle = cache.addImage("idle.png");

    director().holdPurges();
    director().purgeCachedData();
    director().purgeCachedData();
    // Two purges were asked for while held, and neither may have acted yet.
    EXPECT_EQ(cache.getTextureForKey("idle.png"), idle);

    director().releasePurges();
    EXPECT_EQ(cache.getTextureForKey("idle.png"), nullptr);
    // Once released, a purge acts at once again.
    cache.addImage("idle.png");
    director().purgeCachedData();
    EXPECT_EQ(cache.getTextureForKey("idle.png"), nullptr);
}

TEST_F(Textures, AnUploadShowsAlsoWhereThePictureWasEmpty) {
    Sprite* sprite = block(kClear);
    EXPECT_TRUE(sprite->getTexture()->updateRegion(*Image::create(10, 10, kRed), 10, 0));
    // The first upload just fits, as 10 + 10 is 20, while this one would reach 21. It is refused
    // whole, so no green shows in the drawing.
    EXPECT_FALSE(sprite->getTexture()->updateRegion(*Image::create(10, 10, kGreen), 11, 0));
    EXPECT_THAT(corners(*drawn({sprite})), ElementsAre(kClear, kRed, kClear, kClear));
}

TEST_F(Textures, ASheetGivesUprightFramesAndStaysWhileOneIsShown) {
    save("sheet.png", *quarters());
    // The start shared by both frames' entries. It stops after the height's key, and each frame
    // adds its own number.
    const std::string side = "<key>width</key><integer>20</integer><key>height</key>";
    writePropertyList("sheet.plist",
                      "<key>texture</key><string>sheet.png</string><key>frames</key><dict>"
                      "<key>turned</key><dict>" +
                          side +
                          "<integer>20</integer><key>rotated</key><true/></dict>"
                          "<key>lower</key><dict>" +
                          side + "<integer>10</integer><key>y</key><integer>10</integer></dict></dict>");
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSheet("sheet.plist"));
    {
        // Releases the sprite at the end of the block. Without it the sprite would still hold the
        // sheet at the last purge, and the frames would stay.
        const AutoreleaseScope scope;
        Sprite* sprite = Sprite::createWithSpriteFrameName("turned");
        sprite->setPosition(10, 10);
        EXPECT_THAT(corners(*drawn({sprite})), ElementsAre(kGreen, kSnow, kRed, kBlue));

        // The sprite shows one frame only, yet the purge must keep the whole sheet, or the other
        // frame could not be found on the next line.
        director().purgeCachedData();
        ASSERT_TRUE(sprite->initWithSpriteFrameName("lower"));
        // Stretches the frame from 10 rows to 20, so that it reaches the corners that are
        // compared.
        sprite->setScaleY(2);
        sprite->setFlippedX(true);
        EXPECT_THAT(corners(*drawn({sprite}))[2], kSnow);
    }
    director().purgeCachedData();
    EXPECT_EQ(frames.findFrame("lower"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("sheet.png"), nullptr);
}

TEST_F(Textures, AMissingOrDamagedSheetIsLoggedAndAddsNoFrames) {
    save("sheet.png", *Image::create(20, 10, kSnow));
    const auto frame = [](int width, int height, const std::string& more = "") {
        return "<dict><key>width</key><integer>" + std::to_string(width) + "</integer><key>height</key><integer>" +
               std::to_string(height) + "</integer>" + more + "</dict>";
    };
    // The first frame is always sound and only the second varies. That lets the loop check that
    // one bad entry keeps the good one from being added too.
    const auto sheet = [&](const std::string& picture, const std::string& secondFrame) {
        return "<key>texture</key><string>" + picture + "</string><key>frames</key><dict><key>first</key>" +
               frame(20, 10) + "<key>second</key>" + secondFrame + "</dict>";
    };
    // In the last two cases the sheet is 20 x 10: a frame 21 wide sticks out, and one of 20 x 10
    // marked as rotated takes up 10 x 20 there, which is too high.
    const std::pair<std::string, std::string> damage[] = {
        {"cut.plist", "<key>frames"},
        {"bare.plist", sheet("none.png", frame(5, 5))},
        {"empty.plist", sheet("sheet.png", "<string>?</string>")},
        {"wide.plist", sheet("sheet.png", frame(21, 10))},
        {"turned.plist", sheet("sheet.png", frame(20, 10, "<key>rotated</key><true/>"))},
    };

    SpriteFrameCache& frames = SpriteFrameCache::instance();
    EXPECT_FALSE(frames.addSheet("none.plist"));
    for (const auto& [file, entries] : damage) {
        writePropertyList(file, entries);
        EXPECT_FALSE(frames.addSheet(file)) << file;
        EXPECT_TRUE(logged('"' + file + "\" is missing or damaged")) << file;
        EXPECT_EQ(frames.findFrame("first"), nullptr) << file;
    }
}

TEST_F(Textures, ThinLinesOfAShrunkPictureBlendEvenlyAlsoAfterItIsRedrawn) {
    // One line in eight: at an eighth of the size, linear filtering alone would miss every one.
    const Ref<Image> lines = Image::create(160, 160, kNight);
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; x += 8) lines->setPixel(x, y, kSnow);
    }
    RenderTexture* canvas = RenderTexture::create(160, 160);
    canvas->begin();
    spriteOf(*lines)->visit(renderer(), {});
    canvas->end();
    canvas->setPosition(10, 10);

    canvas->setScale(0.125f);
    // One bright column in eight averages 255 / 8, about 32. Sampling only a few neighbouring
    // pixels would give either full brightness or none.
    EXPECT_THAT(drawn({canvas})->getPixel(10, 10), IsColor({32, 32, 32, 255}, 4));
    canvas->setScale(1);
    EXPECT_THAT(drawn({canvas})->getPixel(10, 10), IsColor(kSnow));

    // The canvas has already been drawn shrunk, so anything derived from its old content must be
    // renewed after this clear. Otherwise the last check would find the grey of the lines and not
    // red.
    canvas->clear(1, 0, 0, 1);
    canvas->setScale(0.125f);
    EXPECT_THAT(drawn({canvas})->getPixel(10, 10), IsColor(kRed));
}

}  // namespace
