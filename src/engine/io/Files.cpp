/*
 * Looks up, reads and writes files through POSIX calls. The mutex guards the asset folder, the
 * writable folder and the search paths, while the static functions take full paths and use no
 * shared state. Reading resolves the name, checks what stands there and how long it is, and only
 * then allocates. Writing fills a temporary neighbour and renames it over the target.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// Read and write for everyone, which the process's umask then narrows.
constexpr mode_t kFileMode = 0666;

// An empty folder stays empty, as a lone slash would turn it into the root of the file system.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

// Follows links, so a link that leads nowhere counts as not there.
bool isThere(const std::string& fullPath) { return access(fullPath.c_str(), F_OK) == 0; }

// One call may take only part of the bytes: if 4 of 10 are written, the loop goes on with the
// other 6. A call interrupted by a signal is tried again.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Leaves the reason for a failure in errno.
bool writeToDisk(const std::string& fullPath, std::string_view bytes) {
    const int descriptor = open(fullPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (descriptor < 0) return false;
    // The bytes must reach the disk before `write` renames the file, or a power cut could leave
    // the new name with missing content.
    const bool written = writeAll(descriptor, bytes) && fsync(descriptor) == 0;
    // `close` stands first so that the descriptor is released even when writing failed.
    return close(descriptor) == 0 && written;
}

/// The words for what stands under a name that is there and is no file.
const char* notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a file";
}

}  // namespace

Files& Files::instance() {
    // Never destroyed: loader threads and other statics may outlive it otherwise.
    static auto* files = new Files;
    return *files;
}

std::string Files::assetFolder() const {
    const std::lock_guard lock(mutex_);
    return assetFolder_;
}

void Files::setAssetFolder(const std::string& folder) {
    const std::lock_guard lock(mutex_);
    assetFolder_ = withSlash(folder);
    // Relative search paths were joined to the old asset folder when they were added, so they
    // would point into the wrong place.
    searchPaths_.clear();
}

std::string Files::writablePath() const {
    const std::lock_guard lock(mutex_);
    return writablePath_;
}

void Files::setWritablePath(const std::string& folder) {
    const std::lock_guard lock(mutex_);
    writablePath_ = withSlash(folder);
}

void Files::addSearchPath(const std::string& folder, bool atFront) {
    const std::lock_guard lock(mutex_);
    const std::string path = withSlash(isAbsolute(folder) ? folder : assetFolder_ + folder);
    searchPaths_.insert(atFront ? searchPaths_.begin() : searchPaths_.end(), path);
}

std::vector<std::string> Files::searchPaths() const {
    const std::lock_guard lock(mutex_);
    return searchPaths_;
}

std::string Files::fullPath(const std::string& path) const {
    if (path.empty()) return "";
    if (isAbsolute(path)) return isThere(path) ? path : "";

    const std::lock_guard lock(mutex_);
    // The first folder that has the name wins, which lets a path added at the front override the
    // others and the asset folder.
    for (const std::string& folder : searchPaths_) {
        if (isThere(folder + path)) return folder + path;
    }
    return isThere(assetFolder_ + path) ? assetFolder_ + path : "";
}

bool Files::isFolder(const std::string& path) const {
    struct stat status {};
    return stat(fullPath(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::string> Files::read(const std::string& path, std::uintmax_t mostBytes, ReadFailure* failure) const {
    // Takes the reason when the caller passed no `failure`, so the code below need not ask.
    ReadFailure ignored;
    ReadFailure& why = failure ? *failure : ignored;
    const auto fail = [&why](ReadFailure::Kind kind, std::string words) {
        why = {kind, std::move(words)};
        return std::nullopt;
    };

    const std::string found = fullPath(path);
    struct stat status {};
    // A name that was not found is "" here, for which `stat` fails too.
    if (stat(found.c_str(), &status) != 0) return fail(ReadFailure::Kind::kMissing, "it is missing");
    // Checked before opening, because opening a FIFO for reading would wait until someone writes
    // to it.
    if (!S_ISREG(status.st_mode)) return fail(ReadFailure::Kind::kMissing, notAFile(status.st_mode));
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > mostBytes) {
        return fail(ReadFailure::Kind::kTooLong, format("it is %ju bytes long, more than %ju", size, mostBytes));
    }
    std::FILE* file = std::fopen(found.c_str(), "rbe");
    if (!file) return fail(ReadFailure::Kind::kUnreadable, std::string("it cannot be read: ") + std::strerror(errno));

    std::optional<std::string> bytes;
    try {
        bytes.emplace(size, '\0');
    } catch (const std::bad_alloc&) {
        std::fclose(file);
        return fail(ReadFailure::Kind::kNoMemory, format("there is not memory enough for its %ju bytes", size));
    }
    // The file may have shrunk since `stat`; the string is cut to the bytes that really came.
    // Bytes added since are not read.
    bytes->resize(std::fread(bytes->data(), 1, bytes->size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return fail(ReadFailure::Kind::kUnreadable, "it cannot be read");
    // Clears a reason left over from an earlier call with the same `failure`.
    why = {};
    return bytes;
}

bool Files::write(const std::string& fullPath, std::string_view bytes) {
    // In the same folder, hence normally on the same file system, where `rename` replaces the old
    // file in one step.
    const std::string temporary = fullPath + ".part";
    if (writeToDisk(temporary, bytes) && std::rename(temporary.c_str(), fullPath.c_str()) == 0) return true;

    // Logged before the clean-up, since `remove` may change errno.
    log("Cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
    remove(temporary);
    return false;
}

Files::Claim Files::claim(const std::string& fullPath) {
    // O_EXCL makes the check and the creation a single step, so two claimants cannot both find the
    // name free.
    const int descriptor = open(fullPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (descriptor >= 0) return close(descriptor) == 0 ? Claim::kMade : Claim::kRefused;
    // An expected answer, so it is not logged.
    if (errno == EEXIST) return Claim::kTaken;
    log("Cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
    return Claim::kRefused;
}

bool Files::remove(const std::string& fullPath) { return unlink(fullPath.c_str()) == 0; }

bool Files::isBrokenLink(const std::string& fullPath) {
    struct stat status {};
    // `lstat` looks at the link itself, `isThere` at what it leads to.
    return lstat(fullPath.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && !isThere(fullPath);
}

bool Files::createFolder(const std::string& fullPath) {
    std::error_code ignored;
    std::filesystem::create_directories(fullPath, ignored);
    // The outcome decides, not the error: a folder that was there already counts as success.
    return std::filesystem::is_directory(fullPath, ignored);
}

}  // namespace engine
