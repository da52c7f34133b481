#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Writing and reading the texts that cross the bridge.
namespace wire {

inline const char* orEmpty(const char* text) { return text ? text : ""; }
inline const char* flag(bool set) { return set ? "1" : "0"; }
/// With six decimals and a point, whatever the locale.
std::string decimal(float value);

std::string join(char separator, std::initializer_list<std::string_view> fields);

/// Every field, empty ones too: a text with n separators has n + 1.
std::vector<std::string> fields(std::string_view text, char separator);

/// The number a text starts with, after any white space; 0 when there is none.
int leadingInt(std::string_view text);
float leadingFloat(std::string_view text);

}  // namespace wire
