#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), row 0 first. Row 0 of a file is its top.
///
/// Images are large and are made on loader threads too, so they are handed out in a Ref and not through the
/// autorelease pool.
class Image : public Object {
public:
    /// An image filled with one colour.
    static Ref<Image> create(int width, int height, Color4 fill = {});
    /// What a file may take besides: a file of more bytes is refused unread, and one that claims longer sides or more
    /// pixels is not decoded.
    struct Budget {
        std::uint32_t width = std::numeric_limits<std::uint32_t>::max();
        std::uint32_t height = std::numeric_limits<std::uint32_t>::max();
        std::uint64_t pixels = std::numeric_limits<std::uint64_t>::max();
        std::uintmax_t bytes = Files::kMostPictureBytes;
    };
    /// What a picture of the pack may claim: over twice the largest that the pack has, 1855 x 1934 or 3.6 million
    /// pixels, and over three times its longest side, 2200 pixels. A picture that the game makes itself, from the
    /// screen or a canvas, is not bounded by it, and one that it saves is loaded again within a budget of its own.
    static constexpr Budget kPackBudget{
        .width = 8192, .height = 8192, .pixels = std::uint64_t{8} << 20, .bytes = Files::kMostPictureBytes};

    /// Decodes a PNG or JPEG file found on the search paths, multiplying its colours by alpha. Safe on any thread.
    /// Each kind is decoded by its own decoder, as the file's first bytes name it; any other kind is damaged.
    /// A missing or damaged file is logged and gives null, and so is one whose header claims a side longer than the
    /// device's largest one, more than its budget, or more pixels than its bytes can hold: it is never decoded.
    /// A JPEG coded in more scans than an encoder writes, or in more scans over its pixels than a picture can take
    /// to decode, is damaged. So is a file whose decoding finds no memory left, or gives sides other than its header
    /// claimed.
    static Ref<Image> load(const std::string& path, const Budget& budget);
    /// Within the pack's budget.
    static Ref<Image> load(const std::string& path) { return load(path, kPackBudget); }
    /// The same for a picture that another file holds or names, whose bytes were read with that file's cap. `name`
    /// names it in the lines.
    static Ref<Image> decode(const std::string& bytes, const std::string& name, const Budget& budget);
    /// The longest side of a picture that the device can hold, which a window sets. Safe on any thread.
    static void setLargestSide(int pixels);
    /// Until then.
    static constexpr int kLargestSideUntilTold = 16384;

    Image(int width, int height);

    /// Between these two calls, files that the calling thread decodes are taken as stored: for pictures saved from a
    /// render texture, whose colours are multiplied by alpha already. Other threads are not affected.
    static void setPremultiplyAlphaOff();
    static void setPremultiplyAlphaOn();

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    uint8_t* getData() { return pixels_.data(); }
    const uint8_t* getData() const { return pixels_.data(); }
    size_t getDataLength() const { return pixels_.size(); }
    /// True for every decoded file, whichever way the switch above stood.
    bool hasPremultipliedAlpha() const { return premultiplied_; }

    /// Transparent black outside the image.
    Color4 getPixel(int x, int y) const;
    /// Does nothing outside the image.
    void setPixel(int x, int y, Color4 color);
    void flipVertically();

    /// Writes the pixels as they are, as JPEG when the path ends in ".jpg" or ".jpeg" and otherwise as PNG. The file
    /// is replaced whole or not at all; a failure is logged and answers false.
    bool saveToFile(const std::string& fullPath, bool dropAlpha = false) const;

    static constexpr int kBytesPerPixel = 4;

private:
    static Ref<Image> decodeWithin(const std::string& bytes, const std::string& path, const Budget& budget);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t offsetOf(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * kBytesPerPixel; }
    void premultiply();

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    bool premultiplied_ = false;
};

}  // namespace engine
