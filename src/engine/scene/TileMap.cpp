/*
 * Turns a map's tile layers into quads once, at loading. init walks the layers in order, and
 * addTile gathers consecutive tiles of equal texture and opacity into runs, which draw passes to
 * the renderer one by one. Colours are filled in separately by onDisplayedColorChanged, so a
 * change of colour leaves the geometry alone.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/TileMapFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Where a tile lies in its set's picture; nothing when the picture has no such tile.
std::optional<Rect> findTile(const TileMapFile::TileSet& set, const Texture& texture, std::uint32_t id) {
    const int stepX = set.tileWidth + set.spacing;
    const int stepY = set.tileHeight + set.spacing;
    // The last tile has no spacing after it, so one is added before dividing. With 32 pixel tiles,
    // margin 1 and spacing 2, a picture 68 wide gives (68 - 2 + 2) / 34 = 2 columns; without the
    // addition it would give 1.
    const int columns = (texture.getWidth() - 2 * set.margin + set.spacing) / stepX;
    const int rows = (texture.getHeight() - 2 * set.margin + set.spacing) / stepY;
    const auto index = static_cast<int>(id - set.firstId);
    // Columns are tested by themselves because two negative counts would multiply to a positive
    // one.
    if (columns <= 0 || index >= columns * rows) return {};
    return Rect(set.margin + index % columns * stepX, set.margin + index / columns * stepY, set.tileWidth,
                set.tileHeight);
}

// Mirrors the picture by swapping texture corners, leaving the positions alone. The diagonal swap
// has to come first, since the order changes the result: diagonal and then horizontal makes a
// quarter turn clockwise.
void applyFlips(Quad& quad, std::uint32_t cell) {
    if (cell & TileMapFile::kFlippedDiagonally) std::swap(quad.bottomLeft.uv, quad.topRight.uv);
    if (cell & TileMapFile::kFlippedHorizontally) {
        std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
        std::swap(quad.topLeft.uv, quad.topRight.uv);
    }
    if (cell & TileMapFile::kFlippedVertically) {
        std::swap(quad.bottomLeft.uv, quad.topLeft.uv);
        std::swap(quad.bottomRight.uv, quad.topRight.uv);
    }
}

}  // namespace

TileMap* TileMap::create(const std::string& file) {
    std::string problem;
    if (const std::optional<TileMapFile> map = TileMapFile::load(file, problem)) {
        if (auto* node = makeAndInit<TileMap>(*map)) return node;
        problem = "a picture is missing or lacks a tile";
    }
    log("cannot use tile map %s: %s", file.c_str(), problem.c_str());
    reportMissing(file);
    return nullptr;
}

bool TileMap::init(const TileMapFile& map) {
    std::vector<Texture*> textures;
    for (const TileMapFile::TileSet& set : map.tileSets) {
        Texture* texture = TextureCache::instance().addImage(set.picture);
        if (!texture) return false;
        texture->setSmooth(false);  // Filtering would pull in the edges of neighbouring tiles.
        textures.push_back(texture);
    }

    for (const TileMapFile::Layer& layer : map.layers) {
        for (int index = 0; index < map.columns * map.rows; ++index) {
            const std::uint32_t cell = layer.cells[index];
            // The flip flags share the cell with the id, and an id of 0 is an empty cell.
            const std::uint32_t id = cell & TileMapFile::kIdMask;
            if (id == 0) continue;

            const int set = map.findTileSet(id);
            const auto source = set < 0 ? std::nullopt : findTile(map.tileSets[set], *textures[set], id);
            if (!source) return false;

            // Cells are listed from the top row down while y goes up: in a map of 10 rows of 32,
            // the first row lies at 9 * 32 = 288. A tile larger than its cell sticks out to the
            // right and upwards.
            const Vec2 corner(index % map.columns * map.tileWidth,
                              (map.rows - 1 - index / map.columns) * map.tileHeight);
            Quad quad = Quad::covering({corner, source->size}, textures[set]->toTextureCoordinates(*source), {});
            applyFlips(quad, cell);
            addTile(textures[set], layer.opacity, quad);
        }
    }
    setContentSize({map.columns * map.tileWidth, map.rows * map.tileHeight});
    // The quads were made without their colour and get it here.
    onDisplayedColorChanged();
    return true;
}

// Only the last run is compared, because joining an earlier one would change the drawing order.
// Textures A, A, B, A make three runs.
void TileMap::addTile(Texture* texture, float opacity, const Quad& quad) {
    const bool continues = !runs_.empty() && runs_.back().texture == texture && runs_.back().opacity == opacity;
    if (!continues) runs_.push_back({texture, opacity, {}});
    runs_.back().quads.push_back(quad);
}

void TileMap::onDisplayedColorChanged() {
    for (Run& run : runs_) {
        // A displayed opacity of 200 in a layer of 0.5 gives 100.
        const auto opacity = static_cast<std::uint8_t>(getDisplayedOpacity() * run.opacity);
        const Color4 color = premultiplied(getDisplayedColor(), opacity);
        for (Quad& quad : run.quads) quad.setColor(color);
    }
}

void TileMap::draw(Renderer& renderer, const Affine& nodeToTarget) {
    for (const Run& run : runs_)
        renderer.addQuads(run.quads, {.texture = run.texture}, nodeToTarget, getGlobalZOrder());
}

}  // namespace engine
