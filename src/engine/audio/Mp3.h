#pragma once

#include <string_view>

namespace engine {

/// How many seconds an MP3 file's bytes play for, from its frame headers alone; 0 when they are not MP3.
double mp3Duration(std::string_view bytes);

}  // namespace engine
