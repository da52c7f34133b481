#include "engine/render/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 1000;
/// Text is painted finer than it is shown, so it stays sharp between pixels and while it swells.
constexpr float kOversampling = 2;
/// Paints a very large text more coarsely rather than not at all.
constexpr float kLongestPicture = 3800;

int nearest(float value) { return static_cast<int>(std::lround(value)); }

// A font file begins with its table directory, which starts with one of these tags, or, for a collection, with where
// each face's directory lies. Files of other kinds are left to the font library to judge.
constexpr std::string_view kCollectionTag = "ttcf";
constexpr std::string_view kFaceTags[] = {std::string_view("\0\1\0\0", 4), "OTTO", "true", "typ1"};
constexpr std::size_t kDirectoryHeader = 12;  ///< Before the directory's records: a tag, a count and three numbers.
constexpr std::size_t kTableCountAt = 4;
constexpr std::size_t kTableRecord = 16;  ///< A table's tag, checksum, offset and length.
constexpr std::size_t kTableOffsetAt = 8;
constexpr std::size_t kTableLengthAt = 12;
constexpr std::size_t kFaceOffset = 4;  ///< Where a face's directory lies, after the collection's header.

/// The big-endian number of `width` bytes at `at`, which the caller has checked lies within `bytes`.
std::uint64_t numberAt(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t number = 0;
    for (std::size_t each = 0; each < width; ++each) number = number << 8 | static_cast<std::uint8_t>(bytes[at + each]);
    return number;
}

/// Why the table directory at `at` claims bytes that the file does not have; "" when every table lies within it.
std::string directoryPastTheEnd(std::string_view bytes, std::uint64_t at) {
    if (at + kDirectoryHeader > bytes.size()) return format("its table directory at byte %ju lies past its end", at);
    const std::uint64_t tables = numberAt(bytes, at + kTableCountAt, 2);
    if (at + kDirectoryHeader + tables * kTableRecord > bytes.size())
        return format("its directory of %ju tables lies past its end", tables);

    for (std::uint64_t record = at + kDirectoryHeader; record < at + kDirectoryHeader + tables * kTableRecord;
         record += kTableRecord) {
        const std::uint64_t offset = numberAt(bytes, record + kTableOffsetAt, 4);
        const std::uint64_t length = numberAt(bytes, record + kTableLengthAt, 4);
        if (offset + length > bytes.size()) {
            return format("its table \"%s\" claims %ju bytes at byte %ju, more than its %zu bytes hold",
                          std::string(bytes.substr(record, 4)).c_str(), length, offset, bytes.size());
        }
    }
    return "";
}

/// Why a font's tables, or those of a collection's first face, which is the one shown, claim bytes that the file
/// does not have; "" when they do not. The face would otherwise be given room for what it claims, and a file that
/// claims gigabytes could be small.
std::string tablesPastTheEnd(std::string_view bytes) {
    if (std::ranges::any_of(kFaceTags, [bytes](std::string_view tag) { return bytes.starts_with(tag); }))
        return directoryPastTheEnd(bytes, 0);
    if (!bytes.starts_with(kCollectionTag)) return "";
    if (kDirectoryHeader + kFaceOffset > bytes.size()) return "its list of faces lies past its end";
    return directoryPastTheEnd(bytes, numberAt(bytes, kDirectoryHeader, kFaceOffset));
}

/// A glyph's shape and the pixel where its pen point lies.
struct Stamp {
    const Coverage* shape;
    int x, y;
};

/// One colour of a text.
struct Coat {
    Color4 color;
    std::vector<Stamp> stamps;
};

/// The pixels that the coats touch, with a transparent margin for filtering to fade into.
PixelBox boundsOf(const std::vector<Coat>& coats) {
    std::optional<Rect> bounds;
    for (const Coat& coat : coats) {
        for (const Stamp& stamp : coat.stamps) {
            const PixelBox& box = stamp.shape->getBox();
            const Rect touched(stamp.x + box.x - 1, stamp.y + box.y - 1, box.width + 2, box.height + 2);
            bounds = touched.unitedWith(bounds.value_or(touched));
        }
    }
    const Rect box = bounds.value_or(Rect());
    return {nearest(box.minX()), nearest(box.minY()), nearest(box.size.width), nearest(box.size.height)};
}

