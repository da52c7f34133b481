/*
 * Works out which parts of each shape can reach the target, using a grid of cells already covered
 * by opaque drawing. The cut method drops hidden quads, trims transparent margins and hands large
 * upright quads to cutAlongCells. That one asks footprintOf where the picture has ink and where it
 * is opaque, emits the cells still open, and only then marks its own opaque cells as covered.
 * Nothing else adds cover, so shapes have to arrive front to back for the grid to be right.
 */
#include "engine/render/Culler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Cutting up a quad of fewer cells costs more than it saves.
constexpr float kFewestCellsToCut = 12;

/// A share of one edge of a quad.
struct Stretch {
    // Shares run from 0 at the edge's start to 1 at its end. Nothing is left once `from` reaches
    // `to`.
    float from = 0;
    float to = 1;

    /// Keeps the part where a coordinate running from `start` to `end` along the edge lies between `low` and `high`.
    void keepWithin(float start, float end, float low, float high) {
        // The coordinate does not change along this edge, so it cannot limit the share, and
        // dividing by the difference would be dividing by zero.
        if (start == end) return;
        const float atLow = (low - start) / (end - start), atHigh = (high - start) / (end - start);
        // An edge from 100 to 300 in a box from 150 to 400 gives 0.25 and 1.5, so the share
        // becomes 0.25 to 1. Taking the smaller and the larger lets an edge run backwards, as in a
        // mirrored picture.
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    }
};

// Tries both axes, because an edge may run along either. The axis that stays constant changes
// nothing.
Stretch stretchWithin(Vec2 start, Vec2 end, const Rect& box) {
    Stretch stretch;
    stretch.keepWithin(start.x, end.x, box.minX(), box.maxX());
    stretch.keepWithin(start.y, end.y, box.minY(), box.maxY());
    return stretch;
}

/// The part of a quad whose positions or texture coordinates lie in `box`. They must run along its edges.
std::optional<Quad> partOf(const Quad& quad, Vec2 Vertex::*field, const Rect& box) {
    const Stretch across = stretchWithin(quad.bottomLeft.*field, quad.bottomRight.*field, box);
    const Stretch up = stretchWithin(quad.bottomLeft.*field, quad.topLeft.*field, box);
    if (across.from >= across.to || up.from >= up.to) return std::nullopt;
    // Slices of one picture must keep sharing their edges exactly.
    if (across.from == 0 && across.to == 1 && up.from == 0 && up.to == 1) return quad;
    return Quad{quad.at(across.from, up.from), quad.at(across.to, up.from), quad.at(across.from, up.to),
                quad.at(across.to, up.to)};
}

/// The texture coordinates outside which a texture shows nothing; none when it is inked from edge to edge.
std::optional<Rect> inkCoordinates(const Texture& texture) {
    const PixelBox& ink = texture.getInk().getBounds();
    // Filtering spreads a pixel into its neighbours.
    const Rect reach(ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2);
    // Ink from 1 to 99 in a picture 100 wide reaches from 0 to 100 once widened, so there is no
    // margin to trim. Both directions must be full for that.
    if (reach.size.width >= texture.getContentSize().width && reach.size.height >= texture.getContentSize().height) {
        return std::nullopt;
    }
    return texture.toTextureCoordinates(reach);
}

/// How an upright quad maps one axis of the target's pixels onto its texture's.
struct AxisMap {
    // Pixels count from the viewport's corner. The texel ends may run backwards when the picture
    // is flipped.
    float fromPixel, toPixel;
    float fromTexel, toTexel;
    float texels;

    /// The first and the last texel that filtering reads for the pixels from `low` to `high`.
    std::pair<float, float> texelsUnder(float low, float high) const {
        const auto texelAt = [this](float pixel) {
            return std::lerp(fromTexel, toTexel, std::clamp((pixel - fromPixel) / (toPixel - fromPixel), 0.0f, 1.0f));
        };
        const float a = texelAt(low), b = texelAt(high);
        // Widens by a texel each way for filtering: if pixels 100 to 200 show texels 0 to 50, a
        // cell from 120 to 140 covers 10 to 20 and reads 9 to 21. The limits keep the range inside
        // the picture and at least one texel wide, even at its ends.
        return {std::clamp(std::min(a, b) - 1, 0.0f, texels - 1), std::clamp(std::max(a, b) + 1, 1.0f, texels)};
    }
};

}  // namespace

