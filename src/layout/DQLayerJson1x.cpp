// Walking the widget tree of a file, to build it or to list its files. What each kind reads is in
// DQLayerJson1xOptions.cpp.

#include "layout/DQLayerJson1x.h"

#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "engine/scene/SpriteFrameCache.h"
#include "layout/LayoutReading.h"
#include "layout/PreloadInfo.h"

using namespace engine;

namespace {

// A widget and its options each carry a `classname` that is looked up here, and the two may
// differ. The widget's decides whether createAndReadJsonNode() makes an empty node up front; the
// options' decides which reader in readKindOptions() fills it.
constexpr std::pair<std::string_view, JsonNodeType> kKinds[] = {
    {"Panel", JsonNodeType::Layer},           {"ImageView", JsonNodeType::Sprite},
    {"Button", JsonNodeType::Button},         {"Label", JsonNodeType::Label},
    {"KVSpineView", JsonNodeType::Skeleton},  {"LabelBMFont", JsonNodeType::BitmapLabel},
    {"ScrollView", JsonNodeType::ScrollView}, {"ListView", JsonNodeType::ListView},
    {"PageView", JsonNodeType::PageView},
};

}  // namespace

DQLayerJson1x* DQLayerJson1x::create(const std::string& file) {
    auto* layout = make<DQLayerJson1x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

bool DQLayerJson1x::initFromJsonFile(const std::string& file) {
    // The parsed document is a temporary that dies when this statement ends, so nothing that the
    // layout keeps may point into it. When the file cannot be read the pointer is null, and
    // initFromJson() answers false.
    return initFromJson(readJsonFromFile(file).get(), file);
}

bool DQLayerJson1x::initFromJson(const Json* document, const std::string& file) {
    if (!document || !DQLayer::init()) return false;
    // Both limits are checked before a sheet is loaded or a node is made, so a refused file costs
    // no more than its parsing. 4096 nodes still pass; 4097 do not.
    if (const int nodes = reading::countNodes((*document)["widgetTree"], "children"); nodes > kMostNodes) {
        reportUnusable(file, format("it holds %i nodes, more than the %i that a layout may build", nodes, kMostNodes));
        return false;
    }
    // Entries are counted, not distinct sheets: one sheet listed 17 times is refused. The check
    // holds even if `texturesPng` does not match and no sheet would be loaded.
    if (const int sheets = (*document)["textures"].size(); sheets > kMostSpriteSheets) {
        reportUnusable(file, format("it lists %i sprite sheets, more than the %i that a layout may load", sheets,
                                    kMostSpriteSheets));
        return false;
    }
    // Comes before loadSpriteSheets(), which takes the folder from getJsonFileName(), a name that
    // only the base class can set.
    if (!DQLayerJson::initFromJson(document, file)) return false;

    // The order of these three steps matters. loadSpriteSheets() sets the flag that loadPicture()
    // reads while the tree is built, and the animations find their nodes in the table that
    // building the tree fills.
    loadSpriteSheets(*document);
    // The root widget makes no node of its own: its options and children are read into this
    // layout.
    readJsonNode((*document)["widgetTree"], this);
    readAllJsonAnimation((*document)["animation"]["actionlist"]);
    return true;
}

Node* DQLayerJson1x::createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file,
                                          const std::string& secondFile, bool horizontal) {
    // createAndReadJsonNode(), createScrollLayer() and createSkeleton() all make their nodes
    // through this override, so a change here reaches each of them.
    return reading::cascading(DQLayerJson::createJsonNodeByType(name, kind, file, secondFile, horizontal));
}

JsonNodeType DQLayerJson1x::getJsonNodeType(const Json& object) {
    return reading::lookUp(kKinds, object["classname"].asString());
}

const char* DQLayerJson1x::getJsonOptionsPath(const Json& options, std::string_view key) {
    const Json& path = options[key]["path"];
    // The pointer leads into the text that the options hold, so it must not outlive the document.
    // An empty path is still a path: null means that there is no string at all.
    return path.isString() ? path.asString().c_str() : nullptr;
}

bool DQLayerJson1x::listsSpriteSheets(const Json& document) {
    const int count = document["textures"].size();
    // With two `textures` and one `texturesPng` the answer is false: no sheet is loaded, and the
    // pictures are taken for files. The builder and the preloader both ask here, so they agree on
    // what a picture's name means.
    return count > 0 && count == document["texturesPng"].size();
}