void paintCoat(Image& image, const PixelBox& bounds, const Coat& coat) {
    Coverage coverage(bounds);
    for (const Stamp& stamp : coat.stamps) coverage.add(*stamp.shape, stamp.x, stamp.y);

    const uint8_t* covered = coverage.row(bounds.y);
    uint8_t* const end = image.getData() + image.getDataLength();
    for (uint8_t* pixel = image.getData(); pixel != end; pixel += Image::kBytesPerPixel, ++covered) {
        const int alpha = *covered * coat.color.a / kOpaque;
        if (alpha == 0) continue;

        uint8_t* channel = pixel;
        for (int value : {coat.color.r, coat.color.g, coat.color.b, kOpaque}) {
            *channel = static_cast<uint8_t>((value * alpha + *channel * (kOpaque - alpha) + kOpaque / 2) / kOpaque);
            ++channel;
        }
    }
}

float longestSide(std::span<const PlacedGlyph> glyphs, float size, const TextStyle& style) {
    Rect extent(glyphs.front().position, {});
    for (const PlacedGlyph& glyph : glyphs) extent = extent.unitedWith({glyph.position, {}});
    return std::max(extent.size.width, extent.size.height) + 2 * (size + style.outlineWidth) +
           style.shadowOffset.length();
}

}  // namespace

Ref<TrueTypeFont> TrueTypeFont::open(const std::string& fullPath, TrueTypeFont* fallback) {
    Ref<TrueTypeFont> font = open(fullPath, FallbackOpener());
    if (font) font->fallback_ = fallback;
    return font;
}

Ref<TrueTypeFont> TrueTypeFont::open(const std::string& fullPath, FallbackOpener openFallback) {
    if (fullPath.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;

    ReadFailure failure;
    std::optional<std::string> bytes = Files::instance().read(fullPath, Files::kMostOutlineFontBytes, &failure);
    std::string damage = failure.isDamage() ? failure.why : "";
    if (bytes) damage = tablesPastTheEnd(*bytes);
    if (!damage.empty()) log("The font \"%s\" is damaged: %s", fullPath.c_str(), damage.c_str());
    if (!bytes || !damage.empty()) return nullptr;

    Ref<TrueTypeFont> font = makeRef<TrueTypeFont>();
    font->bytes_ = std::move(*bytes);
    for (Face* face : {&font->measuring_, &font->painting_}) {
        // Each face reads the bytes as it needs them, through a source of its own that it closes.
        SDL_RWops* source = SDL_RWFromConstMem(font->bytes_.data(), static_cast<int>(font->bytes_.size()));
        face->reset(source ? TTF_OpenFontRW(source, 1, kMeasuringSize) : nullptr);
        if (!*face) return nullptr;
        TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
    }
    font->openFallback_ = std::move(openFallback);
    return font;
}

TrueTypeFont* TrueTypeFont::fallback() {
    if (openFallback_) fallback_ = std::exchange(openFallback_, {})();
    return fallback_;
}

/// Spaces and line feeds are left out of every layout, so any face will do for them.
bool TrueTypeFont::provides(char32_t character) const {
    return character <= U' ' || TTF_GlyphIsProvided32(measuring_.get(), character) != 0;
}

Font& TrueTypeFont::faceFor(std::u32string_view text) {
    for (TrueTypeFont* font = this; font; font = font->fallback()) {
        if (std::ranges::all_of(text, [font](char32_t character) { return font->provides(character); })) return *font;
    }
    return *this;
}

/// The first font of the chain that has the character; this one, which shows a box, when none has.
TrueTypeFont& TrueTypeFont::providerOf(char32_t character) {
    for (TrueTypeFont* font = this; font; font = font->fallback()) {
        if (font->provides(character)) return *font;
    }
    return *this;
}

float TrueTypeFont::getLineHeight(float size) const {
    return std::round(size * static_cast<float>(TTF_FontLineSkip(measuring_.get())) / kMeasuringSize);
}

float TrueTypeFont::getAdvance(char32_t character, float size) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(providerOf(character).measuring_.get(), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second * size;
}

const Coverage& TrueTypeFont::glyph(char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = glyphs_.try_emplace({character, pixelSize, outline});
    if (isNew) entry->second = providerOf(character).rasterise(character, pixelSize, outline);
    return entry->second;
}

/// The glyph, or with `outline` the band along its edges, placed from its pen point on the baseline.
Coverage TrueTypeFont::rasterise(char32_t character, int pixelSize, int outline) {
    TTF_Font* face = painting_.get();
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface is a line high, and grows where the glyph sticks out to the left or above.
    left = std::min(left, 0) - outline;
    top = -std::max(top, TTF_FontAscent(face)) - outline;

    TTF_SetFontOutline(face, outline);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {kOpaque, kOpaque, kOpaque, kOpaque}));
    if (!surface) return {};

    Coverage coverage({left, top, surface->w, surface->h});
    const auto* row = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(row);
        std::transform(pixels, pixels + surface->w, coverage.row(top + y), [](uint32_t argb) { return argb >> 24; });
    }
    return coverage;
}

