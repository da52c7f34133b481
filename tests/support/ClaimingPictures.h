#pragma once

#include <cstdint>
#include <string>

// Small picture files whose headers claim far more pixels than they hold: a decoder that believes them makes room for
// all of them before it finds out. And small files that truly hold far more, or that are another kind behind a
// picture's start.

namespace claiming {

inline std::string bigEndian(std::uint32_t number, int bytes) {
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) text += static_cast<char>(number >> shift & 0xFF);
    return text;
}

/// The check sum of a PNG chunk, without which a decoder stops at the header.
inline std::uint32_t checkSum(const std::string& bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t sum = 0xFFFFFFFF;
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = sum & 1 ? (sum >> 1) ^ kPolynomial : sum >> 1;
    }
    return ~sum;
}

inline std::string littleEndian(std::uint32_t number, int bytes) {
    std::string text;
    for (int shift = 0; shift < bytes * 8; shift += 8) text += static_cast<char>(number >> shift & 0xFF);
    return text;
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data + bigEndian(checkSum(type + data), 4);
}

}  // namespace claiming

/// A whole PNG of that many RGBA pixels, with no pixel data.
inline std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    using namespace claiming;
    const std::string noPixels("\x78\x01\x01\x00\x00\xFF\xFF\x00\x00\x00\x01", 11);  // An empty stream.
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           pngChunk("IHDR", bigEndian(width, 4) + bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5)) +
           pngChunk("IDAT", noPixels) + pngChunk("IEND", "");
}

/// The start of a JPEG of that many pixels, up to its frame header, which comes after that many fill bytes.
inline std::string jpegClaiming(std::uint16_t width, std::uint16_t height, int fillBytes = 0) {
    using namespace claiming;
    constexpr int kComponents = 3;
    std::string frame = "\x08" + bigEndian(height, 2) + bigEndian(width, 2) + static_cast<char>(kComponents);
    for (int component = 1; component <= kComponents; ++component)
        frame += std::string{static_cast<char>(component), '\x11', '\0'};
    return "\xFF\xD8\xFF\xE0" + bigEndian(2, 2) + std::string(fillBytes, '\xFF') + "\xFF\xC0" +
           bigEndian(static_cast<std::uint32_t>(frame.size() + 2), 2) + frame + "\xFF\xD9";
}

/// A drawing of that many pixels a side, which draws itself at that size, behind the start of a JPEG: a frame header of
/// 16 x 16 hides in one of the drawing's comments, so that a look for the first frame finds a small JPEG.
inline std::string drawingBehindAJpegStart(int side) {
    const std::string frame("\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 19);
    const std::string sides = "width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) + "\"";
    return "\xFF\xD8<svg xmlns=\"http://www.w3.org/2000/svg\" " + sides + "><!--" + frame +
           "--><rect width=\"100%\" height=\"100%\" fill=\"#c04060\"/></svg>";
}

/// The same drawing after a whole frame header of 257 x 257 pixels in which no byte is zero, so that text searches
/// that stop at a zero byte find the drawing.
inline std::string drawingBehindAFrameHeader(int side) {
    const std::string frame = "\xFF\xC0\x01\x01\x08\x01\x01\x01\x01\x03\x01\x11\x01\x02\x11\x01\x03\x11\x01";
    const std::string drawing = drawingBehindAJpegStart(side);
    const std::size_t opens = drawing.find("<svg"), comment = drawing.find("<!--"), closes = drawing.find("-->") + 3;
    return "\xFF\xD8" + frame + drawing.substr(opens, comment - opens) + drawing.substr(closes);
}

namespace claiming {

/// Writes the bits of a deflate stream, fields from their lowest bit and codes from their highest.
class Bits {
public:
    void field(std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit) put(value >> bit & 1);
    }
    void code(std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) put(value >> bit & 1);
    }
    /// Whole bytes only.
    const std::string& bytes() const { return bytes_; }

private:
    void put(std::uint32_t bit) {
        if (used_ == 0) bytes_ += '\0';
        bytes_.back() = static_cast<char>(bytes_.back() | bit << used_);
        used_ = (used_ + 1) % 8;
    }
    std::string bytes_;
    int used_ = 0;
};

