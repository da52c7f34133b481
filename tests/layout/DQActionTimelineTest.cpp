/*
 * Loads small layouts written as JSON, plays their timelines frame by frame and checks the nodes,
 * the picture on screen and the callbacks. The fixture's layout has two nodes and three named
 * ranges, and each test supplies its own tracks. Positions mostly come from `slide`, where x is
 * ten times the frame, so an x can be read back as the frame that the timeline has reached.
 */
#include "layout/DQActionTimeline.h"

#include "LayoutFilesTest.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LayoutTimelines : public LayoutFilesTest {
protected:
    /// Two nodes with the action tags 1 and 2, and a timeline of 120 frames with these tracks.
    DQLayerJson* showWithTracks(const std::string& tracks, const std::string& speed = "1") {
        // The ranges are "in" from 0 to 30 and "out" from 60 to 90. The second "in", up to 99,
        // must lose to the first: the duration asked for below is that of 30 frames.
        return show(
            R"({"ctype": "SpriteObjectData", "Name": "one", "ActionTag": 1, "FileData": {"Path": "art/red.png"}},
                       {"ctype": "TextObjectData", "Name": "two", "ActionTag": 2})",
            R"("AnimationList": [{"Name": "in", "EndIndex": 30}, {"Name": "out", "StartIndex": 60, "EndIndex": 90},
                                         {"Name": "in", "EndIndex": 99}],
                       "Animation": {"Duration": 120, "Speed": )" +
                speed + R"(, "Timelines": [)" + tracks + "]}");
    }

    /// A position track on which x is ten times the frame.
    static std::string slide(int tag, std::initializer_list<int> frames) {
        // For example, slide(1, {0, 20}) has keys at x 0 and x 200. Y is left out and plays as 0;
        // an empty list gives a track without keys.
        std::string keys;
        for (const int frame : frames) {
            keys += (keys.empty() ? "" : ",") + (R"({"FrameIndex": )" + std::to_string(frame)) + R"(, "X": )" +
                    std::to_string(frame * 10) + "}";
        }
        return R"({"ActionTag": )" + std::to_string(tag) + R"(, "Property": "Position", "Frames": [)" + keys + "]}";
    }

    static float xOf(const DQLayerJson* layout, const char* name) { return layout->getSubNode(name)->getPositionX(); }

    // Counts frames of the game at 60 a second, which are frames of the timeline only at speed 1;
    // at speed 2 the timeline covers twice as many.
    void stepFrames(int count) { game.wait(count / 60.0); }
};

