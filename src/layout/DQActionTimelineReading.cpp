// Reading a timeline from a layout file.

#include <cmath>

#include "engine/action/KeyFrames.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "layout/DQActionTimeline.h"
#include "layout/DQInnerActionFrame.h"
#include "layout/LayoutReading.h"

using namespace engine;

namespace {

using KeyReader = KeyFrame* (*)(const Json&);

// Maps a track's "Property" to the reader of its keys. A reader must not return null, because
// readTimeline() uses the result unchecked.
constexpr std::pair<std::string_view, KeyReader> kKeyReaders[] = {
    {"VisibleForFrame", DQActionTimeline::readVisibleFrame},
    {"Position", DQActionTimeline::readPositionFrame},
    {"Scale", DQActionTimeline::readScaleFrame},
    {"RotationSkew", DQActionTimeline::readRotationSkewFrame},
    {"CColor", DQActionTimeline::readColorFrame},
    {"FrameEvent", DQActionTimeline::readEventFrame},
    {"FileData", DQActionTimeline::readTextureFrame},
    {"Alpha", DQActionTimeline::readAlphaFrame},
    {"AnchorPoint", DQActionTimeline::readAnchorPointFrame},
    {"ZOrder", DQActionTimeline::readZOrderFrame},
    {"ActionValue", DQActionTimeline::readInnerActionFrame},
};

NestedKeyFrame::Mode nestedModeNamed(std::string_view name) {
    if (name == "LoopAction") return NestedKeyFrame::Mode::Loop;
    if (name == "NoLoopAction") return NestedKeyFrame::Mode::Once;
    // Any other name, including a missing one, shows a single still frame.
    return NestedKeyFrame::Mode::SingleFrame;
}

}  // namespace

// Builds the timeline in the order of clock, named ranges, tracks. The nodes are not needed yet:
// tracks know their action tag and are bound to nodes in start().
DQActionTimeline* DQActionTimeline::createActionTimeline(const Json& content) {
    const Json& animation = content["Animation"];
    const int frames = animation.getInt("Duration");
    // A missing "Duration" is taken like 0, so a layout without an animation gives null and not an
    // empty timeline.
    if (frames < 1) return nullptr;

    auto* timeline = make<DQActionTimeline>();
    timeline->setFrameCount(frames);
    // A clock that stood still would keep whoever waits for a last frame waiting for ever.
    const float speed = animation.getFloat("Speed", 1);
    // The first test turns away 0, negative numbers and NaN, the second infinity. In these cases
    // the timeline keeps the speed it was made with.
    if (speed > 0 && std::isfinite(speed)) timeline->setSpeed(speed);

    for (const Json& range : content["AnimationList"]) {
        timeline->addRange(range.getString("Name"), {range.getInt("StartIndex"), range.getInt("EndIndex")});
    }
    for (const Json& track : animation["Timelines"]) timeline->addTrack(readTimeline(track));
    return timeline;
}

KeyTrack* DQActionTimeline::readTimeline(const Json& track) {
    auto* keys = make<KeyTrack>(track.getInt("ActionTag"));
    const KeyReader readKey = reading::lookUp(kKeyReaders, track["Property"].asString());
    // An unknown property gives a track without keys and not null, so the caller can add the
    // result without a test and the other tracks still play.
    if (!readKey) return keys;

    for (const Json& key : track["Frames"]) {
        KeyFrame* frame = readKey(key);
        frame->setFrameIndex(key.getInt("FrameIndex"));
        // Keys blend into the next one unless the file says otherwise.
        frame->setTween(key.getBool("Tween", true));
        readFrameEasingData(frame, key);
        keys->addKey(frame);
    }
    return keys;
}

// Leaves the frame's easing untouched when the key has no "EasingData".
void DQActionTimeline::readFrameEasingData(KeyFrame* frame, const Json& key) {
    if (!key.has("EasingData")) return;

    // The points lie beside the easing's object, not inside it.
    std::vector<float> parameters;
    // The points are flattened in file order: (0.2, 0.1) and (0.8, 0.9) become 0.2, 0.1, 0.8, 0.9.
    // A point always adds two numbers, so the x and y places cannot slip.
    for (const Json& point : key["Points"]) {
        parameters.push_back(point.getFloat("X"));
        parameters.push_back(point.getFloat("Y"));
    }
    frame->setEasing(key["EasingData"].getInt("Type"), std::move(parameters));
}

KeyFrame* DQActionTimeline::readVisibleFrame(const Json& key) {
    return make<VisibleKeyFrame>(key.getBool("Value", true));
}
KeyFrame* DQActionTimeline::readPositionFrame(const Json& key) { return make<PositionKeyFrame>(reading::point(key)); }
KeyFrame* DQActionTimeline::readScaleFrame(const Json& key) { return make<ScaleKeyFrame>(reading::point(key)); }
KeyFrame* DQActionTimeline::readRotationSkewFrame(const Json& key) { return make<SkewKeyFrame>(reading::point(key)); }
KeyFrame* DQActionTimeline::readAnchorPointFrame(const Json& key) { return make<AnchorKeyFrame>(reading::point(key)); }
// Unlike the point readers, which take their numbers from the key itself, this one reads a nested
// "Color" object.
KeyFrame* DQActionTimeline::readColorFrame(const Json& key) {
    return make<ColorKeyFrame>(reading::color(key["Color"]));
}
KeyFrame* DQActionTimeline::readEventFrame(const Json& key) { return make<EventKeyFrame>(key.getString("Value")); }
KeyFrame* DQActionTimeline::readZOrderFrame(const Json& key) { return make<ZOrderKeyFrame>(key.getInt("Value")); }
KeyFrame* DQActionTimeline::readAlphaFrame(const Json& key) {
    return make<OpacityKeyFrame>(reading::byte(key, "Value"));
}

// Picks the text that names the picture by the "Type": "Normal" means a file of its own, found
// through its full path, and any other type passes on the "Plist" entry as it stands.
KeyFrame* DQActionTimeline::readTextureFrame(const Json& key) {
    const Json& picture = key["TextureFile"];
    if (picture.getString("Type") != "Normal") return make<PictureKeyFrame>(picture.getString("Plist"));

    const std::string file = picture.getString("Path");
    // An empty path is not looked up, so it can be told apart from a file that was named but not
    // found.
    const std::string fullPath = file.empty() ? file : Files::instance().fullPath(file);
    // Only a named file counts as missing. The key frame is made all the same, with an empty path,
    // so the track keeps its number of keys.
    if (fullPath.empty() && !file.empty()) {
        log("The picture \"%s\" of a timeline is missing", file.c_str());
        reportMissing(file);
    }
    return make<PictureKeyFrame>(fullPath);
}

// Only the cue is filled in here. It is resolved against the nested layout's timeline when the
// frame is reached, so a name that does not exist there goes unnoticed while reading.
KeyFrame* DQActionTimeline::readInnerActionFrame(const Json& key) {
    DQInnerActionFrame* frame = DQInnerActionFrame::create();
    // Without a "CurrentAniamtionName" the cue stands for the whole nested timeline.
    frame->setCue({.mode = nestedModeNamed(key["InnerActionType"].asString()),
                   .singleFrame = key.getInt("SingleFrameIndex"),
                   .byName = true,
                   .animationName = key.getString("CurrentAniamtionName", DQInnerActionFrame::kWholeTimeline)});
    return frame;
}
