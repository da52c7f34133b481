// Walking the node tree of a file. What each kind reads is in DQLayerJson2xOptions.cpp.

#include "layout/DQLayerJson2x.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/TileMap.h"
#include "framework/DQSpriteImageView.h"
#include "layout/DQActionTimeline.h"
#include "layout/LayoutReading.h"

using namespace engine;

namespace {

/// Leaves room for a screen to slip its own nodes between a layout's.
constexpr int kZOrderStep = 10;

// Several names share one kind: the three layer names all give Layer. The kind found here decides,
// in createNodeWithOptions, which options are read, so a new name that needs nothing of its own
// takes just a line here.
constexpr std::pair<std::string_view, JsonNodeType> kKinds[] = {
    {"PanelObjectData", JsonNodeType::Layer},
    {"LayerObjectData", JsonNodeType::Layer},
    {"SingleNodeObjectData", JsonNodeType::Layer},
    {"SpriteObjectData", JsonNodeType::Sprite},
    {"KVSpriteObjectData", JsonNodeType::Sprite},
    {"ButtonObjectData", JsonNodeType::Button},
    {"TextObjectData", JsonNodeType::Label},
    {"KVSpineObjectData", JsonNodeType::Skeleton},
    {"TextBMFontObjectData", JsonNodeType::BitmapLabel},
    {"ScrollViewObjectData", JsonNodeType::ScrollView},
    {"ListViewObjectData", JsonNodeType::ListView},
    {"PageViewObjectData", JsonNodeType::PageView},
    {"ImageViewObjectData", JsonNodeType::ImageView},
    {"ParticleObjectData", JsonNodeType::Particles},
    {"ProjectNodeObjectData", JsonNodeType::NestedLayout},
    {"GameMapObjectData", JsonNodeType::TileMap},
};

}  // namespace

DQLayerJson2x* DQLayerJson2x::create(const std::string& file) {
    auto* layout = make<DQLayerJson2x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

bool DQLayerJson2x::initFromJsonFile(const std::string& file) {
    return initFromJson(readJsonFromFile(file).get(), file);
}

bool DQLayerJson2x::initFromJson(const Json* document, const std::string& file) {
    // DQLayer::init() runs before the document is checked, so a layout whose file can't be used is
    // still an initialised, empty layer.
    if (!DQLayer::init() || !document) return false;

    const Json& content = (*document)["Content"]["Content"];
    if (!content["ObjectData"].isObject()) {
        reportUnusable(file, "it holds no nodes");
        return false;
    }
    // A nested layout finds budget_ set by readNested and draws on that. The outermost one finds
    // null and starts its own, which lives on this stack frame.
    Budget own{.outermost = file};
    Budget& budget = budget_ ? *budget_ : own;
    if (!takeNodes(budget, content["ObjectData"], file)) return false;

    DQLayerJson::initFromJson(document, file);
    // readJsonNodeOptionsLayerJson finds the budget through this pointer while the children are
    // read. It may point at the local above, so it has to be cleared before returning.
    budget_ = &budget;
    readRoot(content["ObjectData"]);
    budget_ = nullptr;

    // Comes after readRoot, because gotoFrame is handed this layout and the nodes have to exist by
    // then.
    timeline_ = DQActionTimeline::createActionTimeline(content);
    if (timeline_) {
        timeline_->setTag(kTimelineTag);
        timeline_->gotoFrame(this);
    }
    return true;
}

// Counts the whole tree of one file before any node is built, so a file is built in full or
// refused in full. With 100 nodes left, a file of 60 leaves 40; a next one of 50 is refused and
// takes nothing, so a later one of 40 still fits.
bool DQLayerJson2x::takeNodes(Budget& budget, const Json& root, const std::string& file) {
    const int nodes = reading::countNodes(root, "Children");
    if (nodes <= budget.nodes) {
        budget.nodes -= nodes;
        return true;
    }
    if (file == budget.outermost) {
        refuse(budget, file, format("it holds %i nodes, more than the %i that a layout may build", nodes, kMostNodes));
    } else {
        refuse(budget, file,
               format("it holds %i nodes, more than the %i left of the %i that \"%s\" may build with all it nests",
                      nodes, budget.nodes, kMostNodes, budget.outermost.c_str()));
    }
    return false;
}

// Reads and parses the text itself instead of calling initFromJsonFile, so that the bytes can be
// charged. A failure returns nothing: the caller keeps the layer it made, still empty.
void DQLayerJson2x::readNested(Budget& budget, const std::string& file) {
    ReadFailure failure;
    const std::optional<std::string> text =
        Files::instance().read(file, std::min(kLargestFileBytes, budget.nestedBytes), &failure);
    if (!text) {
        // Either limit can make a file too long, and the budget is to blame only when it is the
        // smaller one. If a file may have 8 bytes and 3 are left, one of 5 fails for the budget;
        // with 9 left, one of 10 fails for its own length.
        const bool pastBudget = failure.kind == ReadFailure::Kind::kTooLong && budget.nestedBytes < kLargestFileBytes;
        refuse(budget, file,
               pastBudget
                   ? failure.why + format(", the bytes left of the %ju that \"%s\" may read of the layouts it nests",
                                          kMostNestedBytes, budget.outermost.c_str())
                   : failure.why);
        return;
    }
    // The read was capped at nestedBytes, which keeps this unsigned subtraction from wrapping.
    // Charged before parsing, so text that doesn't parse costs its bytes too.
    budget.nestedBytes -= text->size();

    std::string why;
    const std::unique_ptr<Json> document = Json::parse(*text, &why);
    if (!document) {
        refuse(budget, file, why);
        return;
    }
    // Makes initFromJson share this budget rather than start one. It clears the pointer on success
    // but not on its early returns, hence the reset afterwards.
    budget_ = &budget;
    initFromJson(document.get(), file);
    budget_ = nullptr;
}

// The insert succeeds once per file name, so a file nested five times and refused each time is
// reported once, with the first reason.
void DQLayerJson2x::refuse(Budget& budget, const std::string& file, const std::string& why) {
    if (budget.refused.insert(file).second) reportUnusable(file, why);
}

JsonNodeType DQLayerJson2x::getJsonNodeType(const Json& object) {
    return reading::lookUp(kKinds, object["ctype"].asString());
}

Node* DQLayerJson2x::createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file,
                                          const std::string& secondFile, bool horizontal) {
    using reading::cascading;
    switch (kind) {
        case JsonNodeType::ImageView: return cascading(makeAndInit<DQSpriteImageView>());
        case JsonNodeType::Particles: return cascading(ParticleEmitter::create(file));
        // Made empty, without the file: readJsonNodeOptionsLayerJson loads it once it has passed
        // on the enclosing files.
        case JsonNodeType::NestedLayout: return cascading(makeAndInit<DQLayerJson2x>());
        case JsonNodeType::TileMap: return cascading(TileMap::create(file));
        default: return cascading(DQLayerJson::createJsonNodeByType(name, kind, file, secondFile, horizontal));
    }
}

