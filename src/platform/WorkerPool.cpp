#include "platform/WorkerPool.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

WorkerPool::WorkerPool(std::size_t threads) {
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i)
        _threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (auto& thread : _threads)
        thread.join();
}

WorkerPool& WorkerPool::shared() {
    // The game's thread keeps a core; the pool never takes more than three of a shared machine.
    static WorkerPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4) - 1);
    return pool;
}

void WorkerPool::submit(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_stopping) return;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::work() {
    // What SDL keeps for this thread (its error text) goes with the thread.
    struct SdlThreadData {
        ~SdlThreadData() { SDL_TLSCleanup(); }
    } sdlThreadData;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

} // namespace platform
