/*
 * Reads a skeleton file against its atlas and wraps the resulting rig in one reference-counted
 * object. The atlas has to come first, because the rig reader needs it. Both `load` functions end
 * in `readData`; the one given an atlas file also hands the atlas over to the result, while the
 * other leaves `atlas_` empty.
 */
#include "layout/DQSkeletonData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/RigReader.h"
#include "layout/SlotAttachmentTextures.h"

using namespace engine;

namespace {

constexpr const char* kLogTag = "DQUtils";

// Textures registered for slots go before the cache. A null from here is what the check for
// `CachedOnly` in `load` looks for.
Ref<Texture> cachedPageTexture(const std::string& path) {
    if (Texture* registered = _getSlotAttachmentTexture(path)) return registered;
    return TextureCache::instance().shareTexture(path);
}

// The atlas file's name serves only the log, and is empty when the caller brought its own atlas.
Ref<DQSkeletonData> readData(const std::string& skeletonFile, const std::string& atlasFile,
                             const skeleton::Atlas& atlas, float scale) {
    skeleton::RigResult result = skeleton::readRigFile(skeletonFile, atlas, scale);
    if (result.rig) return makeRef<DQSkeletonData>(std::move(result.rig));

    logTagged(kLogTag, "create spine read skeleton data file error: %s, %s, %s", result.error.c_str(),
              skeletonFile.c_str(), atlasFile.c_str());
    logTagged(kLogTag, "create spine data failed: %s, %s", skeletonFile.c_str(), atlasFile.c_str());
    reportMissing(skeletonFile);
    return nullptr;
}

}  // namespace

Ref<DQSkeletonData> DQSkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         Pages pages) {
    auto atlas = skeleton::Atlas::fromFile(atlasFile, pages == Pages::Load ? loadAtlasPageTexture : cachedPageTexture);
    if (!atlas) {
        logTagged(kLogTag, "create spine atlas failed: %s, %s", skeletonFile.c_str(), atlasFile.c_str());
        reportMissing(atlasFile);
        return nullptr;
    }
    // Quietly: the main thread tries again, files and all, when a node needs the skeleton.
    const auto lacksTexture = [](const skeleton::AtlasPage& page) { return !page.texture; };
    // With `Pages::Load`, a page without a texture does not stop the load.
    if (pages == Pages::CachedOnly && std::ranges::any_of(atlas->pages(), lacksTexture)) return nullptr;

    Ref<DQSkeletonData> data = readData(skeletonFile, atlasFile, *atlas, scale);
    // Only the pointer moves, so what the rig refers to in the atlas stays where it is.
    if (data) data->atlas_ = std::move(atlas);
    return data;
}

Ref<DQSkeletonData> DQSkeletonData::load(const std::string& skeletonFile, const skeleton::Atlas& atlas, float scale) {
    return readData(skeletonFile, {}, atlas, scale);
}

DQSkeletonData::DQSkeletonData(std::unique_ptr<skeleton::Rig> rig) : rig_(std::move(rig)) {}

// Defined here because the header only declares `Atlas` and `Rig`, and deleting them needs the
// full types.
DQSkeletonData::~DQSkeletonData() = default;
