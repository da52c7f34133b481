#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Why a whole file was not read, for the caller's line.
struct ReadFailure {
    enum class Kind {
        kNone,
        kMissing,     // nothing there, or not a file: a folder, a FIFO, a device
        kTooLong,     // longer than the caller's budget: damage
        kUnreadable,  // the system refused to read it
        kNoMemory,    // its bytes found no room: damage
    };
    Kind kind = Kind::kNone;
    /// Words that follow "cannot be used: ", e.g. "it is 21474836480 bytes long, more than 33554432".
    std::string why;

    /// Why a file whose bytes were read could not be parsed, for want of memory.
    static constexpr const char* kNoMemoryToParse = "there is not memory enough to read it";

    /// Whether the file is there but past what the game can hold, which its caller names as damage.
    bool isDamage() const { return kind == Kind::kTooLong || kind == Kind::kNoMemory; }
};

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

    /// The most bytes that a file of each kind may have to be read whole. Each stands well above the largest of its
    /// kind that the game ships or writes (the figure after it), so that a longer file is damage, refused unallocated.
    static constexpr std::uintmax_t kMostLayoutBytes = std::uintmax_t{2} << 20;        // 44 KB
    static constexpr std::uintmax_t kMostPictureBytes = std::uintmax_t{64} << 20;      // 780 KB; a photo, a screenful
    static constexpr std::uintmax_t kMostSoundBytes = std::uintmax_t{16} << 20;        // 1.2 MB
    static constexpr std::uintmax_t kMostTableBytes = std::uintmax_t{4} << 20;         // 87 KB
    static constexpr std::uintmax_t kMostBitmapFontBytes = std::uintmax_t{4} << 20;    // none in the pack
    static constexpr std::uintmax_t kMostOutlineFontBytes = std::uintmax_t{32} << 20;  // 5.2 MB, the Chinese face
    static constexpr std::uintmax_t kMostPropertyListBytes = std::uintmax_t{1} << 20;  // 5.6 KB, paths included
    static constexpr std::uintmax_t kMostSkeletonBytes = std::uintmax_t{4} << 20;      // 9 KB; atlases, 3.3 KB
    static constexpr std::uintmax_t kMostTileMapBytes = std::uintmax_t{4} << 20;       // none in the pack
    static constexpr std::uintmax_t kMostModelBytes = std::uintmax_t{32} << 20;        // none in the pack
    static constexpr std::uintmax_t kMostStoreBytes = std::uintmax_t{64} << 20;        // a few KB
    static constexpr std::uintmax_t kMostDesktopSettingBytes = std::uintmax_t{64} << 10;  // a few lines

    /// A whole file's bytes, when it has at most `mostBytes`; nothing otherwise, or when it cannot be read. The size
    /// is checked before anything is allocated. The caller reports the failure, whose reason lands in `failure`.
    std::optional<std::string> read(const std::string& path, std::uintmax_t mostBytes,
                                    ReadFailure* failure = nullptr) const;

    /// Replaces the file at an absolute path in one step: whoever reads it, even after a power cut, finds the old
    /// bytes or the new, never a part. A failure is logged and leaves the old file.
    static bool write(const std::string& fullPath, std::string_view bytes);
    /// What came of claiming a name.
    enum class Claim { kMade, kTaken, kRefused };
    /// Makes an empty file at an absolute path unless something has that name already, even a link that leads
    /// nowhere. Of all that claim one name at once, in this process or in others, one alone is answered `kMade`, and
    /// `write` may then fill the file. A refusal is logged.
    static Claim claim(const std::string& fullPath);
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
