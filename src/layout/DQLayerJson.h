#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "framework/DQLayer.h"
#include "layout/JsonNodeType.h"

namespace engine {
class Json;
class Label;
class ParticleEmitter;
class TileMap;
}  // namespace engine

class DQActionTimeline;
class DQButton;
class DQScrollLayer;
class DQSkeletonAnimation;
class DQSprite;
class DQSpriteImageView;

/// The layer that a layout file becomes: a tree of nodes, a table that finds them by name, and the file's animations.
///
///     auto* layout = DQLayerJson::create("game/json/snapshot.json");
///     layout->setSubNodeOnClick("close", onClose, DQLayerJson::kDefaultEffects, 0, true);
///     layout->playAnimation("aniShow");
///
/// The table lists nodes in the file's order, parents first; a name finds its first entry. The nodes inside a nested
/// layout are in that layout's own table. The table owns nothing: a node taken from the tree without removeSubNode()
/// must not be looked up again.
///
/// The getSub...() lookups are for nodes the layout must have, and report a failure with engine::reportMissing().
/// Ask for an optional node with findSubNode() or hasSubNode(), which are quiet.
class DQLayerJson : public DQLayer {
public:
    using TimelineCallback = std::function<void(DQActionTimeline*)>;

    /// What setSubNodeOnClick() does to the node's press effects.
    static constexpr int kNoEffects = 0;
    static constexpr int kDefaultEffects = 1;
    static constexpr int kKeepEffects = 2;

    /// A layout file longer than this is refused unread, as damaged. It is nearly fifty times the pack's longest
    /// (44 KB), room enough for an edited pack, while a file this long made all of small values adds no more than
    /// about 150 MB to the game's peak memory as it is parsed.
    static constexpr std::uintmax_t kLargestFileBytes = engine::Files::kMostLayoutBytes;
    /// The most nodes that a layout describes, counting those of the layouts it nests as often as it nests them. It is
    /// twenty times the pack's most (192, and none nests another): what passes it is damage, left out by name.
    static constexpr int kMostNodes = 4096;
    /// The most bytes that the layouts nested in one are read from, all told, as often as they are nested.
    static constexpr std::uintmax_t kMostNestedBytes = kLargestFileBytes;

    /// Reads a layout of either format. Null, and logged, when the file is missing or is no layout.
    static DQLayerJson* create(const std::string& file);

    /// The file name as it was given to create().
    const std::string& getJsonFileName() const { return jsonFileName_; }

    // Finding nodes. Each answers null when the name is unknown or the node is of another type.

    engine::Node* getSubNode(std::string_view name) const;
    DQBase* getSubBase(std::string_view name) const;
    DQSprite* getSubSprite(std::string_view name) const;
    DQSpriteImageView* getSubImageView(std::string_view name) const;
    DQLayer* getSubLayer(std::string_view name) const;
    DQButton* getSubButton(std::string_view name) const;
    engine::Label* getSubLabel(std::string_view name) const;
    DQSkeletonAnimation* getSubSkeleton(std::string_view name) const;
    DQScrollLayer* getSubScrollLayer(std::string_view name) const;
    engine::ParticleEmitter* getSubParticle(std::string_view name) const;
    DQLayerJson* getSubLayerJson(std::string_view name) const;
    engine::TileMap* getSubTMXTiledMap(std::string_view name) const;

