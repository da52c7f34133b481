#include "engine/scene/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int kHeldByTextureCache = 1;

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSheet(const std::string& sheetFile, const std::string& textureFile) {
    const Value sheet = readSheet(sheetFile);
    if (sheet.isNull()) return false;

    const std::string file =
        textureFile.empty() ? Files::folderOf(sheetFile) + sheet["texture"].asString() : textureFile;
    return addFrames(sheet, TextureCache::instance().addImage(file));
}

bool SpriteFrameCache::addSheet(const std::string& sheetFile, Texture* texture) {
    return addFrames(readSheet(sheetFile), texture);
}

/// Null when the file is not a sprite sheet.
Value SpriteFrameCache::readSheet(const std::string& sheetFile) {
    Value sheet = PropertyList::parse(Files::instance().read(sheetFile).value_or("")).value_or(ValueMap());
    if (sheet["frames"].kind() == Value::Kind::Map) return sheet;

    log("The sprite sheet \"%s\" is missing or damaged", sheetFile.c_str());
    reportMissing(sheetFile);
    return {};
}

bool SpriteFrameCache::addFrames(const Value& sheet, Texture* texture) {
    if (sheet.isNull() || !texture) return false;

    for (const auto& [name, frame] : sheet["frames"].asMap()) {
        const Rect rect(frame["x"].asFloat(), frame["y"].asFloat(), frame["width"].asFloat(),
                        frame["height"].asFloat());
        frames_.try_emplace(name, makeRef<SpriteFrame>(texture, rect, frame["rotated"].asBool()));
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A sheet stays whole while anything shows a part of it, since a sprite may yet swap to another of its frames.
    std::unordered_map<const Texture*, int> heldByIdleFrames;
    for (const auto& [name, frame] : frames_) heldByIdleFrames[frame->getTexture()] += frame->getReferenceCount() == 1;

    std::erase_if(heldByIdleFrames, [](const auto& entry) {
        return entry.first->getReferenceCount() > entry.second + kHeldByTextureCache;
    });
    std::erase_if(frames_, [&](const auto& entry) {
        return entry.second->getReferenceCount() == 1 && heldByIdleFrames.contains(entry.second->getTexture());
    });
}

}  // namespace engine
