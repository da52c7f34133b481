#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Listener;
class Node;
class ParticleEmitter;
class RenderTexture;
}  // namespace engine

class DQLayerJson;
class DQSprite;

/// The helpers that nearly every screen uses. Given a null node they do nothing, or answer zero. Each section has its
/// own GRUtils*.cpp.
class GRUtils {
public:
    using Callback = std::function<void()>;

    /// Tags to stop the animations by.
    static constexpr int kJumpTag = 2333;
    static constexpr int kPulseTag = 2334;
    static constexpr int kBreathingButtonTag = 4561;
    static constexpr int kCountTag = 4562;

    /// The layout whose text nodes are the label styles of `createLabelByJson`.
    static constexpr const char* kCommonButtonLayout = "game/json/CommonButton.json";

    GRUtils() = delete;

    // ---- Nodes ----

    static engine::Vec2 getNodeToWorldScale(engine::Node* node);
    static float getNodeToWorldScaleX(engine::Node* node) { return getNodeToWorldScale(node).x; }
    static float getNodeToWorldScaleY(engine::Node* node) { return getNodeToWorldScale(node).y; }
    static float getNodeToWorldRotation(engine::Node* node);
    /// Keeps the node's place and angle on the screen and its actions. It takes on its old world scale, so under a
    /// scaled parent its size changes.
    static void reorderNodeToOtherParent(engine::Node* node, engine::Node* newParent);

    static engine::Vec2 getNodeContentCenterPos(engine::Node* node);
    static engine::Vec2 getWinSizeMidPos();

    static void setVisibleWithNode(engine::Node* node, bool visible);
    static void setVisibleAndSavedCurrentPropertiesWithNode(engine::Node* node, bool visible);
    /// Enables or disables everything below the node, but not the node itself.
    static void setEnabledWithNodeAllChildren(engine::Node* node, bool enabled);
    /// Searches all descendants, a node's own children before theirs.
    static engine::Node* findChildByNameEndWith(engine::Node* node, const std::string& suffix);

    static bool isContainsPoint(engine::Node* node, engine::Vec2 worldPoint);
    static bool isFileExists(const std::string& path);
    /// Whether the sprite's picture has more alpha than `threshold` under the point. It decodes the file each time, so
    /// it suits single taps.
    static bool isAlphaWithThisPos(DQSprite* sprite, engine::Vec2 worldPoint, int threshold);

    // ---- Animations ----

    /// Pulses to `second` and back to `first`, `count` times, or forever when that is not above 0.
    static void playAniWithBigSmallScale(engine::Node* node, float first, float second, float seconds, int count);
    static void stopAniWithAllBigSmallScale(engine::Node* node);

    /// Puts the node at `position` and hops twice on the spot.
    static void playAniWithJump(engine::Node* node, engine::Vec2 position, bool stopFirst, bool forever);
    static void playAniWithJump(engine::Node* node, engine::Vec2 position, const Callback* onLanded, bool forever,
                                float rest, float seconds, float height, int jumps);
    static void playAniWithJumpToPostion(engine::Node* node, engine::Vec2 position, const Callback* onLanded,
                                         float seconds, float height, int jumps);
    static void stopAniWithAllJump(engine::Node* node);

    /// Up and down again.
    static void playAniWithFloating(engine::Node* node, bool forever, float seconds, float distance);
    /// To one side and back.
    static void playAniWithLeftAndRightMove(engine::Node* node, float direction, bool forever, float seconds,
                                            float distance);
    /// To both sides, `count` times, or forever when that is below 1.
    static void playAniWithLeftAndRightMove(engine::Node* node, int count, float seconds, float distance,
                                            bool fadeAway);
    static void playMainStoreBuyAllNodeScaleAni(engine::Node* node);
    /// Fades in, stays for two seconds and fades out.
    static void playBannerTipsAni(engine::Node* node, const Callback& onGone);
    static void playGetStarAniWithProgress(engine::Node* node);

