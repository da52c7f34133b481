/*
 * Runs timers, updates and actions as jobs, once a frame. The queues own the jobs and set their
 * order, while jobsByOwner_ lists the ones not cancelled, for lookup. Cancelling takes a job out
 * of that index at once, but only the end of advance removes it from its queue, so callbacks may
 * add and cancel jobs during a frame.
 */
#include "engine/action/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

/// A cancelled job stays in its queue, empty, until the end of the frame.
struct Scheduler::Job {
    Job(Owner of, Kind as) : owner(of), kind(as) {}

    Owner owner;
    Kind kind;
    bool cancelled = false;
    Ref<Action> action;

    std::string key;
    std::shared_ptr<const Callback> callback;  ///< Shared with a call under way, which may replace or cancel it.
    double elapsed = 0;
    // Compared with the time since the last call; after the first call it becomes the interval.
    double due = 0;
    double interval = 0;
    bool repeats = true;
};

Scheduler::Owner Scheduler::Owner::whileActive(Node* node) {
    Owner owner(node);
    owner.node = node;
    return owner;
}

// Defined here, where Job is complete, because the queues hold it by unique_ptr.
Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

// Timers

void Scheduler::scheduleOnce(Owner owner, const std::string& key, float delay, Callback callback) {
    if (Job* timer = addTimer(owner, Kind::Timer, key, std::move(callback))) {
        timer->due = delay;
        timer->repeats = false;
    }
}

void Scheduler::schedule(Owner owner, const std::string& key, float interval, Callback callback, float firstDelay) {
    if (Job* timer = addTimer(owner, Kind::Timer, key, std::move(callback))) {
        timer->due = firstDelay > 0 ? firstDelay : interval;
        timer->interval = interval;
    }
}

void Scheduler::unschedule(const void* owner, const std::string& key) { cancel(find(owner, Kind::Timer, key)); }

bool Scheduler::isScheduled(const void* owner, const std::string& key) const { return find(owner, Kind::Timer, key); }

void Scheduler::scheduleUpdate(Owner owner, Callback callback) {
    addTimer(owner, Kind::Update, {}, std::move(callback));
}

void Scheduler::unscheduleUpdate(const void* owner) { cancel(find(owner, Kind::Update, {})); }

void Scheduler::unscheduleAll(const void* owner) {
    cancelWhere(owner, [](const Job&) { return true; });
}

/// Answers the timer when it is a new one.
Scheduler::Job* Scheduler::addTimer(Owner owner, Kind kind, const std::string& key, Callback callback) {
    auto shared = std::make_shared<const Callback>(std::move(callback));
    // A second timer with the same key only replaces the callback; the running time, delay and
    // interval stay. The old callback dies on return, when the job already has the new one.
    if (Job* waiting = find(owner.address, kind, key)) {
        waiting->callback.swap(shared);
        return nullptr;
    }
    Job& timer = add(owner, kind);
    timer.key = key;
    timer.callback = std::move(shared);
    return &timer;
}

// Actions

void Scheduler::runAction(Node* node, Action* action) {
    if (!action) return;
    // Stopping the action under its former node may drop the last other reference to it.
    const Ref<Action> held = action;
    stopAction(action->getTarget(), action);
    add(Owner::whileActive(node), Kind::Action).action = held;
    action->start(node);
}

void Scheduler::stopAction(const Node* node, Action* action) {
    if (action) cancelWhere(node, [action](const Job& job) { return job.action == action; });
}

void Scheduler::stopAllActions(const Node* node) {
    cancelWhere(node, [](const Job& job) { return job.kind == Kind::Action; });
}

std::vector<Action*> Scheduler::getActions(const Node* node) const {
    std::vector<Action*> actions;
    const auto jobs = jobsByOwner_.find(node);
    if (jobs == jobsByOwner_.end()) return actions;
    for (const Job* job : jobs->second)
        if (job->action) actions.push_back(job->action);
    return actions;
}

