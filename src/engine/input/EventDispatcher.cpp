/*
 * Keeps one list of registered listeners and, for each event, takes a sorted snapshot of those of
 * the right kind and calls them one by one. Each registration gets a fresh number, which the
 * snapshot remembers; when the two differ at the moment of the call, the listener has gone or been
 * added anew, and is skipped. A new touch is first offered to the one-by-one listeners, and those
 * that claim it are stored with the finger and get its later events. A touch that none claimed
 * goes to the multi-touch listeners instead.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The way from the root down to a node. These compare in drawing order.
using TreePath = std::vector<std::pair<int, std::uint64_t>>;

// The node must not be null. A child with z -1 and arrival 5 under the root gives {(-1,5), (0,0)},
// which is less than the root's own {(0,0)}, so it counts as drawn before its parent. With z 1 it
// gives {(1,5), (0,0)} and comes after.
TreePath pathTo(const Node* node) {
    // The last step stands for the node's own picture: after its children of negative z, before all others.
    TreePath path{{0, 0}};
    for (; node->getParent(); node = node->getParent()) path.emplace_back(node->getLocalZOrder(), node->getArrival());
    // The steps were gathered from the node upward, but comparison has to start at the root, where
    // two branches first part.
    std::ranges::reverse(path);
    return path;
}

}  // namespace

// Listeners

void EventDispatcher::addListener(Listener* listener, Node* node) { add(listener, node, 0); }

void EventDispatcher::addListenerWithPriority(Listener* listener, int priority) { add(listener, nullptr, priority); }

void EventDispatcher::add(Listener* listener, Node* node, int priority) {
    // A listener that is already registered keeps its node, priority and place; it must be removed
    // before it can be added elsewhere.
    if (!listener || listener->isRegistered()) return;
    listener->node_ = node;
    listener->priority_ = priority;
    // Counted up before use, so the first number is 1: zero is kept for "not registered".
    listener->registration_ = ++registrations_;
    listeners_.emplace_back(listener);
}

// Takes effect with the next event, since one under way has already been sorted.
void EventDispatcher::setPriority(Listener* listener, int priority) {
    if (listener) listener->priority_ = priority;
}

CustomListener* EventDispatcher::addCustomListener(std::string name, std::function<void(const void*)> handler,
                                                   Node* node) {
    const auto listener = makeRef<CustomListener>(std::move(name), std::move(handler));
    // Without a node the priority is 1, which places the listener after those bound to nodes,
    // whose priority starts at 0.
    add(listener, node, node ? 0 : 1);
    return listener;
}

void EventDispatcher::removeListener(Listener* listener) {
    if (listener) removeWhere([listener](const Listener& each) { return &each == listener; });
}

void EventDispatcher::removeListenersOf(const Node* node) {
    removeWhere([node](const Listener& each) { return each.node_ == node; });
}

void EventDispatcher::removeCustomListeners(const std::string& name) {
    removeWhere([&](const Listener& each) {
        return each.kind_ == Listener::Kind::Custom && static_cast<const CustomListener&>(each).name == name;
    });
}

void EventDispatcher::removeWhere(const std::function<bool(const Listener&)>& matches) {
    // Held until the list is whole again: what a handler captured may die with it, and remove more.
    std::vector<Ref<Listener>> removed;
    for (Listener* listener : listeners_) {
        if (!matches(*listener)) continue;
        // Entries of an event under way, and claimants stored with a finger, still refer to this
        // listener. The zero no longer matches their number, so they fall silent at once.
        listener->registration_ = 0;
        listener->node_ = nullptr;
        removed.emplace_back(listener);
    }
    if (!removed.empty()) std::erase_if(listeners_, [](const Listener* each) { return !each->isRegistered(); });
}

void EventDispatcher::clear() {
    // Fingers go first and without a lift, so no handler hears `cancelled` for them.
    fingers_.clear();
    removeWhere([](const Listener&) { return true; });
    inputEnabled_ = true;
}

std::vector<EventDispatcher::Entry> EventDispatcher::inOrder(Listener::Kind kind, const std::string& name) const {
    struct Ranked {
        Listener* listener;
        float globalZ;
        TreePath path;
    };
    std::vector<Ranked> ranked;
    for (Listener* listener : listeners_) {
        if (listener->kind_ != kind) continue;
        if (kind == Listener::Kind::Custom && static_cast<CustomListener*>(listener)->name != name) continue;
        const Node* node = listener->node_;
        // Without a node the path is empty, the least of all paths, so at equal priority and
        // global z such a listener comes after the bound ones.
        ranked.push_back(node ? Ranked{listener, node->getGlobalZOrder(), pathTo(node)} : Ranked{listener, 0, {}});
    }
    // Stability keeps the order of adding for listeners that compare equal, such as two on the
    // same node.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        if (a.listener->priority_ != b.listener->priority_) return a.listener->priority_ < b.listener->priority_;
        // The comparison is reversed, because what is drawn last lies on top and hears first.
        // Global z decides before the path: a node at global z 2 precedes one at 0 wherever they
        // stand in the tree.
        return std::tie(a.globalZ, a.path) > std::tie(b.globalZ, b.path);
    });

    std::vector<Entry> entries;
    entries.reserve(ranked.size());
    for (const Ranked& each : ranked) entries.push_back({each.listener, each.listener->registration_});
    return entries;
}

// Asked right before each call, as an earlier handler may have changed the answer. A listener
// snapshotted as number 7, then removed and added again as number 8, does not hear the rest of
// that event.
bool EventDispatcher::hears(const Entry& entry) {
    const Listener& listener = *entry.listener;
    return listener.registration_ == entry.registration && (!listener.node_ || listener.node_->isActive());
}

/// The handler is a copy and the node is held, so the call may replace the one and remove the other.
template <class Handler, class... Arguments>
void EventDispatcher::notify(const Entry& entry, Handler handler, const Arguments&... arguments) {
    if (!handler || !hears(entry)) return;
    const Ref<Node> node = entry.listener->node_;
    handler(arguments...);
}

// Custom events and keys

void EventDispatcher::dispatchCustom(const std::string& name, const void* data) {
    // Custom events go out even while input is switched off.
    for (const Entry& entry : inOrder(Listener::Kind::Custom, name))
        notify(entry, static_cast<CustomListener&>(*entry.listener).received, data);
}

void EventDispatcher::keyReleased(Key key) {
    if (!inputEnabled_) return;
    const AutoreleaseScope scope;
    for (const Entry& entry : inOrder(Listener::Kind::Key))
        notify(entry, static_cast<KeyListener&>(*entry.listener).released, key);
}

// Touches

std::vector<Touch> EventDispatcher::getTouchesDown() const {
    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (const auto& [id, finger] : fingers_) touches.push_back(finger.touch);
    return touches;
}

void EventDispatcher::touchDown(int id, Vec2 location) {
    touchCancel(id);  // Its lift was lost.
    if (!inputEnabled_) return;

    const AutoreleaseScope scope;
    Finger finger{{id, location, location, location}, {}};
    // Stored before the offer, so that `getTouchesDown` already lists this touch while the `began`
    // handlers run.
    fingers_[id] = finger;
    finger.claimants = offer(finger.touch);
    fingers_[id] = finger;
    // The null is not dereferenced: without claimants, `deliver` goes straight to the multi-touch
    // handlers.
    if (finger.claimants.empty()) deliver(finger, nullptr, &MultiTouchListener::began);
}

// Not held back by `inputEnabled_`, so a touch that began before the switch still gets its moves
// and its end.
void EventDispatcher::touchMove(int id, Vec2 location) {
    const auto down = fingers_.find(id);
    if (down == fingers_.end() || down->second.touch.location == location) return;

    const AutoreleaseScope scope;
    Touch& touch = down->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    // Works on a copy, since a handler may lift this finger or clear the dispatcher and so destroy
    // the stored one.
    deliver(Finger(down->second), &TouchListener::moved, &MultiTouchListener::moved);
}

void EventDispatcher::touchUp(int id, Vec2 location) {
    const auto down = fingers_.find(id);
    if (down == fingers_.end()) return;
    Touch& touch = down->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    lift(id, &TouchListener::ended, &MultiTouchListener::ended);
}

void EventDispatcher::touchCancel(int id) { lift(id, &TouchListener::cancelled, &MultiTouchListener::cancelled); }

void EventDispatcher::lift(int id, TouchHandler toClaimants, MultiTouchHandler toOthers) {
    const AutoreleaseScope scope;
    // The finger leaves the map before any handler runs, so handlers no longer see it as down and
    // a nested lift of the same id does nothing.
    if (const auto finger = fingers_.extract(id)) deliver(finger.mapped(), toClaimants, toOthers);
}

/// Offers a new touch from the top down, until a listener swallows it.
std::vector<EventDispatcher::Entry> EventDispatcher::offer(const Touch& touch) {
    std::vector<Entry> claimants;
    for (const Entry& entry : inOrder(Listener::Kind::Touch)) {
        const auto& listener = static_cast<TouchListener&>(*entry.listener);
        if (!listener.began || !hears(entry)) continue;

        const Ref<Node> node = listener.node_;
        // Calls a copy, so the handler may replace `began` while it runs.
        if (!std::function(listener.began)(touch)) continue;
        claimants.push_back(entry);
        // Reached only by a listener that claimed the touch. If the first claims without
        // swallowing and the second claims and swallows, both are claimants and a third is not
        // asked.
        if (listener.swallows) break;
    }
    return claimants;
}

void EventDispatcher::deliver(const Finger& finger, TouchHandler toClaimants, MultiTouchHandler toOthers) {
    for (const Entry& entry : finger.claimants)
        notify(entry, static_cast<TouchListener&>(*entry.listener).*toClaimants, finger.touch);
    // Claimants that have since been removed still count, so a touch once claimed does not pass to
    // the multi-touch listeners halfway.
    if (!finger.claimants.empty()) return;

    const std::vector<Touch> touches{finger.touch};
    for (const Entry& entry : inOrder(Listener::Kind::MultiTouch))
        notify(entry, static_cast<MultiTouchListener&>(*entry.listener).*toOthers, touches);
}

}  // namespace engine
