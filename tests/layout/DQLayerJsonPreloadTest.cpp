/*
 * Asks for layouts and skeletons to be loaded in the background and checks that each request
 * completes, whatever state its files are in. The fixture listens to the start and completion
 * events and writes them as characters into story, while pending holds the starts not yet matched
 * by a completion. Most tests send requests, let frames run until pending is zero and compare the
 * story. The listing tests skip the workers and call the parsing functions directly, to see which
 * pictures, skeletons and nested layouts a file asks for.
 */
#include "layout/DQLayerJsonPreload.h"

#include <algorithm>
#include <filesystem>

#include "LayoutFilesTest.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "layout/DQSkeletonDataCache.h"
#include "layout/PreloadInfo.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Preloader : public LayoutFilesTest {
protected:
    Preloader() {
        EventDispatcher& events = director().events();
        events.addCustomListener(DQLayerJsonPreload::kStartEvent, [this](const void*) {
            story += '(';
            ++pending;
        });
        events.addCustomListener(DQLayerJsonPreload::kCompleteEvent, [this](const void* data) {
            // The event carries the request's user data, read here as a pointer to one char. A
            // test must therefore pass the address of a char that outlives the request, or
            // nothing.
            story += data ? *static_cast<const char*>(data) : ')';
            if (--pending == 0) story += '!';
        });
    }

    bool finish() {
        // Requests raise pending before asyncPreload() returns, so this can't succeed early by
        // being called right after them. False means that the time ran out.
        return game.waitUntil([this] { return pending == 0; }, 5);
    }
    static bool isCached(const char* picture) { return TextureCache::instance().getTextureForKey(picture); }

    static PreloadJsonResourceInfo scan(const char* file) {
        PreloadJsonResourceInfo resources;
        resources.request = std::make_unique<PreloadInfo>();
        resources.request->file = file;
        // Runs on the calling thread and takes the name of the layout from the request, which
        // therefore has to be set first.
        DQLayerJsonPreload::parseJson(resources);
        return resources;
    }

    DQLayerJsonPreload* preloader = DQLayerJsonPreload::getInstance();
    /// "(" for a start; for a completion its user data, or ")"; "!" whenever the two are even.
    std::string story;
    int pending = 0;
};

TEST_F(Preloader, EventsPairUpWithNestedAndMissingLayouts) {
    char first = 'a';
    char second = 'b';
    preloader->asyncPreload("layouts/every-kind.json", &first, [&](const std::string& file, void* data) {
        EXPECT_EQ(file, "layouts/every-kind.json");
        EXPECT_EQ(data, &first);
        EXPECT_TRUE(isCached("art/frame.png") && isCached("art/digits.png"));
        EXPECT_TRUE(DQSkeletonDataCache::getInstance()->getSkeletonData("art/flag.json"));
        story += '*';
    });
    preloader->asyncPreload("none.json", &second);
    EXPECT_EQ(story, "((");
    EXPECT_EQ(preloader->getTaskCount(), 2);

    ASSERT_TRUE(finish());
    // Read in order: two starts, the start of the layout nested in every-kind.json, the missing
    // file completing as "b", the nested layout completing without data, then the callback's "*"
    // and the event "a". A layout thus completes after those it nests, and its callback runs
    // before its event.
    EXPECT_EQ(story, "(((b)*a!");
    EXPECT_EQ(preloader->getTaskCount(), 0);
    EXPECT_THAT(game.events().missing, ElementsAre("none.json"));
}

TEST_F(Preloader, DamagedFilesAndCirclesComplete) {
    scratch.write("art/flag.png", "no picture");
    writeLayout("hen.json", R"({"ctype": "ProjectNodeObjectData", "FileData": {"Path": "egg.json"}},
                               {"ctype": "KVSpineObjectData", "JsonFile": {"Path": "art/flag.json"}})");
    writeLayout("egg.json", R"({"ctype": "ProjectNodeObjectData", "FileData": {"Path": "hen.json"}})");
    scratch.write("cut.json", R"({"Content": {)");

    preloader->asyncPreload("hen.json");
    preloader->asyncPreload("cut.json");
    preloader->asyncPreloadSpine("none.json", "none.atlas");
    ASSERT_TRUE(finish());
    // Four starts for three requests: hen.json, cut.json, the skeleton, and egg.json, which
    // hen.json nests. The way back from egg.json to hen.json starts nothing, or the circle would
    // never close.
    EXPECT_EQ(story, "(((())))!");
}

TEST_F(Preloader, LoadsEachNestedLayoutOnceHoweverOftenItIsNested) {
    // Each nests all that come after it: asked for along every way to it, the last would be loaded 256 times.
    constexpr int kFiles = 10;
    for (int file = 0; file < kFiles; ++file) {
        std::string children;
        // Each of the eight files between the first and the last may be on the way or not, which
        // makes 2^8 = 256 ways.
        for (int later = file + 1; later < kFiles; ++later) {
            children += format(R"(%s{"ctype": "ProjectNodeObjectData", "FileData": {"Path": "nest%i.json"}})",
                               later > file + 1 ? "," : "", later);
        }
        writeLayout(format("nest%i.json", file), children);
    }
    preloader->asyncPreload("nest0.json");
    ASSERT_TRUE(finish());
    EXPECT_EQ(std::ranges::count(story, '('), kFiles);
}

