// Where bones and slots are, and the nodes that follow them.

#include <algorithm>
#include <cmath>

#include "layout/DQSkeletonAnimation.h"

using namespace engine;

namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

/// Of a node together with all its ancestors.
float totalRotation(const Node* node) { return node ? node->getRotation() + totalRotation(node->getParent()) : 0; }

// Multiplies x and y separately up the parent chain. A null node ends the recursion with {1, 1},
// so a node scaled 2 under a parent scaled 0.5 gives 1.
Vec2 totalScale(const Node* node) {
    return node ? times({node->getScaleX(), node->getScaleY()}, totalScale(node->getParent())) : Vec2{1, 1};
}

}  // namespace

/// Without a bone of that name, one that changes nothing.
const skeleton::Bone& DQSkeletonAnimation::rootBone() {
    // Static because the function returns a reference, which must stay valid after the call. All
    // instances share it.
    static const Bone kAtOrigin;
    const Bone* root = pose().findBone("root");
    return root ? *root : kAtOrigin;
}

Vec2 DQSkeletonAnimation::getBonePosition(const Bone& bone) {
    return rootBone().worldPosition() + bone.worldPosition();
}

Vec2 DQSkeletonAnimation::getBonePosition(std::string_view bone) {
    const Bone* found = pose().findBone(bone);
    return found ? getBonePosition(*found) : Vec2{};
}

// An unknown bone gives {0, 0} as a world position, not the skeleton's own place in the world,
// because the conversion is skipped.
Vec2 DQSkeletonAnimation::getBoneWorldPosition(std::string_view bone) {
    const Bone* found = pose().findBone(bone);
    return found ? toWorldSpace(getBonePosition(*found)) : Vec2{};
}

Vec2 DQSkeletonAnimation::getSlotPosition(std::string_view slot) {
    const Slot* found = pose().findSlot(slot);
    return found ? getSlotPosition(*found) : Vec2{};
}

Vec2 DQSkeletonAnimation::getSlotWorldPosition(std::string_view slot) {
    const Slot* found = pose().findSlot(slot);
    return found ? toWorldSpace(getSlotPosition(*found)) : Vec2{};
}

// Finds where the bone's origin lies within the attachment's rectangle, as a share of its sides.
// Seen from the centre the origin is at minus `centre`; turning that back by `rotation` gives it
// along the attachment's own sides. With size 100 x 50, scale 1, no rotation and centre (50, 0), x
// is -50 / 100 + 0.5 = 0 and y is 0.5: the middle of the left edge. The result may lie outside 0
// to 1.
void DQSkeletonAnimation::getSlotAnchorPoint(const Slot& slot, Vec2& anchor) const {
    anchor = {};
    if (!slot.attachment) return;
    const auto& [centre, rotation, scale] = slot.attachment->placement;
    const Vec2 sides = times({slot.attachment->size.width, slot.attachment->size.height}, scale);
    // Both sides are divisors below. A flat attachment keeps the {0, 0} set above.
    if (sides.x == 0 || sides.y == 0) return;

    const float sine = std::sin(toRadians(rotation));
    const float cosine = std::cos(toRadians(rotation));
    anchor = {(-centre.x * cosine - centre.y * sine) / sides.x + 0.5f,
              (centre.x * sine - centre.y * cosine) / sides.y + 0.5f};
}

Vec2 DQSkeletonAnimation::getSlotAnchorPoint(std::string_view slot) {
    Vec2 anchor;
    if (const Slot* found = pose().findSlot(slot)) getSlotAnchorPoint(*found, anchor);
    return anchor;
}

void DQSkeletonAnimation::getSlotInfo(const Slot& slot, Vec2& anchor, Vec2& position, Size& size, float& rotation) {
    getSlotAnchorPoint(slot, anchor);
    // The slot's position is added as it is, without this node's scale or rotation.
    position = getPosition() + getSlotPosition(slot);
    // The size leaves out the placement's scale, which the anchor does take into account. The
    // rotation is the bone's local one, without that of its parent bones.
    size = slot.attachment ? slot.attachment->size : Size{};
    rotation = slot.bone->local.rotation;
}

