#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Texture;
}

struct PreloadInfo;
struct PreloadJsonResourceInfo;

/// Loads what a layout needs ahead of time, so that building its screen finds everything in memory.
///
/// A request goes through these stages: a worker reads the file and lists what it names; the main thread queues its
/// nested layouts and has its images decoded, one layout at a time; a worker loads its skeletons; the main thread
/// reports it. A file that is missing or damaged completes like any other.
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

    /// The first call starts the two workers; they are joined when the process exits.
    static DQLayerJsonPreload* getInstance();

    /// Queues a layout with its images, skeletons and nested layouts. `onDone` runs just before kCompleteEvent.
    void asyncPreload(const std::string& file, void* userData = nullptr, const Callback& onDone = {});
    /// Queues one skeleton for the shared cache. `onDone` gets the skeleton's file name.
    void asyncPreloadSpine(const std::string& skeletonFile, const std::string& atlasFile, void* userData = nullptr,
                           const Callback& onDone = {});

    /// The requests whose results the main thread has not yet taken. It can be 0 while images are still decoding.
    int getTaskCount() const { return taskCount_; }

  private:
    int taskCount_ = 0;
};
