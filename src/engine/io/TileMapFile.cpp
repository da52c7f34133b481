/*
 * Reads an orthogonal TMX map from XML into plain structs, or answers nothing together with a
 * reason. The text is read within a size budget and parsed; then the map's measures, its tile sets
 * and its visible layers are taken in that order, and the first thing found wrong ends the
 * reading. The measures come first because each layer's cells are counted against the grid. The
 * tile sets end up sorted by first id, which the later search for a tile's set depends on.
 */
#include "engine/io/TileMapFile.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <new>
#include <string_view>

#include "engine/io/Files.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

/// Bounds every count and length, so that their products fit an int.
constexpr int kLargestMeasure = 1 << 14;

// The upper bound of 16384 keeps the product of two measures at 2^28 or less. `least` is 0 for
// lengths that may be absent, such as a margin.
bool isMeasure(int value, int least = 1) { return value >= least && value <= kLargestMeasure; }

std::optional<TileMapFile::TileSet> readTileSet(const XMLElement& element, const std::string& folder) {
    const XMLElement* image = element.FirstChildElement("image");
    const char* source = image ? image->Attribute("source") : nullptr;
    if (!source) return {};

    TileMapFile::TileSet set{.picture = folder + source,
                             .firstId = element.UnsignedAttribute("firstgid", 1),
                             .tileWidth = element.IntAttribute("tilewidth"),
                             .tileHeight = element.IntAttribute("tileheight"),
                             .margin = element.IntAttribute("margin"),
                             .spacing = element.IntAttribute("spacing")};
    const bool sound =
        isMeasure(set.tileWidth) && isMeasure(set.tileHeight) && isMeasure(set.margin, 0) && isMeasure(set.spacing, 0);
    return sound ? std::optional(set) : std::nullopt;
}

/// Empty when the text holds anything but numbers, commas and blanks.
std::vector<std::uint32_t> readNumbers(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<std::uint32_t> cells;
    for (auto at = text.find_first_not_of(kSeparators); at != text.npos; at = text.find_first_not_of(kSeparators, at)) {
        // The number goes straight into a new cell. A letter, a minus sign or a value beyond 32
        // bits is an error and drops the whole list; in "12x" the 12 is read first, and the x
        // fails on the next round.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), cells.emplace_back());
        if (error != std::errc{}) return {};
        at = end - text.data();
    }
    return cells;
}

/// Empty for an encoding that is not read.
std::vector<std::uint32_t> readCells(const XMLElement* data) {
    if (!data) return {};
    // Without an encoding the tiles are child elements. Base64 text has no such children, so its
    // empty list fails the count in readMap.
    if (data->Attribute("encoding", "csv")) return readNumbers(data->GetText() ? data->GetText() : "");

    std::vector<std::uint32_t> cells;
    for (auto* tile = data->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        cells.push_back(tile->UnsignedAttribute("gid"));
    }
    return cells;
}

/// Answers what is wrong, or null.
const char* readMap(const XMLElement* root, const std::string& folder, TileMapFile& map) {
    if (!root || !root->Attribute("orientation", "orthogonal")) return "it is no orthogonal map";

    map.columns = root->IntAttribute("width");
    map.rows = root->IntAttribute("height");
    map.tileWidth = root->IntAttribute("tilewidth");
    map.tileHeight = root->IntAttribute("tileheight");
    if (!isMeasure(map.columns) || !isMeasure(map.rows) || !isMeasure(map.tileWidth) || !isMeasure(map.tileHeight)) {
        return "its size is out of range";
    }

    for (auto* element = root->FirstChildElement("tileset"); element;
         element = element->NextSiblingElement("tileset")) {
        const auto set = readTileSet(*element, folder);
        if (!set) return "a tile set lacks its picture or its tile size";
        map.tileSets.push_back(*set);
    }
    // Sets with equal first ids keep the file's order, and findTileSet then picks the last of
    // them.
    std::ranges::stable_sort(map.tileSets, {}, &TileMapFile::TileSet::firstId);

    for (auto* element = root->FirstChildElement("layer"); element; element = element->NextSiblingElement("layer")) {
        // Skipped before its cells are read, so a hidden layer cannot make the map fail.
        if (!element->BoolAttribute("visible", true)) continue;
        const float opacity = element->FloatAttribute("opacity", 1);
        // Opacity is held within 0 to 1: 1.5 becomes 1, while -1 or NaN becomes 0.
        map.layers.push_back(
            {opacity > 0 ? std::min(opacity, 1.0f) : 0, readCells(element->FirstChildElement("data"))});
        if (std::ssize(map.layers.back().cells) != map.columns * map.rows) {
            return "a layer does not fill the grid with CSV or XML tiles";
        }
    }
    return nullptr;
}

}  // namespace

std::optional<TileMapFile> TileMapFile::load(const std::string& file, std::string& problem) {
    ReadFailure failure;
    const std::optional<std::string> text = Files::instance().read(file, Files::kMostTileMapBytes, &failure);
    if (!text) {
        problem = failure.isDamage() ? failure.why : "it cannot be read";
        return {};
    }
    try {
        tinyxml2::XMLDocument document;
        if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
            problem = "it is not XML";
            return {};
        }
        TileMapFile map;
        if (const char* fault = readMap(document.FirstChildElement("map"), Files::folderOf(file), map)) {
            problem = fault;
            return {};
        }
        return map;
    } catch (const std::bad_alloc&) {
        problem = ReadFailure::kNoMemoryToParse;
        return {};
    }
}

// With first ids 1 and 101, id 100 gives 0, id 101 gives 1 and id 0 gives -1. The flags must be
// masked off beforehand, since a flipped cell would compare as a huge id.
int TileMapFile::findTileSet(std::uint32_t id) const {
    return static_cast<int>(std::ranges::upper_bound(tileSets, id, {}, &TileSet::firstId) - tileSets.begin()) - 1;
}

}  // namespace engine
