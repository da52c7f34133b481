#include "engine/render/ImageLoader.h"

#include <SDL_thread.h>

namespace engine {
namespace {

/// Decoded pictures waiting to be taken. They are taken one a frame, so a thread that ran further ahead would hold a
/// whole screen's pictures at once beside their textures.
constexpr size_t kReadyAtMost = 2;

}  // namespace

ImageLoader::ImageLoader() : thread_([this] { work(); }) {}

ImageLoader::~ImageLoader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ImageLoader::request(std::string path) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(path));
    changed_.notify_all();
}

std::optional<Ref<Image>> ImageLoader::takeResult() {
    const std::lock_guard lock(mutex_);
    if (results_.empty()) return std::nullopt;

    std::optional<Ref<Image>> result = std::move(results_.front());
    results_.pop_front();
    changed_.notify_all();
    return result;
}

void ImageLoader::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() || isFull(); });
}

bool ImageLoader::isFull() const { return results_.size() >= kReadyAtMost; }

void ImageLoader::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || (!waiting_.empty() && !isFull()); });
        if (stopping_) break;

        const std::string path = waiting_.front();
        lock.unlock();
        Ref<Image> image = Image::load(path);
        lock.lock();

        results_.push_back(std::move(image));
        waiting_.pop_front();
        changed_.notify_all();
    }
    // A failed decode leaves SDL's error text behind, which SDL frees by itself only on threads it started.
    SDL_TLSCleanup();
}

}  // namespace engine
