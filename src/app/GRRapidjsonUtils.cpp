/*
 * Finds a named text node in a layout file and turns its style into a label. The readers share one
 * lookup that answers a null value for whatever is absent, so they can be chained without checks
 * and end in their defaults. The parsed document lives only as long as the call that creates the
 * label, and the nodes and strings read from it go with it, so the label is finished before that
 * call returns.
 */
#include "app/GRRapidjsonUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <climits>
#include <new>

#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonAllocator.h"
#include "engine/scene/Label.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

using JsonValue = GRRapidjsonUtils::JsonValue;
using Document =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<JsonAllocator>, JsonAllocator>;
using Read = GRRapidjsonUtils;

constexpr int kDefaultFontSize = 14;
constexpr int kDefaultOutlineSize = 1;
constexpr Vec2 kDefaultShadowOffset{2, -2};

/// The null value when there is no such member.
const JsonValue& member(const JsonValue& object, const char* name) {
    // Static, because callers keep a reference to it. Not being an object, it also answers itself
    // when searched again, which is what lets lookups be chained.
    static const JsonValue kNull;
    if (!object.IsObject()) return kNull;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? kNull : found->value;
}

std::uint8_t colorComponent(const JsonValue& color, const char* name) {
    const double value = Read::rapidJson_getDouble(color, name, kOpaque);
    // The clamp comes first because converting a negative or too large double to unsigned is
    // undefined. The narrowing then keeps the low eight bits: -5 becomes 0, 255 stays, and 300
    // becomes 44.
    return static_cast<std::uint8_t>(static_cast<unsigned>(std::clamp<double>(value, 0, UINT_MAX)));
}

// Only red, green and blue are read, so a transparency stored in the file has no effect.
Color4 opaqueColor(const JsonValue& style, const char* name) { return withAlpha(Read::parseJsonColor(style, name)); }

void applyFont(Label& label, const JsonValue& style) {
    const JsonValue& font = member(style, "FontResource");
    // Without a font entry the label keeps the font it was created with, and the size and outline
    // of the style are not looked at.
    if (font.IsNull()) return;

    const auto size = static_cast<float>(Read::rapidJson_getInt(style, "FontSize", kDefaultFontSize));
    const std::string file = Read::rapidJson_getString(font, "Path", "");
    // A font entry without a path means the system font, which takes the size but no outline.
    if (file.empty()) return label.setSystemFontSize(size);

    label.setTrueTypeConfig({file, size});
    if (!Read::rapidJson_getBool(style, "OutlineEnabled", false)) return;
    const int width = Read::rapidJson_getInt(style, "OutlineSize", kDefaultOutlineSize);
    label.enableOutline(opaqueColor(style, "OutlineColor"), static_cast<float>(width));
}

void applyShadow(Label& label, const JsonValue& style) {
    if (!Read::rapidJson_getBool(style, "ShadowEnabled", false)) return;
    // Each offset falls back by itself: a style that gives only a ShadowOffsetX of 5 gets (5, -2).
    label.enableShadow(opaqueColor(style, "ShadowColor"),
                       {Read::rapidJson_getDouble(style, "ShadowOffsetX", kDefaultShadowOffset.x),
                        Read::rapidJson_getDouble(style, "ShadowOffsetY", kDefaultShadowOffset.y)});
}

Label* makeLabel(const JsonValue& style) {
    Label* label = Label::create();
    // Scales and anchors are both stored as ScaleX and ScaleY, so one reader serves both. Its
    // fallback is the middle anchor, which makes a style without a Scale half size.
    const Vec2 scale = Read::parseJsonAchor(style, "Scale");
    label->setAnchorPoint(Read::parseJsonAchor(style, "AnchorPoint"));
    label->setScale(scale.x, scale.y);
    label->setAlignment(Read::parseJsonTextHAlignment(style), Read::parseJsonTextVAlignment(style));
    applyFont(*label, style);
    applyShadow(*label, style);
    label->setTextColor(opaqueColor(style, "CColor"));
    label->setString(Read::rapidJson_getString(style, "LabelText", ""));
    return label;
}

}  // namespace

