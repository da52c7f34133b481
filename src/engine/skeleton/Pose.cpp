/*
 * Holds one skeleton's current bones and slots and works out where they put its attachments.
 * Changes to local placements reach the vertices only after updateWorld has carried them down from
 * parent to child. A slot remembers the name it shows, so setSkin can look that name up again,
 * first in the chosen skin and then in the default one. worldVertices blends bone transforms over
 * the pins of the shown attachment, and extent measures the result.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine::skeleton {
namespace {

/// The bone's world transform when it takes only some of what its parent has. Its joint still moves with the parent.
Affine partlyInherited(const Bone& bone, const Bone& parent) {
    // The position goes through the parent's whole transform, whatever is not inherited. The
    // bone's own rotation and scale then act about that joint: at 30 degrees under an unscaled
    // parent at 90, it stands at 30 when it inherits no rotation.
    const Placement frame{.position = parent.world.apply(bone.local.position),
                          .rotation = bone.setup->inheritsRotation ? parent.worldRotation() : 0,
                          .scale = bone.setup->inheritsScale ? parent.worldScale() : Vec2{1, 1}};
    return frame.transform() * Placement{{}, bone.local.rotation, bone.local.scale}.transform();
}

}  // namespace

Vec2 Bone::worldPosition() const { return {world.tx, world.ty}; }

float Bone::worldRotation() const { return toDegrees(std::atan2(world.b, world.a)); }

Vec2 Bone::worldScale() const {
    // A negative determinant means one axis is flipped. The flip is put on y: a = 1, d = -1 with b
    // = c = 0 gives the scale (1, -1).
    const bool mirrored = world.a * world.d < world.b * world.c;
    return {std::hypot(world.a, world.b), std::hypot(world.c, world.d) * (mirrored ? -1.0f : 1.0f)};
}

void Slot::show(const Attachment* shown) {
    // The shifts match the old attachment pin for pin, so they would be out of step with another
    // one's pins.
    if (shown != attachment) deform.clear();
    attachment = shown;
    attachmentName.clear();
}

Pose::Pose(const Rig& rig)
    : rig_(rig),
      defaultSkin_(rig.findSkin(Rig::kDefaultSkin)),
      bones_(rig.bones.size()),
      slots_(rig.slots.size()),
      drawOrder_(rig.slots.size()) {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].setup = &rig.bones[i];
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].setup = &rig.slots[i];
        // Slots point straight at their bones, which holds because bones_ gets its full size above
        // and is not resized afterwards.
        slots_[i].bone = &bone(rig.slots[i].bone);
        slots_[i].index = static_cast<int>(i);
    }
    reset();
}

Bone* Pose::findBone(std::string_view name) {
    const int index = rig_.boneIndex(name);
    return index == kNoIndex ? nullptr : &bone(index);
}

Slot* Pose::findSlot(std::string_view name) {
    const int index = rig_.slotIndex(name);
    return index == kNoIndex ? nullptr : &slot(index);
}

void Pose::reset() {
    for (Bone& each : bones_) each.local = each.setup->placement;
    for (Slot& each : slots_) {
        each.color = each.setup->color;
        each.deform.clear();
        showNamed(each, each.setup->attachment);
    }
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    updateWorld();
}

void Pose::updateWorld() {
    // One pass is enough because a parent is always an earlier bone, so its world transform is
    // already up to date.
    for (Bone& each : bones_) {
        const BoneSetup& setup = *each.setup;
        if (setup.parent == kNoIndex) {
            each.world = each.local.transform();
        } else if (setup.inheritsRotation && setup.inheritsScale) {
            each.world = bone(setup.parent).world * each.local.transform();
        } else {
            each.world = partlyInherited(each, bone(setup.parent));
        }
    }
}

void Pose::setSkin(const Skin* skin) {
    skin_ = skin;
    for (Slot& each : slots_) {
        // The name is copied because show clears attachmentName, which would empty a reference to
        // it before showNamed stores it again. Slots filled by show directly have no name and keep
        // what they show.
        if (!each.attachmentName.empty()) showNamed(each, std::string(each.attachmentName));
    }
}

const Attachment* Pose::findAttachment(const Slot& slot, const std::string& name) const {
    const Attachment* found = skin_ ? skin_->find(slot.index, name) : nullptr;
    return found || !defaultSkin_ ? found : defaultSkin_->find(slot.index, name);
}

void Pose::showNamed(Slot& slot, const std::string& name) const {
    slot.show(findAttachment(slot, name));
    slot.attachmentName = name;
}

void Pose::worldVertices(const Slot& slot, std::vector<Vec2>& vertices) const {
    vertices.clear();
    if (!slot.attachment) return;

    const std::vector<Pin>& pins = slot.attachment->pins;
    vertices.resize(static_cast<size_t>(slot.attachment->vertexCount));
    for (size_t i = 0; i < pins.size(); ++i) {
        const Pin& pin = pins[i];
        const Bone& puller = pin.bone == Pin::kSlotBone ? *slot.bone : bones_[static_cast<size_t>(pin.bone)];
        const Vec2 position = slot.deform.empty() ? pin.position : pin.position + slot.deform[i];
        // A vertex is the weighted sum of where each of its bones would put it. Two pins of weight
        // 0.5 that land on x = 10 and x = 20 give 15.
        vertices[static_cast<size_t>(pin.vertex)] += puller.world.apply(position) * pin.weight;
    }
}

Rect Pose::extent() const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    std::vector<Vec2> vertices;
    for (const Slot& each : slots_) {
        // Attachments without a region, such as bounding boxes, have no picture to measure.
        if (!each.attachment || !each.attachment->region) continue;
        worldVertices(each, vertices);
        for (const Vec2 vertex : vertices) {
            low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
            high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
        }
    }
    // Still inverted, with infinity above minus infinity, when no vertex was met.
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine::skeleton
