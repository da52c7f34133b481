#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

struct TileMapFile;

/// Shows the tile layers of an orthogonal TMX file (docs/formats/tile-map.md). Its content size is the whole grid, and
/// it is anchored at its lower left corner.
class TileMap : public Node {
public:
    /// A missing or damaged map, or one whose pictures cannot be loaded, is logged and gives null.
    static TileMap* create(const std::string& file);

    bool init(const TileMapFile& map);
    using Node::init;

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

protected:
    void onDisplayedColorChanged() override;

private:
    /// Tiles that follow each other in drawing order and look alike.
    struct Run {
        Ref<Texture> texture;
        float opacity = 1;
        std::vector<Quad> quads;
    };

    void addTile(Texture* texture, float opacity, const Quad& quad);

    std::vector<Run> runs_;
};

}  // namespace engine