TextPicture TrueTypeFont::paint(std::span<const PlacedGlyph> glyphs, float size, const TextStyle& style,
                                float pixelsPerPoint) {
    if (glyphs.empty() || size <= 0) return {};

    const float wantedScale =
        std::min(pixelsPerPoint * kOversampling, kLongestPicture / longestSide(glyphs, size, style));
    const int pixelSize = std::max(nearest(size * wantedScale), 1);
    const float scale = static_cast<float>(pixelSize) / size;
    const int outline = std::max(nearest(style.outlineWidth * scale), 0);
    const float ascent = std::round(size * static_cast<float>(TTF_FontAscent(measuring_.get())) / kMeasuringSize);

    const auto coat = [&](Color4 color, Vec2 shift, int spread) {
        Coat result{color, {}};
        for (const PlacedGlyph& placed : glyphs) {
            const Vec2 pen = (placed.position + shift - Vec2(0, ascent)) * scale;
            const int x = nearest(pen.x), y = nearest(-pen.y);
            result.stamps.push_back({&glyph(placed.character, pixelSize, 0), x, y});
            if (spread > 0) result.stamps.push_back({&glyph(placed.character, pixelSize, spread), x, y});
        }
        return result;
    };
    std::vector<Coat> coats;
    if (style.shadowed) coats.push_back(coat(style.shadowColor, style.shadowOffset, outline));
    if (outline > 0) coats.push_back(coat(style.outlineColor, {}, outline));
    coats.push_back(coat(style.color, {}, 0));

    const PixelBox bounds = boundsOf(coats);
    const Ref<Image> image = Image::create(bounds.width, bounds.height);
    for (const Coat& each : coats) paintCoat(*image, bounds, each);

    Texture* texture = Texture::create(*image);
    if (!texture) return {};
    const Rect area(Vec2(bounds.x, -bounds.y - bounds.height) / scale, texture->getContentSize() * (1 / scale));
    return {texture, {Quad::covering(area, {0, 0, 1, 1}, withAlpha(kWhite))}};
}

int TrueTypeFont::getKeptGlyphCount() const {
    return static_cast<int>(glyphs_.size()) + (fallback_ ? fallback_->getKeptGlyphCount() : 0);
}

/// The faces it falls back on paint lines of their own, and keep their glyphs apart.
void TrueTypeFont::forgetGlyphs() {
    glyphs_.clear();
    if (fallback_) fallback_->forgetGlyphs();
}

}  // namespace engine