Label* GRRapidjsonUtils::createLabelByJson(const std::string& fileName, const std::string& name) {
    const auto text = DQLayerJson::readLayoutText(fileName);
    if (!text) {
        // The line that has always said so, word for word; the one above names the file.
        if (!DQUtils::fileExists(fileName)) log("GR : rapidjson create label by json, no find json!");
        return nullptr;
    }
    Document document;
    // Malformed text is recorded in the document, while a lack of memory arrives as an exception.
    // Both are reported and end in null, so the caller has one kind of failure to handle.
    try {
        if (document.Parse(text->c_str()).HasParseError()) {
            DQLayerJson::reportUnusable(fileName, rapidjson::GetParseError_En(document.GetParseError()));
            return nullptr;
        }
    } catch (const std::bad_alloc&) {
        DQLayerJson::reportUnusable(fileName, ReadFailure::kNoMemoryToParse);
        return nullptr;
    }

    const JsonValue* nodes = &document;
    // A missing step yields the null value, the remaining steps stay on it, and the array check
    // below turns it away.
    for (const char* step : {"Content", "Content", "ObjectData", "Children"}) nodes = &member(*nodes, step);
    if (!nodes->IsArray()) return nullptr;

    const JsonValue* style = nullptr;
    for (const JsonValue& node : nodes->GetArray()) {
        const char* nodeName = rapidJson_getString(node, "Name", nullptr);
        // The loop runs on after a match, so a later node of the same name wins. Nodes without a
        // textual Name are passed over. The pointer stays valid because the document is not
        // changed after parsing.
        if (nodeName && DQUtils::equals(nodeName, name)) style = &node;
    }
    return style ? makeLabel(*style) : nullptr;
}

int GRRapidjsonUtils::rapidJson_getInt(const JsonValue& object, const char* name, int fallback) {
    // Going through double accepts fractions and large numbers, and the clamp keeps the cast
    // defined: 2.9 gives 2, and 1e12 gives 2147483647. A double holds any 32-bit int exactly, so
    // the fallback survives the trip.
    return static_cast<int>(std::clamp<double>(rapidJson_getDouble(object, name, fallback), INT_MIN, INT_MAX));
}

double GRRapidjsonUtils::rapidJson_getDouble(const JsonValue& object, const char* name, double fallback) {
    const JsonValue& value = member(object, name);
    // Whole and fractional numbers both count, but a number in quotes is a string and gives the
    // fallback.
    return value.IsNumber() ? value.GetDouble() : fallback;
}

bool GRRapidjsonUtils::rapidJson_getBool(const JsonValue& object, const char* name, bool fallback) {
    const JsonValue& value = member(object, name);
    return value.IsBool() ? value.GetBool() : fallback;
}

const char* GRRapidjsonUtils::rapidJson_getString(const JsonValue& object, const char* name, const char* fallback) {
    const JsonValue& value = member(object, name);
    // The text is not copied: the pointer is good only while the document lives, unless it is the
    // fallback.
    return value.IsString() ? value.GetString() : fallback;
}

Size GRRapidjsonUtils::parseJsonSize(const JsonValue& object, const char* name) {
    const JsonValue& size = member(object, name);
    return {rapidJson_getDouble(size, "X", 0), rapidJson_getDouble(size, "Y", 0)};
}

Vec2 GRRapidjsonUtils::parseJsonAchor(const JsonValue& object, const char* name) {
    const JsonValue& point = member(object, name);
    // Only a missing or non-object member gives the middle. An object holding just a ScaleX of 1
    // gives (1, 0).
    if (!point.IsObject()) return kAnchorMiddle;
    return {rapidJson_getDouble(point, "ScaleX", 0), rapidJson_getDouble(point, "ScaleY", 0)};
}

Color3 GRRapidjsonUtils::parseJsonColor(const JsonValue& object, const char* name) {
    const JsonValue& color = member(object, name);
    return {colorComponent(color, "R"), colorComponent(color, "G"), colorComponent(color, "B")};
}

TextHAlignment GRRapidjsonUtils::parseJsonTextHAlignment(const JsonValue& object) {
    const char* text = rapidJson_getString(object, "HorizontalAlignmentType", nullptr);
    // Left is told by the absence of the member. A text is compared with the centre one alone, so
    // even "HT_Left" would give Right.
    if (!text) return TextHAlignment::Left;
    return DQUtils::equals(text, "HT_Center") ? TextHAlignment::Center : TextHAlignment::Right;
}

TextVAlignment GRRapidjsonUtils::parseJsonTextVAlignment(const JsonValue& object) {
    const char* text = rapidJson_getString(object, "VerticalAlignmentType", nullptr);
    if (!text) return TextVAlignment::Top;
    return DQUtils::equals(text, "VT_Center") ? TextVAlignment::Center : TextVAlignment::Bottom;
}
