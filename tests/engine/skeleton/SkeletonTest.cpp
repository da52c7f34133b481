/*
 * Reads a puppet from its fixture files, plays its clips and checks where bones, slots and
 * vertices end up and which notices are sent. Data runs from the JSON text and the atlas through
 * readRig() to a Rig, which a Pose and an Animator then refer to; advance() moves time and updates
 * the pose. Further tests edit that JSON as text, to see that faulty or oversized files are
 * refused with a fitting error and that large permitted ones are read quickly. The last test
 * measures the built assets against the same budgets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <regex>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/RigReader.h"
#include "support/Matchers.h"
#include "support/Paths.h"

namespace engine::skeleton {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lets an atlas be read without loading any picture.
Ref<Texture> noTexture(const std::string& /*path*/) { return nullptr; }

/// `text` with `inserted` after the first `mark`.
std::string withAfter(std::string text, const std::string& mark, const std::string& inserted) {
    // The mark has to occur in the text. Otherwise npos plus the mark's length wraps round to a
    // small index, and the insertion lands there unnoticed.
    return text.insert(text.find(mark) + mark.size(), inserted);
}

/// `count` times `pattern`, each with its number, and commas between.
std::string repeated(const char* pattern, int count) {
    // Numbers start at 0. A pattern without a placeholder is simply repeated, so ("0", 3) gives
    // "0,0,0", and a count of 0 gives an empty string without a comma.
    std::string list;
    for (int i = 0; i < count; ++i) list += (i > 0 ? "," : "") + format(pattern, i);
    return list;
}

/// A chain of bones "b0" ... under the root.
std::string withBoneChain(const std::string& puppet, int bones) {
    // Each bone is written after the one it hangs on, because a parent has to be known before its
    // child is read.
    std::string chain = R"({"name": "b0", "parent": "root"},)";
    for (int bone = 1; bone < bones; ++bone) chain += format(R"({"name": "b%i", "parent": "b%i"},)", bone, bone - 1);
    return withAfter(puppet, R"({"name": "root"},)", chain);
}

// The new slots go in front of the puppet's own, whose indices therefore rise by `slots`.
std::string withSlots(const std::string& puppet, int slots) {
    return withAfter(puppet, R"("slots": [)", repeated(R"({"name": "s%i", "bone": "root"})", slots) + ",");
}

/// A clip "heavy" of these channels.
std::string withClip(const std::string& puppet, const std::string& channels) {
    return withAfter(puppet, R"("animations": {)", R"("heavy": {)" + channels + "},");
}

/// Keys that each put the back slot one place forward.
std::string drawOrderKeys(int keys) {
    // A key names a single slot, yet it stands for a complete order. That is how a short text can
    // ask for keys * slots entries.
    return R"("drawOrder": [)" + repeated(R"({"time": %i, "offsets": [{"slot": "body", "offset": 1}]})", keys) + "]";
}

/// A mesh "big" of the cape, all its vertices at the bone, with more of its kind linked to it.
std::string withLargeMesh(const std::string& puppet, int vertices, int triangles = 1, int links = 0) {
    // Two numbers, x and y, for each vertex, used for both the uvs and the places.
    const std::string zeros = repeated("0", 2 * vertices);
    return withAfter(puppet, R"("cape": {)",
                     format(R"("big": {"type": "mesh", "path": "blue", "uvs": [%s], "vertices": [%s], )", zeros.c_str(),
                            zeros.c_str()) +
                         R"("triangles": [)" + repeated("0, 0, 0", triangles) + "]}," +
                         repeated(R"("copy%i": {"type": "linkedmesh", "path": "flag", "parent": "big"})", links) +
                         (links > 0 ? "," : ""));
}

/// Empty keys, which leave every vertex of the mesh where it is.
std::string deformKeys(int keys) {
    return R"("deform": {"default": {"cape": {"big": [)" + repeated(R"({"time": %i})", keys) + "]}}}";
}

/// The puppet's arm is "upper" at (100, 0), with "lower" 50 further out and "lantern" another 10.
class Skeleton : public testing::Test {
protected:
    // Null when the animator refuses the track, as it does a negative one.
    Playback* play(const char* name, bool loop = false, int track = 0) {
        return animator.play(track, clip(name), loop);
    }
    // The name has to be a clip of the puppet, as the result is dereferenced unchecked.
    const Clip& clip(const char* name) const { return *rig->findClip(name); }
    Vec2 boneAt(const char* name) { return pose.findBone(name)->worldPosition(); }

