#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Pictures decoded in the background before anything shows them, and kept from purges meanwhile, so that a sprite that
/// asks for one later finds its texture cached instead of decoding the file in its frame. One that has not arrived by
/// then is decoded at once, as it would have been. Files that do not exist are left out. Main thread only.
class PicturesAhead {
public:
    PicturesAhead();
    /// Lets go of them all. Requests still on their way are then ignored.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    /// Asks, in this order, for the files that are neither kept nor on their way.
    void add(const std::vector<std::string>& paths);
    /// The same, after letting go of the files that are not among these.
    void keepOnly(const std::vector<std::string>& paths);
    /// Whether the file's texture has arrived and is kept.
    bool isKept(const std::string& path) const;
    /// Whether some file asked for has neither arrived nor failed.
    bool isWaiting() const;

private:
    struct Shelf;
    std::shared_ptr<Shelf> shelf_;
};

}  // namespace engine
