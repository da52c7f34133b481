#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Rig.h"

namespace engine::skeleton {

class Atlas;

/// A rig, or what was wrong with its file.
struct RigResult {
    std::unique_ptr<Rig> rig;
    std::string error;
};

/// Reads a skeleton (see docs/formats/skeleton.md) whose pictures lie in `atlas`, with all lengths times `scale`.
/// Every name and index is checked here, so a rig that was read is safe to pose and draw. Any thread may call these.
RigResult readRig(std::string_view json, const Atlas& atlas, float scale = 1);
RigResult readRigFile(const std::string& file, const Atlas& atlas, float scale = 1);

}  // namespace engine::skeleton
