#pragma once

#include <memory>

namespace zentho::config {

// Each table class is reached as its own singleton; `reset` gives tests a fresh instance.
template <class T> class TableSingleton {
public:
    static T& get_instance() {
        auto& slot = instanceSlot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void reset() { instanceSlot().reset(); }

private:
    static std::unique_ptr<T>& instanceSlot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace zentho::config
