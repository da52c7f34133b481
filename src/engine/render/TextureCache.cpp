/*
 * Keeps picture textures in one map, keyed by a file's real path or by the key its owner gave. A
 * blocking request looks in the map, then decodes and stores. A background request joins a queue
 * whose oldest entry a scheduler timer tries to answer, storing the decoded image by the same
 * route. The loader's results are taken in queue order, so the queue and the loader must be filled
 * and dropped together.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/action/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/ImageLoader.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

const char* const kAnswerTimer = "answer";

/// The one name of a file however a path spells it, with "./", "..", doubled slashes and links: so a picture that a
/// layout names in many ways is decoded and kept once. A path that cannot be resolved stays as it is.
std::string realPathOf(const std::string& fullPath) {
    std::error_code error;
    // With an error code, a file that does not exist gives an error here instead of an exception.
    // For example, "a/./b/../c.png" becomes "a/c.png" when no links are involved.
    const std::filesystem::path real = std::filesystem::canonical(fullPath, error);
    return error ? fullPath : real.string();
}

/// The full path of a picture file; empty, and reported, when there is none.
std::string locate(const std::string& path) {
    std::string fullPath = Files::instance().fullPath(path);
    if (fullPath.empty()) {
        log("The picture \"%s\" is missing", path.c_str());
        reportMissing(path);
    }
    return fullPath;
}

}  // namespace

TextureCache& TextureCache::instance() {
    // Never deleted, so the `this` that the constructor's callbacks capture stays valid until the
    // program ends.
    static auto* cache = new TextureCache;
    return *cache;
}

TextureCache::TextureCache() {
    const auto waitUntilIdle = [this] {
        // The loader exists only after the first background request that needs decoding.
        if (loader_) loader_->waitUntilIdle();
    };
    Director::instance().addLoader({.waitUntilIdle = waitUntilIdle, .stop = [this] { stopLoading(); }});
}

// Defined here because the header only declares `ImageLoader`, which `unique_ptr` must see whole
// to delete.
TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = locate(path);
    if (fullPath.empty()) return nullptr;
    if (const auto cached = findFile(fullPath); cached != textures_.end()) return cached->second;

    const Ref<Image> image = Image::load(fullPath);
    return image ? addImage(*image, realPathOf(fullPath)) : nullptr;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    if (const auto cached = textures_.find(key); cached != textures_.end()) return cached->second;

    // A reference left in the pool would make the texture look used to a purge in this frame.
    const AutoreleaseScope scope;
    // The map must take its reference before the scope ends. The pointer returned is borrowed: a
    // caller that wants to outlast a purge must hold a reference.
    Texture* texture = Texture::create(image, Texture::Storage::InkOnly);
    if (texture) {
        const std::lock_guard lock(changing_);
        textures_.emplace(key, texture);
    } else {
        log("The picture \"%s\" cannot be shown", key.c_str());
        reportMissing(key);
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed) {
    const std::string fullPath = locate(path);
    if (fullPath.empty()) {
        if (onFailed) onFailed();
        return;
    }
    if (const auto cached = findFile(fullPath); cached != textures_.end()) {
        if (onLoaded) onLoaded(cached->second);
        return;
    }
    std::string key = realPathOf(fullPath);

    // Requests for A, B and A again give the loader two files; the third entry takes no result and
    // finds A's texture in the map at its turn.
    const bool decodes =
        std::ranges::none_of(requests_, [&](const Request& earlier) { return earlier.decodes && earlier.key == key; });
    if (decodes) {
        if (!loader_) loader_ = std::make_unique<ImageLoader>();
        loader_->request(fullPath, Director::instance().getFrameCount());
    }
    requests_.push_back({fullPath, std::move(key), std::move(onLoaded), std::move(onFailed), decodes});
    Director::instance().scheduler().schedule(this, kAnswerTimer, 0, [this](float) { answerReadyRequests(); });
}

void TextureCache::answerReadyRequests() {
    while (!requests_.empty() && answerOneRequest()) {
    }
}

bool TextureCache::answerOneRequest() {
    const std::uint64_t frame = Director::instance().getFrameCount();
    // Three outcomes: no value means still decoding, a null image means decoding failed or was
    // left to an earlier request, and anything else is the picture.
    const std::optional<Ref<Image>> image = requests_.front().decodes ? loader_->takeResult(frame) : Ref<Image>();
    if (!image) return false;

    // Taken off the queue, and the timer stopped, before any callback runs: a callback may request
    // more pictures, which must neither disturb this entry nor lose their timer.
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    if (requests_.empty()) Director::instance().scheduler().unschedule(this, kAnswerTimer);

    // If the picture was cached while it was being decoded, the cached texture wins and the new
    // image is dropped.
    Texture* texture = *image ? addImage(**image, request.key) : getTextureForKey(request.key);
    if (!texture && request.decodes) {
        if (request.onFailed) request.onFailed();
    } else if (request.onLoaded) {
        request.onLoaded(texture);
    }
    return true;
}

// Drops waiting requests without calling their callbacks. A decoding request left in the queue
// would reach for a loader that is gone.
void TextureCache::stopLoading() {
    Director::instance().scheduler().unschedule(this, kAnswerTimer);
    loader_.reset();
    requests_.clear();
}

TextureCache::Textures::const_iterator TextureCache::find(const std::string& keyOrPath) const {
    if (const auto byKey = textures_.find(keyOrPath); byKey != textures_.end()) return byKey;
    const std::string fullPath = Files::instance().fullPath(keyOrPath);
    return fullPath.empty() ? textures_.end() : findFile(fullPath);
}

TextureCache::Textures::const_iterator TextureCache::findFile(const std::string& fullPath) const {
    // A picture added under the full path that its owner gave (a saved photo) is found under it; one loaded from a
    // file, under the file's real path.
    if (const auto byPath = textures_.find(fullPath); byPath != textures_.end()) return byPath;
    // Resolving a path asks the file system, so it comes only after the plain lookup misses.
    return textures_.find(realPathOf(fullPath));
}

// Takes no lock, since `shareTexture` calls it with the mutex held, and that mutex cannot be
// locked twice.
Texture* TextureCache::getTextureForKey(const std::string& keyOrPath) const {
    const auto found = find(keyOrPath);
    return found != textures_.end() ? found->second.get() : nullptr;
}

Ref<Texture> TextureCache::shareTexture(const std::string& keyOrPath) const {
    const std::lock_guard lock(changing_);
    // The reference is made before the lock is released, so no purge can come between finding the
    // texture and holding it.
    return getTextureForKey(keyOrPath);
}

void TextureCache::forgetTexture(const std::string& keyOrPath) {
    const std::lock_guard lock(changing_);
    if (const auto found = find(keyOrPath); found != textures_.end()) textures_.erase(found);
}

void TextureCache::removeTexture(const Texture* texture) {
    const std::lock_guard lock(changing_);
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnusedTextures() {
    const std::lock_guard lock(changing_);
    // A count of one is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    const std::lock_guard lock(changing_);
    // Queued requests stay and may fill the map again.
    textures_.clear();
}

}  // namespace engine
