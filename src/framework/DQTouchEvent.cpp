/*
 * Judges from a touch's world offsets whether it was a drag in some direction. Each single
 * direction tests the signed offset on its own axis and leaves straightness to keepsCourse; the
 * wider forms combine these. The click flag is kept by the sender, so changing it here changes it
 * for whoever asks the sender.
 */
#include "framework/DQTouchEvent.h"

#include <cmath>

#include "framework/DQBase.h"

namespace {

/// A finger that has not moved sideways at all gives an infinite ratio, which passes.
bool keepsCourse(float forward, float sideways, float maxSideways, float along, float across) {
    // With along 60 and across 30, a drag of 80 with 20 sideways passes: 80 / 20 = 4 is more than
    // 2. Had the finger swung 35 sideways on the way, it would fail, even after coming back to 20.
    return maxSideways < across && std::abs(forward) / std::abs(sideways) > along / across;
}

}  // namespace

bool DQTouchEvent::isClick() const { return sender->isClick(); }

void DQTouchEvent::setIsClick(bool isClick) { sender->setIsClick(isClick); }

bool DQTouchEvent::isDragOutLeft(float along, float across, float distance) const {
    return worldOffsetX < -distance && keepsCourse(worldOffsetX, worldOffsetY, maxWorldOffsetY, along, across);
}

bool DQTouchEvent::isDragOutRight(float along, float across, float distance) const {
    return worldOffsetX > distance && keepsCourse(worldOffsetX, worldOffsetY, maxWorldOffsetY, along, across);
}

bool DQTouchEvent::isDragOutLeftRight(float along, float across, float distance) const {
    return isDragOutLeft(along, across, distance) || isDragOutRight(along, across, distance);
}

// Up is positive y. An offset equal to the distance is not yet enough.
bool DQTouchEvent::isDragOutUp(float along, float across, float distance) const {
    return worldOffsetY > distance && keepsCourse(worldOffsetY, worldOffsetX, maxWorldOffsetX, along, across);
}

bool DQTouchEvent::isDragOutDown(float along, float across, float distance) const {
    return worldOffsetY < -distance && keepsCourse(worldOffsetY, worldOffsetX, maxWorldOffsetX, along, across);
}

bool DQTouchEvent::isDragOutUpDown(float along, float across, float distance) const {
    return isDragOutUp(along, across, distance) || isDragOutDown(along, across, distance);
}

bool DQTouchEvent::isDragOut(float along, float across, float distance) const {
    return isDragOutLeftRight(along, across, distance) || isDragOutUpDown(along, across, distance);
}