Culler::Culler(const Rect& area, const PixelBox& viewport, BlendEquation equation)
    : viewport_(viewport),
      toPixels_(Affine::scaling(static_cast<float>(viewport.width) / area.size.width,
                                static_cast<float>(viewport.height) / area.size.height) *
                Affine::translation(-area.origin)),
      equation_(equation),
      covered_(viewport.width, viewport.height) {}

bool Culler::canShow(std::span<const Vertex> vertices, const Material& material) const {
    const auto isClear = [](const Vertex& vertex) { return vertex.color == Color4{}; };
    // Clear colours may be dropped only if transparent pixels leave the target alone. With a blend
    // like kBlendReplace they would still overwrite it.
    if (material.ignoresTransparentPixels(equation_) && std::ranges::all_of(vertices, isClear)) return false;
    // Tests the bounding box, so a slanted shape may be kept although it is hidden, but not the
    // reverse. A box outside the target touches no cells and counts as hidden.
    return !isHidden(toPixels_.apply(boundsOf(vertices)));
}

void Culler::cut(std::span<const Quad> quads, const Material& material, const std::optional<PixelBox>& clip,
                 std::vector<Quad>& pieces) {
    const Texture* texture = material.texture;
    const bool mayTrim = material.ignoresTransparentPixels(equation_);
    if (mayTrim && texture && texture->getInk().getBounds().isEmpty()) return;

    const std::optional<Rect> ink = mayTrim && texture ? inkCoordinates(*texture) : std::nullopt;
    const PixelBox box = clip.value_or(viewport_);
    // Moves the scissor box to count from the viewport's corner, as toPixels_ does: with the
    // viewport at x 100, a box at 130 starts at 30.
    const Rect clipPixels(box.x - viewport_.x, box.y - viewport_.y, box.width, box.height);
    const auto cellArea = static_cast<float>(covered_.getCellSide() * covered_.getCellSide());

    // The last quad lies in front, so it must add its cover before the quads beneath it are
    // tested.
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const Rect pixels = toPixels_.apply(quad->bounds());
        const bool isPlain = quad->isOneColor();
        if (isHidden(pixels) || (isPlain && mayTrim && quad->bottomLeft.color == Color4{})) continue;

        // Mipmaps spread the ink further than the texture's map tells.
        if (!isPlain || !material.isStandard() || (texture && texture->isShrunkOn(*quad, toPixels_.a))) {
            // Such a quad stays whole and marks no cells as covered, even where it is opaque.
            pieces.push_back(*quad);
        } else if (const std::optional<Quad> inked = ink ? partOf(*quad, &Vertex::uv, *ink) : *quad) {
            // With cells of 20 pixels the limit is 12 * 400 = 4800 pixels, so 80 by 60 is just
            // large enough. The size is taken before trimming.
            const bool isLarge = pixels.size.width * pixels.size.height >= kFewestCellsToCut * cellArea;
            if (isLarge && inked->isUpright()) {
                cutAlongCells(*inked, material, clipPixels, pieces);
            } else {
                pieces.push_back(*inked);
            }
        }
    }
}

