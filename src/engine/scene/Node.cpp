/*
 * Keeps the scene graph: each node's transform, inherited look, children, life cycle and timers.
 * Setters of place only mark the cached matrix stale, and getNodeToParent rebuilds it on demand;
 * displayed opacity and colour are instead pushed down the tree at once. Adding, removing and
 * entering run overridable hooks that may change the tree, so those methods hold references and
 * check parent or running state again. Actions and timers are registered with the Director's
 * scheduler under the node's pointer, which is why the destructor must withdraw them. A visit
 * sorts the children if needed and draws them around the node itself.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Program.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

int nodesAlive = 0;
// Shared by all nodes and only counted up, so no two numbers are equal and a later arrival sorts
// behind an earlier one.
std::uint64_t arrivals = 0;

Scheduler& scheduler() { return Director::instance().scheduler(); }

// Computed in int and rounded down: with kOpaque at 255, 128 under 128 gives 64. A fully opaque or
// white parent changes nothing.
std::uint8_t modulate(std::uint8_t own, std::uint8_t inherited) {
    return static_cast<std::uint8_t>(own * inherited / kOpaque);
}

}  // namespace

std::uint16_t Node::drawingCamera_ = Node::kDefaultCamera;

Node* Node::create() { return makeAndInit<Node>(); }

Node::Node() { ++nodesAlive; }

Node::~Node() {
    scheduler().unscheduleAll(this);
    Director::instance().events().removeListenersOf(this);
    // All links first: a dying child may try to remove one of its siblings.
    for (Node* child : children_) child->parent_ = nullptr;
    children_.clear();
    --nodesAlive;
}

int Node::liveCount() { return nodesAlive; }

// Place

void Node::setPosition(Vec2 position) {
    if (position_ == position) return;
    position_ = position;
    placeChanged();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    placeChanged();
}

void Node::setIgnoresAnchor(bool ignores) {
    ignoresAnchor_ = ignores;
    placeChanged();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    placeChanged();
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    placeChanged();
}

void Node::setRotationSkew(float x, float y) {
    rotation_ = {x, y};
    placeChanged();
}

const Affine& Node::getNodeToParent() const {
    if (!transformIsStale_) return nodeToParent_;
    transformIsStale_ = false;

    Affine shape = Affine::scaling(scale_.x, scale_.y);
    if (rotation_ != Vec2{}) {
        const float upright = toRadians(rotation_.x);
        const float level = toRadians(rotation_.y);
        shape = Affine{std::cos(level), -std::sin(level), std::sin(upright), std::cos(upright)} * shape;
    }
    const Vec2 anchor = getAnchorInPoints();
    const Vec2 pivot = ignoresAnchor_ ? position_ + anchor : position_;
    // Moves the shape so that its anchor lands on the pivot. Take size 100 by 50, a middle anchor,
    // scale 2 and position (200, 100): the anchor (50, 25) is scaled to (100, 50), so the origin
    // lands at (100, 50), or at (150, 75) when the anchor is ignored.
    nodeToParent_ = Affine::translation(pivot - shape.apply(anchor)) * shape;
    return nodeToParent_;
}

Affine Node::getNodeToWorld() const {
    return parent_ ? parent_->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

Rect Node::getBoundingBox() const { return getNodeToParent().apply(Rect{{}, contentSize_}); }

// Look

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    refreshOpacity();
}

void Node::setCascadesOpacity(bool cascades) {
    if (cascadesOpacity_ == cascades) return;
    cascadesOpacity_ = cascades;
    // The flag is already changed here, since refreshOpacity reads it from the parent.
    for (Node* child : children_) child->refreshOpacity();
}

void Node::refreshOpacity() {
    inheritOpacity(parent_ && parent_->cascadesOpacity_ ? parent_->displayedOpacity_ : kOpaque);
}

void Node::inheritOpacity(std::uint8_t parentOpacity) {
    displayedOpacity_ = modulate(opacity_, parentOpacity);
    onDisplayedColorChanged();
    // Children of a node that does not cascade keep the value they had, which was worked out from
    // kOpaque.
    if (!cascadesOpacity_) return;
    for (Node* child : children_) child->inheritOpacity(displayedOpacity_);
}

void Node::setColor(Color3 color) {
    color_ = color;
    refreshColor();
}

void Node::setCascadesColor(bool cascades) {
    if (cascadesColor_ == cascades) return;
    cascadesColor_ = cascades;
    for (Node* child : children_) child->refreshColor();
}

void Node::refreshColor() { inheritColor(parent_ && parent_->cascadesColor_ ? parent_->displayedColor_ : kWhite); }

void Node::inheritColor(Color3 parentColor) {
    displayedColor_ = {modulate(color_.r, parentColor.r), modulate(color_.g, parentColor.g),
                       modulate(color_.b, parentColor.b)};
    onDisplayedColorChanged();
    if (!cascadesColor_) return;
    for (Node* child : children_) child->inheritColor(displayedColor_);
}

void Node::setProgram(Program* program) { program_ = program; }

void Node::setCameraMask(std::uint16_t mask, bool applyToChildren) {
    cameraMask_ = mask;
    if (!applyToChildren) return;
    for (Node* child : children_) child->setCameraMask(mask, true);
}

void Node::describe(NodeInfo& info) const {
    info.name = name_;
    info.box = getNodeToWorld().apply(Rect{{}, getContentSize()});
}

// Tree

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child) return log("Node: no child was given to add to \"%s\"", name_.c_str());
    if (child->parent_) return log("Node: \"%s\" already has a parent", child->name_.c_str());

    // onEnter below may remove the child again; this reference keeps it alive for the checks that
    // follow.
    const Ref<Node> held = child;
    children_.push_back(held);
    childrenAreSorted_ = false;
    child->parent_ = this;
    child->localZOrder_ = z;
    child->arrival_ = ++arrivals;
    child->refreshOpacity();
    child->refreshColor();

    // A node that is not running passes the entry on later, from its own onEnter.
    if (!running_) return;
    const Ref<Node> self = this;
    child->onEnter();
    // A child that comes after the transition has ended catches up on the second hook, unless its
    // onEnter already took it out again or that hook has run.
    if (entryFinished_ && child->running_ && !child->entryFinished_) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (child && child->parent_ == this) detach(child, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChild([&](Node& child) { detach(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::detach(Node* child, bool cleanUp) {
    const Ref<Node> self = this;
    const Ref<Node> held = child;
    if (child->running_) child->onExitTransitionDidStart();
    // Tested again, as the hook above may already have taken the child out of the scene.
    if (child->running_) child->onExit();
    if (cleanUp && child->parent_ == this) child->cleanup();
    // Its hooks, or whatever died with its actions, may have moved it.
    if (child->parent_ != this) return;

    child->parent_ = nullptr;
    // held still counts as an owner, so a child nobody else keeps is destroyed on return, after
    // the list is in order.
    std::erase(children_, held);
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find_if(children_, [&](const Node* node) { return node->tag_ == tag; });
    return child == children_.end() ? nullptr : child->get();
}

Node* Node::getChildByName(const std::string& name) const {
    const auto child = std::ranges::find_if(children_, [&](const Node* node) { return node->name_ == name; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::sortChildren() {
    if (childrenAreSorted_) return;
    childrenAreSorted_ = true;
    // Arrival numbers are unique, so equal z never ties and an unstable sort gives a fixed order.
    std::ranges::sort(children_, {}, [](const Node* node) { return std::pair(node->localZOrder_, node->arrival_); });
}

void Node::setLocalZOrder(int z) {
    if (localZOrder_ == z) return;
    localZOrder_ = z;
    // Raising a child from 0 to 1 and back makes it the newest at 0, drawn after its equals.
    arrival_ = ++arrivals;
    if (parent_) parent_->childrenAreSorted_ = false;
}

/// Visits those of the present children that are still children when their turn comes.
template <class Visitor>
void Node::forEachChild(Visitor visitor) {
    const Ref<Node> self = this;
    // Walks a copy, because visitors may add or remove children. A child added meanwhile is not
    // visited; addChild lets it enter by itself.
    for (Ref<Node>& entry : std::vector(children_)) {
        // Taken out of the copy, so that a removed child can die after its own turn and not after
        // the whole loop.
        const Ref<Node> child = std::move(entry);
        if (child->parent_ == this) visitor(*child);
    }
}

// Life

void Node::onEnter() {
    running_ = true;
    paused_ = false;
    forEachChild([this](Node& child) {
        // A hook may take this node out of the scene, which stops further entries, or have entered
        // a sibling already.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    entryFinished_ = running_;
    forEachChild([](Node& child) {
        if (child.running_ && !child.entryFinished_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared before the children are told, so that a child added by one of their hooks does not
    // enter.
    running_ = entryFinished_ = false;
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    scheduler().unscheduleAll(this);
    forEachChild([](Node& child) { child.cleanup(); });
}

// Actions and timers

Action* Node::runAction(Action* action) {
    scheduler().runAction(this, action);
    return action;
}

void Node::stopAction(Action* action) { scheduler().stopAction(this, action); }

void Node::stopAllActions() { scheduler().stopAllActions(this); }

Action* Node::getActionByTag(int tag) const {
    for (Action* action : scheduler().getActions(this))
        if (action->getTag() == tag) return action;
    return nullptr;
}

int Node::getRunningActionCount() const { return static_cast<int>(scheduler().getActions(this).size()); }

void Node::scheduleOnce(const std::string& key, float delay, std::function<void(float)> callback) {
    scheduler().scheduleOnce(Scheduler::Owner::whileActive(this), key, delay, std::move(callback));
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    scheduler().schedule(Scheduler::Owner::whileActive(this), key, interval, std::move(callback));
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(Scheduler::Owner::whileActive(this), [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

// Drawing

void Node::visit(Renderer& renderer, const Affine& parentToTarget) {
    if (!visible_) return;
    const Affine nodeToTarget = parentToTarget * getNodeToParent();
    sortChildren();

    std::size_t next = 0;
    // Sorting has put the negative z first, so one index splits the children: -1 is drawn before
    // this node, 0 after it.
    for (; next < children_.size() && children_[next]->localZOrder_ < 0; ++next)
        children_[next]->visit(renderer, nodeToTarget);
    visitSelf(renderer, nodeToTarget);
    for (; next < children_.size(); ++next) children_[next]->visit(renderer, nodeToTarget);
    // Reset only here, so hidden nodes stay marked and draw code can still ask whether the node
    // moved.
    movedSinceDrawn_ = false;
}

void Node::visitSelf(Renderer& renderer, const Affine& nodeToTarget) {
    // The mask affects this picture alone; children test their own.
    if (isVisibleToCamera()) draw(renderer, nodeToTarget);
}

}  // namespace engine
