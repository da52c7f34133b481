/*
 * Creates skeleton nodes on cached, own or borrowed data, plays clips on them by name, and clones
 * them. The factories end in `createWithData`, which builds the node on a rig; `data_` and
 * `ownsData_` then record where that rig came from, and cloning depends on both. Playing looks the
 * name up and hands the clip to the animator, whose start notices fill `startedAnimations_`.
 * Direction and pause lie in the node's one time scale, so they affect all its tracks together.
 */
#include "layout/DQSkeletonAnimation.h"

#include <cmath>

#include "layout/DQSkeletonDataCache.h"

using namespace engine;

namespace {

/// A loop played backwards starts this many passes in, so that its time stays positive.
constexpr float kReverseLoopPasses = 10000;
/// Starting exactly at the end would complete the animation at once.
constexpr float kReverseMargin = 0.01f;
constexpr float kNoEventTime = -1;
constexpr int kAllTimelines = -1;

}  // namespace

DQSkeletonAnimation* DQSkeletonAnimation::createWithFile(const std::string& baseName, float scale) {
    return createWithFile(baseName + ".json", baseName + ".atlas", scale);
}

DQSkeletonAnimation* DQSkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                         float /*scale*/) {
    // `createWithData` answers null for null data, so one check on the node also covers files that
    // failed to load.
    DQSkeletonAnimation* node =
        createWithData(DQSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile));
    if (!node) return nullptr;
    node->setSkeletonDataFile(skeletonFile);
    node->setAtlasFile(atlasFile);
    return node;
}

DQSkeletonAnimation* DQSkeletonAnimation::createWithFile(const std::string& skeletonFile, const skeleton::Atlas& atlas,
                                                         float scale) {
    DQSkeletonAnimation* node = createOwning(DQSkeletonData::load(skeletonFile, atlas, scale));
    if (node) node->setSkeletonDataFile(skeletonFile);
    return node;
}

DQSkeletonAnimation* DQSkeletonAnimation::createWithOwnData(const std::string& skeletonFile,
                                                            const std::string& atlasFile, float scale) {
    DQSkeletonAnimation* node = createOwning(DQSkeletonData::load(skeletonFile, atlasFile, scale));
    if (!node) return nullptr;
    node->setSkeletonDataFile(skeletonFile);
    node->setAtlasFile(atlasFile);
    return node;
}

DQSkeletonAnimation* DQSkeletonAnimation::createOwning(DQSkeletonData* data) {
    DQSkeletonAnimation* node = createWithData(data);
    // `clone` reads this flag to choose between loading the files again and sharing the data.
    if (node) node->ownsData_ = true;
    return node;
}

DQSkeletonAnimation* DQSkeletonAnimation::createWithData(DQSkeletonData* data) {
    if (!data) return nullptr;
    DQSkeletonAnimation* node = createWithData(data->rig());
    // The node was built on a rig that belongs to the data, so it has to hold the data as well.
    node->data_ = data;
    return node;
}

DQSkeletonAnimation* DQSkeletonAnimation::createWithData(const skeleton::Rig& rig) {
    return make<DQSkeletonAnimation>(rig);
}

DQSkeletonAnimation::DQSkeletonAnimation(const skeleton::Rig& rig) : SkeletonNode(rig), DQBase(this) {
    Node::setCascadesOpacity(true);
    Node::setCascadesColor(true);
}

DQSkeletonAnimation::~DQSkeletonAnimation() = default;

skeleton::Playback* DQSkeletonAnimation::playAnimation(std::string_view name, bool loop, int track) {
    setTimeScale(std::abs(getTimeScale()));
    const skeleton::Clip* clip = requireClip(name);
    return clip ? animator().play(track, *clip, loop) : nullptr;
}

skeleton::Playback* DQSkeletonAnimation::addAnimation(std::string_view name, bool loop, int track, float delay) {
    const skeleton::Clip* clip = requireClip(name);
    return clip ? animator().enqueue(track, *clip, loop, delay) : nullptr;
}

skeleton::Playback* DQSkeletonAnimation::playAnimationReverse(std::string_view name, bool loop) {
    Playback* playback = playAnimation(name, loop, 0);
    if (!playback) return nullptr;

    // Forward time at normal speed lets the jump below cover its full length, even if the node was
    // paused.
    setTimeScale(1);
    // For a clip of 2 seconds the jump goes to 1.99, or to 19999.99 when looping, which leaves
    // about 10000 passes to run backwards.
    update(playback->clip().duration * (loop ? kReverseLoopPasses : 1) - kReverseMargin);
    setTimeScale(-1);
    return playback;
}

void DQSkeletonAnimation::resumeAnimation(Playback* playback, float timeScale) {
    // A null playback is accepted, so the answer of `playAnimation` can be handed on unchecked.
    if (playback) playback->setTimeScale(timeScale);
}

void DQSkeletonAnimation::seekAnimation(Playback* playback, float time) {
    if (playback) playback->seek(time);
}

void DQSkeletonAnimation::setAnimationMix(std::string_view from, std::string_view to, float duration, int /*track*/) {
    const skeleton::Clip* fromClip = requireClip(from);
    const skeleton::Clip* toClip = requireClip(to);
    if (fromClip && toClip) animator().setMix(*fromClip, *toClip, duration);
}

void DQSkeletonAnimation::setAnimationMix(std::span<const char* const> names, float duration, int track) {
    for (const std::string_view from : names) {
        for (const std::string_view to : names) {
            // Both directions are set for each pair: three different names give six mixes. A clip
            // is not mixed with itself.
            if (from != to) setAnimationMix(from, to, duration, track);
        }
    }
}

