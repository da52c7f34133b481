#pragma once

#include <string>

/// The bytes of an MP3 file of silence, as near that length as frames of 24 ms allow.
inline std::string silentMp3(double seconds) {
    constexpr double kFrameSeconds = 0.024;
    std::string frame = "\xFF\xFB\x14\xC0";  // MPEG-1 layer III, 32 kbit/s, 48 kHz, mono.
    frame.resize(96);

    std::string bytes;
    for (double length = kFrameSeconds / 2; length < seconds; length += kFrameSeconds) bytes += frame;
    return bytes;
}
