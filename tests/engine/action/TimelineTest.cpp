/*
 * Moves one timeline on by hand and checks what it does to a node and which callbacks it fires.
 * The fixture starts the timeline on the node and notes event texts and the end of a run in one
 * shared list, so that a test can compare their order. Tests add tracks, call play, then let time
 * pass with advanceFrames. The last test needs no clock: it measures easing curves and blending by
 * themselves.
 */
#include "engine/action/Timeline.h"

#include <gmock/gmock.h>

#include "engine/action/Easing.h"
#include "engine/action/KeyFrames.h"
#include "engine/scene/Node.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Timelines : public testing::Test {
protected:
    Timelines() {
        timeline->setFrameEventCallback([this](const std::string& event, Node*) { heard.push_back(event); });
        timeline->setLastFrameCallback([this] { heard.push_back("last"); });
        timeline->start(node);
    }

    template <class Key>
    KeyTrack* addTrack(const std::vector<std::pair<int, Key*>>& keys) {
        auto* track = make<KeyTrack>(1);
        for (const auto& [frame, key] : keys) {
            key->setFrameIndex(frame);
            track->addKey(key);
        }
        track->bind(node);
        timeline->addTrack(track);
        return track;
    }
    void addSlide() {
        // The later key is given first, so the track has to order its keys by frame itself.
        addTrack<PositionKeyFrame>(
            {{20, make<PositionKeyFrame>(Vec2(200, 0))}, {10, make<PositionKeyFrame>(Vec2(100, 0))}});
    }
    void addEvent(int frame, const char* text) { addTrack<EventKeyFrame>({{frame, make<EventKeyFrame>(text)}}); }
    void advanceFrames(double frames) { timeline->advance(frames / Timeline::kFramesPerSecond); }

    // Declared first, so that the pool is there before the node and the timeline are made, and
    // outlives the members below it.
    AutoreleaseScope pool;
    Node* node = Node::create();
    Timeline* timeline = make<Timeline>();
    std::vector<std::string> heard;
};

TEST_F(Timelines, ValuesHoldOutsideTheKeysAndGlideBetweenFrames) {
    addSlide();
    timeline->play({0, 40}, false);
    EXPECT_EQ(node->getPositionX(), 100);
    // A quarter of the way from frame 10 to frame 20: 100 + 0.25 * 100 = 125. Ten frames on, at
    // 22.5, the last key's value holds.
    advanceFrames(12.5);
    EXPECT_NEAR(node->getPositionX(), 125, 0.001);
    advanceFrames(10);
    EXPECT_EQ(node->getPositionX(), 200);

    node->setPositionX(7);
    advanceFrames(1);
    EXPECT_EQ(node->getPositionX(), 7) << "a held value is set only once";
}

TEST_F(Timelines, ALongFrameLosesNoEventAndALoopKeepsItsTime) {
    addSlide();
    addEvent(20, "end");
    addEvent(14, "middle");
    addEvent(10, "start");
    addEvent(9, "before");
    timeline->play({10, 20}, true);
    // Ten frames lead to the end, and the three left over go from 10 to 13, which gives 130. The
    // event at 10 is heard again on the way; the one at 9 lies outside the range.
    advanceFrames(13);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "end", "last", "start"));
    EXPECT_NEAR(node->getPositionX(), 130, 0.001);

    heard.clear();
    timeline->play({5, 5}, true);
    advanceFrames(100);
    EXPECT_THAT(heard, ElementsAre("last")) << "an empty loop passes once a frame";
}

TEST_F(Timelines, ACallbackMayPlayItAnewOrStopIt) {
    addSlide();
    addEvent(12, "first");
    addEvent(13, "second");
    timeline->setLastFrameCallback([this] { timeline->play({11, 20}, false); });
    timeline->play({0, 5}, true);
    // The run ends after five frames. The callback's play starts at 11, and the two frames left
    // over are dropped.
    advanceFrames(7);
    EXPECT_EQ(timeline->getCurrentFrame(), 11);

    timeline->setFrameEventCallback([this](const std::string& event, Node*) {
        heard.push_back(event);
        timeline->stop();
    });
    advanceFrames(30);
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Timelines, EasingTypesPickTheirCurves) {
    constexpr float kAt = 0.3f;
    const struct {
        int type;
        std::vector<float> parameters;
        float expected;
    } cases[] = {
        {0, {}, kAt},
        {1, {}, ease(Curve::Sine, Ease::In, kAt)},
        {5, {}, 0.51f},
        {23, {}, ease(Curve::Elastic, Ease::Out, kAt)},
        {23, {0.5f}, ease(Curve::Elastic, Ease::Out, kAt, 0.5f)},
        {23, {0, 0}, ease(Curve::Elastic, Ease::Out, kAt)},
        {30, {}, ease(Curve::Bounce, Ease::InOut, kAt)},
        {31, {}, ease(Curve::Sine, Ease::InOut, kAt)},
        {-2, {}, ease(Curve::Sine, Ease::InOut, kAt)},
        {-1, {9, 0, 9, 0, 9, 0, 9, 1}, 0.027f},
        {-1, {9, 0}, kAt},
    };
    for (const auto& entry : cases) {
        auto* key = make<ZOrderKeyFrame>(0);
        key->setEasing(entry.type, entry.parameters);
        // The copy is measured, so clone must carry the easing along. Type 5 gives 0.3 * (2 - 0.3)
        // = 0.51, and the eight parameters give 0.3 cubed, 0.027.
        EXPECT_NEAR(key->clone()->bend(kAt), entry.expected, 1e-5) << entry.type;
    }
    EXPECT_EQ(property::Opacity::blend(0, 255, 1.1f), 255) << "an overshoot must not wrap round";
}

}  // namespace