void DQSkeletonAnimation::getSlotInfo(std::string_view slot, Vec2& anchor, Vec2& position, Size& size,
                                      float& rotation) {
    // An unknown slot leaves all four outputs untouched, so callers must give them values
    // beforehand.
    if (const Slot* found = pose().findSlot(slot)) getSlotInfo(*found, anchor, position, size, rotation);
}

bool DQSkeletonAnimation::bindNodeToBone(Node* node, std::string_view bone, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor) {
    const Bone* found = pose().findBone(bone);
    if (!node || !found) return false;
    // The empty braces are the placement on the bone, which only slot bindings fill in. A node
    // bound twice gets two entries, and `removeBindNode` takes out one per call.
    bindings_.push_back({node, found, {}, offset, followRotation, rotationOffset, followScale, scaleFactor});
    return true;
}

bool DQSkeletonAnimation::bindNodeToSlotAttachment(Node* node, std::string_view slot, const char* attachment,
                                                   bool followRotation, bool followScale, Vec2 offset,
                                                   float rotationOffset, float scaleFactor) {
    const Slot* found = pose().findSlot(slot);
    const skeleton::Attachment* followed = found ? chooseAttachment(*found, attachment) : nullptr;
    if (!node || !followed || followed->kind != skeleton::Attachment::Kind::Region) return false;
    // The binding holds the bone and the placement but not the slot, so it does not follow when
    // the slot later shows another attachment.
    bindings_.push_back(
        {node, found->bone, followed->placement, offset, followRotation, rotationOffset, followScale, scaleFactor});
    return true;
}

bool DQSkeletonAnimation::bindNodeToSlotAttachment(Node* node, std::string_view slot, bool followRotation,
                                                   bool followScale, Vec2 offset, float rotationOffset,
                                                   float scaleFactor) {
    // The null name makes `chooseAttachment` take what the slot shows now or, when it shows
    // nothing, its setup attachment.
    return bindNodeToSlotAttachment(node, slot, nullptr, followRotation, followScale, offset, rotationOffset,
                                    scaleFactor);
}

void DQSkeletonAnimation::removeBindNode(Node* node) {
    const auto found = std::ranges::find(bindings_, node, &Binding::node);
    if (found != bindings_.end()) bindings_.erase(found);
}

// Carries the bone's point from skeleton space through world space into the space of the node's
// parent, so the node may hang anywhere in the scene. Without a parent there is no space to
// convert to, and the node stays as it is.
void DQSkeletonAnimation::applyBinding(const Binding& binding) {
    const Node* parent = binding.node->getParent();
    if (!parent) return;

    const Bone& root = rootBone();
    const Bone& bone = *binding.bone;
    // The offset is added after the bone's transform, so it neither turns nor scales with the
    // bone.
    const Vec2 point = root.worldPosition() + bone.world.apply(binding.onBone.position) + binding.offset;
    binding.node->setPosition(parent->toNodeSpace(toWorldSpace(point)));

    if (binding.followsRotation) {
        // Bones turn counter-clockwise and nodes clockwise.
        const float inSkeleton =
            binding.rotationOffset - bone.worldRotation() - root.worldRotation() - binding.onBone.rotation;
        // Adds this node's rotation to get the one wanted in the world, then takes off what the
        // parent contributes. A bone at 30, this node at 10 in total and a parent at 40 give -30 +
        // 10 - 40 = -60, which shows as -20 in the world.
        binding.node->setRotation(inSkeleton + totalRotation(this) - totalRotation(parent));
    }
    // A parent scaled to 0 on either axis would mean a division by zero, so the node then keeps
    // its scale.
    if (const Vec2 inherited = totalScale(parent); binding.followsScale && inherited.x != 0 && inherited.y != 0) {
        const Vec2 inSkeleton = times(times(bone.worldScale(), root.worldScale()), binding.onBone.scale);
        const Vec2 inWorld = times(inSkeleton, totalScale(this)) * binding.scaleFactor;
        // Dividing by the parent's scale cancels it: 1 in the world under a parent scaled 0.5
        // needs a scale of 2.
        binding.node->setScale(inWorld.x / inherited.x, inWorld.y / inherited.y);
    }
}
