#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/TextTypes.h"

namespace engine {
class JsonAllocator;
class Label;
}  // namespace engine

/// Builds labels from the text nodes of a layout file, which so serve as named styles for captions made in code.
///
/// It is stricter than the layout reader: names keep their letter case, and some defaults differ.
class GRRapidjsonUtils {
public:
    /// A node of a style file, whose parse throws std::bad_alloc when it finds no memory.
    using JsonValue =
        rapidjson::GenericValue<rapidjson::UTF8<char>, rapidjson::MemoryPoolAllocator<engine::JsonAllocator>>;

    GRRapidjsonUtils() = delete;

    /// A label styled like the last top-level node of that name; null when there is none. Nothing is cached.
    static engine::Label* createLabelByJson(const std::string& fileName, const std::string& name);

    /// A member's value; `fallback` when it is missing or of another type.
    static int rapidJson_getInt(const JsonValue& object, const char* name, int fallback);
    static double rapidJson_getDouble(const JsonValue& object, const char* name, double fallback);
    static bool rapidJson_getBool(const JsonValue& object, const char* name, bool fallback);
    static const char* rapidJson_getString(const JsonValue& object, const char* name, const char* fallback);

    static engine::Size parseJsonSize(const JsonValue& object, const char* name);
    /// (0.5, 0.5) when the member is missing, but 0 for a missing component. It reads scales too.
    static engine::Vec2 parseJsonAchor(const JsonValue& object, const char* name);
    /// White when the member is missing, and 255 for a missing component.
    static engine::Color3 parseJsonColor(const JsonValue& object, const char* name);
    /// Left or top without the member; right or bottom for any text but the centre one.
    static engine::TextHAlignment parseJsonTextHAlignment(const JsonValue& object);
    static engine::TextVAlignment parseJsonTextVAlignment(const JsonValue& object);
};
