#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"
#include "engine/render/Vertex.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;

thread_local bool premultiplyOnLoad = true;

void startCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

Surface converted(SDL_Surface* surface, Uint32 format) {
    return Surface(surface ? SDL_ConvertSurfaceFormat(surface, format, 0) : nullptr);
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
/// The start of the picture, and the marker byte of the segment after it, as every encoder writes them.
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF";
constexpr std::size_t kChunkFrame = 12;  // Its length, its type and, after the data, its check sum.
constexpr std::size_t kPngWidthAt = 16;  // In the header chunk, which comes first.

bool isPng(std::string_view bytes) { return bytes.starts_with(kPngSignature); }
bool isJpeg(std::string_view bytes) { return bytes.starts_with(kJpegStart); }

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < 4; ++index) number = number << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    return number;
}

/// Whether a PNG has all its chunks, up to the last. The decoder can go round for ever on one that stops inside a
/// chunk, reading what it read before. A JPEG is left to the decoder.
bool isWholeIfPng(std::string_view bytes) {
    if (!isPng(bytes)) return true;
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + length;
    }
    return false;
}

/// The sides of a picture as its header gives them, and the most pixels that its bytes can hold, as far as its coding
/// tells. A tiny file that claims a huge picture has the decoder make room for all of it before it finds the data
/// short.
struct Sides {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t mostPixels = std::numeric_limits<std::uint64_t>::max();
};

/// At best, deflate gives 258 bytes for each two bits of the stream.
constexpr std::uint64_t kMostInflation = 1032;
/// Room for the first bytes of a stream, which stand for themselves.
constexpr std::uint64_t kInflationSlack = 1024;
constexpr std::uint64_t kBitsPerByte = 8;

/// How many bits a PNG pixel takes, from its header's bit depth and colour type; 0 for a type there is none of.
std::uint64_t pngBitsPerPixel(std::string_view bytes) {
    constexpr std::size_t kDepthAt = 24, kColourTypeAt = 25;
    constexpr std::uint8_t kChannelsOfType[] = {1, 0, 3, 1, 2, 0, 4};  // Grey, RGB, palette, grey and alpha, RGBA.
    if (bytes.size() <= kColourTypeAt) return 0;
    const std::uint8_t type = static_cast<std::uint8_t>(bytes[kColourTypeAt]);
    const std::uint64_t channels = type < std::size(kChannelsOfType) ? kChannelsOfType[type] : 0;
    return channels * static_cast<std::uint8_t>(bytes[kDepthAt]);
}

/// As many as its data chunks inflate to at best, counted without the filter byte of each row.
std::uint64_t pngMostPixels(std::string_view bytes) {
    const std::uint64_t bits = pngBitsPerPixel(bytes);
    if (bits == 0) return std::numeric_limits<std::uint64_t>::max();  // The decoder refuses it.
    std::uint64_t stream = 0;
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) break;
        if (bytes.substr(at + 4, 4) == "IDAT") stream += length;
        at += kChunkFrame + length;
    }
    return (kMostInflation * stream + kInflationSlack) * kBitsPerByte / bits;
}

/// Huffman coding spends a bit at least on each block of 8 x 8 samples, and even the smallest of a picture's components
/// has a sample for every 16 pixels. Arithmetic coding sets no such bound.
std::uint64_t jpegMostPixels(std::string_view bytes, std::uint8_t frame) {
    constexpr std::uint8_t kLastHuffmanFrame = 0xC3;
    constexpr std::uint64_t kPixelsPerBit = 8 * 8 * 16;
    if (frame > kLastHuffmanFrame) return std::numeric_limits<std::uint64_t>::max();
    return bytes.size() * kBitsPerByte * kPixelsPerBit;
}

std::uint16_t bigEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) << 8 |
                                      static_cast<std::uint8_t>(bytes[at + 1]));
}

constexpr std::uint8_t kJpegMarker = 0xFF;
constexpr std::size_t kNoMarker = std::string_view::npos;

/// Where the next marker of a JPEG begins, from `at`, found as the decoder finds it: past bytes that are not one, such
/// as coded data, past a marker byte followed by a zero, and past the fill bytes before it.
std::size_t nextJpegMarker(std::string_view bytes, std::size_t at) {
    constexpr std::uint8_t kStuffed = 0x00;
    while (at < bytes.size()) {
        const void* found = std::memchr(bytes.data() + at, kJpegMarker, bytes.size() - at);
        if (!found) return kNoMarker;
        at = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        while (at + 1 < bytes.size() && static_cast<std::uint8_t>(bytes[at + 1]) == kJpegMarker) ++at;
        if (at + 1 >= bytes.size()) return kNoMarker;
        if (static_cast<std::uint8_t>(bytes[at + 1]) != kStuffed) return at;
        at += 2;
    }
    return kNoMarker;
}

