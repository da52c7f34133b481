#pragma once

#include <string>
#include <string_view>

/// A text of the hosts' own in the player's language, or else in English. Empty for an unknown key.
std::string hostText(std::string_view key);