    std::vector<Vec2> capeVertices() {
        std::vector<Vec2> vertices;
        pose.worldVertices(*pose.findSlot("cape"), vertices);
        return vertices;
    }

    /// The notices that a step sends.
    std::vector<std::string> advance(float seconds) {
        // Also drops what play() sent before this step, which is why most tests see no "start" for
        // a clip they began themselves.
        heard.clear();
        animator.advance(seconds);
        return heard;
    }

    // An event is written as its name and text run together, "say" with "hi" as "sayhi". Any other
    // kind indexes kVerbs, whose words must keep the order of the enum. The reaction comes last,
    // so notices it causes are listed after this one.
    void hear(const Notice& notice) {
        constexpr const char* kVerbs[] = {"start ", "end ", "complete "};
        heard.push_back(notice.event ? notice.event->name + notice.event->stringValue
                                     : kVerbs[static_cast<int>(notice.kind)] + notice.playback.clip().name);
        if (react) react(notice);
    }

    // Members are built in this order and destroyed in reverse. The scope has to surround every
    // object made below it, the rig needs the text and the atlas, and the pose and the animator
    // refer to what stands above them.
    AutoreleaseScope scope;
    const std::string text = *Files::instance().read(paths::fixture("skeleton/puppet.json"), Files::kMostSkeletonBytes);
    std::unique_ptr<Atlas> atlas = Atlas::fromFile(paths::fixture("skeleton/puppet.atlas"), noTexture);
    std::unique_ptr<Rig> rig = readRig(text, *atlas).rig;
    Pose pose{*rig};
    Animator animator{pose, [this](const Notice& notice) { hear(notice); }};
    std::vector<std::string> heard;
    NoticeListener react;
};

TEST_F(Skeleton, BonesStandWhereTheKeysPutThem) {
    play("raise");
    advance(2.0f / 3);  // A third of 180 degrees: 50 cos 60 = 25, 50 sin 60 = 43.30.
    EXPECT_THAT(boneAt("lower"), IsAt({125, 43.301f}));
    EXPECT_THAT(boneAt("lantern"), IsAt({130, 51.962f}));
    EXPECT_NEAR(pose.findBone("lower")->worldRotation(), 60, 0.01);
    // The lantern is carried round by "lower" but does not turn with it.
    EXPECT_NEAR(pose.findBone("lantern")->worldRotation(), 0, 0.01);
}

TEST_F(Skeleton, CurvesBendOrHoldAndTurnsTakeTheShortWay) {
    play("reach");
    // The middle of the cubic is at time 3/8 (0.5 + 1) + 1/8 and has gone 3/8 (0 + 0.5) + 1/8 of the 160 points.
    advance(0.6875f);
    // The stretch of 2 is held until its next key, while the height follows the curve: 5/16 of 160
    // is 50.
    EXPECT_THAT(boneAt("lower"), IsAt({100 + 2 * 50, 50}));
    // The turn gains 20 degrees by way of 180 and stands at 183.75 here; the long way would be 340
    // degrees back.
    EXPECT_NEAR(pose.findBone("lantern")->local.rotation, 170 + 20 * 0.6875, 0.01);

    // Far past the end, the last keys remain in force.
    advance(5);
    EXPECT_THAT(boneAt("lower"), IsAt({100 + 3 * 50, 160}));
}

TEST_F(Skeleton, AMixBlendsFromTheOldClipWhileItPlaysOn) {
    animator.setMix(clip("raise"), clip("lower"), 0.5f);
    play("raise");
    advance(0.75f);
    play("lower");
    advance(0.25f);  // Half way from 90 degrees to -30.
    // "raise" has gone on from 67.5 to 90 degrees during the mix, so the middle is 30 degrees: 100
    // + 50 cos 30 and 50 sin 30. Had it stood still, the middle would be 18.75.
    EXPECT_THAT(boneAt("lower"), IsAt({143.301f, 25}));
    advance(0.25f);
    EXPECT_THAT(boneAt("lower"), IsAt({143.301f, -25}));
}

TEST_F(Skeleton, AHigherTrackWinsWhereBothKey) {
    // The higher track is started first, so that the track number and not the order of the calls
    // must decide.
    play("lower", true, 3);
    play("raise", true, 0);
    advance(1);
    EXPECT_THAT(boneAt("lower"), IsAt({143.301f, -25}));
    animator.stop(3);
    // A step of no time still poses the puppet anew, now from track 0 alone.
    advance(0);
    EXPECT_THAT(boneAt("lower"), IsAt({100, 50}));
    EXPECT_EQ(play("raise", false, -1), nullptr);
}