void Culler::cutAlongCells(const Quad& quad, const Material& material, const Rect& clip, std::vector<Quad>& pieces) {
    const Rect pixels = toPixels_.apply(quad.bounds());
    if (!pixels.intersects(clip)) return;

    const CellSet::Block touched = covered_.touchedBy(pixels.intersection(clip));
    // Clipped as well, because pixels that the scissor box keeps out are not painted and must not
    // hide what lies beneath.
    const CellSet::Block filled = covered_.filledBy(pixels.intersection(clip));
    const Footprint footprint = footprintOf(quad, material.texture);
    const bool mayTrim = material.ignoresTransparentPixels(equation_);

    CellSet shown(viewport_.width, viewport_.height);
    for (int row = touched.rows.first; row < touched.rows.end; ++row) {
        shown[row] = touched.columns.bits() & ~covered_[row];
        // Where transparent pixels do change the target, cells without ink must be drawn too.
        if (mayTrim) shown[row] &= footprint.inked[row];
    }
    const Affine toPoints = toPixels_.inverse();
    while (const std::optional<CellSet::Block> block = shown.takeBlock()) {
        const Rect points = toPoints.apply(shown.pixelsOf(*block));
        // Cells at the rim stick out beyond the quad, so each block is cut back to the part they
        // share.
        if (const std::optional<Quad> piece = partOf(quad, &Vertex::position, points)) pieces.push_back(*piece);
    }

    // Cover is added only after the cutting above, or the quad would hide itself.
    if (!material.coversWhereOpaque(equation_) || quad.bottomLeft.color.a != kOpaque) return;
    for (int row = filled.rows.first; row < filled.rows.end; ++row) {
        // A cell must be both filled by the quad and opaque in the picture. One that the quad only
        // touches still shows what is beneath.
        covered_[row] |= filled.columns.bits() & footprint.opaque[row];
    }
}

Culler::Footprint Culler::footprintOf(const Quad& quad, const Texture* texture) const {
    const CellSet::Block cells = covered_.touchedBy(toPixels_.apply(quad.bounds()));
    Footprint footprint{{viewport_.width, viewport_.height}, {viewport_.width, viewport_.height}};
    // Without a texture, or with one that is opaque throughout, the cells need no lookup in the
    // picture.
    if (!texture || texture->getInk().isAllOpaque()) {
        footprint.inked.add(cells);
        footprint.opaque.add(cells);
        return footprint;
    }

    // Two opposite corners describe the whole mapping, because only upright quads get here.
    const Vec2 from = toPixels_.apply(quad.bottomLeft.position), to = toPixels_.apply(quad.topRight.position);
    const auto [width, height] = texture->getContentSize();
    const AxisMap across{from.x, to.x, quad.bottomLeft.uv.x * width, quad.topRight.uv.x * width, width};
    const AxisMap up{from.y, to.y, quad.bottomLeft.uv.y * height, quad.topRight.uv.y * height, height};
    const InkMap& ink = texture->getInk();
    // Goes from a target cell to its pixels, then to the texels read for them, then to the cells
    // of the texture's own grid, whose side may differ.
    const auto textureCellsUnder = [&](int column, int row) {
        const Rect cell = covered_.pixelsOf({{column, column + 1}, {row, row + 1}});
        const auto [left, right] = across.texelsUnder(cell.minX(), cell.maxX());
        const auto [top, bottom] = up.texelsUnder(cell.minY(), cell.maxY());
        return ink.getInkedCells().touchedBy({left, top, right - left, bottom - top});
    };

    // On an upright quad, texture columns depend only on the target column and texture rows only
    // on the target row. Working them out apart takes 90 lookups for 60 by 30 cells instead of
    // 1800.
    std::array<CellSet::Row, CellSet::kMostCells> textureColumns{};
    for (int column = cells.columns.first; column < cells.columns.end; ++column) {
        textureColumns[column] = textureCellsUnder(column, cells.rows.first).columns.bits();
    }
    for (int row = cells.rows.first; row < cells.rows.end; ++row) {
        const CellSet::Span textureRows = textureCellsUnder(cells.columns.first, row).rows;
        const CellSet::Row inked = ink.getInkedCells().inAny(textureRows);
        const CellSet::Row opaque = ink.getOpaqueCells().inAll(textureRows);
        for (int column = cells.columns.first; column < cells.columns.end; ++column) {
            // One inked texture cell is enough for ink, but all must be opaque for cover: under
            // columns 0110, a row value of 0100 passes as ink and fails as opaque. The conversion
            // to Row comes before the shift, because a bool would shift as an int, too narrow for
            // 64 columns.
            footprint.inked[row] |= CellSet::Row{(textureColumns[column] & inked) != 0} << column;
            footprint.opaque[row] |= CellSet::Row{(textureColumns[column] & ~opaque) == 0} << column;
        }
    }
    return footprint;
}

}  // namespace engine
