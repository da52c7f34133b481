/*
 * Checks skeleton nodes from loading to drawing: skins, slots, animations, events, taps, bound
 * nodes, the shared data cache and loading on other threads. Most tests put one puppet at kOrigin,
 * change its pose or its pictures, and read back a pixel, a bone position or a reference count.
 * The data cache is shared by the whole process and keyed by the JSON path, so the fixture empties
 * it after each test. Tests that need an exact moment call update() themselves, while the others
 * let the game run.
 */
#include <algorithm>
#include <thread>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "layout/DQSkeletonAnimation.h"
#include "layout/DQSkeletonDataCache.h"
#include "layout/SlotAttachmentTextures.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::Contains;

namespace {

constexpr const char* kJson = "skeleton/puppet.json";
constexpr const char* kAtlas = "skeleton/puppet.atlas";
constexpr Color4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kEmpty{0, 0, 0, 255};

// The puppet's body is 80 x 40, red above green, and its 40 x 20 hand is centred 160 to the right.
constexpr Vec2 kOrigin{400, 300};
// In world coordinates these are (420, 310) in the red half, (380, 290) in the green half and
// (560, 305) on the hand.
constexpr Vec2 kChest = kOrigin + Vec2{20, 10}, kHip = kOrigin + Vec2{-20, -10}, kKnuckles = kOrigin + Vec2{160, 5};

class Skeletons : public EngineTest {
protected:
    // Without this, a later test would get data loaded by an earlier one instead of reading its
    // own files.
    ~Skeletons() override { cache->removeAllSkeletonData(); }

    static DQSkeletonAnimation* addPuppet() {
        // The name has no extension. The data ends up in the cache under kJson, as the tests of
        // the cache rely on.
        return add(DQSkeletonAnimation::createWithFile("skeleton/puppet"), kOrigin);
    }
    // An atlas looks for its pages beside itself, so a copy in another folder needs copies of its
    // pages as well.
    void copyToScratch(const std::string& file, const std::string& copy) {
        scratch.write(copy, *Files::instance().read(file, Files::kMostSkeletonBytes));
    }

