#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Rig.h"

namespace engine::skeleton {

class Atlas;

/// The most that one skeleton may build of each thing. Each stands well above the largest of its kind in the pack (the
/// figure after it), so that a file asking for more is damage, refused before it takes much time or memory: a small
/// file can ask for a great deal, as every deform key holds a shift for each vertex of its mesh.
inline constexpr std::size_t kMostBones = 1024;  // 17
inline constexpr std::size_t kMostSlots = 1024;  // 16
/// A weighted vertex counts once for each bone that pulls it. Two meshes as large as one can be fit.
inline constexpr std::size_t kMostVertices = std::size_t{1} << 17;   // 124, linked meshes' copies included
inline constexpr std::size_t kMostTriangles = std::size_t{1} << 18;  // 62, linked meshes' copies included
inline constexpr std::size_t kMostKeys = std::size_t{1} << 16;       // 180, of all the clips
/// Of the vertices of the meshes that deform keys move, once for each key.
inline constexpr std::size_t kMostDeformedVertices = std::size_t{1} << 20;  // none
/// Of the slots that draw-order keys put in order, every slot once for each key.
inline constexpr std::size_t kMostOrderedSlots = std::size_t{1} << 20;  // none
/// Of the text that event keys copy from their events.
inline constexpr std::size_t kMostEventText = std::size_t{1} << 20;  // none

/// A rig, or what was wrong with its file.
struct RigResult {
    std::unique_ptr<Rig> rig;
    std::string error;
};

/// Reads a skeleton (see docs/formats/skeleton.md) whose pictures lie in `atlas`, with all lengths times `scale`.
/// Every name and index is checked here, so a rig that was read is safe to pose and draw, and what it builds is within
/// the budgets above. Any thread may call these.
RigResult readRig(std::string_view json, const Atlas& atlas, float scale = 1);
RigResult readRigFile(const std::string& file, const Atlas& atlas, float scale = 1);

}  // namespace engine::skeleton
