/*
 * Loads a layout file, makes its nodes and keeps a table from names to them. create() parses the
 * file, picks the class for its format and lets initFromJson() fill the layout. The typed getters
 * share one lookup that reports a missing name, and the editing methods keep table and node tree
 * in step. Table entries do not keep their nodes alive, so a node that is removed must lose its
 * entries too.
 */
#include "layout/DQLayerJson.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/TileMap.h"
#include "framework/DQButton.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQVScrollLayer.h"
#include "layout/DQLayerJson1x.h"
#include "layout/DQLayerJson2x.h"
#include "layout/DQSkeletonAnimation.h"
#include "layout/DQSkeletonDataCache.h"

using namespace engine;

namespace {

// Prefers skeleton data that is already in the cache and reads the files only when there is none.
Node* createSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    DQSkeletonData* data = DQSkeletonDataCache::getInstance()->getSkeletonData(skeletonFile);
    if (!data) return DQSkeletonAnimation::createWithFile(skeletonFile, atlasFile, 1.0f);

    DQSkeletonAnimation* skeleton = DQSkeletonAnimation::createWithData(data);
    // Data from the cache is handed over without its file names, so they are set by hand here.
    skeleton->setSkeletonDataFile(skeletonFile);
    skeleton->setAtlasFile(atlasFile);
    return skeleton;
}

}  // namespace

DQLayerJson* DQLayerJson::create(const std::string& file) {
    const auto document = readJsonFromFile(file);
    if (!document) return nullptr;

    DQLayerJson* layout = nullptr;
    if (isJson1x(*document)) {
        layout = make<DQLayerJson1x>();
    } else {
        layout = make<DQLayerJson2x>();
    }
    // The document is freed on return, so initFromJson() must not keep pointers into it.
    return layout->initFromJson(document.get(), file) ? layout : nullptr;
}

// Empties the layout, so an override has to call this before it adds nodes, or it would lose them
// again.
bool DQLayerJson::initFromJson(const Json* /*document*/, const std::string& file) {
    jsonFileName_ = file;
    removeAllChildren();
    subNodes_.clear();
    return true;
}

// Makes a bare node for a kind. The files matter only to skeletons and the direction only to the
// scrolling kinds. An unlisted kind gives null, which the caller has to expect.
Node* DQLayerJson::createJsonNodeByType(const std::string& /*name*/, JsonNodeType kind, const std::string& file,
                                        const std::string& secondFile, bool horizontal) {
    switch (kind) {
        case JsonNodeType::Layer: return makeAndInit<DQLayer>();
        case JsonNodeType::Sprite: return DQSprite::create();
        case JsonNodeType::Button: return DQButton::create();
        case JsonNodeType::Label:
        case JsonNodeType::BitmapLabel: return Label::create();
        case JsonNodeType::Skeleton: return createSkeleton(file, secondFile);
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView:
            if (horizontal) return makeAndInit<DQHScrollLayer>();
            return makeAndInit<DQVScrollLayer>();
        default: return nullptr;
    }
}

void DQLayerJson::readJsonNodeCompleted(const std::string& /*name*/, Node* /*node*/) {}

// Finding nodes.

void DQLayerJson::reportMissingName(std::string_view name) const {
    reportMissing(jsonFileName_ + ": " + std::string(name));
}

// Looks a node up and reports a failure with the layout's file, as in "menu.json: btnOk". The
// caller still gets null and has to test for it.
template <class T>
T* DQLayerJson::requireSubNode(std::string_view name) const {
    T* found = findSubNode<T>(name);
    if (!found) reportMissingName(name);
    return found;
}

Node* DQLayerJson::getSubNode(std::string_view name) const { return requireSubNode<Node>(name); }
DQBase* DQLayerJson::getSubBase(std::string_view name) const { return requireSubNode<DQBase>(name); }
DQSprite* DQLayerJson::getSubSprite(std::string_view name) const { return requireSubNode<DQSprite>(name); }
DQLayer* DQLayerJson::getSubLayer(std::string_view name) const { return requireSubNode<DQLayer>(name); }
DQButton* DQLayerJson::getSubButton(std::string_view name) const { return requireSubNode<DQButton>(name); }
Label* DQLayerJson::getSubLabel(std::string_view name) const { return requireSubNode<Label>(name); }
DQLayerJson* DQLayerJson::getSubLayerJson(std::string_view name) const { return requireSubNode<DQLayerJson>(name); }
TileMap* DQLayerJson::getSubTMXTiledMap(std::string_view name) const { return requireSubNode<TileMap>(name); }

