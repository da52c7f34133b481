/*
 * Converts a value to the kind the reader asks for. Bool, Int and Real share one number, while
 * lists and maps sit behind shared pointers to const, so copies of a Value share their contents.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Text.h"

namespace engine {

Value::Value(ValueList list) : kind_(Kind::List), list_(std::make_shared<const ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : kind_(Kind::Map), map_(std::make_shared<const ValueMap>(std::move(map))) {}

bool Value::asBool() const {
    // Text is compared as written, not as a number: "0.0" is true although it reads as 0.
    if (kind_ == Kind::Text) return !text_.empty() && text_ != "0" && text_ != "false";
    return number_ != 0;
}

int Value::asInt() const {
    const double number = asDouble();
    // Casting an out-of-range double to int is undefined, hence the clamp: 3e9 gives 2147483647.
    // NaN would pass through the clamp, so it is tested first.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double Value::asDouble() const { return kind_ == Kind::Text ? std::strtod(text_.c_str(), nullptr) : number_; }

std::string Value::asString() const {
    switch (kind_) {
        case Kind::Bool: return asBool() ? "true" : "false";
        case Kind::Int: return std::to_string(asInt());
        case Kind::Real: return format("%g", number_);
        default: return text_;
    }
}

const ValueList& Value::asList() const {
    static const ValueList kEmpty;
    return list_ ? *list_ : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    return map_ ? *map_ : kEmpty;
}

// A miss answers a static null, so lookups can be chained through absent keys.
const Value& Value::operator[](const std::string& key) const {
    static const Value kNull;
    const auto member = asMap().find(key);
    return member == asMap().end() ? kNull : member->second;
}

}  // namespace engine
