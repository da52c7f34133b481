/*
 * Serves requests on background threads and hands the results back by ticket number. push issues
 * the ticket, work serves the request with no lock held, and take removes the lowest finished
 * ticket. Requests and results have separate mutexes, so taking a result does not wait for the
 * request queue.
 */
#include "layout/PreloadWorkers.h"

namespace {

constexpr int kWorkerCount = 2;

}  // namespace

PreloadWorkers::PreloadWorkers(Result (*serve)(Request)) : serve_(serve) { start(); }

void PreloadWorkers::start() {
    stopping_ = false;
    for (int i = 0; i < kWorkerCount; ++i) threads_.emplace_back([this] { work(); });
}

void PreloadWorkers::push(Request request, std::uint64_t frame) {
    if (threads_.empty()) start();

    const std::lock_guard lock(requestMutex_);
    requests_.emplace_back(Ticket{ticketsIssued_++, frame}, std::move(request));
    wake_.notify_one();
}

PreloadWorkers::Result PreloadWorkers::take(std::uint64_t frame) {
    const std::lock_guard lock(resultMutex_);
    // A result requested in frame 7 is held back from take(7) and leaves with take(8) at the
    // earliest.
    if (results_.empty() || results_.begin()->first.frame >= frame) return nullptr;
    return std::move(results_.extract(results_.begin()).mapped());
}

void PreloadWorkers::waitUntilIdle() {
    std::unique_lock lock(requestMutex_);
    idle_.wait(lock, [this] { return stopping_ || (requests_.empty() && busyCount_ == 0); });
}

void PreloadWorkers::join() {
    {
        const std::lock_guard lock(requestMutex_);
        stopping_ = true;
        wake_.notify_all();
    }
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void PreloadWorkers::clear() {
    requests_.clear();
    results_.clear();
}

void PreloadWorkers::work() {
    std::unique_lock lock(requestMutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        // Stopping comes before queued work: what is still in the queue stays there, and is served
        // if push starts the threads again.
        if (stopping_) return;

        auto [ticket, request] = std::move(requests_.front());
        requests_.pop_front();
        ++busyCount_;
        lock.unlock();

        Result result = serve_(std::move(request));
        {
            const std::lock_guard resultLock(resultMutex_);
            // Stored before busyCount_ falls, so whoever waits for idle workers finds the result
            // in place.
            results_.emplace(ticket, std::move(result));
        }

        lock.lock();
        --busyCount_;
        idle_.notify_all();
    }
}
