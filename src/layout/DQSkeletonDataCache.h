#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "layout/DQSkeletonData.h"

/// Keeps one loaded copy of each skeleton file for all the nodes that show it, under the file's name exactly as given.
/// Any thread may look up and add; only the main thread removes.
class DQSkeletonDataCache {
public:
    using LoadedCallback = std::function<void(std::string skeletonFile, std::string atlasFile, void* userData)>;

    static DQSkeletonDataCache* getInstance();
    virtual ~DQSkeletonDataCache() = default;

    /// Null when the file is not cached.
    DQSkeletonData* getSkeletonData(const std::string& skeletonFile) const;
    /// The cached data, loaded first (at scale 1) when there is none. Null, and logged, when it cannot be loaded.
    /// A worker thread must pass `DQSkeletonData::Pages::CachedOnly`.
    DQSkeletonData* addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile,
                                    DQSkeletonData::Pages pages = DQSkeletonData::Pages::Load);
    /// Has the preloader load it, and calls back on the main thread. Main thread only.
    void addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile, void* userData = nullptr,
                              const LoadedCallback& onLoaded = {});

    /// Nodes that show removed data keep it alive for themselves.
    void removeSkeletonData(const std::string& skeletonFile);
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    DQSkeletonDataCache() = default;

    mutable std::mutex mutex_;
    std::map<std::string, engine::Ref<DQSkeletonData>> entries_;
};
