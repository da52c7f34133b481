#pragma once

#include <string>

/// Where things lie for a test. Every answer is an absolute path; with no argument, the folder, ending in "/".
namespace paths {

/// A file of the project's sources.
std::string source(const std::string& file = "");
/// A file under tests/fixtures/.
std::string fixture(const std::string& file = "");
/// A file of this build's folder, such as "bin/velandra".
std::string built(const std::string& file = "");
/// A file of this build's asset pack.
std::string asset(const std::string& file = "");

}  // namespace paths
