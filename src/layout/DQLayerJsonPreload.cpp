/*
 * Carries each preload request back and forth between worker threads and a polling timer on the
 * main thread. `serve` runs on the workers and picks its pass by whether the request brings a
 * result: without one it lists resources, with one it loads the listed skeletons. Between the two
 * passes `imagePhase_` admits a single result, and `taskCount_` keeps the timer running while
 * workers owe results. `serve` is static and touches neither.
 */
#include "layout/DQLayerJsonPreload.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "bridge/DQUtils.h"
#include "engine/action/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "layout/DQLayerJson1x.h"
#include "layout/DQLayerJson2x.h"
#include "layout/DQSkeletonDataCache.h"
#include "layout/PreloadWorkers.h"

using namespace engine;

namespace {

constexpr const char* kPollTimer = "poll";
constexpr const char* kImagesDoneTimer = "imagesDone";

Scheduler& scheduler() { return Director::instance().scheduler(); }

std::unique_ptr<PreloadInfo> makeRequest(const std::string& file, const std::string& atlasFile = {},
                                         void* userData = nullptr, const DQLayerJsonPreload::Callback& onDone = {}) {
    return std::make_unique<PreloadInfo>(PreloadInfo{file, atlasFile, userData, onDone, {}, nullptr});
}

}  // namespace

// Allocated and not deleted, so that the exit handler can still reach the object.
DQLayerJsonPreload* DQLayerJsonPreload::getInstance() {
    static auto* const instance = new DQLayerJsonPreload();
    return instance;
}

DQLayerJsonPreload::DQLayerJsonPreload() : workers_(std::make_unique<PreloadWorkers>(serve)) {
    Director::instance().addLoader(
        {.waitUntilIdle = [this] { workers_->waitUntilIdle(); }, .stop = [this] { abandonAll(); }});

    // What the workers use must exist before the handler is registered, to be still there when it runs.
    Files::instance();
    TextureCache::instance();
    DQSkeletonDataCache::getInstance();
    // Exit handlers and the destructors of static objects run in reverse order, so static objects
    // created above outlive this join.
    std::atexit([] { getInstance()->workers_->join(); });
}

DQLayerJsonPreload::~DQLayerJsonPreload() = default;

void DQLayerJsonPreload::asyncPreload(const std::string& file, void* userData, const Callback& onDone) {
    announceAndQueue(makeRequest(file, {}, userData, onDone));
}

void DQLayerJsonPreload::asyncPreloadSpine(const std::string& skeletonFile, const std::string& atlasFile,
                                           void* userData, const Callback& onDone) {
    announceAndQueue(makeRequest(skeletonFile, atlasFile, userData, onDone));
}

void DQLayerJsonPreload::announceAndQueue(Request request) {
    // Dispatched before the move, which empties `request`. The skeleton pass enters through
    // `asyncPreload` instead, and so is not announced a second time.
    Director::instance().events().dispatchCustom(kStartEvent, request->userData);
    asyncPreload(std::move(request));
}

void DQLayerJsonPreload::asyncPreload(Request request) {
    workers_->push(std::move(request), Director::instance().getFrameCount());
    if (taskCount_++ == 0) scheduler().schedule(this, kPollTimer, 0, [this](float) { onCheckPreloadTimer(); });
}

// On the workers.

DQLayerJsonPreload::Result DQLayerJsonPreload::serve(Request request) {
    // Second pass. The original request travels inside `resources`, so the outer one that brought
    // it can be dropped.
    if (Result resources = std::move(request->result)) {
        for (const auto& [skeletonFile, atlasFile] : resources->skeletons) {
            DQSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile,
                                                                DQSkeletonData::Pages::CachedOnly);
        }
        resources->finished = true;
        return resources;
    }

    auto resources = std::make_unique<PreloadJsonResourceInfo>();
    resources->request = std::move(request);
    if (resources->request->atlasFile.empty()) {
        parseJson(*resources);
    } else {
        parseSpineJson(*resources);
    }
    return resources;
}

void DQLayerJsonPreload::parseJson(PreloadJsonResourceInfo& resources) {
    const auto document = DQLayerJson::readJsonFromFile(resources.request->file);
    // Leaves the lists empty, so the request goes through an image phase with nothing in it and
    // still completes.
    if (!document) return;

    if (DQLayerJson::isJson1x(*document)) {
        DQLayerJson1x::parseJsonPreloadRoot(resources, *document);
    } else {
        DQLayerJson2x::parseJsonPreloadRoot(resources, *document);
    }
}

