#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What an orthogonal TMX file says (docs/formats/tile-map.md). Lengths are in pixels.
struct TileMapFile {
    /// A cell holds a tile's id, 0 for none, with these flags in its top bits.
    static constexpr std::uint32_t kFlippedHorizontally = 0x80000000;
    static constexpr std::uint32_t kFlippedVertically = 0x40000000;
    static constexpr std::uint32_t kFlippedDiagonally = 0x20000000;
    static constexpr std::uint32_t kIdMask = 0x0fffffff;

    /// A picture cut into tiles, which are numbered row by row from `firstId`.
    struct TileSet {
        std::string picture;
        std::uint32_t firstId = 1;
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
    };

    struct Layer {
        float opacity = 1;
        std::vector<std::uint32_t> cells;  ///< One for each place of the grid, row by row from the top.
    };

    /// Nothing when the file is missing, damaged or of another sort; `problem` then says why.
    static std::optional<TileMapFile> load(const std::string& file, std::string& problem);

    /// The index of the set that a tile id falls in, or -1.
    int findTileSet(std::uint32_t id) const;

    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TileSet> tileSets;  ///< By ascending first id.
    std::vector<Layer> layers;      ///< The visible ones, back to front.
};

}  // namespace engine
