#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ClaimingPictures.h"
#include "support/Paths.h"

/// The game's own face, whose table of characters claims to reach two gigabytes into the file: a font library that
/// believes it makes room for all of that, if the file is as long.
inline std::string fontWithALongTable() {
    constexpr std::size_t kOffsetAt = 8, kLengthAt = 12, kRecord = 16;
    std::ifstream in(paths::asset("fonts/Quicksand-Bold.ttf"), std::ios::binary);
    std::string font{std::istreambuf_iterator<char>(in), {}};
    // The table's record in the directory at the start: its tag, check sum, offset and length.
    const std::size_t record = font.find("cmap");
    if (record > font.size() - kRecord) return font;
    std::uint32_t offset = 0;
    for (std::size_t at = record + kOffsetAt; at < record + kLengthAt; ++at)
        offset = offset << 8 | static_cast<unsigned char>(font[at]);
    return font.replace(record + kLengthAt, 4, claiming::bigEndian((std::uint32_t{2} << 30) - offset, 4));
}
