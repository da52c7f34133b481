#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Rig.h"

namespace engine::skeleton {

/// A bone as it stands now. "World" means the skeleton's own space; angles are degrees, counter-clockwise.
struct Bone {
    const BoneSetup* setup = nullptr;
    Placement local;
    Affine world;  ///< As of the last `Pose::updateWorld`.

    Vec2 worldPosition() const;
    float worldRotation() const;
    /// A mirrored bone has a negative y.
    Vec2 worldScale() const;
};

/// A place in the draw order that shows one attachment on one bone.
struct Slot {
    const SlotSetup* setup = nullptr;
    const Bone* bone = nullptr;
    int index = 0;
    Color4F color{1, 1, 1, 1};
    std::string attachmentName;  ///< Looked up again when the skin changes; empty when none was shown by name.
    const Attachment* attachment = nullptr;
    std::vector<Vec2> deform;  ///< One shift a pin of the attachment, or empty.

    /// Shows an attachment (or nothing) whatever the skin. The caller keeps it alive.
    void show(const Attachment* shown);
};

/// One skeleton's changing state over a shared rig, which must outlive it. Bones and slots never move in memory.
class Pose {
public:
    explicit Pose(const Rig& rig);
    Pose(const Pose&) = delete;
    Pose& operator=(const Pose&) = delete;

    const Rig& rig() const { return rig_; }
    Bone& bone(int index) { return bones_[static_cast<size_t>(index)]; }
    Slot& slot(int index) { return slots_[static_cast<size_t>(index)]; }
    const Slot& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
    std::vector<Slot>& slots() { return slots_; }
    /// Null when there is none of that name.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    /// Slot indices, back to front.
    const std::vector<int>& drawOrder() const { return drawOrder_; }
    void setDrawOrder(const std::vector<int>& order) { drawOrder_ = order; }

    /// Returns bones, slots and the draw order to the setup pose. The skin stays.
    void reset();
    /// Works out every bone's world transform from the local ones.
    void updateWorld();

    /// Dresses the slots from another skin; null leaves only the default skin.
    void setSkin(const Skin* skin);
    const Skin* skin() const { return skin_; }
    /// What a name stands for in a slot: in the chosen skin, else in the default one, else null.
    const Attachment* findAttachment(const Slot& slot, const std::string& name) const;
    /// Shows the attachment of that name in the slot; nothing for an empty or unknown name.
    void showNamed(Slot& slot, const std::string& name) const;

    /// Fills `vertices` with the corners of what the slot shows, in the skeleton's space.
    void worldVertices(const Slot& slot, std::vector<Vec2>& vertices) const;
    /// The rectangle round every shown picture; zero when there is none.
    Rect extent() const;

private:
    const Rig& rig_;
    const Skin* defaultSkin_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
};

}  // namespace engine::skeleton
