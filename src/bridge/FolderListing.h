#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The names of a folder's visible files that have `ending`, in the system's order. Nothing when it cannot be opened.
std::optional<std::vector<std::string>> listFolder(const std::string& folder, std::string_view ending);
