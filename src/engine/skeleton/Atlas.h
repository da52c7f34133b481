#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine::skeleton {

/// One picture file of an atlas.
struct AtlasPage {
    std::string path;
    Ref<Texture> texture;  ///< Null when the picture could not be loaded; its regions are then not drawn.
    Size size;             ///< In pixels; zero without a texture.
};

/// One named picture on a page, in pixels.
struct AtlasRegion {
    std::string name;
    const AtlasPage* page = nullptr;
    Vec2 corner;           ///< Top-left corner on the page, y down.
    Size size;             ///< Of the stored picture, upright.
    Size untrimmedSize;    ///< Of the picture before its clear margins were cut off.
    Vec2 trimOffset;       ///< The margins cut off at the left and at the bottom.
    bool rotated = false;  ///< Stored a quarter turn counter-clockwise.

    /// Where on the page a point of the upright picture lies; both count from 0 to 1 from the top left.
    Vec2 textureCoordinate(Vec2 fraction) const;
};

/// The pictures of a skeleton: named regions packed on pages. See docs/formats/atlas.md.
class Atlas {
public:
    /// Answers the texture of the page at a path, or null.
    using PageSource = std::function<Ref<Texture>(const std::string& path)>;

    /// Null when the file is missing or malformed. Page names are relative to the file's folder. A file past its
    /// budget, or one that finds no memory as it is read, is named as damaged.
    static std::unique_ptr<Atlas> fromFile(const std::string& file, const PageSource& source);
    /// Null when the text is malformed or has no page. `folder` is empty or ends in a slash.
    static std::unique_ptr<Atlas> fromText(std::string_view text, const std::string& folder, const PageSource& source);

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The first region of that name, or null.
    const AtlasRegion* findRegion(std::string_view name) const;
    const std::deque<AtlasPage>& pages() const { return pages_; }

private:
    enum class Parsed { Whole, Malformed, NoMemory };

    static std::unique_ptr<Atlas> read(std::string_view text, const std::string& folder, const PageSource& source,
                                       Parsed& parsed);
    bool parse(std::string_view text, const std::string& folder);

    // Deques, because regions point at their pages and attachments at their regions.
    std::deque<AtlasPage> pages_;
    std::deque<AtlasRegion> regions_;
    std::unordered_map<std::string_view, const AtlasRegion*> regionsByName_;  // The first of each name.
};

}  // namespace engine::skeleton