/// Where the segment of the marker at `at` ends. A restart marker or the temporary one stands alone: no length
/// follows it, wherever it lies.
std::size_t jpegSegmentEnd(std::string_view bytes, std::size_t at) {
    constexpr std::uint8_t kTemporary = 0x01, kFirstRestart = 0xD0, kLastRestart = 0xD7;
    constexpr std::size_t kMarkerSize = 2, kLengthSize = 2;
    const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) return at + kMarkerSize;
    if (at + kMarkerSize + kLengthSize > bytes.size()) return bytes.size();
    return at + kMarkerSize + std::max<std::size_t>(bigEndian16(bytes, at + kMarkerSize), kLengthSize);
}

/// A JPEG's sides are in its first frame header, after segments that each give their own length.
std::optional<Sides> jpegSides(std::string_view bytes) {
    constexpr std::uint8_t kFirstFrame = 0xC0, kLastFrame = 0xCF, kScan = 0xDA;
    constexpr std::uint8_t kNotFrames[] = {0xC4, 0xC8, 0xCC};  // Tables and extensions among the frame markers.
    // A frame header opens with its length, the precision, the height and the width.
    constexpr std::size_t kHeightAt = 3, kWidthAt = 5, kSidesEnd = 7;
    for (std::size_t at = nextJpegMarker(bytes, 2); at != kNoMarker;
         at = nextJpegMarker(bytes, jpegSegmentEnd(bytes, at))) {
        const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == kScan) return std::nullopt;
        if (marker < kFirstFrame || marker > kLastFrame || std::ranges::count(kNotFrames, marker)) continue;
        const std::size_t frame = at + 2;
        if (frame + kSidesEnd > bytes.size()) return std::nullopt;
        return Sides{bigEndian16(bytes, frame + kWidthAt), bigEndian16(bytes, frame + kHeightAt),
                     jpegMostPixels(bytes, marker)};
    }
    return std::nullopt;
}

/// Progressive encoders write ten scans or so, and every scan is a pass over the whole picture: empty ones cost the
/// decoder as much as full ones and take ten bytes each.
constexpr std::uint64_t kMostScans = 64;
/// Scans times pixels: thirty-two scans of 8192 x 8192, which takes the decoder under a second.
constexpr std::uint64_t kMostScanPixels = std::uint64_t{1} << 31;

/// How many scans a JPEG holds, counted from its markers as the decoder meets them, up to the end of the picture.
std::uint64_t jpegScans(std::string_view bytes) {
    constexpr std::uint8_t kEnd = 0xD9, kScan = 0xDA;
    std::uint64_t scans = 0;
    for (std::size_t at = nextJpegMarker(bytes, 2); at != kNoMarker;
         at = nextJpegMarker(bytes, jpegSegmentEnd(bytes, at))) {
        const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == kEnd) break;
        if (marker == kScan) ++scans;
    }
    return scans;
}

/// What a PNG or JPEG header claims, read before the decoder makes room for it. Null for anything else, which is not
/// decoded at all: no other kind can be sized first.
std::optional<Sides> claimedSides(std::string_view bytes) {
    if (isPng(bytes) && bytes.size() >= kPngWidthAt + 8 && bytes.substr(12, 4) == "IHDR")
        return Sides{bigEndian(bytes, kPngWidthAt), bigEndian(bytes, kPngWidthAt + 4), pngMostPixels(bytes)};
    if (isJpeg(bytes)) return jpegSides(bytes);
    return std::nullopt;
}

std::atomic<int> largestSide{Image::kLargestSideUntilTold};

Ref<Image> refuse(const std::string& path, const std::string& why) {
    log("The picture \"%s\" is %s", path.c_str(), why.c_str());
    reportMissing(path);
    return nullptr;
}

/// By the decoder of the kind that the first bytes name, and by no other: the library's own guess goes by what the file
/// holds further on, and takes a drawing behind a JPEG's start for a drawing, at whatever size it gives itself.
Surface decodeByItsKind(const std::string& bytes) {
    if (!isWholeIfPng(bytes)) return nullptr;
    startCodecs();
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Surface surface(isPng(bytes) ? IMG_LoadPNG_RW(stream) : isJpeg(bytes) ? IMG_LoadJPG_RW(stream) : nullptr);
    SDL_RWclose(stream);
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return converted(surface.get(), SDL_PIXELFORMAT_RGBA32);
}

bool namesJpeg(std::string path) {
    for (char& letter : path) letter = static_cast<char>(SDL_tolower(letter));
    return path.ends_with(".jpg") || path.ends_with(".jpeg");
}

/// A stream that can only be written, and appends to `bytes`.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    return stream;
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(offsetOf(0, height_)) {}

Ref<Image> Image::create(int width, int height, Color4 fill) {
    Ref<Image> image = makeRef<Image>(width, height);
    if (fill == Color4{}) return image;

    for (size_t at = 0; at < image->pixels_.size(); at += kBytesPerPixel) {
        std::memcpy(&image->pixels_[at], &fill, kBytesPerPixel);
    }
    return image;
}

