/*
 * Joins a file name to SOURCE_FOLDER or BUILD_FOLDER, which must be string literals, since the
 * slash is attached by literal concatenation.
 */
#include "support/Paths.h"

namespace paths {

std::string source(const std::string& file) { return SOURCE_FOLDER "/" + file; }
std::string fixture(const std::string& file) { return source("tests/fixtures/" + file); }
std::string built(const std::string& file) { return BUILD_FOLDER "/" + file; }
std::string asset(const std::string& file) { return built("assets/" + file); }

}  // namespace paths
