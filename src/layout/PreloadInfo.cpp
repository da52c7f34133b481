/*
 * Gathers the pictures and skeletons that a preload request needs in containers that drop
 * duplicates, and reports a picture whose file does not exist.
 */
#include "layout/PreloadInfo.h"

#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "layout/DQLayerJsonPreload.h"

using namespace engine;

void PreloadJsonResourceInfo::addImage(const std::string& file) {
    if (file.empty()) return;

    if (Files::instance().exists(file)) {
        images.insert(file);
    } else {
        reportMissing(file);
    }
}

void PreloadJsonResourceInfo::addBitmapFont(const std::string& fontFile) {
    addImage(DQUtils::replace(fontFile.c_str(), ".fnt", ".png"));
}

void PreloadJsonResourceInfo::addSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    // The atlas is parsed even when the skeleton already has an entry, which emplace then leaves
    // unchanged.
    DQLayerJsonPreload::parseAtlasFile(atlasFile, *this);
    skeletons.emplace(skeletonFile, atlasFile);
}
