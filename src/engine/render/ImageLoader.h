#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Image.h"

namespace engine {

/// Decodes picture files, in order, on a thread of its own, keeping only a few ahead of those taken.
class ImageLoader {
public:
    ImageLoader();
    /// Finishes the file being decoded and drops the rest.
    ~ImageLoader();

    void request(std::string path);
    /// The oldest result, which is null for a file that could not be decoded; nothing while it is not ready.
    std::optional<Ref<Image>> takeResult();
    /// Until every file is decoded, or as many results are ready as may wait to be taken.
    void waitUntilIdle();

private:
    bool isFull() const;
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;  ///< A file stays at the front while it is being decoded.
    std::deque<Ref<Image>> results_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