    /// Makes a button of a sprite: squashed while pressed, it bounces when let go and then calls back, even when the
    /// finger slid off. It returns to its saved scale.
    static void changeSpriteToButtonClickQBreathingAniStyle(DQSprite* sprite, const Callback& onBounced);
    /// Counts the label's number up or down in steps of a tenth of a second, in place of any count under way.
    static void playLableNumberJumpAni(engine::Label* label, int from, int to, float seconds);

    // ---- Particles ----
    // A file that cannot be loaded is logged and gives null. The sound key may be null.

    /// Adds an emitter, named after its file, at `position` or at the centre of the parent's content.
    static engine::ParticleEmitter* playPartilce(const std::string& file, engine::Node* parent, const char* soundKey,
                                                 int zOrder, bool autoRemove, bool atCentre, engine::Vec2 position = {},
                                                 float scale = 1, float rotation = 0);
    /// Adds a one-shot whose particles follow the parent.
    static engine::ParticleEmitter* playPartilce(const std::string& file, engine::Node* parent, engine::Vec2 position,
                                                 int zOrder, const char* soundKey = nullptr);
    static void playParticleWithScene(DQLayerJson* layout, const std::string& key);
    static void stopParticleWithScene(DQLayerJson* layout, const std::string& key);
    /// Stops an active emitter and restarts an inactive one.
    static void autoPlayOrStopParticleWithScene(DQLayerJson* layout, const std::string& key);

    // ---- Pictures of nodes ----

    /// Of the node's content size.
    static engine::RenderTexture* getRenderTextureByNode(engine::Node* node);
    /// Adds a blurred, window-sized picture of the node to `parent`.
    static engine::RenderTexture* shaderBlurQuickWithNode(engine::Node* parent, engine::Node* node, int zOrder);

    // ---- Going to the background ----
    // One node at a time can ask to be paused, and told, when the game goes out of sight.

    static void setApplicationDidEnterBackgroundCallBack(engine::Node* node, const Callback& onBackground);
    /// The node must call this before it leaves the scene.
    static void removeApplicationDidEnterBackgroundCustomEvent();
    static void startApplicationDidEnterBackgroundCustomEvent();
    static void resumeApplicationDidEnterBackgroundCustomEvent();

    // ---- Lists, dates and texts ----

    /// Reads "001!-01!". The empty text is the list of one 0.
    static std::vector<int> getIntVertorByString(const std::string& text, const std::string& separator);
    /// Writes what `getIntVertorByString` reads.
    static std::string getStringByIntVector(const std::vector<int>& values, const std::string& separator);
    static void savedUserDefaultStringByIntVector(const std::string& key, const std::vector<int>& values,
                                                  const std::string& separator);
    /// The numbers from `low` to `high` in random order; none unless `low` is below `high`.
    static std::vector<int> getShuffleIntVector(int low, int high);

    /// 1 is Monday, 7 Sunday.
    static int weekDay(unsigned year, unsigned month, unsigned day);
    /// Days from today to that day of this week, which begins with Sunday as day 0; -1 unless it is from 1 to 7.
    static int getWeekDayDifferWithSystemYMD(int targetDay);

    /// From `start` to `end`, both included.
    static std::string getSubString(const std::string& text, int start, int end);
    static bool isChinese();

    /// A label styled like the named one of a layout file, centred in `parent` when there is one. An empty text keeps
    /// the layout's. Null, and logged, when there is no such style.
    static engine::Label* createLabelByJson(const std::string& file, const std::string& name, engine::Node* parent,
                                            const std::string& text);
    static void addLabelToCommonButton(engine::Node* node, const std::string& key, const std::string& text);

    /// Plays a sound, and calls back when it has played out.
    static void setFinishCallBackWithSound(const std::string& key,
                                           const std::function<void(int id, const std::string& file)>& onFinished);

private:
    static inline engine::Node* s_delegateNode = nullptr;
    static inline engine::Listener* s_listener = nullptr;
};