    DQSkeletonDataCache* cache = DQSkeletonDataCache::getInstance();
};

TEST_F(Skeletons, DrawRegionsMeshesAndSkinsFromBothPages) {
    DQSkeletonAnimation* puppet = addPuppet();
    for (const char* picture : {"flag", "turned"}) {
        puppet->pose().showNamed(*puppet->pose().findSlot("body"), picture);
        EXPECT_THAT(pixel(kChest), IsColor(kRed)) << picture;
        EXPECT_THAT(pixel(kHip), IsColor(kGreen)) << picture;
    }

    // The winter glove comes from puppet2.png, while the other pictures checked here come from
    // puppet.png.
    puppet->setSkin("winter");
    EXPECT_THAT(pixel(kKnuckles), IsColor(kBlue));
    puppet->clearSkin();
    EXPECT_THAT(pixel(kKnuckles), IsColor(kRed));

    puppet->playAnimation("billow");
    EXPECT_THAT(pixel(kChest), IsColor(kBlue));
    game.wait(0.6);  // The body has come to the front and is 40% opaque.
    // Red at 40% over blue gives 0.4 x 255 = 102 red and 0.6 x 255 = 153 blue. The tolerance of 6
    // allows for the steps in which time passes.
    EXPECT_THAT(pixel(kChest), IsColor({102, 0, 153, 255}, 6));
}

TEST_F(Skeletons, ACompletionCallbackMayPlayOnOrRemoveTheNode) {
    DQSkeletonAnimation* puppet = addPuppet();
    // Passing the track on keeps the new animation on the one that has just finished, while the
    // node is still in the middle of its update.
    puppet->setOnAnimationComplete([puppet](int track) { puppet->playAnimation("lower", true, track); });
    puppet->playAnimation("reach");
    EXPECT_FALSE(puppet->isSkeletonAniCompleted(0));
    game.wait(1.1);
    EXPECT_EQ(puppet->getPlayingAnimationName(0), "lower");
    EXPECT_TRUE(puppet->isAnimationLoop(0));

    puppet->stopAllAnimation();
    // After a stop nothing is playing, but the track still remembers the name of its last
    // animation.
    EXPECT_EQ(puppet->getPlayingAnimationName(0), "");
    EXPECT_EQ(puppet->getAnimationName(0), "lower");
    EXPECT_EQ(puppet->playAnimation("curtsy"), nullptr);
    EXPECT_THAT(game.events().missing, Contains("curtsy"));

    // The node removes itself while it is calling back, so it must not depend on its parent to
    // stay alive until the callback returns.
    puppet->setOnAnimationComplete([puppet](int) { puppet->removeFromParent(); });
    puppet->playAnimation("lower");
    game.wait(1.1);
    EXPECT_EQ(scene()->getChildCount(), 0);
}

TEST_F(Skeletons, ReverseRunsFromTheEndUntilTheNextPlay) {
    DQSkeletonAnimation* puppet = addPuppet();
    for (const bool loop : {false, true}) {
        puppet->playAnimationReverse("raise", loop);
        puppet->update(0.99f);
        // Just under a second back from the end, the bone has nearly the pose that the animation
        // has at 1 second.
        EXPECT_THAT(puppet->getBoneWorldPosition("lower"), IsAt(kOrigin + Vec2{100, 50}, 0.2f));
        puppet->update(2);
        // Two more seconds are one whole round, so the loop is back at the same pose, while the
        // single run has stopped at the start, with the bone at (150, 0).
        EXPECT_THAT(puppet->getBonePosition("lower"), IsAt(loop ? Vec2{100, 50} : Vec2{150, 0}, 0.2f));
    }
    puppet->playAnimation("raise");
    // Playing forwards must also undo the time scale left by the reverse run.
    EXPECT_EQ(puppet->getTimeScale(), 1);
}

TEST_F(Skeletons, KnowTheTimesOfTheirEvents) {
    const DQSkeletonAnimation* puppet = addPuppet();
    EXPECT_EQ(puppet->getAnimationEventTime("raise", "say"), 1);
    // The text and the number narrow the search, which passes over the event at 1 second and finds
    // the one at 1.5.
    EXPECT_EQ(puppet->getAnimationEventTime("raise", "say", "hi", 1), 1.5f);
    // The result -1 means that no event matches. An empty text is a condition of its own, unlike
    // an omitted one, which accepts the event at 1 second.
    EXPECT_EQ(puppet->getAnimationEventTime("raise", "say", ""), -1);
    EXPECT_EQ(puppet->getAnimationEventTime("raise", "say", nullptr, 0), -1);
}

TEST_F(Skeletons, ATapHitsThePoseWhenMirroredOrTurned) {
    DQSkeletonAnimation* puppet = addPuppet();
    int taps = 0;
    puppet->setOnClick([&](Node*, DQTouchEvent*) { ++taps; });

    puppet->setScaleX(-1);
    // Mirrored, the hand is on the left, so its old place must no longer take taps.
    game.tap(kKnuckles);
    EXPECT_EQ(taps, 0);
    game.tap(kOrigin + Vec2{-160, 0});
    // The hand now starts at 400 - 180 = 220 and the body ends at 400 + 40 = 440, which makes the
    // box 220 wide.
    EXPECT_EQ(puppet->getBoundingBox(), Rect(220, 280, 220, 40));

    puppet->setRotation(90);
    // A clockwise quarter turn takes the mirrored hand from (-160, 0) to (0, 160), and the width
    // of 220 becomes the height.
    game.tap(kOrigin + Vec2{0, 160});
    EXPECT_EQ(taps, 2);
    EXPECT_NEAR(puppet->getContentScaleSize().height, 220, 0.01);
}

TEST_F(Skeletons, ABoundNodeFollowsAcrossParents) {
    DQSkeletonAnimation* puppet = addPuppet();
    puppet->setScale(2);
    puppet->setRotation(90);
    Node* shelf = add(Node::create(), {100, 100});
    shelf->setScale(4);
    Node* ring = Node::create();
    shelf->addChild(ring);
    EXPECT_FALSE(puppet->bindNodeToSlotAttachment(ring, "cape", "sheet", true, true));
    ASSERT_TRUE(puppet->bindNodeToSlotAttachment(ring, "hand", true, true, {}, 5, 3));

    puppet->playAnimation("raise");
    puppet->update(1);  // The glove's middle is at (100, 60) in the skeleton and (520, 100) in the world.
    // The shelf is at (100, 100) with scale 4, so (520, 100) in the world becomes (420 / 4, 0 / 4)
    // = (105, 0) on the shelf.
    EXPECT_THAT(ring->getPosition(), IsAt({105, 0}));
    // The raised bone gives -90, the binding adds 5 and the puppet's own rotation adds 90.
    EXPECT_NEAR(ring->getRotation(), -90 + 5 + 90, 0.01);
    // The puppet's scale 2 times the binding's 3, divided by the shelf's 4, is 1.5.
    EXPECT_NEAR(ring->getScaleY(), 1.5, 0.001);
    EXPECT_THAT(puppet->getSlotAnchorPoint("hand"), IsAt({0.25f, 0.5f}));

    puppet->removeBindNode(ring);
    // Once released, the ring stays where it was last put, although the hand moves on.
    puppet->update(0.5f);
    EXPECT_THAT(ring->getPosition(), IsAt({105, 0}));
}

TEST_F(Skeletons, ANewSlotFadeReplacesTheOldAndStopsAtItsTarget) {
    DQSkeletonAnimation* puppet = addPuppet();
    puppet->slotFadeOut("body", 1);
    puppet->update(0.5f);
    // Half of 255 is 127.5, which is cut to 127.
    EXPECT_EQ(puppet->getSlotOpacity("body"), 127);

    puppet->slotFadeIn("body", 0.5f);
    // The update is longer than the fade, so the opacity must stop at 255. The replaced fade-out
    // must not pull it down again.
    puppet->update(0.6f);
    EXPECT_EQ(puppet->getSlotOpacity("body"), 255);
    puppet->setSlotOpacity("body", 0);
    // A finished fade must let go of the slot, or this update would bring the body back.
    puppet->update(1);
    EXPECT_THAT(pixel(kChest), IsColor(kEmpty));
}

TEST_F(Skeletons, ASlotTextureTakesTheSetupPicturesPlace) {
    DQSkeletonAnimation* puppet = addPuppet();
    const Ref<Image> image = Image::create(8, 8, kGreen);
    // The first 32 pixels are rows 0 to 3, so the blue half is the one that is drawn on top.
    for (int i = 0; i < 32; ++i) image->setPixel(i % 8, i / 8, kBlue);
    const Ref<Texture> texture = Texture::create(*image);
    game.step();

    puppet->setSlotTexture("body", texture, false);
    EXPECT_THAT(pixel(kChest), IsColor(kBlue));
    // With true the same picture stands on its head: green is now above blue.
    puppet->setSlotTexture("body", texture, true);
    // No file has this name. A picture that cannot be loaded must leave the present one in place.
    puppet->setSlotTexture("body", std::string(600, 'x') + ".png", "RGBA8888", false);
    EXPECT_THAT(pixel(kChest), IsColor(kGreen));
    EXPECT_THAT(pixel(kHip), IsColor(kBlue));
    // One reference is the test's own and one belongs to the slot. A third would mean that setting
    // the texture twice had kept the first picture.
    EXPECT_EQ(texture->getReferenceCount(), 2) << "the first picture was disposed";

    puppet->disposeSlotAttachment(*puppet->pose().findSlot("body"));
    EXPECT_THAT(pixel(kHip), IsColor(kEmpty));
    EXPECT_EQ(texture->getReferenceCount(), 1);
}

TEST_F(Skeletons, OverwrittenPixelsShowWhereverTheRegionDoes) {
    DQSkeletonAnimation* puppet = addPuppet();
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("body", nullptr, Image::create(4, 4, kBlue)));
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("cape", "outline", nullptr));
    // The null name means the picture the slot shows now. The hand is drawn from the same pixels
    // as the body, so the change is read at the knuckles.
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", nullptr, "skeleton/puppet2.png"));
    EXPECT_THAT(pixel(kKnuckles), IsColor(kBlue));
    // No picture at all clears the pixels.
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "flag", nullptr));
    EXPECT_THAT(pixel(kKnuckles), IsColor(kEmpty));
}

