#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Advances actions and timers. Those due in one frame fire in the order they were started, whoever owns them; the
/// per-frame updates follow. What is started during a frame first advances in the next. A callback may start or stop
/// anything, itself included.
///
/// A timer is known by its owner, which is any address and is not kept alive, and a key. Scheduling a timer that is
/// already waiting only replaces its callback. Nodes have shorter forms of all this.
class Scheduler {
public:
    /// Gets the seconds since the timer was scheduled or last fired.
    using Callback = std::function<void(float dt)>;

    /// Whom a timer belongs to. A node's timers wait while it is not active; other owners' never do.
    struct Owner {
        Owner(const void* anyone) : address(anyone) {}
        static Owner whileActive(Node* node);

        const void* address;
        Node* node = nullptr;
    };

    Scheduler();
    ~Scheduler();

    /// Fires once. Delay 0 is the next frame.
    void scheduleOnce(Owner owner, const std::string& key, float delay, Callback callback);
    /// Fires every `interval` seconds (0 is every frame), the first time after `firstDelay` when that is above 0.
    void schedule(Owner owner, const std::string& key, float interval, Callback callback, float firstDelay = 0);
    void unschedule(const void* owner, const std::string& key);
    bool isScheduled(const void* owner, const std::string& key) const;

    /// Fires every frame after all actions and timers. An owner has one update at most.
    void scheduleUpdate(Owner owner, Callback callback);
    void unscheduleUpdate(const void* owner);

    /// Drops the owner's timers, update and actions.
    void unscheduleAll(const void* owner);

    void runAction(Node* node, Action* action);
    void stopAction(const Node* node, Action* action);
    void stopAllActions(const Node* node);
    /// Oldest first.
    std::vector<Action*> getActions(const Node* node) const;

    /// Called by the director, once a frame.
    void advance(float dt);
    /// Drops everything.
    void clear();

private:
    enum class Kind { Action, Timer, Update };
    struct Job;
    using Queue = std::vector<std::unique_ptr<Job>>;

    Job* find(const void* owner, Kind kind, const std::string& key) const;
    Job& add(Owner owner, Kind kind);
    Job* addTimer(Owner owner, Kind kind, const std::string& key, Callback callback);
    void cancel(Job* job);
    void cancelWhere(const void* owner, const std::function<bool(const Job&)>& matches);
    void advanceQueue(Queue& queue, std::size_t count, float dt);
    void advanceAction(Job& job, float dt);
    void advanceTimer(Job& job, float dt);

    Queue timed_;
    Queue updates_;
    std::unordered_map<const void*, std::vector<Job*>> jobsByOwner_;
};

}  // namespace engine
