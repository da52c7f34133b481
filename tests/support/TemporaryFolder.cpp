/*
 * Makes a uniquely named folder under the system's temporary folder, writes files into it and
 * removes it at the end.
 */
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "velandra-test-XXXXXX") {
    // mkdtemp replaces the six X in the string's own buffer and needs them at its very end, so the
    // slash is added only afterwards.
    EXPECT_NE(mkdtemp(path_.data()), nullptr) << "cannot make " << path_;
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failed deletion there and does not throw out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& file, const std::string& bytes) const {
    fs::create_directories(fs::path(path(file)).parent_path());
    std::ofstream(path(file), std::ios::binary) << bytes;
    return path(file);
}