// Jobs

Scheduler::Job* Scheduler::find(const void* owner, Kind kind, const std::string& key) const {
    const auto jobs = jobsByOwner_.find(owner);
    if (jobs == jobsByOwner_.end()) return nullptr;
    for (Job* job : jobs->second)
        if (job->kind == kind && job->key == key) return job;
    return nullptr;
}

Scheduler::Job& Scheduler::add(Owner owner, Kind kind) {
    Queue& queue = kind == Kind::Update ? updates_ : timed_;
    // Each job has its own allocation, so pointers to it survive the growth of the queue.
    Job& job = *queue.emplace_back(std::make_unique<Job>(owner, kind));
    jobsByOwner_[owner.address].push_back(&job);
    return job;
}

void Scheduler::cancel(Job* job) {
    // A second cancel ends here, so the index entry looked up next is sure to exist.
    if (!job || std::exchange(job->cancelled, true)) return;
    const auto jobs = jobsByOwner_.find(job->owner.address);
    std::erase(jobs->second, job);
    if (jobs->second.empty()) jobsByOwner_.erase(jobs);

    // Letting go comes last: what a callback captured may die with it, and cancel more.
    const auto callback = std::exchange(job->callback, nullptr);
    if (const Ref<Action> action = std::exchange(job->action, nullptr)) action->stop();
}

void Scheduler::cancelWhere(const void* owner, const std::function<bool(const Job&)>& matches) {
    const auto jobs = jobsByOwner_.find(owner);
    if (jobs == jobsByOwner_.end()) return;
    // Works on a copy, because cancel edits the list and may erase it from the map.
    for (Job* job : std::vector(jobs->second))
        if (matches(*job)) cancel(job);
}

void Scheduler::clear() {
    while (!jobsByOwner_.empty()) unscheduleAll(jobsByOwner_.begin()->first);
}

// A frame

void Scheduler::advance(float dt) {
    // Counted before the timed jobs run, so an update they add waits for the next frame.
    const std::size_t updateCount = updates_.size();
    advanceQueue(timed_, timed_.size(), dt);
    advanceQueue(updates_, updateCount, dt);
    for (Queue* queue : {&timed_, &updates_}) std::erase_if(*queue, [](const auto& job) { return job->cancelled; });
}

void Scheduler::advanceQueue(Queue& queue, std::size_t count, float dt) {
    for (std::size_t index = 0; index < count; ++index) {
        Job& job = *queue[index];
        // Time stands still for a job whose node is inactive: elapsed does not grow.
        if (job.cancelled || (job.owner.node && !job.owner.node->isActive())) continue;

        // Keeps the node alive until its job is through, even if the callback lets go of it.
        const Ref<Node> node = job.owner.node;
        const AutoreleaseScope scope;
        if (job.kind == Kind::Action)
            advanceAction(job, dt);
        else
            advanceTimer(job, dt);
    }
}

void Scheduler::advanceAction(Job& job, float dt) {
    const Ref<Action> action = job.action;
    action->advance(dt);
    // If the action was run anew meanwhile, this job is already cancelled and the new one is left
    // alone.
    if (!job.cancelled && action->isDone()) cancel(&job);
}

void Scheduler::advanceTimer(Job& job, float dt) {
    job.elapsed += dt;
    if (job.elapsed < job.due - kTimeTolerance) return;

    // The callback gets the time that really passed, and missed calls are not made up for: at an
    // interval of 0.1, a frame of 0.35 gives one call with 0.35.
    const auto elapsed = static_cast<float>(std::exchange(job.elapsed, 0));
    // Held here so that the callback can cancel or replace itself while it runs.
    const auto callback = job.callback;
    job.due = job.interval;
    // Cancelled before the call, so that the callback can schedule the same key as a new timer.
    if (!job.repeats) cancel(&job);
    if (*callback) (*callback)(elapsed);
}

}  // namespace engine
