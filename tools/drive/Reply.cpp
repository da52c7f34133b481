#include "Reply.h"

#include <utf8.h>

#include <cmath>

namespace {

constexpr int kDecimals = 3;

}  // namespace

Reply::Reply() {
    writer_.SetMaxDecimalPlaces(kDecimals);
    writer_.StartObject();
}

Reply& Reply::key(const char* name) {
    writer_.Key(name);
    return *this;
}

void Reply::real(double value) { writer_.Double(std::isfinite(value) ? value : 0); }

void Reply::text(const std::string& value) {
    // The closing space lets a character that was cut short be replaced like any other bad one.
    const std::string valid = utf8::replace_invalid(value + ' ');
    writer_.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size() - valid.ends_with(' ')));
}

void Reply::texts(const std::vector<std::string>& values) {
    array([&] {
        for (const std::string& value : values) text(value);
    });
}

std::string Reply::finish() {
    key("ok").flag(!hasFailed());
    if (hasFailed()) key("error").text(error_);
    writer_.EndObject();
    return buffer_.GetString();
}
