/*
 * Turns the line-based text of an atlas into pages and regions, then asks the caller's source for
 * the texture of each page. The text is parsed to its end before the first texture is requested,
 * so malformed text loads no picture. Both public factories go through `read`, which reports its
 * outcome as a status. Regions point at their pages, and the name index holds views into the
 * regions' own names, so pages, regions and names must stay put once parsed.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::skeleton {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Cuts off and answers what stands before the next `mark`, or all that is left.
std::string_view takeUntil(std::string_view& text, char mark) {
    // Without a mark, `find` answers npos and the head is the whole text.
    const std::string_view head = text.substr(0, text.find(mark));
    // The extra character is the mark itself. The minimum covers text without one: for "ab" the
    // head has 2 characters, and removing 3 would run past the end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

bool readNumber(std::string_view text, float& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text, so "12px" fails. `from_chars` also reads "inf" and
    // "nan", which the last test turns away.
    return error == std::errc() && stop == end && std::isfinite(number);
}

bool readPair(std::string_view text, float& first, float& second) {
    return readNumber(takeUntil(text, ','), first) && readNumber(trimmed(text), second);
}

// Only a malformed pair fails. Unknown keys are skipped, so files may carry properties that are
// not used here.
bool readProperty(std::string_view line, AtlasRegion& region) {
    const std::string_view key = takeUntil(line, ':');
    if (key == "xy") return readPair(line, region.corner.x, region.corner.y);
    if (key == "size") return readPair(line, region.size.width, region.size.height);
    if (key == "orig") return readPair(line, region.untrimmedSize.width, region.untrimmedSize.height);
    if (key == "offset") return readPair(line, region.trimOffset.x, region.trimOffset.y);
    if (key == "rotate") region.rotated = trimmed(line) == "true";
    return true;
}

}  // namespace

Vec2 AtlasRegion::textureCoordinate(Vec2 fraction) const {
    // A turned picture takes up height by width on the page, and its top left lies at the bottom
    // left there. For an upright size of 30 by 50, fraction (0, 0) gives (0, 30) and (1, 0) gives
    // (0, 0).
    const Vec2 inside = rotated ? Vec2{fraction.y * size.height, (1 - fraction.x) * size.width}
                                : Vec2{fraction.x * size.width, fraction.y * size.height};
    return {(corner.x + inside.x) / page->size.width, (corner.y + inside.y) / page->size.height};
}

std::unique_ptr<Atlas> Atlas::fromFile(const std::string& file, const PageSource& source) {
    ReadFailure failure;
    const std::optional<std::string> text = Files::instance().read(file, Files::kMostSkeletonBytes, &failure);
    if (failure.isDamage()) log("The atlas \"%s\" is damaged: %s", file.c_str(), failure.why.c_str());
    if (!text) return nullptr;

    Parsed parsed = Parsed::Whole;
    std::unique_ptr<Atlas> atlas = read(*text, Files::folderOf(file), source, parsed);
    if (parsed == Parsed::NoMemory) log("The atlas \"%s\" is damaged: %s", file.c_str(), ReadFailure::kNoMemoryToParse);
    return atlas;
}

std::unique_ptr<Atlas> Atlas::fromText(std::string_view text, const std::string& folder, const PageSource& source) {
    Parsed parsed = Parsed::Whole;
    return read(text, folder, source, parsed);
}

std::unique_ptr<Atlas> Atlas::read(std::string_view text, const std::string& folder, const PageSource& source,
                                   Parsed& parsed) {
    std::unique_ptr<Atlas> atlas;
    // Covers the parsing only: whatever the page source throws later passes through to the caller.
    try {
        atlas = std::make_unique<Atlas>();
        parsed = atlas->parse(text, folder) ? Parsed::Whole : Parsed::Malformed;
    } catch (const std::bad_alloc&) {
        parsed = Parsed::NoMemory;  // Damage, like an atlas that does not parse.
    }
    if (parsed != Parsed::Whole) return nullptr;

    // A page without a texture does not fail the atlas; it keeps its zero size.
    for (AtlasPage& page : atlas->pages_) {
        page.texture = source(page.path);
        if (page.texture) page.size = page.texture->getContentSize();
    }
    return atlas;
}

// The kind of a line follows from its place: the first after a blank line names a page, one
// without a colon opens a region, and one with a colon sets a property of the open region.
// Properties that stand before a page's first region belong to the page and are skipped.
bool Atlas::parse(std::string_view text, const std::string& folder) {
    bool pageIsNext = true;
    AtlasRegion* region = nullptr;
    while (!text.empty()) {
        const std::string_view line = takeUntil(text, '\n');
        if (line.empty()) {
            pageIsNext = true;
        } else if (pageIsNext) {
            pages_.emplace_back().path = folder + std::string(line);
            pageIsNext = false;
            // Otherwise the new page's own properties would overwrite the last region of the page
            // before.
            region = nullptr;
        } else if (line.find(':') == std::string_view::npos) {
            region = &regions_.emplace_back();
            region->name = line;
            region->page = &pages_.back();
        } else if (region && !readProperty(line, *region)) {
            return false;
        }
    }
    for (AtlasRegion& each : regions_) {
        // Regions that state no untrimmed size count as untrimmed, which also keeps later
        // divisions by that size meaningful.
        if (each.untrimmedSize.width == 0 || each.untrimmedSize.height == 0) each.untrimmedSize = each.size;
        // A deque's elements stay where they are, and so do their names.
        regionsByName_.try_emplace(each.name, &each);
    }
    return !pages_.empty();
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto found = regionsByName_.find(name);
    return found == regionsByName_.end() ? nullptr : found->second;
}

}  // namespace engine::skeleton