    /// The quiet lookup, for a node that the layout may leave out: `findSubNode<DQSprite>("lock")`.
    template <class T = engine::Node>
    T* findSubNode(std::string_view name) const {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(name)));
    }
    bool hasSubNode(std::string_view name) const { return getSubNodeIndexByKey(name) >= 0; }

    // The table itself.

    int getSubNodeCount() const { return static_cast<int>(subNodes_.size()); }
    /// The first entry of that name, or -1.
    int getSubNodeIndexByKey(std::string_view name) const;
    /// The name of the first entry that holds the node, or null. Valid until the table changes.
    const char* getSubKeyByNode(const engine::Node* node) const;
    /// The index must be below getSubNodeCount().
    const std::string& getSubKeyByIndex(int index) const;
    /// Null for an index outside the table.
    engine::Node* getSubNodeByIndex(int index) const;

    /// Appends an entry. The node is not added to the tree.
    void addSubNode(std::string_view name, engine::Node* node);
    /// Points the first entry of that name at the node, or appends one.
    void setSubNode(std::string_view name, engine::Node* node);
    /// Puts the node in the named node's place, in the tree and in the table. With `copyLook` it also takes over the
    /// position, scale, rotation, opacity and colour. The old node's descendants go, and must not be looked up again.
    void replaceSubNode(std::string_view name, engine::Node* node, bool copyLook);
    /// Takes the named node, with its descendants, out of the tree and the table.
    void removeSubNode(std::string_view name, bool cleanup = true);

    /// Makes the named node answer clicks. Null, and nothing is bound, when it is missing or takes no touches.
    DQBase* setSubNodeOnClick(std::string_view name, const std::function<void(engine::Node*, DQTouchEvent*)>& onClick,
                              int effectMode, int priority, bool swallow);

    // Animations. The play operations answer the running timeline (include "layout/DQActionTimeline.h" to hang a
    // last-frame callback on it), or null when there is none. With a `target`, every track animates that one node.
    // `onStart` gets the timeline after it is bound to its nodes and before it plays: only a frame-event callback set
    // there hears the events of the first frame.

    /// Plays everything the layout has.
    virtual DQActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false,
                                               engine::Node* target = nullptr,
                                               const TimelineCallback& onStart = {}) = 0;
    /// Plays one named animation.
    virtual DQActionTimeline* playAnimation(std::string_view name, bool stopOthers = false, bool loop = false,
                                            engine::Node* target = nullptr, const TimelineCallback& onStart = {}) = 0;
    /// Like playAnimation(), leaving alone the tracks that do not reach into the animation.
    virtual DQActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                                engine::Node* target = nullptr, const TimelineCallback& onStart = {});
    /// Like playAnimationOnly(), also ignoring the key frames outside the animation.
    virtual DQActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                                      engine::Node* target = nullptr,
                                                      const TimelineCallback& onStart = {});
    /// Plays on `target` alone, with positions counted from where it stands. Without a name, plays everything.
    virtual DQActionTimeline* playAnimationRelative(engine::Node* target, std::optional<std::string_view> name,
                                                    bool stopOthers = false, bool loop = false,
                                                    const TimelineCallback& onStart = {});
    virtual void stopAllAnimation() = 0;
    /// In seconds; 0 for a name the layout does not have.
    virtual float getAnimationDuration(std::string_view name) const = 0;
    /// The timeline that the play operations copy, or null.
    virtual DQActionTimeline* getActionTimeline() const;

    // For the readers. The static ones may be called from any thread.

    /// Empty, and logged, when the file cannot be read.
    static std::string readJsonFileData(const std::string& file);
    /// The text of a layout file; nothing, and logged, when it is missing or too long to be one.
    static std::optional<std::string> readLayoutText(const std::string& file);
    /// Null, and logged, when the file is missing, too long or not JSON.
    static std::unique_ptr<engine::Json> readJsonFromFile(const std::string& file);
    /// Names the layout in the log, and reports it, as one that cannot be used for that reason.
    static void reportUnusable(const std::string& file, const std::string& why);
    /// Frees a document before its owner goes out of scope.
    static void disposeJson(std::unique_ptr<engine::Json>& document);
    /// Whether the document is of the older format.
    static bool isJson1x(const engine::Json& document);
    /// Null when there are fewer children.
    static const engine::Json* Json_getItemAt(const engine::Json& parent, int index);
    /// A member that is present is true only when it is the literal true.
    static bool Json_getBool(const engine::Json& object, std::string_view name, bool fallback);

    /// Forgets the nodes of an earlier file. A reader overrides it to build the tree.
    virtual bool initFromJson(const engine::Json* document, const std::string& file);
    /// Makes the empty node of a kind, or null. `file` and `secondFile` are a skeleton's data and atlas.
    virtual engine::Node* createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file = {},
                                               const std::string& secondFile = {}, bool horizontal = false);
    /// Called when a node and all its children have been read.
    virtual void readJsonNodeCompleted(const std::string& name, engine::Node* node);

protected:
    /// Reports a node or an animation that this layout lacks.
    void reportMissingName(std::string_view name) const;

private:
    struct SubNode {
        std::string name;
        engine::Node* node;
    };

    template <class T>
    T* requireSubNode(std::string_view name) const;

    std::string jsonFileName_;
    std::vector<SubNode> subNodes_;
};

/// Calls `visit` for every descendant of `node`, parents first. A nested layout is visited but not entered.
void foreachNodeDescendant(engine::Node* node, const std::function<void(engine::Node*)>& visit);
