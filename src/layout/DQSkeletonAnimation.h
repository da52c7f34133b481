#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonNode.h"
#include "framework/DQBase.h"
#include "layout/DQSkeletonData.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

/// A skeleton that takes touches like any other framework node; a tap hits it anywhere in the rectangle round its pose.
///
///     logo->playAnimation("aniIn", false, 0);
///     logo->addAnimation("aniIdle", true, 0, 0);
///     const float seconds = logo->getAnimation("aniIn")->duration;
///
/// Skins, the setup pose, the time scale and the callbacks (`setOnAnimationComplete` ...) are in engine::SkeletonNode.
/// With an unknown name an operation does nothing and answers its empty result. Positions are in the node's own space
/// unless a name says world.
class DQSkeletonAnimation : public engine::SkeletonNode, public DQBase {
public:
    using Bone = engine::skeleton::Bone;
    using Slot = engine::skeleton::Slot;
    using Playback = engine::skeleton::Playback;

    // Creation. Null when the files cannot be loaded.

    /// Shares the cached data of `baseName` + ".json" and ".atlas". Cached data is always at scale 1.
    static DQSkeletonAnimation* createWithFile(const std::string& baseName, float scale = 1);
    static DQSkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale = 1);
    /// Reads data of its own at that scale. The atlas must outlive the node.
    static DQSkeletonAnimation* createWithFile(const std::string& skeletonFile, const engine::skeleton::Atlas& atlas,
                                               float scale = 1);
    /// Reads data and an atlas of its own at that scale, past the cache.
    static DQSkeletonAnimation* createWithOwnData(const std::string& skeletonFile, const std::string& atlasFile,
                                                  float scale = 1);
    static DQSkeletonAnimation* createWithData(DQSkeletonData* data);
    /// Borrows the rig, which must outlive the node.
    static DQSkeletonAnimation* createWithData(const engine::skeleton::Rig& rig);

    explicit DQSkeletonAnimation(const engine::skeleton::Rig& rig);
    ~DQSkeletonAnimation() override;

    /// The names are only a record: setting one reloads nothing.
    const std::string& getSkeletonDataFile() const { return skeletonFile_; }
    void setSkeletonDataFile(const std::string& file) { skeletonFile_ = file; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    void setAtlasFile(const std::string& file) { atlasFile_ = file; }
    bool isOwnsSkeletonData() const { return ownsData_; }

    // Playing.

    /// Replaces what the track plays, and turns a backwards time scale forwards again. A pause stays.
    Playback* playAnimation(std::string_view name, bool loop = false, int track = 0);
    /// Plays after what the track has; see `Animator::enqueue` for the delay.
    Playback* addAnimation(std::string_view name, bool loop = false, int track = 0, float delay = 0);
    /// Plays on track 0 from the end towards the start, by turning the whole node's time backwards.
    Playback* playAnimationReverse(std::string_view name, bool loop = false);
    void stopAnimation(int track) { animator().stop(track); }
    void stopAllAnimation() { animator().stopAll(); }
    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float timeScale = 1) { setTimeScale(timeScale); }
    void pauseAnimation(Playback* playback) { resumeAnimation(playback, 0); }
    void resumeAnimation(Playback* playback, float timeScale = 1);
    void seekAnimation(Playback* playback, float time);
    /// How long `to` takes to blend in after `from`. Mixes hold for every track, whichever is given.
    void setAnimationMix(std::string_view from, std::string_view to, float duration, int track = 0);
    /// The same from each of the names to each other one.
    void setAnimationMix(std::span<const char* const> names, float duration, int track = 0);

    const engine::skeleton::Clip* getAnimation(std::string_view name) const { return requireClip(name); }
    const engine::skeleton::Event* getEvent(std::string_view name) const { return rig().findEvent(name); }
    /// The time of the animation's first key of that event (and that text, unless null), or -1. It looks only in the
    /// channel `timelineIndex` unless that is -1.
    float getAnimationEventTime(std::string_view animation, std::string_view event, const char* stringValue = nullptr,
                                int timelineIndex = -1) const;
    /// What the track plays now, or "".
    std::string getPlayingAnimationName(int track = 0) const;
    /// What last started on the track, even when it has ended since; or "".
    std::string getAnimationName(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    /// True for an idle track too, and for a loop after its first pass.
    bool isSkeletonAniCompleted(int track = 0) const;

    // Bones and slots. Every position has that of the bone "root" added, so keep that bone at the origin.

    engine::Vec2 getBonePosition(const Bone& bone);
    engine::Vec2 getBonePosition(std::string_view bone);
    engine::Vec2 getBoneWorldPosition(std::string_view bone);
    engine::Vec2 getSlotPosition(const Slot& slot) { return getBonePosition(*slot.bone); }
    engine::Vec2 getSlotPosition(std::string_view slot);
    engine::Vec2 getSlotWorldPosition(std::string_view slot);
    /// Where the slot's bone lies in its picture, as fractions of the picture; (0, 0) unless it shows a region.
    void getSlotAnchorPoint(const Slot& slot, engine::Vec2& anchor) const;
    engine::Vec2 getSlotAnchorPoint(std::string_view slot);
    /// `position` has the node's own position added, and `rotation` is the local one of the slot's bone.
    void getSlotInfo(const Slot& slot, engine::Vec2& anchor, engine::Vec2& position, engine::Size& size,
                     float& rotation);
    void getSlotInfo(std::string_view slot, engine::Vec2& anchor, engine::Vec2& position, engine::Size& size,
                     float& rotation);

    // Nodes that follow a bone every frame, wherever they are in the scene. A binding does not hold its node: remove
    // it before the node is destroyed.

    bool bindNodeToBone(engine::Node* node, std::string_view bone, engine::Vec2 offset = {},
                        bool followRotation = false, float rotationOffset = 0, bool followScale = false,
                        float scaleFactor = 1);
    /// Follows the middle of a region: the named one, else the one the slot shows, else that of the setup pose.
    bool bindNodeToSlotAttachment(engine::Node* node, std::string_view slot, const char* attachment,
                                  bool followRotation, bool followScale, engine::Vec2 offset = {},
                                  float rotationOffset = 0, float scaleFactor = 1);
    bool bindNodeToSlotAttachment(engine::Node* node, std::string_view slot, bool followRotation, bool followScale,
                                  engine::Vec2 offset = {}, float rotationOffset = 0, float scaleFactor = 1);
    /// Removes the node's first binding.
    void removeBindNode(engine::Node* node);

    // The opacity of one slot.

    void setSlotOpacity(std::string_view slot, std::uint8_t opacity);
    /// 255 for a slot that does not exist.
    std::uint8_t getSlotOpacity(std::string_view slot);
    /// Replaces the slot's fade, unless the duration is not positive or the slot has that opacity already.
    void slotFadeTo(std::string_view slot, float duration, std::uint8_t opacity);
    void slotFadeIn(std::string_view slot, float duration) { slotFadeTo(slot, duration, engine::kOpaque); }
    void slotFadeOut(std::string_view slot, float duration) { slotFadeTo(slot, duration, 0); }
    void stopSlotFadeTo(std::string_view slot) { stopSlotFadeTo(pose().findSlot(slot)); }
    void stopSlotFadeTo(const Slot* slot);
    void clearSlotFadeTo() { fades_.clear(); }

    // The picture of one slot.

    /// Shows another picture in the place, size and turn of the slot's setup picture; `flipped` is upside down.
    /// `pageName` is a picture file or a key of SlotAttachmentTextures.h. One that cannot be loaded changes nothing.
    void setSlotTexture(std::string_view slot, const std::string& pageName, const std::string& format, bool flipped);
    void setSlotTexture(std::string_view slot, engine::Texture* texture, bool flipped);
    /// Leaves the slot empty.
    void clearSlotTexture(std::string_view slot);
    /// Frees what `setSlotTexture` made for the slot, when the slot shows it, and then leaves the slot empty.
    void disposeSlotAttachment(Slot& slot);
    /// Overwrites an attachment's pixels on its atlas page, and so for every node that draws from it. The image must
    /// have the region's size; null clears it. The attachment is chosen as in `bindNodeToSlotAttachment`.
    bool setSlotAttachmentTexture(std::string_view slot, const char* attachment, const engine::Image* image);
    bool setSlotAttachmentTexture(std::string_view slot, const char* attachment, const std::string& imageFile);

    // Touch and geometry.

    /// Makes the touch area a rectangle of that size, placed by the node's anchor point.
    void setTouchAbleSize(engine::Size size);
    engine::Rect getSpContentRectInNode() const { return getExtent(); }
    engine::Rect getBoundingBox() const override;
    engine::Rect getContentRectInNode() const override { return getSpContentRectInNode(); }
    engine::Rect getContentRectInWorld() const override;
    engine::Size getContentScaleSize() const override { return getBoundingBox().size; }

    // Cloning. A clone starts in the setup pose.

    /// Null when the node's own data cannot be loaded again from the recorded files.
    DQSkeletonAnimation* clone(bool copyCallbacks, bool clonePlainChildren) override;
    /// A childless node that borrows this node's data, and so must not outlive it.
    virtual DQSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool withCallbacks);

    // A skeleton has no picture file of its own to load, unload or rename.

    void loadSpriteTexture(bool /*async*/) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string& /*suffix*/, const std::string& /*file*/,
                                    bool /*async*/) override {}
    void loadSpriteTextureRemoveSuffix(const std::string& /*suffix*/, bool /*async*/) override {}

    DQInstanceType getDQInstanceType() const override { return DQInstanceType::Skeleton; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void describe(engine::NodeInfo& info) const override;

protected:
    void onNotice(const engine::skeleton::Notice& notice) override;
    std::string sourceFile() const override { return skeletonFile_; }

private:
    struct Binding {
        engine::Node* node;
        const Bone* bone;
        engine::skeleton::Placement onBone;  // The followed region's place; the bone's own without one.
        engine::Vec2 offset;
        bool followsRotation;
        float rotationOffset;
        bool followsScale;
        float scaleFactor;
    };
    struct SlotFade {
        Slot* slot;
        float speed;  // Opacity, from 0 to 1, per second.
        float target;
    };
    /// A picture put in by `setSlotTexture`, with the one-region atlas that it points into.
    struct SlotPicture {
        std::shared_ptr<engine::skeleton::Atlas> atlas;
        std::unique_ptr<engine::skeleton::Attachment> attachment;
    };

    static DQSkeletonAnimation* createOwning(DQSkeletonData* data);
    DQSkeletonAnimation* createNamesake(DQSkeletonData* data);
    void copyLookTo(DQSkeletonAnimation& other, bool withCallbacks);
    const Bone& rootBone();
    const engine::skeleton::Attachment* chooseAttachment(const Slot& slot, const char* name);
    void applyBinding(const Binding& binding);
    void advanceFades(float dt);

    std::string skeletonFile_;
    std::string atlasFile_;
    engine::Ref<DQSkeletonData> data_;  // Null when the rig is borrowed.
    bool ownsData_ = false;
    std::vector<SlotPicture> slotPictures_;
    std::vector<Binding> bindings_;
    std::vector<SlotFade> fades_;
    std::map<int, std::string> startedAnimations_;
};
