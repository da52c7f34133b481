#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine::skeleton {

struct AtlasRegion;

/// A place in a parent's space: scaled first, then turned (degrees, counter-clockwise), then moved.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine transform() const;
};

/// One bone's pull on one vertex. A vertex lies at the weighted sum of its pins.
struct Pin {
    /// Stands for the bone of whichever slot shows the attachment.
    static constexpr int kSlotBone = -1;

    int vertex = 0;
    int bone = kSlotBone;
    Vec2 position;  ///< In the bone's space.
    float weight = 1;
};

/// What a slot can show. Every kind is a set of pinned vertices, so one routine poses them all: a region is a mesh of
/// four corners, a plain mesh has one pin a vertex, a weighted mesh several, and a bounding box has no triangles.
struct Attachment {
    enum class Kind { Region, Mesh, BoundingBox };

    /// A rectangular picture of `size`, centred on `placement`.
    static Attachment makeRegion(std::string name, const AtlasRegion& region, const Placement& placement, Size size);

    Kind kind = Kind::Region;
    std::string name;
    const AtlasRegion* region = nullptr;  ///< Null for a bounding box.
    Color4F color{1, 1, 1, 1};

    Placement placement;  ///< Regions only.
    Size size;            ///< Regions only.

    int vertexCount = 0;
    std::vector<Pin> pins;
    std::vector<Vec2> picturePoints;  ///< One a vertex, from 0 to 1 from the picture's top left.
    std::vector<std::uint16_t> triangles;
    const Attachment* deformsWith = nullptr;  ///< A linked mesh also follows the deform keys of this mesh.
};

}  // namespace engine::skeleton