TEST_F(Skeletons, ClonesShareTheDataAndTheCacheDropsOnlyWhatNobodyShows) {
    DQSkeletonAnimation* puppet = addPuppet();
    DQSkeletonData* data = cache->getSkeletonData(kJson);
    // The JSON path alone is the key: the data already cached is returned and the other atlas is
    // not used.
    EXPECT_EQ(cache->addSkeletonData(kJson, "another.atlas"), data);
    DQSkeletonAnimation* twin = add(puppet->clone(false, false));
    puppet->removeFromParent();
    game.step();
    // The twin still shows the data, so the cache must keep it even though the first puppet is
    // gone.
    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getSkeletonData(kJson), data);

    // This drops the cache's own hold by force. The twin must go on drawing from the data and the
    // page it still holds.
    cache->removeSkeletonData(kJson);
    director().purgeCachedData();
    EXPECT_THAT(pixel(kChest), IsColor(kRed));

    twin->removeFromParent();
    cache->addSkeletonData(kJson, kAtlas);
    cache->removeUnusedSkeletonData();
    director().purgeCachedData();
    EXPECT_EQ(cache->getSkeletonData(kJson), nullptr);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("skeleton/puppet.png"), nullptr);

    const auto atlas = skeleton::Atlas::fromFile(kAtlas, loadAtlasPageTexture);
    // This skeleton was made from an atlas handed in by the caller, and clone() cannot copy it.
    EXPECT_EQ(DQSkeletonAnimation::createWithFile(kJson, *atlas, 2)->clone(false, false), nullptr);
}

