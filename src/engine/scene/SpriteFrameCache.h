#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/SpriteFrame.h"

namespace engine {

class Value;

/// Sprite frames by name, read from sprite sheets (docs/formats/sprite-sheet.md). Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames of a sheet, over `textureFile` or, when that is empty, the picture the sheet names. A frame
    /// whose name is taken is left out. A missing or damaged sheet is logged and answers false.
    bool addSheet(const std::string& sheetFile, const std::string& textureFile = "");
    /// The same over a texture that is already loaded.
    bool addSheet(const std::string& sheetFile, Texture* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Null when no frame has the name.
    SpriteFrame* findFrame(const std::string& name) const;

    /// Forgets the frames of the sheets that nothing shows or holds.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;

    static Value readSheet(const std::string& sheetFile);
    bool addFrames(const std::string& sheetFile, const Value& sheet, Texture* texture);

    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
};

}  // namespace engine
