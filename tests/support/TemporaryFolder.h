#pragma once

#include <string>

/// A new empty folder that is deleted, with all that is in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// The absolute path of a file in it; with no argument, of the folder, ending in "/".
    std::string path(const std::string& file = "") const { return path_ + file; }
    /// Writes a file, making the folders on its way, and answers its absolute path.
    std::string write(const std::string& file, const std::string& bytes) const;

private:
    std::string path_;
};