TEST_F(Skeletons, OnlyDataOfItsOwnIsReadAtAScale) {
    // Shared data is read at its normal size, so the 2 has no effect and the bone stays at 150
    // instead of 300.
    EXPECT_THAT(DQSkeletonAnimation::createWithFile(kJson, kAtlas, 2)->getBonePosition("lower"), IsAt({150, 0}));
    cache->removeAllSkeletonData();

    DQSkeletonAnimation* giant = add(DQSkeletonAnimation::createWithOwnData(kJson, kAtlas, 2), kOrigin);
    EXPECT_EQ(cache->getSkeletonData(kJson), nullptr);
    Vec2 anchor, position;
    Size size;
    float rotation = -1;
    giant->getSlotInfo("hand", anchor, position, size, rotation);
    // The position is the bone's, 2 x 150 = 300, not the middle of the hand at 2 x 160 = 320. The
    // anchor at a quarter of the 80 wide picture accounts for the 20 between them.
    EXPECT_THAT(position, IsAt(kOrigin + Vec2{300, 0}));
    EXPECT_EQ(size, Size(80, 40));
    EXPECT_EQ(rotation, 0);

    // Cloning with the skeleton's own data keeps its scale, while clone() goes through the cache
    // and comes back at normal size.
    EXPECT_THAT(giant->cloneWithSkeletonData(false, false)->getBonePosition("lower"), IsAt({300, 0}));
    EXPECT_THAT(giant->clone(false, false)->getBonePosition("lower"), IsAt({150, 0})) << "through the cache";
}

TEST_F(Skeletons, AListOfNamesMixesEachWithTheOthers) {
    DQSkeletonAnimation* puppet = addPuppet();
    const char* const names[] = {"raise", "lower", "reach"};
    puppet->setAnimationMix(names, 0.5f);
    for (const char* from : names) {
        for (const char* to : names) {
            EXPECT_EQ(puppet->animator().mix(*puppet->getAnimation(from), *puppet->getAnimation(to)),
                      from == to ? 0 : 0.5f);
        }
    }
}

TEST_F(Skeletons, WhatOneDrawsOverAndOverPastItsScreensIsLeftOutByName) {
    // The cape's sheet, in front of the body, laid over the whole screen as many times as it has triangles.
    const std::string puppet = *Files::instance().read(kJson, Files::kMostSkeletonBytes);
    const std::string sheet = R"("triangles": [0, 1, 2],
                  "vertices": [-40, -20, 120, -20, -40, 140]})";
    // The text must match the file to the letter, spaces and line break included, or there is
    // nothing to replace.
    ASSERT_NE(puppet.find(sheet), std::string::npos);
    copyToScratch(kAtlas, "layered/puppet.atlas");
    for (const char* page : {"puppet.png", "puppet2.png"})
        copyToScratch(std::string("skeleton/") + page, std::string("layered/") + page);
    // One count is below the limit of 16 screens and the other above it, so the sheet is drawn
    // once and left out once.
    for (const int layers : {8, 100}) {
        std::string triangles = "0, 1, 2";
        for (int layer = 1; layer < layers; ++layer) triangles += ", 0, 1, 2";
        std::string layered = puppet;
        layered.replace(puppet.find(sheet), sheet.size(),
                        R"("triangles": [)" + triangles + R"(], "vertices": [-4000, -2000, 4000, -2000, 0, 4000]})");
        // Each count gets a file name of its own, because the cache would return the first
        // skeleton for a path it already knows.
        const std::string file = format("layered/%i.json", layers);
        scratch.write(file, layered);

        DQSkeletonAnimation* shown = add(DQSkeletonAnimation::createWithFile(file, "layered/puppet.atlas"), kOrigin);
        ASSERT_NE(shown, nullptr) << layers;
        shown->pose().showNamed(*shown->pose().findSlot("cape"), "sheet");
        const bool isLeftOut = layers > DQSkeletonAnimation::kMostScreensDrawn;
        EXPECT_THAT(pixel(kChest), IsColor(isLeftOut ? kRed : kBlue)) << layers;
        // Draws a second time, to show that the damage is reported once and not with every frame.
        pixel(kChest);
        const auto said = std::ranges::count_if(game.events().log, [&](const std::string& line) {
            return line.find(format("The skeleton \"%s\" is damaged: it covers more than 16 screens", file.c_str())) !=
                   std::string::npos;
        });
        EXPECT_EQ(said, isLeftOut ? 1 : 0) << layers;
        shown->removeFromParent();
    }
}

