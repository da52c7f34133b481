#pragma once

#include "engine/skeleton/FieldReader.h"

namespace engine::skeleton {

/// Reads one member of a skeleton file's "animations", for a rig whose bones, slots, skins and events are read.
Clip readClip(const Json& animation, const Rig& rig, float scale, FieldReader& fields);

}  // namespace engine::skeleton
