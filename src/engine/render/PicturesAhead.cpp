#include "engine/render/PicturesAhead.h"

#include <algorithm>
#include <unordered_map>

#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {

struct PicturesAhead::Shelf {
    /// By the path asked for; null while on its way.
    std::unordered_map<std::string, Ref<Texture>> textures;
};

PicturesAhead::PicturesAhead() : shelf_(std::make_shared<Shelf>()) {}

PicturesAhead::~PicturesAhead() = default;

void PicturesAhead::add(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // A missing file would be reported as looked for in vain, although nothing may ever ask for it.
        if (shelf_->textures.contains(path) || !Files::instance().exists(path)) continue;

        shelf_->textures.emplace(path, nullptr);
        const auto onLoaded = [shelf = std::weak_ptr(shelf_), path](Texture* texture) {
            const std::shared_ptr<Shelf> still = shelf.lock();
            if (!still) return;
            // It may have been let go of while on its way. A file that was damaged answers a second asker with
            // nothing, which is as good as failed: left waiting, it would hold up whoever waits for them all.
            const auto wanted = still->textures.find(path);
            if (wanted == still->textures.end()) return;
            if (texture) {
                wanted->second = texture;
            } else {
                still->textures.erase(wanted);
            }
        };
        const auto onFailed = [shelf = std::weak_ptr(shelf_), path] {
            if (const std::shared_ptr<Shelf> still = shelf.lock()) still->textures.erase(path);
        };
        TextureCache::instance().addImageAsync(path, onLoaded, onFailed);
    }
}

void PicturesAhead::keepOnly(const std::vector<std::string>& paths) {
    std::erase_if(shelf_->textures, [&](const auto& entry) { return std::ranges::count(paths, entry.first) == 0; });
    add(paths);
}

bool PicturesAhead::isKept(const std::string& path) const {
    const auto found = shelf_->textures.find(path);
    return found != shelf_->textures.end() && found->second;
}

bool PicturesAhead::isWaiting() const {
    return std::ranges::any_of(shelf_->textures, [](const auto& entry) { return !entry.second; });
}

}  // namespace engine
