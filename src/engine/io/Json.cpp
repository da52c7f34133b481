/*
 * Turns JSON text into a tree of `Json` values and answers lookups by name. RapidJSON's reader
 * reports each piece of the text as an event, and `Builder` hangs it into the tree at the
 * innermost open object or array. A failed parse yields null and, on request, a reason; `load`
 * adds the reading of the file and the log line. The typed getters rest on `find`, which ignores
 * the case of ASCII letters.
 */
#include "engine/io/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonAllocator.h"

namespace engine {
namespace {

/// Deeper documents are refused: parsing them, and walking them afterwards, would overflow the stack.
constexpr size_t kMaxDepth = 512;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Changes ASCII letters only and ignores the locale, so the bytes of other UTF-8 characters stay
// as they are.
char lowerCase(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

bool sameName(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, lowerCase, lowerCase); }

}  // namespace

/// Grows the tree from the parser's events.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(Json& root) : root_(root) {}

    bool Null() { return add(Type::Null) != nullptr; }
    // Booleans carry a number as well, so `asInt` gives 1 for true and 0 for false.
    bool Bool(bool value) { return addNumber(value ? Type::True : Type::False, value ? 1 : 0); }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    // All numbers are kept as double, so whole numbers beyond 2^53 may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    bool Int64(int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value) { return addNumber(Type::Number, value); }
    bool StartObject() { return open(Type::Object); }
    bool StartArray() { return open(Type::Array); }
    bool EndObject(rapidjson::SizeType /*count*/) { return close(); }
    bool EndArray(rapidjson::SizeType /*count*/) { return close(); }

    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        add(Type::String)->text_.assign(text, length);
        return true;
    }

    // A name arrives before its value, so it waits in `nextName_` until `add` creates that value.
    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        nextName_.assign(text, length);
        return true;
    }

private:
    Json* add(Type type) {
        // With nothing open, the value is the document itself and fills the root given by the
        // caller.
        Json* value = open_.empty() ? &root_ : &open_.back()->children_.emplace_back();
        value->type_ = type;
        // Taking the name also empties it, so the elements of an array do not inherit the name of
        // the array.
        value->name_ = std::exchange(nextName_, {});
        return value;
    }

    bool addNumber(Type type, double number) {
        add(type)->number_ = number;
        return true;
    }

    bool open(Type type) {
        open_.push_back(add(type));
        // Returning false makes the reader stop with an error: 512 nested levels pass, the 513th
        // ends the parse.
        return open_.size() <= kMaxDepth;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> open_;  // Only the innermost grows, so these stay valid.
    std::string nextName_;
};

std::unique_ptr<Json> Json::parse(std::string_view text, std::string* error) {
    // RapidJSON would reject the mark as an invalid value. Byte offsets in errors therefore count
    // from behind it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    try {
        auto root = std::make_unique<Json>();
        Builder builder(*root);
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, JsonAllocator> reader;
        const rapidjson::ParseResult result = reader.Parse(stream, builder);
        if (!result.IsError()) return root;

        // The half-built tree is dropped with `root`; callers get a whole document or none.
        if (error)
            *error = "byte " + std::to_string(result.Offset()) + ": " + rapidjson::GetParseError_En(result.Code());
    } catch (const std::bad_alloc&) {
        if (error) *error = ReadFailure::kNoMemoryToParse;
    }
    return nullptr;
}

std::unique_ptr<Json> Json::load(const std::string& path) {
    ReadFailure failure;
    const std::optional<std::string> text = Files::instance().read(path, Files::kMostLayoutBytes, &failure);
    // Only damage brings its own words from `read`. If there is text but it does not parse,
    // `parse` overwrites this with its reason.
    std::string error = failure.isDamage() ? failure.why : "no such file";
    if (std::unique_ptr<Json> document = text ? parse(*text, &error) : nullptr) return document;

    log("Cannot load %s: %s", path.c_str(), error.c_str());
    reportMissing(path);
    return nullptr;
}

// Clamped first, because converting a double outside the range of int is undefined. 1e10 gives
// 2147483647, and 3.9 is cut to 3.
int Json::asInt() const { return static_cast<int>(std::clamp<double>(number_, INT_MIN, INT_MAX)); }

// Among members of the same name the first wins, and "Width" finds "width". Null for anything but
// an object.
const Json* Json::find(std::string_view name) const {
    if (!isObject()) return nullptr;
    const Json* member =
        std::find_if(begin(), end(), [name](const Json& child) { return sameName(child.name_, name); });
    return member == end() ? nullptr : member;
}

const Json& Json::operator[](std::string_view name) const {
    // Shared by all failed lookups. It has no children, so a chain such as a["b"]["c"] is fine
    // even when "b" is missing.
    static const Json nothing;
    const Json* member = find(name);
    return member ? *member : nothing;
}

float Json::getFloat(std::string_view name, float fallback) const {
    const Json* member = find(name);
    return member ? member->asFloat() : fallback;
}

int Json::getInt(std::string_view name, int fallback) const {
    const Json* member = find(name);
    // The fallback stands in only for a missing name; a member of another type gives the number it
    // holds.
    return member ? member->asInt() : fallback;
}

std::string Json::getString(std::string_view name, std::string_view fallback) const {
    const Json* member = find(name);
    // Unlike the numeric getters, this one also falls back when the member is there but is no
    // string.
    return member && member->isString() ? member->text_ : std::string(fallback);
}

bool Json::getBool(std::string_view name, bool fallback) const {
    const Json* member = find(name);
    return member ? member->isTrue() : fallback;
}

}  // namespace engine
