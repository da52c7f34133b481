#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Clip.h"

namespace engine::skeleton {

/// The index of a bone or slot that does not exist.
inline constexpr int kNoIndex = -1;

struct BoneSetup {
    std::string name;
    int parent = kNoIndex;  ///< Always an earlier bone.
    Placement placement;
    bool inheritsRotation = true;
    bool inheritsScale = true;
};

enum class SlotBlend { Normal, Additive, Multiply, Screen };

struct SlotSetup {
    std::string name;
    int bone = 0;
    Color4F color{1, 1, 1, 1};
    std::string attachment;  ///< Empty for none.
    SlotBlend blend = SlotBlend::Normal;
};

/// One outfit: which attachment each name stands for in each slot.
struct Skin {
    std::string name;
    std::map<std::pair<int, std::string>, Attachment> attachments;

    const Attachment* find(int slot, const std::string& attachment) const;
};

/// Everything a skeleton file holds. It never changes once read (see RigReader.h), so any number of poses share it.
/// Its attachments point into the atlas it was read with, which must outlive it.
struct Rig {
    /// The skin that supplies whatever the chosen one lacks.
    static constexpr std::string_view kDefaultSkin = "default";

    Rig() = default;
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    /// Lookups by exact name: `kNoIndex` or null when there is none.
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Event* findEvent(std::string_view name) const;
    const Clip* findClip(std::string_view name) const;

    std::vector<BoneSetup> bones;
    std::vector<SlotSetup> slots;  ///< Back to front.
    std::deque<Skin> skins;
    std::vector<Event> events;  ///< With their default values.
    std::vector<Clip> clips;
};

}  // namespace engine::skeleton