TEST_F(LayoutTimelines, EveryPropertyIsShownAtLoadAndPlayed) {
    // Most tracks have a key at 0 and one at 30, so that frame 15 is halfway. Tag 9 belongs to no
    // node and "Sparkle" is no known property; neither may disturb the rest.
    DQLayerJson* layout = showWithTracks(R"(
        {"ActionTag": 1, "Property": "Position", "Frames": [{"X": 100.009, "Y": 100}, {"FrameIndex": 30, "X": 200, "Y": 300}]},
        {"ActionTag": 1, "Property": "AnchorPoint", "Frames": [{}, {"FrameIndex": 30, "X": 1, "Y": 1}]},
        {"ActionTag": 1, "Property": "FileData", "Frames": [{"TextureFile": {"Type": "Normal", "Path": "art/green.png"}},
            {"FrameIndex": 15, "TextureFile": {"Type": "Normal", "Path": "art/blue.png"}}]},
        {"ActionTag": 2, "Property": "Scale", "Frames": [{"X": 1.5}, {"FrameIndex": 30, "X": 2.5, "Y": 1}]},
        {"ActionTag": 2, "Property": "RotationSkew", "Frames": [{"Tween": false}, {"FrameIndex": 30, "X": 10, "Y": 20}]},
        {"ActionTag": 2, "Property": "CColor", "Frames": [{}, {"FrameIndex": 30, "Color": {"G": 55}}]},
        {"ActionTag": 2, "Property": "Alpha", "Frames": [{"Value": 0, "EasingData": {"Type": -1},
            "Points": [{"Y": 0}, {"X": 9, "Y": 1}, {"Y": 1}, {"Y": 1}]}, {"FrameIndex": 30, "Value": 200}]},
        {"ActionTag": 2, "Property": "VisibleForFrame", "Frames": [{"Value": false}, {"FrameIndex": 16}]},
        {"ActionTag": 2, "Property": "ZOrder", "Frames": [{"Value": -4}]},
        {"ActionTag": 9, "Property": "FrameEvent", "Frames": [{"Value": "begin"}, {"FrameIndex": 20, "Value": "ping"}]},
        {"ActionTag": 2, "Property": "Sparkle", "Frames": [{}]})");
    const Node* one = layout->getSubNode("one");
    const Node* two = layout->getSubNode("two");
    // Nothing has been played yet: loading alone applies the first keys, so the green picture
    // already stands in for the red one.
    EXPECT_EQ(one->getPosition(), Vec2(100, 100));
    EXPECT_THAT(pixel({120, 120}), IsColor(kGreen));
    EXPECT_EQ(two->getScaleY(), 0);
    EXPECT_EQ(two->getLocalZOrder(), -4);

    std::vector<std::string> heard;
    // The callbacks are set in the function handed to the play, and "begin", whose key is at frame
    // 0, is still heard.
    layout->playAnimation("in", false, false, nullptr, [&](DQActionTimeline* timeline) {
        timeline->setFrameEventCallback([&](const std::string& event, Node*) { heard.push_back(event); });
        timeline->setLastFrameCallback([&] { heard.push_back("end at " + std::to_string(int(one->getPositionX()))); });
    });
    stepFrames(15);
    EXPECT_THAT(one->getPosition(), IsAt({150, 200}));
    EXPECT_THAT(one->getAnchorPoint(), IsAt(kAnchorMiddle));
    EXPECT_THAT(pixel({150, 200}), IsColor(kBlue));
    EXPECT_NEAR(two->getScaleX(), 2, 0.001);
    // The first key has no tween, so the skew holds at 0 here and jumps to 20 at frame 30.
    EXPECT_EQ(two->getRotationSkewY(), 0);
    EXPECT_NEAR(two->getColor().g, 155, 1);
    // Halfway along the curve with heights 0, 1, 1, 1 is 3/8 + 3/8 + 1/8 = 0.875, and 0.875 of 200
    // is 175. A straight line would give 100.
    EXPECT_NEAR(two->getOpacity(), 175, 1);
    EXPECT_FALSE(two->isVisible());

    stepFrames(15);
    EXPECT_EQ(two->getRotationSkewY(), 20);
    EXPECT_TRUE(two->isVisible());
    // The last callback sees x at 200, so the nodes are given their final values before it runs.
    EXPECT_THAT(heard, ElementsAre("begin", "ping", "end at 200"));
    EXPECT_EQ(layout->getRunningActionCount(), 0);
}

TEST_F(LayoutTimelines, AMissingPictureOfATrackIsNamed) {
    showWithTracks(
        R"({"ActionTag": 1, "Property": "FileData", "Frames": [{"TextureFile": {"Type": "Normal", "Path": "art/none.png"}}]})");
    EXPECT_THAT(game.events().missing, ElementsAre("art/none.png"));
    EXPECT_TRUE(logged("\"art/none.png\""));
}

TEST_F(LayoutTimelines, DurationsFollowTheSpeedAndUnknownNamesPlayNothing) {
    DQLayerJson* layout = showWithTracks(slide(1, {0, 120}), "2");
    EXPECT_FLOAT_EQ(layout->getAnimationDuration(""), 1);
    // 30 frames at 60 a second and twice the speed take 0.25 seconds.
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("in"), 0.25f);
    EXPECT_EQ(layout->getAnimationDuration("none"), 0);

    // An unknown name still answers a timeline, so callers may chain on it, but no action runs and
    // the name is noted as missing.
    EXPECT_TRUE(layout->playAnimation("none"));
    game.step();
    EXPECT_EQ(layout->getRunningActionCount(), 0);
    EXPECT_THAT(game.events().missing, ElementsAre("shown.json: none"));

    // The empty name means the whole timeline. Half a second at double speed reaches frame 60,
    // hence x 600.
    layout->playAnimation("");
    stepFrames(30);
    EXPECT_NEAR(xOf(layout, "one"), 600, 0.01);

    EXPECT_FLOAT_EQ(showWithTracks("", "0")->getAnimationDuration(""), 2) << "a clock must not stand still";
    // Without a duration there is no timeline at all, and the plays answer null.
    DQLayerJson* still = show("", R"("Animation": {"Duration": 0, "Timelines": [{}]})");
    EXPECT_FALSE(still->getActionTimeline() || still->playAnimation("in") || still->playAllAnimation());
}

