/*
 * Keeps one process-wide map from names to textures, and lets a registered texture replace the
 * picture file when an atlas page is loaded. Each access to the map takes the mutex for itself;
 * the lock covers the map, not the life of the texture behind a returned pointer.
 */
#include "layout/SlotAttachmentTextures.h"

#include <map>
#include <mutex>

#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

std::mutex registryMutex;

/// Never destroyed, because a loader thread may still look something up while the process exits.
std::map<std::string, Texture*>& registry() {
    static auto* textures = new std::map<std::string, Texture*>;
    return *textures;
}

}  // namespace

void _addSlotAttachmentTexture(const std::string& key, Texture* texture) {
    const std::lock_guard lock(registryMutex);
    registry().emplace(key, texture);
}

void _removeSlotAttachmentTexture(const std::string& key) {
    const std::lock_guard lock(registryMutex);
    registry().erase(key);
}

Texture* _getSlotAttachmentTexture(const std::string& key) {
    const std::lock_guard lock(registryMutex);
    const auto found = registry().find(key);
    return found == registry().end() ? nullptr : found->second;
}

void _clearSlotAttachmentTexture() {
    const std::lock_guard lock(registryMutex);
    registry().clear();
}

Ref<Texture> loadAtlasPageTexture(const std::string& path) {
    Texture* registered = _getSlotAttachmentTexture(path);
    // A registered texture wins without asking the cache, so its key need not be the path of a
    // real file.
    return registered ? registered : TextureCache::instance().addImage(path);
}