// The root object describes the layout itself, so its options go onto this layer and no node is
// created for it. A root of another kind has its options skipped, but its children are still read.
void DQLayerJson2x::readRoot(const Json& object) {
    if (getJsonNodeType(object) == JsonNodeType::Layer) {
        readJsonNodeOptionsLayer(object, this);
        setName(object.getString("Name"));
        readJsonNodeOptionsGeneral(object, this, JsonNodeType::Layer);
    }
    readChildren(object, this);
}

// Works depth first: a node gets its options and its name, then its whole subtree, and is added to
// its own parent last, by readChildren. Null drops the node and everything below it.
Node* DQLayerJson2x::readNode(const Json& object) {
    const JsonNodeType kind = getJsonNodeType(object);
    const std::string name = object.getString("Name");
    Node* node = createNodeWithOptions(object, name, kind);
    if (!node) {
        // Editor-only nodes are meant to be absent, so their null isn't reported.
        if (!object.getBool("EditorOnly")) reportMissingName(name);
        return nullptr;
    }

    node->setName(name);
    readJsonNodeOptionsGeneral(object, node, kind);
    addSubNode(name, node);
    readChildren(object, node);
    // Needs the children in place, so it can't move above readChildren.
    if (kind == JsonNodeType::ListView) reading::pullItemsIntoList(node);
    readJsonNodeCompleted(name, node);
    return node;
}

// Kinds that can start empty are created first and passed to their reader. The others get the name
// instead, because their readers must know a file or a direction before they can create the node.
// Callers must use the returned node, which may differ from the one created.
Node* DQLayerJson2x::createNodeWithOptions(const Json& object, const std::string& name, JsonNodeType kind) {
    const auto empty = [&] { return createJsonNodeByType(name, kind); };
    switch (kind) {
        case JsonNodeType::Layer: return readJsonNodeOptionsLayer(object, empty());
        case JsonNodeType::Sprite: return readJsonNodeOptionsSprite(object, empty());
        case JsonNodeType::ImageView: return readJsonNodeOptionsImageView(object, empty());
        case JsonNodeType::Button: return readJsonNodeOptionsButton(object, empty());
        case JsonNodeType::Label: return readJsonNodeOptionsLabel(object, empty());
        case JsonNodeType::BitmapLabel: return readJsonNodeOptionsBMFont(object, empty());
        case JsonNodeType::NestedLayout: return readJsonNodeOptionsLayerJson(object, empty());
        case JsonNodeType::Skeleton: return readJsonNodeOptionsSpine(object, name);
        case JsonNodeType::Particles: return readJsonNodeOptionsParticle(object, name);
        case JsonNodeType::TileMap: return readJsonNodeOptionsTMXTiledMap(object, name);
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView: return readJsonNodeOptionsScrollLayer(object, name, kind);
        // Unknown is listed in place of a default label, so a compiler that warns about unhandled
        // enumerators can point out a kind added later.
        case JsonNodeType::Unknown: break;
    }
    return nullptr;
}

// Siblings get 10, 20, 30 and so on in file order. A skipped child uses up no step: if the second
// of three is null, the others get 10 and 20.
void DQLayerJson2x::readChildren(const Json& object, Node* parent) {
    int z = 0;
    for (const Json& childObject : object["Children"]) {
        Node* child = readNode(childObject);
        if (!child) continue;

        z += kZOrderStep;
        parent->addChild(child, z);
        // The options are applied and the parent is set by now, while the timeline's gotoFrame has
        // yet to run, so the child is still as its object describes it.
        if (auto* base = dynamic_cast<DQBase*>(child)) base->saveCurrentProperties();
        reading::collectScrollItems(child);
    }
}