Ref<Image> Image::load(const std::string& path, const Budget& budget) {
    try {
        ReadFailure failure;
        const std::optional<std::string> bytes = Files::instance().read(path, budget.bytes, &failure);
        if (failure.isDamage()) return refuse(path, "damaged: " + failure.why);
        if (!bytes) return refuse(path, "missing");
        return decodeWithin(*bytes, path, budget);
    } catch (const std::bad_alloc&) {
        return refuse(path, "damaged: there is not memory enough to decode it");
    }
}

Ref<Image> Image::decode(const std::string& bytes, const std::string& name, const Budget& budget) {
    try {
        return decodeWithin(bytes, name, budget);
    } catch (const std::bad_alloc&) {
        return refuse(name, "damaged: there is not memory enough to decode it");
    }
}

Ref<Image> Image::decodeWithin(const std::string& bytes, const std::string& path, const Budget& budget) {
    const std::optional<Sides> sides = claimedSides(bytes);
    if (!sides) return refuse(path, "damaged: its header gives no size");
    if (std::max(sides->width, sides->height) > static_cast<std::uint32_t>(largestSide.load())) {
        return refuse(path, format("%u x %u pixels, more than the device's largest side of %i", sides->width,
                                   sides->height, largestSide.load()));
    }
    if (sides->width > budget.width || sides->height > budget.height) {
        return refuse(path, format("damaged: it claims %u x %u pixels, more than the %u x %u it may have", sides->width,
                                   sides->height, budget.width, budget.height));
    }
    const std::uint64_t pixels = std::uint64_t{sides->width} * sides->height;
    if (pixels > budget.pixels) {
        return refuse(path, format("damaged: it claims %u x %u pixels, more than the %ju pixels it may have",
                                   sides->width, sides->height, std::uintmax_t{budget.pixels}));
    }
    if (pixels > sides->mostPixels) {
        return refuse(path, format("damaged: its %zu bytes cannot hold the %u x %u pixels it claims", bytes.size(),
                                   sides->width, sides->height));
    }
    if (isJpeg(bytes)) {
        const std::uint64_t scans = jpegScans(bytes);
        if (scans > kMostScans) {
            return refuse(path, format("damaged: it is coded in %ju scans, more than the %ju a picture may have",
                                       std::uintmax_t{scans}, std::uintmax_t{kMostScans}));
        }
        if (scans * pixels > kMostScanPixels) {
            return refuse(path, format("damaged: its %ju scans of %u x %u pixels are more than a picture may take to "
                                       "decode",
                                       std::uintmax_t{scans}, sides->width, sides->height));
        }
    }
    const Surface surface = decodeByItsKind(bytes);
    if (!surface) return refuse(path, "damaged");
    // The budget was kept by the sides that the header claimed: whatever gives other sides is no such picture.
    if (std::cmp_not_equal(surface->w, sides->width) || std::cmp_not_equal(surface->h, sides->height)) {
        return refuse(path, format("damaged: it decodes to %i x %i pixels, not the %u x %u its header claims",
                                   surface->w, surface->h, sides->width, sides->height));
    }

    Ref<Image> image = create(surface->w, surface->h);
    const auto* row = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        std::copy_n(row, surface->w * kBytesPerPixel, image->getData() + image->offsetOf(0, y));
    }
    if (premultiplyOnLoad) image->premultiply();
    image->premultiplied_ = true;
    return image;
}

void Image::setLargestSide(int pixels) { largestSide = pixels; }

void Image::setPremultiplyAlphaOff() { premultiplyOnLoad = false; }

void Image::setPremultiplyAlphaOn() { premultiplyOnLoad = true; }

void Image::premultiply() {
    uint8_t* const end = getData() + getDataLength();
    for (uint8_t* pixel = getData(); pixel != end; pixel += kBytesPerPixel) {
        const uint8_t alpha = pixel[3];
        if (alpha == kOpaque) continue;
        const Color4 color = alpha == 0 ? Color4{} : premultiplied({pixel[0], pixel[1], pixel[2]}, alpha);
        std::memcpy(pixel, &color, kBytesPerPixel);
    }
}

Color4 Image::getPixel(int x, int y) const {
    if (!contains(x, y)) return {};
    const uint8_t* pixel = &pixels_[offsetOf(x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(int x, int y, Color4 color) {
    if (contains(x, y)) std::memcpy(&pixels_[offsetOf(x, y)], &color, kBytesPerPixel);
}

void Image::flipVertically() {
    const auto row = [this](int y) { return getData() + offsetOf(0, y); };
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
}

bool Image::saveToFile(const std::string& fullPath, bool dropAlpha) const {
    startCodecs();
    const bool jpeg = namesJpeg(fullPath);
    // The surface only reads the pixels.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(getData()), width_, height_, 32,
                                                       width_ * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (jpeg || dropAlpha) surface = converted(surface.get(), SDL_PIXELFORMAT_RGB24);

    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    const auto encode = [&] {
        return jpeg ? IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality)
                    : IMG_SavePNG_RW(surface.get(), &stream, 0);
    };
    if (pixels_.empty() || !surface || encode() != 0) {
        log("The picture for \"%s\" could not be encoded", fullPath.c_str());
        return false;
    }
    return Files::write(fullPath, bytes);
}

}  // namespace engine
