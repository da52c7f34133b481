/*
 * Reads sprite sheets into a map from name to frame, all or nothing: the whole sheet is checked
 * against its texture before its first frame goes in. Both addSheet overloads run through
 * readSheet and addFrames, which report what fails. The map holds one reference to each frame and
 * each frame holds one to its texture; removeUnusedSpriteFrames works out from those counts what
 * is still in use elsewhere.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int kHeldByTextureCache = 1;

Rect rectOf(const Value& frame) {
    return {frame["x"].asFloat(), frame["y"].asFloat(), frame["width"].asFloat(), frame["height"].asFloat()};
}

bool liesInside(const Value& frame, const Texture& texture) {
    Rect stored = rectOf(frame);
    // A rotated picture lies on its side: one of 30 by 50 upright covers 50 by 30 in the texture.
    if (frame["rotated"].asBool()) std::swap(stored.size.width, stored.size.height);
    const Size whole = texture.getContentSize();
    return stored.size.width > 0 && stored.size.height > 0 && stored.minX() >= 0 && stored.minY() >= 0 &&
           stored.maxX() <= whole.width && stored.maxY() <= whole.height;
}

void reportDamaged(const std::string& sheetFile, const ReadFailure& failure = {}) {
    if (failure.isDamage()) {
        log("The sprite sheet \"%s\" is damaged: %s", sheetFile.c_str(), failure.why.c_str());
    } else {
        log("The sprite sheet \"%s\" is missing or damaged", sheetFile.c_str());
    }
    reportMissing(sheetFile);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSheet(const std::string& sheetFile, const std::string& textureFile) {
    const Value sheet = readSheet(sheetFile);
    // readSheet has already reported the failure.
    if (sheet.isNull()) return false;

    const std::string file =
        textureFile.empty() ? Files::folderOf(sheetFile) + sheet["texture"].asString() : textureFile;
    return addFrames(sheetFile, sheet, TextureCache::instance().addImage(file));
}

bool SpriteFrameCache::addSheet(const std::string& sheetFile, Texture* texture) {
    return addFrames(sheetFile, readSheet(sheetFile), texture);
}

/// Null when the file is not a sprite sheet.
Value SpriteFrameCache::readSheet(const std::string& sheetFile) {
    ReadFailure failure;
    const std::optional<std::string> text = Files::instance().read(sheetFile, Files::kMostPropertyListBytes, &failure);
    // Text that could not be read or parsed becomes an empty map, so the test below also covers
    // both of those cases.
    Value sheet = PropertyList::parse(text.value_or("")).value_or(ValueMap());
    if (sheet["frames"].kind() == Value::Kind::Map) return sheet;

    reportDamaged(sheetFile, failure);
    return {};
}

bool SpriteFrameCache::addFrames(const std::string& sheetFile, const Value& sheet, Texture* texture) {
    if (sheet.isNull()) return false;

    const ValueMap& frames = sheet["frames"].asMap();
    // One frame outside the texture rejects the sheet. A sheet without frames passes and adds
    // nothing.
    if (!texture ||
        !std::ranges::all_of(frames, [&](const auto& entry) { return liesInside(entry.second, *texture); })) {
        reportDamaged(sheetFile);
        return false;
    }
    for (const auto& [name, frame] : frames)
        frames_.try_emplace(name, makeRef<SpriteFrame>(texture, rectOf(frame), frame["rotated"].asBool()));
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Unlike a frame from a sheet, this one replaces whatever had the name.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A sheet stays whole while anything shows a part of it, since a sprite may yet swap to another of its frames.
    std::unordered_map<const Texture*, int> heldByIdleFrames;
    // A count of 1 means that only this map holds the frame. Adding the comparison also gives a
    // texture without idle frames an entry, at 0.
    for (const auto& [name, frame] : frames_) heldByIdleFrames[frame->getTexture()] += frame->getReferenceCount() == 1;

    // Five idle frames and the texture cache account for six references; a seventh, from a sprite
    // or a frame in use, keeps the sheet. This is settled before any frame is erased, because
    // erasing lowers the texture counts.
    std::erase_if(heldByIdleFrames, [](const auto& entry) {
        return entry.first->getReferenceCount() > entry.second + kHeldByTextureCache;
    });
    std::erase_if(frames_, [&](const auto& entry) {
        return entry.second->getReferenceCount() == 1 && heldByIdleFrames.contains(entry.second->getTexture());
    });
}

}  // namespace engine
