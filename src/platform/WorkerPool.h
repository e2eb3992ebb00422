#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A few threads that run jobs in the order they were given, for work that must stay off the
// game's thread (decoding pictures and sounds). A job touches only what it was handed and what it
// hands back through its own shared state: never the display tree, the game record or the traces'
// order. Jobs still queued when the pool goes are dropped; running ones finish first.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process's pool: up to three threads, fewer on a small machine, made on first use.
    static WorkerPool& shared();

    void submit(std::function<void()> job);
    std::size_t threadCount() const { return _threads.size(); }

private:
    void work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace platform