DQSpriteImageView* DQLayerJson::getSubImageView(std::string_view name) const {
    return requireSubNode<DQSpriteImageView>(name);
}

DQSkeletonAnimation* DQLayerJson::getSubSkeleton(std::string_view name) const {
    return requireSubNode<DQSkeletonAnimation>(name);
}

DQScrollLayer* DQLayerJson::getSubScrollLayer(std::string_view name) const {
    return requireSubNode<DQScrollLayer>(name);
}

ParticleEmitter* DQLayerJson::getSubParticle(std::string_view name) const {
    return requireSubNode<ParticleEmitter>(name);
}

// The table.

int DQLayerJson::getSubNodeIndexByKey(std::string_view name) const {
    // The first entry wins when a name occurs twice. Unlike the getters above, a miss is not
    // reported.
    const auto found = std::ranges::find(subNodes_, name, &SubNode::name);
    return found == subNodes_.end() ? -1 : static_cast<int>(found - subNodes_.begin());
}

// The result points into the table's entry, so it must not be kept across a change of the table.
const char* DQLayerJson::getSubKeyByNode(const Node* node) const {
    const auto found = std::ranges::find(subNodes_, node, &SubNode::node);
    return found == subNodes_.end() ? nullptr : found->name.c_str();
}

// The index must lie within the table, as it is not checked here.
const std::string& DQLayerJson::getSubKeyByIndex(int index) const { return subNodes_[index].name; }

Node* DQLayerJson::getSubNodeByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? subNodes_[index].node : nullptr;
}

// Appends without looking for the name, so a second entry of the same name stays hidden from
// lookups by name. setSubNode() overwrites instead.
void DQLayerJson::addSubNode(std::string_view name, Node* node) { subNodes_.push_back({std::string(name), node}); }

void DQLayerJson::setSubNode(std::string_view name, Node* node) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0) {
        addSubNode(name, node);
    } else {
        subNodes_[index].node = node;
    }
}

// Puts a node in the place of another, in the table and in the tree. Nothing changes when either
// is null or both are the same node.
void DQLayerJson::replaceSubNode(std::string_view name, Node* node, bool copyLook) {
    Node* old = getSubNode(name);
    if (!old || !node || old == node) return;

    // First the entry: `name` may be the old node's own, and die with it.
    setSubNode(name, node);
    // From here on only the old node is used, and it has to live until its name, look, order and
    // tag have been read.
    node->setName(old->getName());
    if (copyLook) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    // Removing the old node comes last, because the parent's hold may be the one that keeps it
    // alive. A node without a parent is replaced in the table alone.
    if (Node* parent = old->getParent()) {
        parent->addChild(node, old->getLocalZOrder(), old->getTag());
        old->removeFromParent();
    }
}

void DQLayerJson::removeSubNode(std::string_view name, bool cleanup) {
    const int index = getSubNodeIndexByKey(name);
    // The node is fetched while its entry still exists, since the lookup goes by name.
    Node* node = getSubNode(name);
    if (index >= 0) subNodes_.erase(subNodes_.begin() + index);
    if (!node) return;

    // Its descendants go with it, and an entry must not outlive its node, whatever name it was kept under.
    const auto forget = [this](Node* gone) {
        std::erase_if(subNodes_, [gone](const SubNode& entry) { return entry.node == gone; });
    };
    forget(node);
    // Nested layouts are forgotten as nodes but not entered, as their inner nodes are in tables of
    // their own.
    foreachNodeDescendant(node, forget);
    // Must follow the walk, as it may destroy the node and everything below it.
    node->removeFromParent(cleanup);
}