void DQLayerJsonPreload::parseSpineJson(PreloadJsonResourceInfo& resources) {
    resources.addSkeleton(resources.request->file, resources.request->atlasFile);
}

bool DQLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo& resources) {
    const std::string text = DQLayerJson::readJsonFileData(atlasFile);
    const std::string folder = DQUtils::getFilePath(atlasFile);

    bool afterEmptyLine = false;
    for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        // With Windows line ends an empty line would otherwise hold a carriage return, and no page
        // would be found after it.
        if (line.ends_with('\r')) line.pop_back();
        if (afterEmptyLine && !line.empty()) resources.addImage(folder + line);
        afterEmptyLine = line.empty();
    }
    return true;
}

// On the main thread.

void DQLayerJsonPreload::onCheckPreloadTimer() {
    if (imagePhase_) return;
    Result resources = workers_->take(Director::instance().getFrameCount());
    if (!resources) return;

    // Must come before the count drops: a lone parent with two nested layouts takes it from 1 to 3
    // and then to 2, so polling goes on. It also announces them before the parent can complete.
    queueNestedLayouts(*resources);
    if (resources->finished) {
        doCallback(std::move(resources));
    } else {
        startImagePhase(std::move(resources));
    }
    if (--taskCount_ == 0) scheduler().unschedule(this, kPollTimer);
}

// Empties the list while reading it, so that a result coming back from the skeleton pass queues
// nothing again.
void DQLayerJsonPreload::queueNestedLayouts(PreloadJsonResourceInfo& resources) {
    auto& asked = resources.request->nestedFiles;
    // The set is shared by the whole tree of requests and starts with the root. If A nests B, and
    // B nests A and C, then A is refused the second time and C is queued.
    if (!asked) asked = std::make_shared<std::set<std::string>>(std::set{resources.request->file});

    // A file already asked for is loaded, or on its way: asking again would only multiply the work.
    for (const std::string& file : std::exchange(resources.layouts, {})) {
        if (!asked->insert(file).second) continue;

        // Nested requests carry no callback, and their events have null user data.
        auto request = makeRequest(file);
        request->nestedFiles = asked;
        announceAndQueue(std::move(request));
    }
}

void DQLayerJsonPreload::startImagePhase(Result resources) {
    imagePhase_ = std::move(resources);
    loadedCount_ = 0;
    // Without images no callback would come, so one is made by hand: the count becomes 1, which is
    // not below 0, and the phase ends.
    if (imagePhase_->images.empty()) onAsyncLoadImageCallback();
    for (const std::string& image : imagePhase_->images) {
        TextureCache::instance().addImageAsync(
            image, [this](Texture*) { onAsyncLoadImageCallback(); }, [this] { onAsyncLoadImageFailCallback(); });
    }
}

void DQLayerJsonPreload::onAsyncLoadImageCallback() {
    if (!imagePhase_ || ++loadedCount_ < std::ssize(imagePhase_->images)) return;
    // Ending at once would empty `imagePhase_` while `startImagePhase` still reads it, as it does
    // after its own call for an empty list.
    scheduler().scheduleOnce(this, kImagesDoneTimer, 0, [this](float) { onAsyncLoadImageAllCompleted(); });
}

void DQLayerJsonPreload::onAsyncLoadImageFailCallback() {
    // The screen can be built without the picture, so it counts as done.
    onAsyncLoadImageCallback();
}

void DQLayerJsonPreload::onAsyncLoadImageAllCompleted() {
    Result resources = std::move(imagePhase_);
    if (resources->skeletons.empty()) {
        doCallback(std::move(resources));
        return;
    }
    auto request = std::make_unique<PreloadInfo>();
    request->result = std::move(resources);
    asyncPreload(std::move(request));
}

void DQLayerJsonPreload::doCallback(Result resources) {
    const PreloadInfo& request = *resources->request;
    if (request.onDone) request.onDone(request.file, request.userData);
    Director::instance().events().dispatchCustom(kCompleteEvent, request.userData);
}

// Joining comes first, so that no worker can add a result after `clear`. Abandoned requests get
// neither `onDone` nor kCompleteEvent.
void DQLayerJsonPreload::abandonAll() {
    workers_->join();
    workers_->clear();
    imagePhase_ = nullptr;
    taskCount_ = 0;
    scheduler().unscheduleAll(this);
}
