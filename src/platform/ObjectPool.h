#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Reusable objects handed out last-in first-out, so an object that was just given back (and still
// holds what it was set up with) is the next one out. The pool grows without bound: it keeps
// whatever was returned to it.
template <class T> class ObjectPool {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    explicit ObjectPool(Factory factory) : _factory(std::move(factory)) {}

    // The most recently returned object, or a new one from the factory when none is pooled.
    std::shared_ptr<T> get() {
        if (_free.empty()) {
            ++_created;
            return _factory();
        }
        std::shared_ptr<T> object = std::move(_free.back());
        _free.pop_back();
        return object;
    }
    void put(std::shared_ptr<T> object) {
        if (object) _free.push_back(std::move(object));
    }

    std::size_t size() const { return _free.size(); }
    // How many objects the factory has made over the pool's life.
    std::size_t created() const { return _created; }

private:
    Factory _factory;
    std::vector<std::shared_ptr<T>> _free;
    std::size_t _created = 0;
};

} // namespace platform