float DQSkeletonAnimation::getAnimationEventTime(std::string_view animation, std::string_view event,
                                                 const char* stringValue, int timelineIndex) const {
    const skeleton::Clip* clip = getAnimation(animation);
    if (!clip) return kNoEventTime;

    int index = 0;
    for (const skeleton::Channel& channel : clip->channels) {
        // The index counts channels of every kind, so it has to advance before any is skipped. If
        // channel 0 turns a bone and channel 1 holds events, `timelineIndex` 0 finds nothing and 1
        // searches the events.
        const bool wanted = index++ == timelineIndex || timelineIndex == kAllTimelines;
        const auto* events = std::get_if<skeleton::EventChannel>(&channel);
        if (!wanted || !events) continue;
        for (const auto& [time, keyed, curve] : events->keys) {
            const bool textMatches = !stringValue || (keyed.hasString && keyed.stringValue == stringValue);
            if (keyed.name == event && textMatches) return time;
        }
    }
    return kNoEventTime;
}

std::string DQSkeletonAnimation::getPlayingAnimationName(int track) const {
    const Playback* playback = animator().current(track);
    return playback ? playback->clip().name : "";
}

std::string DQSkeletonAnimation::getAnimationName(int track) const {
    const auto found = startedAnimations_.find(track);
    return found == startedAnimations_.end() ? "" : found->second;
}

bool DQSkeletonAnimation::isAnimationLoop(int track) const {
    const Playback* playback = animator().current(track);
    return playback && playback->loops();
}

bool DQSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const Playback* playback = animator().current(track);
    return !playback || playback->hasCompleted();
}

void DQSkeletonAnimation::setTouchAbleSize(Size size) {
    const Vec2 anchor = getAnchorPoint();
    // The rectangle starts left of and below the node's origin by the anchor's share of the size:
    // 100 by 40 with the anchor at (0.5, 0.5) starts at (-50, -20).
    setCustomizeTouchRect({{-size.width * anchor.x, -size.height * anchor.y}, size}, true);
}

Rect DQSkeletonAnimation::getBoundingBox() const {
    // A turned node maps its extent through its own transform, which gives the box in the parent's
    // space.
    return getRotation() == 0 ? SkeletonNode::getBoundingBox() : getNodeToParent().apply(getSpContentRectInNode());
}

Rect DQSkeletonAnimation::getContentRectInWorld() const {
    // The bounding box is in the parent's space, so the parent's transform takes it to the world;
    // without a parent it is used as it stands.
    return getParent() ? getParent()->getNodeToWorld().apply(getBoundingBox()) : getBoundingBox();
}

DQSkeletonAnimation* DQSkeletonAnimation::clone(bool copyCallbacks, bool clonePlainChildren) {
    // A node with data of its own gets a copy on the cached data of the recorded files. Otherwise
    // the copy shares `data_`, or borrows the rig as this node does when `data_` is null.
    DQSkeletonAnimation* copy = ownsData_ ? createWithFile(skeletonFile_, atlasFile_) : createNamesake(data_);
    if (!copy) return nullptr;
    copyLookTo(*copy, copyCallbacks);
    cloneSubNodes(this, copy, copyCallbacks, clonePlainChildren);
    return copy;
}

DQSkeletonAnimation* DQSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool withCallbacks) {
    DQSkeletonAnimation* copy = createNamesake(nullptr);
    if (withProperties) copyLookTo(*copy, withCallbacks);
    return copy;
}

/// A node on the same rig with the same file names. It borrows the rig unless it is given the data that holds it.
DQSkeletonAnimation* DQSkeletonAnimation::createNamesake(DQSkeletonData* data) {
    DQSkeletonAnimation* node = createWithData(rig());
    node->data_ = data;
    node->setSkeletonDataFile(skeletonFile_);
    node->setAtlasFile(atlasFile_);
    return node;
}

void DQSkeletonAnimation::copyLookTo(DQSkeletonAnimation& other, bool withCallbacks) {
    copyProperties(this, &other, withCallbacks);
    other.setOpacity(getOpacity());
    other.setColor(getColor());
}

void DQSkeletonAnimation::onEnter() {
    doOnEnter();
    SkeletonNode::onEnter();
}

void DQSkeletonAnimation::onExit() {
    doOnExit();
    SkeletonNode::onExit();
}

void DQSkeletonAnimation::update(float dt) {
    SkeletonNode::update(dt);
    // Bindings follow the pose just computed; applied earlier, the bound nodes would lag one
    // update behind.
    for (const Binding& binding : bindings_) applyBinding(binding);
    // Fades are given the plain `dt`, without the time scale that plays the animation backwards or
    // pauses it.
    if (dt > 0) advanceFades(dt);
}

void DQSkeletonAnimation::describe(NodeInfo& info) const {
    SkeletonNode::describe(info);
    info.box = getTouchRectInWorld();
    info.enabled = isEnabled();
}

void DQSkeletonAnimation::onNotice(const skeleton::Notice& notice) {
    SkeletonNode::onNotice(notice);
    // Other notices leave the record alone, which is why `getAnimationName` still answers after
    // the animation has ended.
    if (notice.kind != skeleton::Notice::Kind::Start) return;

    // Asked of the track, because the start callback may have put another animation on it.
    const int track = notice.playback.track();
    // Null when the callback has stopped the track; the name recorded before then stays.
    if (const Playback* playing = animator().current(track)) startedAnimations_[track] = playing->clip().name;
}
