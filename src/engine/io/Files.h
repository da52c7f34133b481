#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds, reads and writes files. Safe to call from any thread.
///
/// A relative path is looked for in each search path in turn and then in the asset folder; an absolute one stands for
/// itself. Paths are case-sensitive, and nothing is cached: a file is found as soon as it is written.
class Files {
public:
    static Files& instance();

    /// The folder of the asset pack, ending in "/". Setting it, which the host does, forgets all search paths.
    std::string assetFolder() const;
    void setAssetFolder(const std::string& folder);

    /// The player's save folder, ending in "/". It is not searched.
    std::string writablePath() const;
    void setWritablePath(const std::string& folder);

    /// Adds a folder, absolute or relative to the asset folder, to the end of the search paths or to their front.
    void addSearchPath(const std::string& folder, bool atFront = false);
    /// The search paths in order, each absolute and ending in "/". The asset folder comes after them.
    std::vector<std::string> searchPaths() const;

    /// The absolute path of a file or folder that exists; "" when there is none.
    std::string fullPath(const std::string& path) const;
    /// Whether there is a file or a folder of that name.
    bool exists(const std::string& path) const { return !fullPath(path).empty(); }
    bool isFolder(const std::string& path) const;

    /// A whole file's bytes; nothing when it cannot be read. The caller reports the failure.
    std::optional<std::string> read(const std::string& path) const;

    /// Replaces the file at an absolute path in one step: whoever reads it, even after a power cut, finds the old
    /// bytes or the new, never a part. A failure is logged and leaves the old file.
    static bool write(const std::string& fullPath, std::string_view bytes);
    /// Deletes the file at an absolute path. False when there was none.
    static bool remove(const std::string& fullPath);
    /// Makes a folder and its missing parents. True when it exists afterwards.
    static bool createFolder(const std::string& fullPath);
    /// Whether an absolute path is a link that leads to nothing: to a name that is not there, or round in a loop.
    static bool isBrokenLink(const std::string& fullPath);

    static bool isAbsolute(std::string_view path) { return path.starts_with('/'); }
    /// Everything up to and including the last "/"; "" when there is none.
    static std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

private:
    Files() = default;

    mutable std::mutex mutex_;
    std::string assetFolder_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

}  // namespace engine
