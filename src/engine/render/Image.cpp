#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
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
constexpr std::size_t kChunkFrame = 12;  // Its length, its type and, after the data, its check sum.

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < 4; ++index) number = number << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    return number;
}

/// Whether a PNG has all its chunks, up to the last. The decoder can go round for ever on one that stops inside a
/// chunk, reading what it read before. Other formats are left to the decoder.
bool isWholeIfPng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return true;
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + length;
    }
    return false;
}

Surface decode(const std::string& bytes) {
    if (!isWholeIfPng(bytes)) return nullptr;
    startCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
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

Ref<Image> Image::load(const std::string& path) {
    const std::optional<std::string> bytes = Files::instance().read(path);
    const Surface surface = bytes ? decode(*bytes) : nullptr;
    if (!surface) {
        log("The picture \"%s\" is %s", path.c_str(), bytes ? "damaged" : "missing");
        reportMissing(path);
        return nullptr;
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