TEST_F(LayoutTimelines, NarrowedPlaysDropTracksAndKeysOfTheCopyOnly) {
    DQLayerJson* layout = showWithTracks(slide(1, {0, 20}) + "," + slide(2, {0, 70, 100}) + "," + slide(3, {0, 100}) +
                                         "," + slide(4, {}) + "," + slide(5, {91}) + "," + slide(6, {90}));
    const auto keyCounts = [](const DQActionTimeline* timeline) {
        std::vector<std::size_t> counts;
        for (const KeyTrack* track : timeline->getTracks()) counts.push_back(track->getKeys().size());
        return counts;
    };
    // "out" covers 60 to 90. The first track ends at 20 and the fifth starts at 91, so both are
    // dropped; those that span or touch the range keep all their keys, and the one without keys
    // stays.
    EXPECT_THAT(keyCounts(layout->playAnimationOnly("out")), ElementsAre(3, 2, 0, 1));
    // Here the keys outside the range go too: 70 stays of the second track and 90 of the last,
    // while the third keeps its place with none.
    EXPECT_THAT(keyCounts(layout->playAnimationFramesOnly("out")), ElementsAre(1, 0, 0, 1));
    // The layout's own timeline still has all six tracks and their keys.
    EXPECT_THAT(keyCounts(layout->getActionTimeline()), ElementsAre(2, 3, 2, 0, 1, 1));
    EXPECT_EQ(xOf(layout, "one"), 0);
}

TEST_F(LayoutTimelines, ATargetIsAnimatedInPlaceOfTheLayoutsNodes) {
    DQLayerJson* layout = showWithTracks(slide(1, {0, 30}));
    Node* absolute = add(Node::create(), {200, 50});
    Node* relative = add(Node::create(), {200, 50});
    // Would raise the node by 250 in half a second; the relative play below is told to stop other
    // actions, so y must stay at 50.
    relative->runAction(moveBy(1, {0, 500}));

    layout->playAnimation("in", false, false, absolute);
    layout->playAnimationRelative(relative, "in", true);
    // Ends only what runs on the layout itself; both targets play on to their last frame.
    layout->stopAllAnimation();
    stepFrames(30);
    // The absolute play takes the keys as they are, x 300 and y 0, while the relative one adds
    // them to where the node stood: 200 + 300 and 50 + 0.
    EXPECT_EQ(absolute->getPosition(), Vec2(300, 0));
    EXPECT_EQ(relative->getPosition(), Vec2(500, 50));
    EXPECT_EQ(xOf(layout, "one"), 0);
}

TEST_F(LayoutTimelines, StoppingOthersEndsLoopsAndTheActionsOfAnimatedNodes) {
    DQLayerJson* layout = showWithTracks(slide(1, {0, 120}));
    layout->playAnimation("in", false, true);
    layout->playAnimation("in", false, true);
    for (const char* name : {"one", "two"}) layout->getSubNode(name)->runAction(delay(9));
    stepFrames(70);
    // 70 frames are two rounds of 30 and 10 more, so x is 100.
    EXPECT_NEAR(xOf(layout, "one"), 100, 0.01);

    // From its own last frame, as a dialog chains its animations.
    layout->playAnimation("in")->setLastFrameCallback([layout] { layout->playAnimation("out", true); });
    stepFrames(30);
    // "out" shows its first frame, 60, as soon as it is started from the callback.
    EXPECT_EQ(xOf(layout, "one"), 600);
    // Only "out" is left: both loops were stopped. The delay on "one" went with them because a
    // track animates that node, while "two" has no track and keeps its own.
    EXPECT_EQ(layout->getRunningActionCount(), 1);
    EXPECT_EQ(layout->getSubNode("one")->getRunningActionCount(), 0);
    EXPECT_EQ(layout->getSubNode("two")->getRunningActionCount(), 1);
}

