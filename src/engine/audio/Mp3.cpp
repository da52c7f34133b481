#include "engine/audio/Mp3.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr size_t kFrameHeaderSize = 4;
constexpr size_t kTagHeaderSize = 10;
/// An encoder's summary sits within this many bytes of the start of the first frame.
constexpr size_t kSummaryReach = 40;

constexpr int kMpeg1Kilobits[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kMpeg2Kilobits[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
/// By version (2.5, reserved, 2, 1) and rate index.
constexpr int kSampleRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

struct Frame {
    size_t size;
    double seconds;
};

unsigned byteAt(std::string_view bytes, size_t index) { return static_cast<unsigned char>(bytes[index]); }

/// The whole layer III frame that the bytes start with, if they do.
std::optional<Frame> readFrame(std::string_view bytes) {
    if (bytes.size() < kFrameHeaderSize) return std::nullopt;
    const bool isLayer3 = byteAt(bytes, 0) == 0xFF && (byteAt(bytes, 1) & 0xE6) == 0xE2;
    const unsigned version = byteAt(bytes, 1) >> 3 & 3;
    const bool isMpeg1 = version == 3;
    const unsigned bitRateIndex = byteAt(bytes, 2) >> 4;
    const int kilobits = isMpeg1 ? kMpeg1Kilobits[bitRateIndex] : kMpeg2Kilobits[bitRateIndex];
    const int sampleRate = kSampleRates[version][byteAt(bytes, 2) >> 2 & 3];
    if (!isLayer3 || kilobits == 0 || sampleRate == 0) return std::nullopt;

    const int samples = isMpeg1 ? 1152 : 576;
    const size_t padding = byteAt(bytes, 2) >> 1 & 1;
    const size_t size = samples / 8 * kilobits * 1000 / sampleRate + padding;
    if (size > bytes.size()) return std::nullopt;
    return Frame{size, static_cast<double>(samples) / sampleRate};
}

std::string_view skipTag(std::string_view bytes) {
    if (bytes.size() < kTagHeaderSize || !bytes.starts_with("ID3")) return bytes;
    size_t size = 0;
    for (size_t index = 6; index < kTagHeaderSize; ++index) size = size << 7 | (byteAt(bytes, index) & 0x7F);
    return bytes.substr(std::min(bytes.size(), kTagHeaderSize + size));
}

/// Encoders put their summary in a first frame that holds no sound.
std::string_view skipSummary(std::string_view bytes) {
    const std::optional<Frame> first = readFrame(bytes);
    const std::string_view start = bytes.substr(0, kSummaryReach);
    const bool isSummary = start.find("Xing") != start.npos || start.find("Info") != start.npos;
    return first && isSummary ? bytes.substr(first->size) : bytes;
}

/// Where the first frame after damage starts, as a decoder finds it again: a header counts only when the next frame,
/// or the end, follows its frame, since damage may hold what looks like one. `npos` when there is none.
size_t nextFrameAfterDamage(std::string_view bytes) {
    for (size_t start = bytes.find('\xFF', 1); start != bytes.npos; start = bytes.find('\xFF', start + 1)) {
        const std::string_view rest = bytes.substr(start);
        const std::optional<Frame> frame = readFrame(rest);
        if (frame && (frame->size == rest.size() || readFrame(rest.substr(frame->size)))) return start;
    }
    return bytes.npos;
}

}  // namespace

double mp3Duration(std::string_view bytes) {
    bytes = skipSummary(skipTag(bytes));
    // Bytes that do not start with a frame are not MP3; damage after the first is passed over, as a decoder plays on.
    double seconds = 0;
    while (const std::optional<Frame> frame = readFrame(bytes)) {
        seconds += frame->seconds;
        bytes.remove_prefix(frame->size);
        if (!readFrame(bytes)) bytes = bytes.substr(std::min(bytes.size(), nextFrameAfterDamage(bytes)));
    }
    return seconds;
}

}  // namespace engine
