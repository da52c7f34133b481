#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/CellSet.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBox.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Cuts away what cannot show, because on a software renderer every pixel costs: what lies outside the target or under
/// something opaque, what has faded to nothing, and the transparent parts of pictures.
///
/// It is shown shapes from the front to the back, and remembers which cells of the target they have covered. A large
/// upright quad is cut along those cells. Any other is dropped when all of it is hidden, and else only loses its
/// transparent margins.
class Culler {
public:
    /// `area` is the rectangle of points that fills the viewport.
    Culler(const Rect& area, const PixelBox& viewport, BlendEquation equation);

    /// Appends what can show of the quads to `pieces`, the last quad first. `clip` is the scissor box, if one is on.
    void cut(std::span<const Quad> quads, const Material& material, const std::optional<PixelBox>& clip,
             std::vector<Quad>& pieces);
    /// Whether any part of a shape with these vertices can show.
    bool canShow(std::span<const Vertex> vertices, const Material& material) const;

private:
    /// The cells under a quad in which its picture has ink, and those in which it is opaque.
    struct Footprint {
        CellSet inked;
        CellSet opaque;
    };

    bool isHidden(const Rect& pixels) const { return covered_.contains(covered_.touchedBy(pixels)); }
    Footprint footprintOf(const Quad& quad, const Texture* texture) const;
    void cutAlongCells(const Quad& quad, const Material& material, const Rect& clip, std::vector<Quad>& pieces);

    PixelBox viewport_;
    Affine toPixels_;  ///< From the viewport's corner.
    BlendEquation equation_;
    CellSet covered_;
};

}  // namespace engine
