#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

class PreloadWorkers;
struct PreloadInfo;
struct PreloadJsonResourceInfo;

/// Loads what a layout needs ahead of time, so that building its screen finds everything in memory.
///
/// A request goes through these stages: a worker reads the file and lists what it names; the main thread queues its
/// nested layouts and has its images decoded, one layout at a time; a worker loads its skeletons; the main thread
/// reports it. A file that is missing or damaged completes like any other.
///
/// A request loads each layout that it nests once, however often and however deep it is nested.
///
/// Every request dispatches kStartEvent at once and kCompleteEvent on a later frame, both with its user data. Nested
/// layouts start before their parent completes, so a count of the two events is zero only when all work is done.
///
/// Call it from the main thread only.
class DQLayerJsonPreload : public engine::Object {
public:
    using Callback = std::function<void(std::string file, void* userData)>;

    static constexpr const char* kStartEvent = "AsyncPreloadStartNotification";
    static constexpr const char* kCompleteEvent = "AsyncPreloadCompleteNotification";

    /// The first call starts the two workers; they are joined when the director shuts down or the process exits.
    static DQLayerJsonPreload* getInstance();

    /// Queues a layout with its images, skeletons and nested layouts. `onDone` runs just before kCompleteEvent.
    void asyncPreload(const std::string& file, void* userData = nullptr, const Callback& onDone = {});
    /// Queues one skeleton for the shared cache. `onDone` gets the skeleton's file name.
    void asyncPreloadSpine(const std::string& skeletonFile, const std::string& atlasFile, void* userData = nullptr,
                           const Callback& onDone = {});

    /// The requests whose results the main thread has not yet taken. It can be 0 while images are still decoding.
    int getTaskCount() const { return taskCount_; }

    // What the workers read.

    /// Lists what the requested layout, of either format, needs.
    static void parseJson(PreloadJsonResourceInfo& resources);
    /// Lists the requested skeleton and its pictures.
    static void parseSpineJson(PreloadJsonResourceInfo& resources);
    /// Lists an atlas's pages: each line that follows an empty one. Always true.
    static bool parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo& resources);

private:
    using Request = std::unique_ptr<PreloadInfo>;
    using Result = std::unique_ptr<PreloadJsonResourceInfo>;

    DQLayerJsonPreload();
    ~DQLayerJsonPreload() override;

    static Result serve(Request request);

    void announceAndQueue(Request request);
    void asyncPreload(Request request);
    void onCheckPreloadTimer();
    void queueNestedLayouts(PreloadJsonResourceInfo& resources);
    void startImagePhase(Result resources);
    void onAsyncLoadImageCallback();
    void onAsyncLoadImageFailCallback();
    void onAsyncLoadImageAllCompleted();
    void doCallback(Result resources);
    void abandonAll();

    std::unique_ptr<PreloadWorkers> workers_;
    int taskCount_ = 0;
    Result imagePhase_;  ///< The one result whose images are loading, or null.
    int loadedCount_ = 0;
};
