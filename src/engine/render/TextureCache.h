#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

class Image;
class ImageLoader;

/// The textures of picture files, each loaded once and kept under its full path. Main thread only.
///
/// Removing a texture only forgets it: whoever still holds it keeps it, and the next request reads the file again.
class TextureCache {
public:
    using LoadedCallback = std::function<void(Texture*)>;
    using FailedCallback = std::function<void()>;

    static TextureCache& instance();

    /// The texture of a file on the search paths, decoded within the pack's budget. A missing or damaged file is
    /// logged and gives null.
    Texture* addImage(const std::string& path);
    /// The texture kept under `key`, made from `image` when there is none.
    Texture* addImage(const Image& image, const std::string& key);

    /// Decodes the file on the loading threads. A missing file calls `onFailed`, and a cached one `onLoaded`, before
    /// this returns; other requests are answered in order, each in the first frame that finds its file decoded, so
    /// that a frame answers all those that are ready. A damaged file calls `onFailed`, and `onLoaded` with null for
    /// each further request that was waiting for it. Either callback may be empty.
    void addImageAsync(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed = {});
    /// True while a background request has not been answered.
    bool isLoading() const { return !requests_.empty(); }

    /// The texture under a key or a file's path; null when it is not cached.
    Texture* getTextureForKey(const std::string& keyOrPath) const;
    /// The same for any thread, once the main thread has made the cache. The reference keeps it from being purged.
    Ref<Texture> shareTexture(const std::string& keyOrPath) const;
    void forgetTexture(const std::string& keyOrPath);
    void removeTexture(const Texture* texture);
    /// Forgets the textures that nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    using Textures = std::unordered_map<std::string, Ref<Texture>>;

    struct Request {
        std::string fullPath;  ///< As the file was found, to be read and named by.
        std::string key;       ///< Its real path, under which it is kept.
        LoadedCallback onLoaded;
        FailedCallback onFailed;
        bool decodes = false;  ///< False when an earlier request is already waiting for the same file.
    };

    TextureCache();
    ~TextureCache();

    Textures::const_iterator find(const std::string& keyOrPath) const;
    Textures::const_iterator findFile(const std::string& fullPath) const;
    void answerReadyRequests();
    /// False when the oldest request is still being decoded.
    bool answerOneRequest();
    void stopLoading();

    Textures textures_;
    mutable std::mutex changing_;  ///< Held to change `textures_`, and to read it off the main thread.
    std::deque<Request> requests_;
    std::unique_ptr<ImageLoader> loader_;
};

}  // namespace engine