TEST_F(Skeleton, SlotsTakeColourAttachmentDeformAndOrder) {
    play("billow");
    advance(0.5f);
    EXPECT_EQ(pose.findSlot("body")->color, (Color4F{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(capeVertices(), ElementsAre(IsAt({-40, -20}), IsAt({120, 0}), IsAt({-40, 140})));
    // The back slot, 0, has moved two places and is now drawn last, in front of the others.
    EXPECT_THAT(pose.drawOrder(), ElementsAre(1, 2, 0));

    advance(0.5f);
    EXPECT_EQ(pose.findSlot("cape")->attachment->region->name, "flag");
    EXPECT_THAT(capeVertices()[1], IsAt({120, 20})) << "a linked mesh follows its parent's keys";

    advance(1);
    // The slot shows nothing any more, so it has no vertices. The reset then brings back the order
    // and the colour as well.
    EXPECT_THAT(capeVertices(), IsEmpty());
    pose.reset();
    EXPECT_THAT(pose.drawOrder(), ElementsAre(0, 1, 2));
    EXPECT_EQ(pose.findSlot("body")->color.a, 1);
}

TEST_F(Skeleton, AWeightedVertexLiesBetweenItsBones) {
    pose.showNamed(*pose.findSlot("cape"), "sleeve");
    play("raise");
    advance(1);  // The root holds it at (200, 0) and the raised arm at (100, 100).
    // The middle of those two points, as both bones pull equally.
    EXPECT_THAT(capeVertices()[1], IsAt({150, 50}));
}

TEST_F(Skeleton, TheExtentCoversStoredPicturesOnly) {
    pose.showNamed(*pose.findSlot("cape"), "outline");
    // The cape now shows an attachment without a picture, which adds nothing; the body and the
    // hand make up the whole extent.
    EXPECT_EQ(pose.extent(), Rect(-40, -20, 220, 40));

    pose.showNamed(*pose.findSlot("hand"), "");
    pose.showNamed(*pose.findSlot("body"), "trimmed");
    EXPECT_EQ(pose.extent(), Rect(0, -20, 40, 10));
    // Read at half scale, the first extent of 220 x 40 becomes 110 x 20.
    EXPECT_EQ(Pose(*readRig(text, *atlas, 0.5f).rig).extent(), Rect(-20, -10, 110, 20));
}

TEST_F(Skeleton, EventsComeOnceAPassAndInTheOrderPassed) {
    play("raise", true);
    EXPECT_THAT(advance(0.25f), ElementsAre("step"));
    EXPECT_THAT(advance(0.75f), ElementsAre("say"));
    // The step before ended exactly on "say". A step of no time must not send it again.
    EXPECT_THAT(advance(0), IsEmpty());
    // The time goes from 1 to 2.25, across the end of a pass. The events on both sides of the end
    // come first, in order, and the completion after them.
    EXPECT_THAT(advance(1.25f), ElementsAre("sayhi", "step", "complete raise"));
    // Running backwards from 2.25 to 1.25 sends the same events in reverse.
    EXPECT_THAT(advance(-1), ElementsAre("step", "sayhi"));

    // A seek leaps over events without sending them, and the next step starts from the new place.
    animator.current(0)->seek(3.25f);
    EXPECT_THAT(advance(0.1f), IsEmpty());
}

TEST_F(Skeleton, AQueuedClipTakesOverOnTimeAndTheLastFreesTheTrack) {
    play("lower");
    // A delay of 0 waits for the clip before to finish; 1.5 counts from the start of the clip
    // before.
    animator.enqueue(0, clip("reach"), false, 0);
    animator.enqueue(0, clip("lower"), false, 1.5f);
    EXPECT_THAT(advance(0.75f), IsEmpty());
    EXPECT_THAT(advance(0.5f), ElementsAre("complete lower", "end lower", "start reach"));
    // "lower" lasts one second and the steps so far make 1.25, so the new clip begins with the
    // 0.25 left over.
    EXPECT_FLOAT_EQ(animator.current(0)->time(), 0.25f);
    // "reach" is complete but stays on the track until its 1.5 seconds are up.
    EXPECT_THAT(advance(1), ElementsAre("complete reach"));
    EXPECT_THAT(advance(0.25f), ElementsAre("end reach", "start lower"));
    EXPECT_THAT(advance(1), ElementsAre("complete lower", "end lower"));

    // With the track empty nothing poses the puppet, so it must still stand as the reset left it.
    pose.reset();
    advance(1);
    EXPECT_THAT(boneAt("lower"), IsAt({150, 0}));
}

TEST_F(Skeleton, AListenerMayStartAClipFromInsideANotice) {
    for (const Notice::Kind cue : {Notice::Kind::Complete, Notice::Kind::End}) {
        play("reach");
        react = [&](const Notice& notice) {
            if (notice.kind == cue) play("lower", true);
        };
        // Both cues lead to the same three notices, whether the new clip is started before the old
        // one ends or while it is ending.
        EXPECT_THAT(advance(1), ElementsAre("complete reach", "end reach", "start lower"));
        // Replacing the clip sends an End, on which the reaction starts another clip, which could
        // replace this one in turn.
        play("raise");  // Must not recurse without end.
        EXPECT_NE(animator.current(0), nullptr);
        // The reaction refers to this round's `cue`, so it must be gone before the next round
        // plays anything.
        react = nullptr;
    }
}

TEST_F(Skeleton, AFaultyFileIsRefusedAndTheErrorNamesTheFault) {
    // Each fault changes the first place where `from` stands, and `from` has to occur in the
    // puppet. "lower" counts as unknown in the first case although the puppet has such a bone: it
    // is not read yet when its would-be child is.
    const struct {
        std::string from, to, error;
    } faults[] = {
        {R"("parent": "root")", R"("parent": "lower")", "unknown bone \"lower\""},
        {R"("path": "blue")", R"("path": "mauve")", "no region \"mauve\""},
        {R"("x": 100)", R"("x": "far")", "wrong type"},
        {R"("x": 100)", R"("x": 1e300)", "out of range"},
        {"[0, 1, 2]", "[0, 1, 3]", "bad triangle"},
        {"2, 0, 200", "2, 4, 200", "bad weights"},
        {R"("parent": "sheet")", R"("parent": "twin")", "unknown parent mesh"},
        {R"("offset": 3)", R"("offset": 6)", "reaches beyond"},
        {R"("offset": 2)", R"("offset": -1)", "bad draw order"},
        {R"("time": 1.5)", R"("time": 0.5)", "out of order"},
        {"ff000000", "red", "bad colour"},
    };
    for (const auto& [from, to, error] : faults) {
        const RigResult result = readRig(std::string(text).replace(text.find(from), from.size(), to), *atlas);
        EXPECT_EQ(result.rig, nullptr) << to;
        EXPECT_THAT(result.error, HasSubstr(error));
    }
    for (const std::string& broken : {text.substr(0, text.size() / 2), std::string("[]"), std::string()}) {
        EXPECT_EQ(readRig(broken, *atlas).rig, nullptr);
    }
}

/// Files of the kinds that once kept gigabytes or took minutes to read, each past one of the budgets.
TEST_F(Skeleton, WhatAFileWouldBuildPastItsBudgetIsRefusedAndNamed) {
    // The numbers go just past one budget where they can: 1100 keys * 1024 slots = 1,126,400; 3
    // meshes * 100,000 triangles = 300,000; 11 keys * 100,000 bytes = 1,100,000. A linked mesh
    // counts in full, so 2 * 65,535 = 131,070 vertices pass 131,072 together with the puppet's
    // own.
    const struct {
        const char* kind;
        std::string file;
        const char* error;
    } hostile[] = {
        {"a chain of 100,000 bones", withBoneChain(text, 100'000), "it has more than 1024 bones"},
        {"draw-order keys on 30,000 slots", withClip(withSlots(text, 30'000), drawOrderKeys(300)),
         "it has more than 1024 slots"},
        {"a thousand draw-order keys on a thousand slots", withClip(withSlots(text, 1021), drawOrderKeys(1100)),
         "its draw-order keys place more than 1048576 slots in all"},
        {"4,000 empty deform keys on a mesh of 65,535 vertices",
         withClip(withLargeMesh(text, 65'535), deformKeys(4000)),
         "its deform keys move more than 1048576 vertices in all"},
        {"a copy of a mesh of 65,535 vertices", withLargeMesh(text, 65'535, 1, 1), "it has more than 131072 vertices"},
        {"copies of many triangles", withLargeMesh(text, 3, 100'000, 2), "it has more than 262144 triangles"},
        {"70,000 keys",
         withClip(text, R"("bones": {"upper": {"rotate": [)" + repeated(R"({"time": %i})", 70'000) + "]}}"),
         "it has more than 65536 keys"},
        {"a long text in each of many event keys",
         withClip(withAfter(text, R"("events": {)", R"("talk": {"string": ")" + std::string(100'000, 'a') + R"("},)"),
                  R"("events": [)" + repeated(R"({"time": %i, "name": "talk"})", 11) + "]"),
         "its event keys carry more than 1048576 bytes of text"},
    };
    for (const auto& [kind, file, error] : hostile) {
        // Makes sure that the file is not already too long to be read at all, so that the budget
        // is what stands in its way.
        ASSERT_LE(file.size(), Files::kMostSkeletonBytes) << kind;
        const RigResult result = readRig(file, *atlas);
        EXPECT_EQ(result.rig, nullptr) << kind;
        EXPECT_EQ(result.error, error) << kind;
    }
}

/// The processor time this thread has had, which other work on a busy machine does not lengthen as it does the clock's.
std::chrono::milliseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(now.tv_nsec));
}

/// A rig read in little processor time, with how long it took when it took longer; under a sanitizer, however long it
/// takes. The reads below take tens of milliseconds; with a search through every name or slot, seconds.
RigResult readInLittleTime(const std::string& file, const Atlas& atlas) {
    constexpr auto kLittleTime = std::chrono::milliseconds(400);
    const auto start = threadTime();
    RigResult result = readRig(file, atlas);
    const auto took = threadTime() - start;
#ifndef __SANITIZE_ADDRESS__
    // A slow read fails the test but the result is still returned, so the caller can go on
    // checking it.
    EXPECT_LT(took, kLittleTime) << took.count() << " ms";
#endif
    return result;
}

TEST_F(Skeleton, AsMuchAsTheBudgetsAllowIsReadInLittleTime) {
    // 1024 bones, 1024 slots, their order keyed a thousand times, and a mesh of 60,000 vertices keyed 17 times.
    const std::string file = withClip(withLargeMesh(withSlots(withBoneChain(text, 1020), 1021), 60'000),
                                      drawOrderKeys(1000) + "," + deformKeys(17));
    const RigResult result = readInLittleTime(file, *atlas);
    ASSERT_NE(result.rig, nullptr) << result.error;

    Pose heavy(*result.rig);
    Animator player(heavy, {});
    player.play(0, *result.rig->findClip("heavy"), false);
    // Past the last draw-order key, which is at 999.
    player.advance(999.5f);
    // The puppet's body, behind its hand, stands one place forward; the rest keep their order.
    std::vector<int> order(1024);
    std::iota(order.begin(), order.end(), 0);
    // The 1021 added slots take the indices 0 to 1020, so the body is 1021 and its neighbour 1022.
    std::swap(order[1021], order[1022]);
    EXPECT_EQ(heavy.drawOrder(), order);

    // 5,000 pictures of a region that 200,000 others stand before in the atlas.
    std::string others;
    for (int region = 0; region < 200'000; ++region) others += format("other%i\n", region);
    const std::string pages =
        *Files::instance().read(paths::fixture("skeleton/puppet.atlas"), Files::kMostSkeletonBytes);
    const auto crowded = Atlas::fromText(withAfter(pages, "RGBA8888\n", others), "", noTexture);
    ASSERT_TRUE(crowded);
    // A search from the front for each picture would make 5000 * 200,000, a thousand million,
    // comparisons.
    const std::string pictures = withAfter(
        text, R"("body": {)", repeated(R"("copy%i": {"path": "trimmed", "width": 1, "height": 1})", 5000) + ",");
    EXPECT_NE(readInLittleTime(pictures, *crowded).rig, nullptr);
}

TEST_F(Skeleton, WhateverReplacesAValueTheFileIsRefusedOrSafeToPlay) {
    // Matches a number, a quoted word that no colon follows, and so is a value and not a key, or
    // an array with no other array inside.
    const std::regex value(R"(-?\d+(\.\d+)?|"\w+"(?!:)|\[[^\[\]]*\])");
    int accepted = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), value), end; match != end; ++match) {
        for (const char* wrong : {"null", "-1", "999999999", "\"\"", "[]", "[[]]", "{}"}) {
            const auto mangled =
                readRig(std::string(text).replace(match->position(), match->length(), wrong), *atlas).rig;
            // A refusal is one of the two good outcomes. A rig that was accepted has to survive
            // the playing below, where the check is simply that nothing crashes.
            if (!mangled) continue;
            ++accepted;
            Pose puppet(*mangled);
            Animator player(puppet, {});
            for (const Clip& each : mangled->clips) {
                // The clips loop, so that 0.8 seconds are played even of a shorter one.
                player.play(0, each, true);
                player.advance(0.8f);
                puppet.extent();
            }
        }
    }
    // Without an accepted rig the loop above would have played nothing and proved nothing.
    EXPECT_GT(accepted, 0);
}

TEST(SkeletonAtlas, ReadsPagesAndRealNumbersAndRefusesNonsense) {
    const auto atlas =
        Atlas::fromText("a.png\r\n\r\nb.png\r\nleaf\r\n  size: 2.5, 4\r\n  orig: 2.5, -4", "art/", noTexture);
    ASSERT_TRUE(atlas);
    // The lines end in CR LF, the first page has no region, and the path is the folder put before
    // the page's name. A negative size is taken as it stands.
    EXPECT_EQ(atlas->findRegion("leaf")->page->path, "art/b.png");
    EXPECT_EQ(atlas->findRegion("leaf")->untrimmedSize, Size(2.5f, -4));

    // In turn: nothing at all, blank lines only, a pair with one number missing, and a size that
    // is not a finite number.
    for (const char* broken : {"", "\n\n", "\na.png\nleaf\n  xy: 1", "\na.png\nleaf\n  size: nan, 1\n"}) {
        EXPECT_EQ(Atlas::fromText(broken, "", noTexture), nullptr) << broken;
    }
}

/// What a rig that was read holds of each thing that a skeleton's budgets bound.
struct Built {
    std::size_t bones, slots, vertices = 0, triangles = 0, keys = 0, deformed = 0, ordered = 0, eventText = 0;

    // The slots are set before any channel is counted, because count() multiplies by them.
    explicit Built(const Rig& rig) : bones(rig.bones.size()), slots(rig.slots.size()) {
        for (const Skin& skin : rig.skins) {
            for (const auto& [where, attachment] : skin.attachments) {
                vertices += attachment.pins.size();
                triangles += attachment.triangles.size() / 3;
            }
        }
        for (const Clip& clip : rig.clips) {
            for (const Channel& channel : clip.channels) std::visit([&](const auto& each) { count(each); }, channel);
        }
    }

    template <class Kind>
    void count(const Kind& channel) {
        // A deform key counts all the vertices of its mesh and a draw-order key all the slots of
        // the rig, however little the file says in it. Event text counts once for each key, even
        // where keys share an event.
        keys += channel.keys.size();
        if constexpr (std::is_same_v<Kind, DeformChannel>) deformed += channel.keys.size() * channel.mesh->pins.size();
        if constexpr (std::is_same_v<Kind, DrawOrderChannel>) ordered += channel.keys.size() * slots;
        if constexpr (std::is_same_v<Kind, EventChannel>) {
            for (const auto& key : channel.keys) eventText += key.value.stringValue.size();
        }
    }
};

TEST(PackBudgets, EverySkeletonOfThePackBuildsWellWithinEachBudget) {
    int counted = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(paths::built("assets"))) {
        std::filesystem::path atlasFile = file.path();
        // replace_extension() changes atlasFile itself, so from here on it names the atlas beside
        // the JSON file. JSON without such a neighbour is no skeleton and is passed over.
        if (file.path().extension() != ".json" || !exists(atlasFile.replace_extension(".atlas"))) continue;
        const auto atlas = Atlas::fromFile(atlasFile, noTexture);
        ASSERT_TRUE(atlas) << atlasFile;
        const RigResult read = readRig(*Files::instance().read(file.path(), Files::kMostSkeletonBytes), *atlas);
        ASSERT_TRUE(read.rig) << file.path() << ": " << read.error;

        const Built built(*read.rig);
        const std::pair<std::size_t, std::size_t> counts[] = {
            {built.bones, kMostBones},
            {built.slots, kMostSlots},
            {built.vertices, kMostVertices},
            {built.triangles, kMostTriangles},
            {built.keys, kMostKeys},
            {built.deformed, kMostDeformedVertices},
            {built.ordered, kMostOrderedSlots},
            {built.eventText, kMostEventText},
        };
        // Well within means a quarter at most, so with a budget of 1024 bones a skeleton may have
        // 256.
        for (const auto& [count, budget] : counts) EXPECT_LE(count * 4, budget) << file.path();
        ++counted;
    }
    // Keeps the test from passing on an empty or wrong folder.
    EXPECT_GE(counted, 8);
}

}  // namespace
}  // namespace engine::skeleton
