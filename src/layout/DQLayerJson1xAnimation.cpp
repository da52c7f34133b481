// Turning a file's key frames into actions, and playing them.

#include "engine/action/Actions.h"
#include "engine/io/Json.h"
#include "layout/DQLayerJson1x.h"
#include "layout/LayoutReading.h"

using namespace engine;

namespace {

// Seconds per frame for an animation without `unittime`: frame 5 is then reached after half a
// second.
constexpr float kDefaultUnitTime = 0.1f;

/// Tween types 1 to 27 go through these three by three, as in, out and in-out, with one exception.
constexpr Curve kTweenCurves[] = {Curve::Sine, Curve::Quad, Curve::Cubic, Curve::Quart, Curve::Quint,
                                  Curve::Expo, Curve::Circ, Curve::Back,  Curve::Bounce};
constexpr int kSidesPerCurve = 3;
/// The exception, which stands where back-in would.
constexpr int kElasticInTween = 22;

// Type 5 gives (5 - 1) / 3 = 1, Quad, and (5 - 1) % 3 = 1, out. Type 22 would be back-in but takes
// the elastic curve, still as in. Types outside 1 to 27, such as 0, leave the action without
// easing. The cast relies on Ease counting in, out, in-out from 0.
Action* withTween(Action* action, int type) {
    if (type < 1 || type > kSidesPerCurve * std::ssize(kTweenCurves)) return action;
    const Curve curve = type == kElasticInTween ? Curve::Elastic : kTweenCurves[(type - 1) / kSidesPerCurve];
    return eased(action, curve, static_cast<Ease>((type - 1) % kSidesPerCurve));
}

}  // namespace

void DQLayerJson1x::readAllJsonAnimation(const Json& list) {
    animations_.clear();
    for (const Json& entry : list) readJsonAnimation(entry);
}

void DQLayerJson1x::readJsonAnimation(const Json& entry) {
    const Json& items = entry["actionnodelist"];
    // An entry without a name or without nodes is skipped. One whose nodes are all unknown is
    // still stored, so playing it finds a name and moves nothing.
    if (!entry["name"].isString() || items.size() == 0) return;

    DQJsonAnimation animation(entry.getBool("loop"));
    for (const Json& item : items) {
        // The layout itself is not in the table, so an animation cannot reach the root by its
        // name.
        if (Node* node = getSubNode(item["name"].asString())) {
            readJsonNodeAnimation(node, item, entry.getFloat("unittime", kDefaultUnitTime), animation);
        }
    }
    // Of two animations with one name, the later in the file stays.
    animations_.insert_or_assign(entry.getString("name"), std::move(animation));
}

void DQLayerJson1x::readJsonNodeAnimation(Node* node, const Json& item, float unitTime, DQJsonAnimation& animation) {
    std::vector<Action*> steps;
    float reached = 0;  // In frames.
    for (const Json& frame : item["actionframelist"]) {
        const auto number = static_cast<float>(frame.getInt("frameid"));
        // Frame ids count from the start of the animation, and each step lasts from the id before
        // it. Ids 0, 5 and 15 at 0.1 seconds give steps of 0, 0.5 and 1 second, 1.5 in all. The
        // ids must ascend, or a step would get a negative length.
        steps.push_back(readJsonNodeAnimationFrame(node, frame, (number - reached) * unitTime));
        reached = number;
    }
    if (steps.empty()) return;

    // Each node repeats its own sequence, so tracks of different lengths do not wait for one
    // another. The duration stored below is that of a single pass.
    Action* action = animation.isLoop() ? repeatForever(sequence(steps)) : sequence(steps);
    animation.addNodeAction(node, tagged(item.getInt("ActionTag"), action), reached * unitTime);
}

Action* DQLayerJson1x::readJsonNodeAnimationFrame(const Node* node, const Json& frame, float seconds) {
    const Vec2 offset(frame.getFloat("positionx"), frame.getFloat("positiony"));
    // The parent's anchor is added as readJsonNode() does for the resting position, so the node
    // must already be in the tree. The targets are fixed here: resizing the parent later does not
    // move them. A frame without a scale goes to scale 1 rather than keeping the last one. The
    // easing wraps all four actions, so they share one curve.
    return withTween(spawn(moveTo(seconds, node->getParent()->getAnchorInPoints() + offset),
                           rotateTo(seconds, frame.getFloat("rotation")),
                           scaleTo(seconds, frame.getFloat("scalex", 1), frame.getFloat("scaley", 1)),
                           fadeTo(seconds, reading::byte(frame, "opacity"))),
                     frame.getInt("tweenType"));
}

const DQJsonAnimation* DQLayerJson1x::findAnimation(std::string_view name) const {
    // The map's transparent comparison takes the view without building a string. The pointer holds
    // until readAllJsonAnimation() clears the map.
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
}

DQActionTimeline* DQLayerJson1x::playAnimation(std::string_view name, bool stopOthers, bool /*loop*/, Node* /*target*/,
                                               const TimelineCallback& /*onStart*/) {
    if (const DQJsonAnimation* animation = findAnimation(name)) {
        animation->playAnimation(stopOthers);
    } else {
        // Only playing reports an unknown name; stopping and the queries below stay quiet.
        reportMissingName(name);
    }
    return nullptr;
}

DQActionTimeline* DQLayerJson1x::playAllAnimation(bool stopOthers, bool /*loop*/, Node* /*target*/,
                                                  const TimelineCallback& /*onStart*/) {
    // The `true` changes nothing in this class, whose playAnimation() ignores it: each animation
    // loops as its entry says.
    for (const auto& [name, animation] : animations_) playAnimation(name, stopOthers, true);
    return nullptr;
}

void DQLayerJson1x::stopAnimation(std::string_view name) {
    if (const DQJsonAnimation* animation = findAnimation(name)) animation->stopAnimation();
}

void DQLayerJson1x::stopAllAnimation() {
    for (const auto& [name, animation] : animations_) stopAnimation(name);
}

bool DQLayerJson1x::isAnimationLoop(std::string_view name) const {
    const DQJsonAnimation* animation = findAnimation(name);
    return animation && animation->isLoop();
}

bool DQLayerJson1x::isAnimationPlaying(std::string_view name) const {
    const DQJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}

float DQLayerJson1x::getAnimationDuration(std::string_view name) const {
    const DQJsonAnimation* animation = findAnimation(name);
    return animation ? animation->getDuration() : 0;
}
