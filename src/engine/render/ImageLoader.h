#pragma once

#include <condition_variable>
#include <cstdint>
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
///
/// A result is answered only in a frame after the one in which its decoding began. So a host that waits for the loader
/// between frames is answered the same pictures in each frame, however fast its threads run.
class ImageLoader {
public:
    ImageLoader();
    /// Finishes the files being decoded and drops the rest.
    ~ImageLoader();

    /// Asked for in `frame`.
    void request(std::string path, std::uint64_t frame);
    /// The oldest result, which is null for a file that could not be decoded; nothing while it is not ready, or when
    /// its decoding began in `frame`.
    std::optional<Ref<Image>> takeResult(std::uint64_t frame);
    /// Until no file is being decoded, and every one is or no more may be decoded before the oldest is taken.
    void waitUntilIdle();

private:
    /// A file asked for, until its result is taken.
    struct Request {
        std::string path;
        bool started = false;
        std::uint64_t startedIn = 0;  ///< The frame.
        std::optional<Ref<Image>> image;
    };

    bool isDecoding() const;
    std::deque<Request>::iterator nextToStart();
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> requests_;
    int started_ = 0;          ///< Requests being decoded or decoded, not yet taken.
    std::uint64_t frame_ = 0;  ///< The latest that asked or took.
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
