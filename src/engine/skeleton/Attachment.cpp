/*
 * Builds the geometry of attachments: a placement becomes an affine transform, and a region
 * becomes four pinned corners with two triangles. The corners are put into bone space once, here,
 * so posing a region needs no knowledge of trimming or placement.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>
#include <utility>

#include "engine/skeleton/Atlas.h"

namespace engine::skeleton {
namespace {

// An empty picture collapses to a share of 0 instead of spreading NaN into the vertices.
float shareOf(float part, float whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

Affine Placement::transform() const {
    const float sine = std::sin(toRadians(rotation));
    const float cosine = std::cos(toRadians(rotation));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Attachment Attachment::makeRegion(std::string name, const AtlasRegion& region, const Placement& placement, Size size) {
    Attachment result;
    result.name = std::move(name);
    result.region = &region;
    result.placement = placement;
    result.size = size;
    result.picturePoints = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    result.triangles = {0, 1, 2, 0, 2, 3};

    // `size` is that of the untrimmed picture, of which the stored one covers only a part.
    const Affine toBone = placement.transform();
    // Picture points count down from the top but the trim offset counts up from the bottom, hence
    // `1 - point.y`. Across, with 10 cut off at the left, 60 stored of 100 and a size of 200, the
    // edges lie at shares 0.1 and 0.7, so at -80 and 40 from the centre.
    for (const Vec2 point : result.picturePoints) {
        const float across = shareOf(region.trimOffset.x + point.x * region.size.width, region.untrimmedSize.width);
        const float up = shareOf(region.trimOffset.y + (1 - point.y) * region.size.height, region.untrimmedSize.height);
        const Vec2 corner{(across - 0.5f) * size.width, (up - 0.5f) * size.height};
        result.pins.push_back({.vertex = result.vertexCount++, .position = toBone.apply(corner)});
    }
    return result;
}

}  // namespace engine::skeleton