/// A zlib stream of that many zero bytes, made without compressing them: a stored zero, then blocks that each repeat
/// the byte before 6 x 258 times and end on a whole byte, then the rest stored.
inline std::string zeroStream(std::uint64_t count) {
    constexpr std::uint32_t kLongest = 258, kRepeatsPerBlock = 6;
    constexpr std::uint32_t kLongestCode = 0xC5, kLongestCodeBits = 8;  // Length 258, in the fixed codes.
    constexpr int kDistanceOneBits = 5, kEndOfBlockBits = 7;
    const auto stored = [](bool last, std::uint32_t length) {
        return std::string(1, last ? '\x01' : '\x00') + littleEndian(length, 2) + littleEndian(~length & 0xFFFF, 2) +
               std::string(length, '\0');
    };
    Bits block;
    block.field(0, 1);  // Not the last.
    block.field(1, 2);  // Fixed codes.
    for (std::uint32_t repeat = 0; repeat < kRepeatsPerBlock; ++repeat) {
        block.code(kLongestCode, kLongestCodeBits);
        block.code(0, kDistanceOneBits);
    }
    block.code(0, kEndOfBlockBits);

    constexpr std::uint64_t kBlockBytes = kLongest * kRepeatsPerBlock;
    const std::uint64_t blocks = (count - 1) / kBlockBytes;
    std::string stream = "\x78\x01" + stored(false, 1);
    stream.reserve(stream.size() + blocks * block.bytes().size() + kBlockBytes + 16);
    for (std::uint64_t index = 0; index < blocks; ++index) stream += block.bytes();
    stream += stored(true, static_cast<std::uint32_t>(count - 1 - blocks * kBlockBytes));
    // The check sum of zeros: 1, and the count of them.
    constexpr std::uint64_t kAdlerBase = 65521;
    return stream + bigEndian(static_cast<std::uint32_t>(count % kAdlerBase) << 16 | 1, 4);
}

}  // namespace claiming

/// A whole PNG of one colour all over, that many pixels of it: a palette of one colour, and every pixel its first.
/// Its stream is about a hundred and fortieth of its pixels.
inline std::string oneColourPng(std::uint32_t width, std::uint32_t height) {
    using namespace claiming;
    const std::uint64_t rows = std::uint64_t{height} * (1 + width);  // Each with its filter byte, none.
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           pngChunk("IHDR", bigEndian(width, 4) + bigEndian(height, 4) + std::string("\x08\x03\0\0\0", 5)) +
           pngChunk("PLTE", "\x5A\xA0\x6E") + pngChunk("IDAT", zeroStream(rows)) + pngChunk("IEND", "");
}

/// A bitmap of that many pixels, three bytes each, holding the pixels of one row.
inline std::string bmpClaiming(std::uint32_t width, std::uint32_t height) {
    using namespace claiming;
    constexpr std::uint32_t kFileHeader = 14, kInfoHeader = 40, kRow = 16;
    constexpr std::uint16_t kPlanes = 1, kBitsPerPixel = 24;
    const std::string info = littleEndian(kInfoHeader, 4) + littleEndian(width, 4) + littleEndian(height, 4) +
                             littleEndian(kPlanes, 2) + littleEndian(kBitsPerPixel, 2) + std::string(24, '\0');
    return "BM" + littleEndian(kFileHeader + kInfoHeader + kRow, 4) + std::string(4, '\0') +
           littleEndian(kFileHeader + kInfoHeader, 4) + info + std::string(kRow, '\x7F');
}

/// A whole progressive JPEG in grey of that many pixels: a first scan that gives every block the same flat colour,
/// one bit each, and then `emptyScans` scans of the fine detail that hold no data, each of which the decoder still
/// takes over the whole picture. After each of them comes `scanData`, which is taken for no detail.
inline std::string progressiveJpeg(std::uint16_t width, std::uint16_t height, int emptyScans = 0,
                                   const std::string& scanData = "") {
    using namespace claiming;
    const auto segment = [](char marker, const std::string& body) {
        return std::string{'\xFF', marker} + bigEndian(static_cast<std::uint32_t>(body.size() + 2), 2) + body;
    };
    // Each table has one code, a single bit 0: a difference of nothing, and the end of the band for many blocks.
    const std::string oneCode = std::string(1, '\x01') + std::string(15, '\0');
    const std::string tables = std::string(1, '\x00') + oneCode + '\x00' + '\x10' + oneCode + '\xE0';
    const std::string frame = "\x08" + bigEndian(height, 2) + bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
    const std::uint64_t blocks = std::uint64_t{(width + 7u) / 8} * ((height + 7u) / 8);
    std::string jpeg = "\xFF\xD8" + segment('\xDB', std::string(1, '\0') + std::string(64, '\x01')) +
                       segment('\xC2', frame) + segment('\xC4', tables) +
                       segment('\xDA', std::string("\x01\x01\x00\x00\x00\x00", 6)) +
                       std::string((blocks + 7) / 8, '\0');
    for (int scan = 0; scan < emptyScans; ++scan)
        jpeg += segment('\xDA', std::string("\x01\x01\x00\x01\x3F\x00", 6)) + scanData;
    return jpeg + "\xFF\xD9";
}
