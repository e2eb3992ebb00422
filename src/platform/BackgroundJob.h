#pragma once

#include "platform/Trace.h"
#include "platform/WorkerPool.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// One piece of work for the worker pool whose result one consumer takes on the game's thread.
// What the work traces is held back and traced when the result is taken, so the log keeps the
// game's own order whichever thread did the work. A result wanted before any worker has begun it
// is made at once by the thread that wants it.
template <class T> class BackgroundJob : public std::enable_shared_from_this<BackgroundJob<T>> {
public:
    explicit BackgroundJob(std::function<T()> work) : _work(std::move(work)) {}

    // Queues the work on the shared pool; calling it again does nothing.
    void start() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stage != Stage::Idle) return;
            _stage = Stage::Queued;
        }
        WorkerPool::shared().submit([self = this->shared_from_this()] { self->run(false); });
    }

    // The result, once.
    T take() {
        run(true);
        std::vector<std::string> traces;
        T result;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _done.wait(lock, [this] { return _stage == Stage::Done; });
            traces = std::move(_traces);
            result = std::move(_result);
        }
        for (const auto& line : traces)
            trace(line);
        return result;
    }

private:
    enum class Stage { Idle, Queued, Running, Done };

    void run(bool wanted) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stage == Stage::Running || _stage == Stage::Done) return;
            if (!wanted && _stage != Stage::Queued) return;
            _stage = Stage::Running;
        }
        std::vector<std::string> traces;
        T result;
        {
            TraceHold hold;
            result = _work();
            traces = hold.take();
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _result = std::move(result);
            _traces = std::move(traces);
            _stage = Stage::Done;
            _work = nullptr;
        }
        _done.notify_all();
    }

    std::function<T()> _work;
    std::mutex _mutex;
    std::condition_variable _done;
    Stage _stage = Stage::Idle;
    T _result{};
    std::vector<std::string> _traces;
};

// Jobs started ahead of the code that will want their results, by a key (a file's path): that
// code takes the job and its result when it gets there, or does the work itself when nothing was
// started. Safe on any thread.
template <class T> class PrefetchTable {
public:
    using Job = BackgroundJob<T>;

    // Starts `work` under `key`, unless a job for it is already waiting.
    void start(const std::string& key, std::function<T()> work) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            auto& slot = _jobs[key];
            if (slot) return;
            slot = job = std::make_shared<Job>(std::move(work));
        }
        job->start();
    }
    // The job waiting under `key`, which leaves the table; null when there is none.
    std::shared_ptr<Job> take(const std::string& key) {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _jobs.find(key);
        if (it == _jobs.end()) return nullptr;
        auto job = std::move(it->second);
        _jobs.erase(it);
        return job;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.clear();
    }

private:
    std::mutex _mutex;
    std::unordered_map<std::string, std::shared_ptr<Job>> _jobs;
};

} // namespace platform
