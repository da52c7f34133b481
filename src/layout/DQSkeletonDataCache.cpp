/*
 * Shares loaded skeletons by file name, with one mutex around each access to the map. Loading
 * itself runs outside the lock, and asynchronous requests go to the preloader.
 */
#include "layout/DQSkeletonDataCache.h"

#include "layout/DQLayerJsonPreload.h"

using namespace engine;

DQSkeletonDataCache* DQSkeletonDataCache::getInstance() {
    // Never deleted, so it remains usable while other statics are destroyed at exit.
    static auto* cache = new DQSkeletonDataCache;
    return cache;
}

DQSkeletonData* DQSkeletonDataCache::getSkeletonData(const std::string& skeletonFile) const {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(skeletonFile);
    // The caller gets a bare pointer and must take its own reference if the data is to survive a
    // removal.
    return found == entries_.end() ? nullptr : found->second.get();
}

DQSkeletonData* DQSkeletonDataCache::addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile,
                                                     DQSkeletonData::Pages pages) {
    // A hit ignores `atlasFile` and `pages`. The lookup locks and unlocks by itself, as the mutex
    // cannot be locked twice by one thread.
    if (DQSkeletonData* cached = getSkeletonData(skeletonFile)) return cached;

    const Ref<DQSkeletonData> loaded = DQSkeletonData::load(skeletonFile, atlasFile, 1, pages);
    if (!loaded) return nullptr;

    // When another thread was quicker with the same file, its copy stays and this one goes.
    const std::lock_guard lock(mutex_);
    return entries_.try_emplace(skeletonFile, loaded).first->second;
}

void DQSkeletonDataCache::addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile,
                                               void* userData, const LoadedCallback& onLoaded) {
    // Captures copies, because the arguments may be gone by the time the load is done.
    const auto onDone = [atlasFile, onLoaded](const std::string& file, void* data) {
        if (onLoaded) onLoaded(file, atlasFile, data);
    };
    DQLayerJsonPreload::getInstance()->asyncPreloadSpine(skeletonFile, atlasFile, userData, onDone);
}

void DQSkeletonDataCache::removeSkeletonData(const std::string& skeletonFile) {
    const std::lock_guard lock(mutex_);
    entries_.erase(skeletonFile);
}

void DQSkeletonDataCache::removeUnusedSkeletonData() {
    const std::lock_guard lock(mutex_);
    // A count of 1 is the cache's own reference, so no node shows the data.
    std::erase_if(entries_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void DQSkeletonDataCache::removeAllSkeletonData() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}
