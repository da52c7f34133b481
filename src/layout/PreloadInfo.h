#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

struct PreloadJsonResourceInfo;

/// One request to the preloader.
struct PreloadInfo {
    std::string file;       ///< A layout, or with an atlas a skeleton.
    std::string atlasFile;  ///< Empty for a layout.
    void* userData = nullptr;
    std::function<void(std::string file, void* userData)> onDone;
    /// The layouts that the outermost request and those nested in it have asked for, its own file among them: each is
    /// preloaded once for it, however often and however deep it is nested. Kept on the main thread.
    std::shared_ptr<std::set<std::string>> nestedFiles;
    /// Set only on the preloader's own request to load the skeletons of a result.
    std::unique_ptr<PreloadJsonResourceInfo> result;
};

/// What a request needs loaded. One thread has it at a time.
struct PreloadJsonResourceInfo {
    /// Adds a picture, when there is such a file.
    void addImage(const std::string& file);
    /// Adds the picture that lies beside a bitmap font.
    void addBitmapFont(const std::string& fontFile);
    /// Adds a skeleton and the pages of its atlas. The first atlas given for a skeleton stays.
    void addSkeleton(const std::string& skeletonFile, const std::string& atlasFile);

    std::unique_ptr<PreloadInfo> request;
    std::set<std::string> images;
    std::map<std::string, std::string> skeletons;  ///< Each with its atlas.
    std::set<std::string> layouts;                 ///< The nested ones.
    bool finished = false;                         ///< Its skeletons have been loaded.
};
