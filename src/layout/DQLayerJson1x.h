#pragma once

#include <map>

#include "layout/DQJsonAnimation.h"
#include "layout/DQLayerJson.h"

struct PreloadJsonResourceInfo;

/// Builds a layout from a file of the older format (docs/formats/layout-older.md) and plays its animations.
///
/// These animations are ordinary actions on the nodes. The file says whether each loops; the play operations ignore
/// their loop flag, target and callback, and answer no timeline. Unknown names do nothing.
class DQLayerJson1x : public DQLayerJson {
public:
    /// The most sprite sheets that a layout of this format may list, each read whole whenever the layout is built. The
    /// pack has no layout of this format and a screen lists a sheet or two; sixteen at their byte cap read in about a
    /// second, where the same sheet listed over and over in a layout's bytes kept the game reading for an hour.
    static constexpr int kMostSpriteSheets = 16;

    /// Reads the file as the older format. Null on failure.
    static DQLayerJson1x* create(const std::string& file);

    virtual bool initFromJsonFile(const std::string& file);
    bool initFromJson(const engine::Json* document, const std::string& file) override;
    engine::Node* createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file = {},
                                       const std::string& secondFile = {}, bool horizontal = false) override;

    /// Plays every animation, in the order of their names.
    DQActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, engine::Node* target = nullptr,
                                       const TimelineCallback& onStart = {}) override;
    DQActionTimeline* playAnimation(std::string_view name, bool stopOthers = false, bool loop = false,
                                    engine::Node* target = nullptr, const TimelineCallback& onStart = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(std::string_view name) const override;
    virtual void stopAnimation(std::string_view name);
    virtual bool isAnimationLoop(std::string_view name) const;
    virtual bool isAnimationPlaying(std::string_view name) const;

    /// The kind that a widget, or its options, names.
    static JsonNodeType getJsonNodeType(const engine::Json& object);
    /// The path of the file reference under that key, or null.
    static const char* getJsonOptionsPath(const engine::Json& options, std::string_view key);

    // Listing what a layout needs loaded. These run on the preloader's workers.

    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& resources, const engine::Json& document);
    static void parseJsonPreloadNode(const engine::Json& widget, PreloadJsonResourceInfo& resources,
                                     bool usesSpriteSheets);

private:
    /// Whether the file lists its sprite sheets, each with its picture.
    static bool listsSpriteSheets(const engine::Json& document);
    /// The object that a skeleton widget keeps as a text; null unless it names both of the skeleton's files.
    static std::unique_ptr<engine::Json> readSkeletonSettings(const engine::Json& options);

    void loadSpriteSheets(const engine::Json& document);
    engine::Node* createAndReadJsonNode(const engine::Json& widget);
    engine::Node* readJsonNode(const engine::Json& widget, engine::Node* node);
    engine::Node* readJsonNodeOptions(const engine::Json& options, engine::Node* node);
    engine::Node* readKindOptions(const engine::Json& options, engine::Node* node);
    engine::Node* createScrollLayer(const engine::Json& options, JsonNodeType kind);
    engine::Node* createSkeleton(const engine::Json& options);
    void readImageOptions(const engine::Json& options, DQSprite* sprite) const;
    void readButtonOptions(const engine::Json& options, DQButton* button) const;
    void loadPicture(DQSprite* sprite, const std::string& name) const;

    void readAllJsonAnimation(const engine::Json& list);
    void readJsonAnimation(const engine::Json& entry);
    static void readJsonNodeAnimation(engine::Node* node, const engine::Json& item, float unitTime,
                                      DQJsonAnimation& animation);
    static engine::Action* readJsonNodeAnimationFrame(const engine::Node* node, const engine::Json& frame,
                                                      float seconds);
    const DQJsonAnimation* findAnimation(std::string_view name) const;

    bool usesSpriteSheets_ = false;  ///< Pictures are then the names of sprite frames, not of files.
    std::map<std::string, DQJsonAnimation, std::less<>> animations_;
};
