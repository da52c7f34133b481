#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class Program;
class Renderer;

/// What a node tells the test tool about itself.
struct NodeInfo {
    std::string name;
    Rect box;  ///< In world space.
    std::optional<std::string> text;
    std::optional<std::string> picture;
    std::optional<bool> enabled;
};

/// One element of the scene graph: a place, a look that its children may inherit, and the actions and timers that
/// run on it. A parent owns its children.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;
    static constexpr std::uint16_t kDefaultCamera = 1;

    static Node* create();
    Node();
    virtual bool init() { return true; }

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // Place. The position is where the anchor point lies in the parent's space.

    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    /// The point that the node is placed by, scales from and turns about, as fractions of its content size.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    /// When ignored, the position places the lower left corner; scale and rotation still use the anchor.
    void setIgnoresAnchor(bool ignores);
    bool ignoresAnchor() const { return ignoresAnchor_; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }

    virtual void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    /// Degrees, clockwise. A rotation is two equal skew rotations: x leans the upright axis, y the level one.
    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    void setRotationSkew(float x, float y);
    void setRotationSkewX(float degrees) { setRotationSkew(degrees, rotation_.y); }
    void setRotationSkewY(float degrees) { setRotationSkew(rotation_.x, degrees); }
    float getRotation() const { return rotation_.x; }
    float getRotationSkewX() const { return rotation_.x; }
    float getRotationSkewY() const { return rotation_.y; }

    // Spaces. Nothing about a node's ancestors is cached, so these are always current.

    const Affine& getNodeToParent() const;
    Affine getNodeToWorld() const;
    Affine getWorldToNode() const { return getNodeToWorld().inverse(); }
    Vec2 toWorldSpace(Vec2 point) const { return getNodeToWorld().apply(point); }
    Vec2 toNodeSpace(Vec2 worldPoint) const { return getWorldToNode().apply(worldPoint); }
    /// The content box in the parent's space.
    virtual Rect getBoundingBox() const;
    /// Whether place or size changed since the node was last visited.
    bool hasMovedSinceDrawn() const { return movedSinceDrawn_; }

    // Look. The displayed value is the node's own times its parent's displayed one, when that parent cascades.

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setCascadesOpacity(bool cascades);
    bool cascadesOpacity() const { return cascadesOpacity_; }
    /// Works out the displayed opacity from what the parent passes down, and passes it on.
    virtual void inheritOpacity(std::uint8_t parentOpacity);

    virtual void setColor(Color3 color);
    Color3 getColor() const { return color_; }
    Color3 getDisplayedColor() const { return displayedColor_; }
    virtual void setCascadesColor(bool cascades);
    bool cascadesColor() const { return cascadesColor_; }
    virtual void inheritColor(Color3 parentColor);

    /// The program that draws this node; null is the standard one.
    virtual void setProgram(Program* program);
    Program* getProgram() const { return program_; }

    /// A node is drawn by the cameras whose flag is in its mask.
    virtual void setCameraMask(std::uint16_t mask, bool applyToChildren = true);
    std::uint16_t getCameraMask() const { return cameraMask_; }
    bool isVisibleToCamera() const { return (cameraMask_ & drawingCamera_) != 0; }
    static void setDrawingCamera(std::uint16_t flag) { drawingCamera_ = flag; }

    // Identity.

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    /// A number that the engine never reads.
    void setUserNumber(int number) { userNumber_ = number; }
    int getUserNumber() const { return userNumber_; }
    /// Fills in the name and the box; nodes that have a text, a picture or an enabled state add them.
    virtual void describe(NodeInfo& info) const;

    // Tree. Children with a negative z are drawn behind their parent; equal z is drawn in order of arrival.

    /// Adds a child, which enters the scene at once when this node is running. Null, and a child that already has a
    /// parent, are logged and left alone.
    void addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }
    void addChild(Node* child, int z, int tag);
    virtual void addChild(Node* child, int z);
    /// Removes a child, and destroys it at once unless somebody else holds it. Cleaning up stops the actions and
    /// timers of the child and its descendants; without, they go on when it is added again.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(getChildByTag(tag), cleanUp); }
    virtual void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return parent_; }
    /// In order of arrival until the node is next drawn, in drawing order from then on. Copy it before a loop that
    /// adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    int getChildCount() const { return static_cast<int>(children_.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    void sortChildren();

    /// A changed z counts as a new arrival among its equals.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    std::uint64_t getArrival() const { return arrival_; }
    /// Orders drawing and touches across the whole scene, before the tree does.
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }

    // Life. An override calls the base, which passes the call on to the children.

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops all actions and timers.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    /// Holds this node's actions, timers and listeners (not its children's), also those it gets while paused.
    /// Entering the scene resumes it.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Running and not paused.
    bool isActive() const { return running_ && !paused_; }

    // Actions and timers advance while the node is active, hidden or not, and die with it.

    /// Starts an action and answers it. It first advances in the next frame.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops the oldest action with that tag, and no other.
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const;

    void scheduleOnce(const std::string& key, float delay, std::function<void(float dt)> callback);
    void schedule(const std::string& key, float interval, std::function<void(float dt)> callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Has `update` called every frame, after the frame's actions and timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Drawing. The transform is passed down, so any node can be visited into any target at any time.

    /// Draws the node and its children, unless it is hidden.
    virtual void visit(Renderer& renderer, const Affine& parentToTarget);
    /// Queues the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*nodeToTarget*/) {}

protected:
    ~Node() override;

    /// The middle of a visit, between the children behind and the children in front: `draw`, when the camera sees
    /// the node. Override it to slip something in there.
    virtual void visitSelf(Renderer& renderer, const Affine& nodeToTarget);
    /// Called when the displayed colour or opacity was worked out anew.
    virtual void onDisplayedColorChanged() {}

private:
    void placeChanged() { transformIsStale_ = movedSinceDrawn_ = true; }
    void refreshOpacity();
    void refreshColor();
    void detach(Node* child, bool cleanUp);
    template <class Visitor>
    void forEachChild(Visitor visitor);

    static std::uint16_t drawingCamera_;

    mutable Affine nodeToParent_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Size contentSize_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Program> program_;
    std::uint64_t arrival_ = 0;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;

    Color3 color_ = kWhite;
    Color3 displayedColor_ = kWhite;
    std::uint8_t opacity_ = kOpaque;
    std::uint8_t displayedOpacity_ = kOpaque;
    std::uint16_t cameraMask_ = kDefaultCamera;

    mutable bool transformIsStale_ = true;
    bool movedSinceDrawn_ = true;
    bool childrenAreSorted_ = true;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool entryFinished_ = false;
    bool paused_ = false;

    int tag_ = kNoTag;
    int userNumber_ = 0;
    std::string name_;
};

}  // namespace engine
