#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Reads XML property lists whose root is a dictionary. Dates and data come as their text. Safe from any thread.
class PropertyList {
public:
    /// The dictionary in a file found through `Files`. Empty, and reported, when the file is missing or damaged.
    static ValueMap load(const std::string& path);

    /// Nothing when the text is not such a property list.
    static std::optional<ValueMap> parse(std::string_view text);
};

}  // namespace engine
