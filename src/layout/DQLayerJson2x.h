#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "layout/DQLayerJson.h"

struct PreloadJsonResourceInfo;

/// Builds a layout from a file of the newer format (docs/formats/layout.md) and plays its timeline.
///
/// A layout and those it nests share one budget: kMostNodes nodes, and kMostNestedBytes of the nested files' text, each
/// counted as often as it is nested. A nested layout that would pass it is left out by name, an empty layer in its
/// place, and so is an outermost one whose own nodes pass it.
///
/// The timeline read from the file is a template that never runs. Every play runs a copy of it, so several plays can
/// go on at once, and narrowing or shifting one leaves the others alone.
class DQLayerJson2x : public DQLayerJson {
public:
    /// The action tag of the template and of every copy that a play operation runs.
    static constexpr int kTimelineTag = 32019;
    /// The tag of a layer's backgrounds, which hang in its protected node.
    static constexpr int kBackgroundTag = 32020;

    /// Reads the file as the newer format, whatever it holds. Null on failure.
    static DQLayerJson2x* create(const std::string& file);

    virtual bool initFromJsonFile(const std::string& file);
    bool initFromJson(const engine::Json* document, const std::string& file) override;
    engine::Node* createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file = {},
                                       const std::string& secondFile = {}, bool horizontal = false) override;
    static JsonNodeType getJsonNodeType(const engine::Json& object);

    DQActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, engine::Node* target = nullptr,
                                       const TimelineCallback& onStart = {}) override;
    /// An empty name plays the whole timeline.
    DQActionTimeline* playAnimation(std::string_view name, bool stopOthers = false, bool loop = false,
                                    engine::Node* target = nullptr, const TimelineCallback& onStart = {}) override;
    DQActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                        engine::Node* target = nullptr, const TimelineCallback& onStart = {}) override;
    DQActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                              engine::Node* target = nullptr,
                                              const TimelineCallback& onStart = {}) override;
    /// Plays a range with the tracks that reach into it and, with `trim`, only their key frames inside it.
    virtual DQActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                      engine::Node* target, const TimelineCallback& onStart, bool trim);
    /// Here `stopOthers` stops every action of the target.
    DQActionTimeline* playAnimationRelative(engine::Node* target, std::optional<std::string_view> name,
                                            bool stopOthers = false, bool loop = false,
                                            const TimelineCallback& onStart = {}) override;
    /// Stops the copies that run on the layout; those played on a target go on.
    void stopAllAnimation() override;
    /// An empty name is the whole timeline.
    float getAnimationDuration(std::string_view name) const override;
    DQActionTimeline* getActionTimeline() const override { return timeline_; }

    // Listing what a layout needs loaded. These run on the preloader's workers.

    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& resources, const engine::Json& document);
    /// With `skipPictures`, the pictures of layers, sprites and buttons are left out.
    static void parseJsonPreloadNode(PreloadJsonResourceInfo& resources, const engine::Json& object, bool skipPictures);
    static void parseJsonPreloadNodeFilePath(PreloadJsonResourceInfo& resources, const engine::Json& object,
                                             std::string_view member);
    static void parseJsonPreloadNodeAnimations(PreloadJsonResourceInfo& resources, const engine::Json& animation);

protected:
    // The options of each kind. They answer the node to use, which may be another one, or null to skip the subtree.

    virtual engine::Node* readJsonNodeOptionsLayer(const engine::Json& object, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsSprite(const engine::Json& object, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsImageView(const engine::Json& object, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsButton(const engine::Json& object, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsLabel(const engine::Json& object, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsBMFont(const engine::Json& object, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsLayerJson(const engine::Json& object, engine::Node* node);
    virtual engine::Node* readJsonNodeOptionsParticle(const engine::Json& object, const std::string& name);
    virtual engine::Node* readJsonNodeOptionsSpine(const engine::Json& object, const std::string& name);
    virtual engine::Node* readJsonNodeOptionsTMXTiledMap(const engine::Json& object, const std::string& name);
    virtual engine::Node* readJsonNodeOptionsScrollLayer(const engine::Json& object, const std::string& name,
                                                         JsonNodeType kind);
    /// The options that all kinds have, applied after the kind's own.
    virtual void readJsonNodeOptionsGeneral(const engine::Json& object, engine::Node* node, JsonNodeType kind);

private:
    /// What the outermost layout and those nested in it may still take, while they are read.
    struct Budget {
        std::string outermost;
        int nodes = kMostNodes;
        std::uintmax_t nestedBytes = kMostNestedBytes;
        std::set<std::string> refused;  ///< Each is named once.
    };

    /// Whether the layout's own nodes fit what is left, which they then take.
    bool takeNodes(Budget& budget, const engine::Json& root, const std::string& file);
    /// Builds the layout of a nested file, within what is left of the budget.
    void readNested(Budget& budget, const std::string& file);
    static void refuse(Budget& budget, const std::string& file, const std::string& why);

    void readRoot(const engine::Json& object);
    engine::Node* readNode(const engine::Json& object);
    engine::Node* createNodeWithOptions(const engine::Json& object, const std::string& name, JsonNodeType kind);
    void readChildren(const engine::Json& object, engine::Node* parent);

    DQActionTimeline* copyTimeline(bool stopOthers);
    DQActionTimeline* runTimeline(DQActionTimeline* copy, std::optional<std::string_view> name, bool loop,
                                  engine::Node* target, const TimelineCallback& onStart);

    engine::Ref<DQActionTimeline> timeline_;
    /// The files of the layouts that this one is nested in, to notice a file that nests itself.
    std::vector<std::string> enclosingFiles_;
    /// Set while the layout is read.
    Budget* budget_ = nullptr;
};
