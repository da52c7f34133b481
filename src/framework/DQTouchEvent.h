#pragma once

#include <cstdint>

namespace engine {
struct Touch;
}

class DQBase;

/// What a touch callback learns about the finger. A record lives for one callback: copy what you need later.
struct DQTouchEvent {
    /// The finger, in the space of the node's parent. For the will-move and moving callbacks it is the position the
    /// node is moving to instead, and a will-move callback may change it to redirect the node.
    float x = 0;
    float y = 0;
    /// From where the touch began, in the parent's space.
    float offsetX = 0;
    float offsetY = 0;
    /// From where the touch began, in world space.
    float worldOffsetX = 0;
    float worldOffsetY = 0;
    /// The largest absolute world offsets of this touch so far.
    float maxWorldOffsetX = 0;
    float maxWorldOffsetY = 0;
    /// From the previous move, in world space.
    float stepX = 0;
    float stepY = 0;
    /// From where the drag last changed direction, in world space.
    float turnOffsetX = 0;
    float turnOffsetY = 0;
    /// Since the touch began.
    std::int64_t elapsedMs = 0;
    const engine::Touch* touch = nullptr;
    DQBase* sender = nullptr;

    /// Whether the touch still counts as a tap; the setter overrules the sender's own judgement.
    bool isClick() const;
    void setIsClick(bool isClick);

    /// Whether the finger is pulling the node out in one direction: it has gone further than `distance` that way, has
    /// never strayed as far as `across` sideways, and its course is straighter than `along` : `across`.
    bool isDragOutLeft(float along, float across, float distance) const;
    bool isDragOutRight(float along, float across, float distance) const;
    bool isDragOutLeftRight(float along, float across, float distance) const;
    bool isDragOutUp(float along, float across, float distance) const;
    bool isDragOutDown(float along, float across, float distance) const;
    bool isDragOutUpDown(float along, float across, float distance) const;
    bool isDragOut(float along, float across, float distance) const;
};