DQBase* DQLayerJson::setSubNodeOnClick(std::string_view name, const std::function<void(Node*, DQTouchEvent*)>& onClick,
                                       int effectMode, int priority, bool swallow) {
    DQBase* base = getSubBase(name);
    if (!base) return nullptr;

    base->setOnClick(onClick);
    // Any other mode leaves the effect the node already has.
    if (effectMode == kNoEffects) base->noClickMoveEffect();
    if (effectMode == kDefaultEffects) base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(priority);
    return base;
}

// The plays that only the newer format has.

DQActionTimeline* DQLayerJson::playAnimationOnly(std::string_view, bool, bool, Node*, const TimelineCallback&) {
    // Null says that nothing was started. The callback is dropped, so a caller that waits for it
    // has to look at the result.
    return nullptr;
}

DQActionTimeline* DQLayerJson::playAnimationFramesOnly(std::string_view, bool, bool, Node*, const TimelineCallback&) {
    return nullptr;
}

DQActionTimeline* DQLayerJson::playAnimationRelative(Node*, std::optional<std::string_view>, bool, bool,
                                                     const TimelineCallback&) {
    return nullptr;
}

// Null also makes a DQInnerActionFrame pass over such a nested layout.
DQActionTimeline* DQLayerJson::getActionTimeline() const { return nullptr; }

// Files.

std::string DQLayerJson::readJsonFileData(const std::string& file) {
    ReadFailure failure;
    std::optional<std::string> bytes = Files::instance().read(file, Files::kMostSkeletonBytes, &failure);
    // Damage is logged with its reason, and any other failure, such as an absent file, with a
    // plain line. Both are reported as missing.
    if (failure.isDamage()) {
        log("The file \"%s\" cannot be read: %s", file.c_str(), failure.why.c_str());
        reportMissing(file);
    } else if (!bytes) {
        log("The file \"%s\" cannot be read", file.c_str());
        reportMissing(file);
    }
    // A failed read and an empty file both come back as empty text.
    return std::move(bytes).value_or("");
}

std::optional<std::string> DQLayerJson::readLayoutText(const std::string& file) {
    ReadFailure failure;
    std::optional<std::string> text = Files::instance().read(file, kLargestFileBytes, &failure);
    // The failure is reported here, so callers just pass the null on without a second report.
    if (!text) reportUnusable(file, failure.why);
    return text;
}

std::unique_ptr<Json> DQLayerJson::readJsonFromFile(const std::string& file) {
    const std::optional<std::string> text = readLayoutText(file);
    if (!text) return nullptr;

    std::string why;
    auto document = Json::parse(*text, &why);
    // Text that was read but does not parse is reported the same way, with the parser's reason.
    if (!document) reportUnusable(file, why);
    return document;
}

void DQLayerJson::reportUnusable(const std::string& file, const std::string& why) {
    log("The layout \"%s\" cannot be used: %s", file.c_str(), why.c_str());
    reportMissing(file);
}

// Leaves the caller's pointer null, and does nothing when it already is.
void DQLayerJson::disposeJson(std::unique_ptr<Json>& document) { document.reset(); }

// The formats are told apart by this one key at the root. A document without it is taken for the
// newer format, whatever it holds.
bool DQLayerJson::isJson1x(const Json& document) { return document.has("widgetTree"); }

const Json* DQLayerJson::Json_getItemAt(const Json& parent, int index) { return parent.at(index); }

bool DQLayerJson::Json_getBool(const Json& object, std::string_view name, bool fallback) {
    return object.getBool(name, fallback);
}

void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& visit) {
    // A copy, because the visitor may change the tree.
    const std::vector<Ref<Node>> children = node->getChildren();
    // The copied references also keep a child alive when the visitor takes it out of the tree, so
    // its own children can still be walked.
    for (Node* child : children) {
        visit(child);
        // Parents come before their children, and a nested layout is visited but not entered. With
        // a panel that holds an icon and a nested layout with a title, the visits are panel, icon,
        // layout, and the title is left out.
        if (!dynamic_cast<DQLayerJson*>(child)) foreachNodeDescendant(child, visit);
    }
}
