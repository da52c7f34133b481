#include "engine/render/ImageLoader.h"

#include <algorithm>

#include <SDL_thread.h>

namespace engine {
namespace {

/// Decoding is most of a screen's loading: six threads end it while the curtain comes down. More would hold more
/// pictures at once.
constexpr int kThreads = 6;
/// Pictures decoded or being decoded, beyond those taken. They are taken only between frames, so threads that ran
/// further ahead would hold a whole screen's pictures at once beside their textures.
constexpr int kAheadAtMost = kThreads + 1;

}  // namespace

ImageLoader::ImageLoader() {
    for (int thread = 0; thread < kThreads; ++thread) threads_.emplace_back([this] { work(); });
}

ImageLoader::~ImageLoader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ImageLoader::request(std::string path, std::uint64_t frame) {
    const std::lock_guard lock(mutex_);
    frame_ = frame;
    requests_.push_back({.path = std::move(path)});
    changed_.notify_all();
}

std::optional<Ref<Image>> ImageLoader::takeResult(std::uint64_t frame) {
    const std::lock_guard lock(mutex_);
    frame_ = frame;
    // One begun in this frame, as a take made room for it, may or may not be done yet by the next take.
    if (requests_.empty() || !requests_.front().image || requests_.front().startedIn >= frame) return std::nullopt;

    std::optional<Ref<Image>> result = std::move(requests_.front().image);
    requests_.pop_front();
    --started_;
    changed_.notify_all();
    return result;
}

void ImageLoader::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isDecoding() && nextToStart() == requests_.end(); });
}

bool ImageLoader::isDecoding() const {
    return std::ranges::any_of(requests_, [](const Request& request) { return request.started && !request.image; });
}

/// The oldest request that no thread has begun, while the pictures held ahead leave room for one more.
std::deque<ImageLoader::Request>::iterator ImageLoader::nextToStart() {
    if (started_ >= kAheadAtMost) return requests_.end();
    return std::ranges::find_if(requests_, [](const Request& request) { return !request.started; });
}

void ImageLoader::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || nextToStart() != requests_.end(); });
        if (stopping_) break;

        // Requests are only added at the back and taken from the front once decoded, so this one stays where it is.
        Request& request = *nextToStart();
        request.started = true;
        request.startedIn = frame_;
        ++started_;
        const std::string path = request.path;
        lock.unlock();
        Ref<Image> image = Image::load(path);
        lock.lock();

        request.image = std::move(image);
        changed_.notify_all();
    }
    // A failed decode leaves SDL's error text behind, which SDL frees by itself only on threads it started.
    SDL_TLSCleanup();
}

}  // namespace engine