TEST_F(Skeletons, BrokenFilesGiveNullAndAreReported) {
    scratch.write("cut.json", R"({"bones": [{"name": )");
    EXPECT_EQ(DQSkeletonAnimation::createWithFile(kJson, "none.atlas"), nullptr);
    EXPECT_EQ(DQSkeletonAnimation::createWithFile("cut.json", kAtlas), nullptr);
    EXPECT_EQ(DQSkeletonAnimation::createWithFile("none.json", kAtlas), nullptr);
    EXPECT_TRUE(logged("atlas failed: skeleton/puppet.json, none.atlas"));
    EXPECT_TRUE(logged("data failed: cut.json, skeleton/puppet.atlas"));
    EXPECT_THAT(game.events().missing, testing::IsSupersetOf({"none.atlas", "cut.json", "none.json"}));
    // A failed load leaves nothing behind under the key.
    EXPECT_EQ(cache->getSkeletonData(kJson), nullptr);
}

TEST_F(Skeletons, AMissingPageLeavesOnlyItsPicturesOut) {
    copyToScratch(kAtlas, "torn/puppet.atlas");
    copyToScratch("skeleton/puppet2.png", "torn/puppet2.png");
    DQSkeletonAnimation* puppet = add(DQSkeletonAnimation::createWithFile(kJson, "torn/puppet.atlas"), kOrigin);
    puppet->setSkin("winter");
    // The body's page is missing, so the body is not drawn, but the skeleton is still created and
    // the winter glove on the other page appears.
    EXPECT_THAT(pixel(kChest), IsColor(kEmpty));
    EXPECT_THAT(pixel(kKnuckles), IsColor(kBlue));
    EXPECT_THAT(game.events().missing, Contains("torn/puppet.png"));
}

TEST_F(Skeletons, WorkersUseOnlyCachedPagesAndAgreeOnOneCopy) {
    DQSkeletonData* loaded[2] = {};
    const auto loadOnTwoWorkers = [&] {
        const auto load = [&](int i) {
            loaded[i] = cache->addSkeletonData(kJson, kAtlas, DQSkeletonData::Pages::CachedOnly);
        };
        // Both threads are joined when they go out of scope, so the two results are complete
        // before the lambda returns.
        const std::jthread first(load, 0), second(load, 1);
    };
    // One of the two pages is not enough: in this mode a worker gets null rather than loading the
    // other itself.
    TextureCache::instance().addImage("skeleton/puppet.png");
    loadOnTwoWorkers();
    EXPECT_THAT(loaded, testing::Each(nullptr));

    const Texture* page = TextureCache::instance().addImage("skeleton/puppet2.png");
    loadOnTwoWorkers();
    EXPECT_THAT(loaded, testing::Each(cache->getSkeletonData(kJson)));
    // The texture cache holds one reference and the shared data the other. A discarded second copy
    // that kept its hold would raise the count.
    EXPECT_EQ(page->getReferenceCount(), 2);
}

TEST_F(Skeletons, ABackgroundLoadCallsBackWithTheDataCached) {
    std::string reported;
    // The callback captures nothing and writes through the pointer, so the string must live until
    // the call has come.
    cache->addSkeletonDataAsync(kJson, kAtlas, &reported, [](std::string file, std::string atlas, void* text) {
        *static_cast<std::string*>(text) = file + " " + atlas;
    });
    ASSERT_TRUE(game.waitUntil([&] { return !reported.empty(); }, 2));
    EXPECT_EQ(reported, "skeleton/puppet.json skeleton/puppet.atlas");
    EXPECT_NE(cache->getSkeletonData(kJson), nullptr);
}

}  // namespace
