// Listing the files that a layout names, without building anything.

#include "engine/io/Json.h"
#include "layout/DQLayerJson2x.h"
#include "layout/LayoutReading.h"
#include "layout/PreloadInfo.h"

using namespace engine;

// Walks the nodes first and the timelines second, because a picture may be named by a key frame
// alone. Both passes add to the same `resources`.
void DQLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo& resources, const Json& document) {
    const Json& content = document["Content"]["Content"];
    parseJsonPreloadNode(resources, content["ObjectData"], false);
    parseJsonPreloadNodeAnimations(resources, content["Animation"]);
}

// Depth-first walk that hands `skipPictures` down unchanged. The flag holds back images only;
// skeletons, fonts and nested layouts are listed either way.
void DQLayerJson2x::parseJsonPreloadNode(PreloadJsonResourceInfo& resources, const Json& object, bool skipPictures) {
    const JsonNodeType kind = getJsonNodeType(object);
    const bool canBeLeftOut = kind == JsonNodeType::Sprite || kind == JsonNodeType::Skeleton;
    // Returning here drops the whole subtree, since the children are visited at the end. The two
    // flags count for sprites and skeletons only.
    if (canBeLeftOut && (object.getBool("EditorOnly") || object.getBool("LayoutOnly"))) return;

    const auto addPicture = [&](std::string_view member) {
        if (!skipPictures) parseJsonPreloadNodeFilePath(resources, object, member);
    };
    switch (kind) {
        case JsonNodeType::Layer:
        case JsonNodeType::Sprite:
        case JsonNodeType::ImageView: addPicture("FileData"); break;
        case JsonNodeType::Button:
            for (const char* member : {"NormalFileData", "PressedFileData", "DisabledFileData"}) addPicture(member);
            break;
        case JsonNodeType::Skeleton:
            // A node without a file is passed over, so that no atlas name is derived from an empty
            // one.
            if (const std::string file = reading::path(object, "JsonFile"); !file.empty()) {
                resources.addSkeleton(file, reading::atlasOf(file));
            }
            break;
        case JsonNodeType::BitmapLabel: resources.addBitmapFont(reading::path(object, "LabelBMFontFile_CNB")); break;
        case JsonNodeType::NestedLayout:
            if (const std::string file = reading::path(object, "FileData"); !file.empty()) {
                // The nested file is only noted, not opened:
                // `DQLayerJsonPreload::queueNestedLayouts` makes a request of its own for it.
                resources.layouts.insert(file);
            }
            break;
        default: break;
    }
    // Reached for every kind that was not left out, so a node that names no file still has its
    // children listed.
    for (const Json& child : object["Children"]) parseJsonPreloadNode(resources, child, skipPictures);
}

void DQLayerJson2x::parseJsonPreloadNodeFilePath(PreloadJsonResourceInfo& resources, const Json& object,
                                                 std::string_view member) {
    resources.addImage(reading::path(object, member));
}

void DQLayerJson2x::parseJsonPreloadNodeAnimations(PreloadJsonResourceInfo& resources, const Json& animation) {
    for (const Json& track : animation["Timelines"]) {
        if (track.getString("Property") != "FileData") continue;
        for (const Json& key : track["Frames"]) parseJsonPreloadNodeFilePath(resources, key, "TextureFile");
    }
}
