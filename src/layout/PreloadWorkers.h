#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "layout/PreloadInfo.h"

/// The preloader's two threads, with the queue of requests to them and the queue of results from them.
///
/// Results leave in the order of their requests, as far as they are ready, and never in the frame that asked for them.
/// So a host that waits for the workers between frames sees the same run every time.
class PreloadWorkers {
public:
    using Request = std::unique_ptr<PreloadInfo>;
    using Result = std::unique_ptr<PreloadJsonResourceInfo>;

    /// `serve` runs on the workers, for two requests at a time.
    explicit PreloadWorkers(Result (*serve)(Request));
    ~PreloadWorkers() { join(); }

    /// Queues a request made in that frame, starting the threads anew if they were joined.
    void push(Request request, std::uint64_t frame);
    /// The oldest result that was asked for before `frame`, or null.
    Result take(std::uint64_t frame);

    void waitUntilIdle();
    /// Lets the threads finish the requests they have in hand, and ends them.
    void join();
    /// Drops all requests and results. The threads must be joined.
    void clear();

private:
    struct Ticket {
        std::uint64_t number;
        std::uint64_t frame;

        bool operator<(const Ticket& other) const { return number < other.number; }
    };

    void start();
    void work();

    Result (*serve_)(Request);
    std::vector<std::thread> threads_;
    std::uint64_t ticketsIssued_ = 0;

    std::mutex requestMutex_;  ///< Guards the next five.
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<Ticket, Request>> requests_;
    int busyCount_ = 0;
    bool stopping_ = false;

    std::mutex resultMutex_;
    std::map<Ticket, Result> results_;
};
