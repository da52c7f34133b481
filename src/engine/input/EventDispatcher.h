#pragma once

#include <map>

#include "engine/input/Listener.h"

namespace engine {

/// Delivers touches, keys and custom events, synchronously. Listeners with a negative priority come first, then those
/// bound to nodes, top-most first, then those with a positive priority; equal priorities in the order they were added.
///
/// A handler may add or remove any listener, replace itself or remove its node. A listener added during an event does
/// not hear that event, and one removed hears no more of it.
class EventDispatcher {
public:
    /// The listener hears while the node is active, hidden or not, and is removed when the node is destroyed.
    void addListener(Listener* listener, Node* node);
    /// The listener hears until it is removed.
    void addListenerWithPriority(Listener* listener, int priority);
    void setPriority(Listener* listener, int priority);
    /// Null and unknown listeners are ignored.
    void removeListener(Listener* listener);
    void removeListenersOf(const Node* node);

    /// Listens to a custom event for as long as `node` does, or until removed when there is none.
    CustomListener* addCustomListener(std::string name, std::function<void(const void* data)> handler,
                                      Node* node = nullptr);
    void removeCustomListeners(const std::string& name);
    void dispatchCustom(const std::string& name, const void* data = nullptr);

    /// Switched off, no new touch and no key is delivered.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    /// The touches that are down now, by id.
    std::vector<Touch> getTouchesDown() const;

    // For hosts. Points are in world space. A move to where the finger already is, and anything about a finger that
    // is not down, is dropped.

    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void touchCancel(int id);
    void keyReleased(Key key);

    /// Drops every listener and touch.
    void clear();

private:
    /// A listener as it was registered when an event began.
    struct Entry {
        Ref<Listener> listener;
        unsigned registration = 0;
    };
    struct Finger {
        Touch touch;
        std::vector<Entry> claimants;
    };
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;
    using MultiTouchHandler = std::function<void(const std::vector<Touch>&)> MultiTouchListener::*;

    void add(Listener* listener, Node* node, int priority);
    void removeWhere(const std::function<bool(const Listener&)>& matches);
    std::vector<Entry> inOrder(Listener::Kind kind, const std::string& name = {}) const;
    static bool hears(const Entry& entry);
    template <class Handler, class... Arguments>
    static void notify(const Entry& entry, Handler handler, const Arguments&... arguments);
    std::vector<Entry> offer(const Touch& touch);
    void deliver(const Finger& finger, TouchHandler toClaimants, MultiTouchHandler toOthers);
    void lift(int id, TouchHandler toClaimants, MultiTouchHandler toOthers);

    std::vector<Ref<Listener>> listeners_;
    std::map<int, Finger> fingers_;
    unsigned registrations_ = 0;
    bool inputEnabled_ = true;
};

}  // namespace engine