TEST_F(Preloader, ListsWhatANewerLayoutNeeds) {
    writeLayout(
        "list.json", R"(
        {"ctype": "SpriteObjectData", "LayoutOnly": true, "Children": [
            {"ctype": "SpriteObjectData", "FileData": {"Path": "art/halves.png"}}]},
        {"ctype": "ScrollViewObjectData", "FileData": {"Path": "art/frame.png"}, "Children": [
            {"ctype": "ButtonObjectData", "NormalFileData": {"Path": "art/red.png"},
             "PressedFileData": {"Path": "art/red.png"}, "DisabledFileData": {"Path": "art/blue.png"}},
            {"ctype": "ImageViewObjectData", "FileData": {"Path": "none.png"}},
            {"ctype": "ProjectNodeObjectData", "FileData": {"Path": "none.json"}}]})",
        R"("Animation": {"Timelines": [{"Property": "FileData", "Frames": [{"TextureFile": {"Path": "art/green.png"}}]}]})");
    const PreloadJsonResourceInfo resources = scan("list.json");
    // Sorted and without repeats, so art/red.png appears once for two button states. Left out are
    // the picture below the LayoutOnly node, the scroll view's own picture and none.png, which
    // doesn't exist. A nested layout is listed even when its file is missing.
    EXPECT_THAT(resources.images, ElementsAre("art/blue.png", "art/green.png", "art/red.png"));
    EXPECT_THAT(resources.layouts, ElementsAre("none.json"));
}

TEST_F(Preloader, ListsWhatAnOlderLayoutNeeds) {
    const PreloadJsonResourceInfo resources = scan("layouts/older.json");
    EXPECT_THAT(resources.images, ElementsAre("art/blue.png", "art/digits.png", "art/flag.png", "art/green.png",
                                              "art/halves.png", "art/red.png"));
    EXPECT_THAT(resources.skeletons, ElementsAre(testing::Pair("art/flag.json", "art/flag.atlas")));

    scratch.write("art/sheeted.json", R"({"textures": ["sheet.plist"], "texturesPng": ["halves.png"],
        "widgetTree": {"classname": "ImageView", "options": {"fileNameData": {"path": "art/red.png"}}}})");
    // Once sheets are listed, the path in the tree names a frame, so only the picture of the sheet
    // has to be loaded.
    EXPECT_THAT(scan("art/sheeted.json").images, ElementsAre("art/halves.png"));
}

TEST_F(Preloader, AtlasPagesAreTheWholeLinesAfterEmptyOnes) {
    // A page needs an empty line before it and a line end after it. In the first case blue.png
    // follows red.png directly and is no page; in the second, red.png has no empty line before it,
    // and a lone "\r\n" counts as empty. In the third, none.png doesn't exist and the last line is
    // unfinished.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"\nred.png\nblue.png\n\ngreen.png\n", {"art/red.png", "art/green.png"}},
        {"red.png\r\n\r\ngreen.png\r\n", {"art/green.png"}},
        {"\nnone.png\n\nred.png", {}},
    };
    for (const auto& [text, pages] : cases) {
        scratch.write("art/pages.atlas", text);
        PreloadJsonResourceInfo resources;
        DQLayerJsonPreload::parseAtlasFile("art/pages.atlas", resources);
        EXPECT_EQ(resources.images, pages) << text;
    }
}

/// The frames run on without waiting for the workers here, as they do in the game.
TEST_F(Preloader, ManyRequestsRaceTheMainThreadAndEachCompletesOnce) {
    constexpr int kRequests = 30;
    int completed = 0;
    const auto count = [&](const std::string&, void*) { ++completed; };
    for (int i = 0; i < kRequests; ++i) {
        // The same two files are asked for fifteen times each, yet every request must report back
        // on its own.
        preloader->asyncPreload(i % 2 ? "layouts/older.json" : "layouts/every-kind.json", nullptr, count);
    }
    while (pending > 0) {
        Clock::advance(1.0 / 60);
        director().runFrame();
        // Clears out skeletons between frames, while the workers may be busy with requests for the
        // same ones.
        DQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        TextureCache::instance().addImage(completed % 2 ? "art/flag.png" : "art/frame.png");
        // The cache changes while the workers look in it for the skeletons' pages.
        TextureCache::instance().forgetTexture("art/red.png");
        TextureCache::instance().addImage("art/red.png");
    }
    EXPECT_EQ(completed, kRequests);
}

TEST_F(Preloader, StoppingTheEngineJoinsTheWorkersAndForgetsTheirWork) {
    // Linux lists one entry per thread of the process in this folder.
    const auto threadCount = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    preloader->asyncPreload("layouts/every-kind.json", nullptr, [](const std::string&, void*) { FAIL(); });
    game.step();
    game.step();
    restart();
    EXPECT_EQ(preloader->getTaskCount(), 0);

    const auto threadsAtRest = threadCount();
    bool done = false;
    // Waits on its own flag, as pending was also raised for the request that the restart dropped.
    // The two extra threads below show that the workers start again on demand.
    preloader->asyncPreload("none.json", nullptr, [&](const std::string&, void*) { done = true; });
    EXPECT_EQ(threadCount(), threadsAtRest + 2);
    EXPECT_TRUE(game.waitUntil([&] { return done; }));
}

TEST(PreloaderDeathTest, TheProcessExitsCleanlyWithWorkUnderWay) {
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which matters for code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileBusy = [] {
        for (int i = 0; i < 500; ++i)
            DQLayerJsonPreload::getInstance()->asyncPreload(paths::fixture("layouts/older.json"));
        // Static objects are destroyed here with most likely many of the 500 requests still open;
        // a crash or a hang at that point would spoil the exit code.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileBusy(), testing::ExitedWithCode(0), "");
}

}  // namespace