std::unique_ptr<Json> DQLayerJson1x::readSkeletonSettings(const Json& options) {
    // `customProperty` is JSON written inside a JSON string, so it needs a parse of its own.
    auto settings = Json::parse(options["customProperty"].asString());
    const bool complete = settings && (*settings)["JsonFile"].isString() && (*settings)["AtlasFile"].isString();
    return complete ? std::move(settings) : nullptr;
}

void DQLayerJson1x::loadSpriteSheets(const Json& document) {
    // Set before the early return, so that a layout read again from a file without sheets goes
    // back to picture files.
    usesSpriteSheets_ = listsSpriteSheets(document);
    if (!usesSpriteSheets_) return;

    const std::string folder = DQUtils::getFilePath(getJsonFileName());
    const Json& sheets = document["textures"];
    for (int i = 0; i < sheets.size(); ++i) {
        // Sheet names count from the layout's own folder, while the picture paths in the options
        // are used as they stand. Both at() calls stay in range because listsSpriteSheets() found
        // the two lists equally long.
        SpriteFrameCache::instance().addSheet(folder + sheets.at(i)->asString(),
                                              folder + document["texturesPng"].at(i)->asString());
    }
}

Node* DQLayerJson1x::createAndReadJsonNode(const Json& widget) {
    const JsonNodeType kind = getJsonNodeType(widget);
    const std::string name = widget["options"].getString("name");

    Node* node = nullptr;
    if (kind != JsonNodeType::Unknown) {
        // These kinds need facts from their options before they can be made: a skeleton its files,
        // a list its direction. They start as null, and readKindOptions() makes them. If the
        // options then name a plain kind such as "Panel", the node stays null and the widget is
        // left out with its children.
        const bool madeFromOptions = kind == JsonNodeType::Skeleton || isScrollKind(kind);
        node = readJsonNode(widget, madeFromOptions ? nullptr : createJsonNodeByType(name, kind));
        // Also runs when the node came back null, so an override must be ready for that.
        readJsonNodeCompleted(name, node);
    }
    if (!node) reportMissingName(name);
    return node;
}

Node* DQLayerJson1x::readJsonNode(const Json& widget, Node* node) {
    // The node that comes back need not be the one passed in, so the children must go into the
    // result.
    node = readJsonNodeOptions(widget["options"], node);
    if (!node) return nullptr;

    for (const Json& childWidget : widget["children"]) {
        Node* child = createAndReadJsonNode(childWidget);
        if (!child) continue;

        // This format counts positions from the parent's anchor point.
        node->addChild(child);
        // The parent's size and anchor were read above, so the sum is final. In a parent of 200 by
        // 100 anchored at its middle, a child at (-30, 10) lands at (70, 60).
        child->setPosition(node->getAnchorInPoints() + child->getPosition());
        // readCommonOptions() saved the position as the file has it; the line above has moved the
        // node, so it is saved again.
        if (auto* base = dynamic_cast<DQBase*>(child)) base->saveCurrentPosition();
        reading::collectScrollItems(child);
    }
    if (getJsonNodeType(widget) == JsonNodeType::ListView) reading::pullItemsIntoList(node);
    return node;
}

void DQLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo& resources, const Json& document) {
    const bool usesSpriteSheets = listsSpriteSheets(document);
    if (usesSpriteSheets) {
        const std::string folder = DQUtils::getFilePath(resources.request->file);
        for (const Json& picture : document["texturesPng"]) resources.addImage(folder + picture.asString());
    }
    // When sheets are used, their pictures stand for all the images, and this walk adds only the
    // skeletons.
    parseJsonPreloadNode(document["widgetTree"], resources, usesSpriteSheets);
}

void DQLayerJson1x::parseJsonPreloadNode(const Json& widget, PreloadJsonResourceInfo& resources,
                                         bool usesSpriteSheets) {
    const Json& options = widget["options"];
    const auto addPicture = [&](std::string_view key) {
        if (!usesSpriteSheets) resources.addImage(reading::path(options, key));
    };
    switch (getJsonNodeType(widget)) {
        case JsonNodeType::Sprite: addPicture("fileNameData"); break;
        case JsonNodeType::Button:
            for (const char* key : {"normalData", "pressedData", "disabledData"}) addPicture(key);
            break;
        case JsonNodeType::BitmapLabel:
            if (!usesSpriteSheets) resources.addBitmapFont(reading::path(options, "fileNameData"));
            break;
        case JsonNodeType::Skeleton:
            if (const auto settings = readSkeletonSettings(options)) {
                resources.addSkeleton(settings->getString("JsonFile"), settings->getString("AtlasFile"));
            }
            break;
        default: break;
    }
    for (const Json& child : widget["children"]) parseJsonPreloadNode(child, resources, usesSpriteSheets);
}