TEST_F(LayoutTimelines, NodesAndTheLayoutMayGoWhileItPlays) {
    const int nodesBefore = Node::liveCount();
    DQLayerJson* layout = showWithTracks(slide(1, {0, 120}));
    // The layout removes itself from inside its own play, after one of its animated nodes has
    // already gone. The pointer must not be used after that; the count of live nodes shows that
    // nothing was kept.
    layout->playAnimation("in", false, true)->setLastFrameCallback([layout] { layout->removeFromParent(); });
    stepFrames(5);
    layout->removeSubNode("one", true);
    stepFrames(30);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(LayoutTimelines, PositionKeysCanBeChangedBeforeAPlay) {
    DQLayerJson* layout = showWithTracks(slide(1, {0, 10, 20}) + "," + slide(2, {0, 20}));
    layout->getSubNode("one")->setPositionX(-50);
    layout->playAllAnimation(false, false, nullptr, [](DQActionTimeline* timeline) {
        // Called without a position, this starts the track from where the node stands, here x -50.
        timeline->setFirstKeyframePosition();
        timeline->setKeyframePosition(1, {7, 0});
        timeline->setLastKeyframePosition({40, 0});
        timeline->setPositionFrameOffset("two", {1000, 0});
    });
    EXPECT_EQ(xOf(layout, "one"), -50);
    stepFrames(10);
    EXPECT_NEAR(xOf(layout, "one"), 7, 0.01);
    stepFrames(10);
    EXPECT_EQ(xOf(layout, "one"), 40);
    // The last key, moved to 40, plus the offset of 1000 for this node alone. The change of the
    // last key thus reaches both tracks.
    EXPECT_EQ(xOf(layout, "two"), 1040);
}

TEST_F(LayoutTimelines, KeysStartNestedAnimationsCutToWhatIsLeft) {
    writeLayout("inner.json", R"({"ctype": "PanelObjectData", "Name": "dot", "ActionTag": 1})",
                R"("AnimationList": [{"Name": "short", "StartIndex": 10, "EndIndex": 20}],
                   "Animation": {"Duration": 80, "Timelines": [)" +
                    slide(1, {0, 80}) + "]}");
    // The key at frame 20 leaves 40 of the outer 60 frames. A single run of the inner 80 frames is
    // cut there, at x 400, and "short" ends by itself at frame 20. A loop is not cut: 75 frames
    // after its start it is 5 frames into a round that begins at 10, so x is 150. The range "late"
    // starts at 21, past the key, and so never starts the inner animation.
    const struct {
        std::string key;
        const char* outerRange;
        float xAfter95Frames;
    } cases[] = {
        {R"("InnerActionType": "NoLoopAction")", "", 400},
        {R"("InnerActionType": "NoLoopAction", "CurrentAniamtionName": "short")", "", 200},
        {R"("InnerActionType": "LoopAction", "CurrentAniamtionName": "short")", "", 150},
        {R"("InnerActionType": "LoopAction", "CurrentAniamtionName": "none")", "", 0},
        {R"("SingleFrameIndex": 33)", "", 330},
        {R"("InnerActionType": "NoLoopAction")", "late", 0},
    };
    for (const auto& entry : cases) {
        DQLayerJson* layout = show(
            R"({"ctype": "ProjectNodeObjectData", "Name": "inner", "ActionTag": 1, "FileData": {"Path": "inner.json"}})",
            R"("AnimationList": [{"Name": "late", "StartIndex": 21, "EndIndex": 60}],
                    "Animation": {"Duration": 60, "Timelines": [
                        {"ActionTag": 1, "Property": "ActionValue", "Frames": [{"FrameIndex": 20, )" +
                entry.key + "}]}]}");
        layout->playAnimation(entry.outerRange);
        // Well past the end of the outer animation, so that a single run that was not cut would
        // show: it would be at x 750.
        stepFrames(95);
        EXPECT_NEAR(xOf(layout->getSubLayerJson("inner"), "dot"), entry.xAfter95Frames, 0.01) << entry.key;
    }
}

}  // namespace
