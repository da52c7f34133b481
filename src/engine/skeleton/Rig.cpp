/*
 * Looks up the parts of a rig by exact name, scanning the lists from the front so that the first
 * of a repeated name wins, while a skin's attachments are found through its map by slot and name
 * together.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>

namespace engine::skeleton {
namespace {

template <class List>
const typename List::value_type* findNamed(const List& list, std::string_view name) {
    // The result points into the list itself, so it is good only while that element stays in
    // place.
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
int indexOfNamed(const std::vector<T>& list, std::string_view name) {
    const T* found = findNamed(list, name);
    // Subtracting pointers gives the index only because a vector is contiguous; the deque of skins
    // could not be used here.
    return found ? static_cast<int>(found - list.data()) : kNoIndex;
}

}  // namespace

const Attachment* Skin::find(int slot, const std::string& attachment) const {
    const auto found = attachments.find({slot, attachment});
    return found == attachments.end() ? nullptr : &found->second;
}

int Rig::boneIndex(std::string_view name) const { return indexOfNamed(bones, name); }
int Rig::slotIndex(std::string_view name) const { return indexOfNamed(slots, name); }
const Skin* Rig::findSkin(std::string_view name) const { return findNamed(skins, name); }
const Event* Rig::findEvent(std::string_view name) const { return findNamed(events, name); }
const Clip* Rig::findClip(std::string_view name) const { return findNamed(clips, name); }

}  // namespace engine::skeleton
