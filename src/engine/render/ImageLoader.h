#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// Decodes picture files on threads of its own and answers them in the order asked, keeping only a few ahead of those
/// taken.
class ImageLoader {
public:
    ImageLoader();
    /// Finishes the files being decoded and drops the rest.
    ~ImageLoader();

    void request(std::string path);
    /// The oldest result, which is null for a file that could not be decoded; nothing while it is not ready.
    std::optional<Ref<Image>> takeResult();
    /// Until every file is decoded, or the oldest is and no more may be decoded before it is taken.
    void waitUntilIdle();

private:
    /// A file asked for, until its result is taken.
    struct Request {
        std::string path;
        bool started = false;
        std::optional<Ref<Image>> image;
    };

    bool isDone() const;
    std::deque<Request>::iterator nextToStart();
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> requests_;
    int started_ = 0;  ///< Requests being decoded or decoded, not yet taken.
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
