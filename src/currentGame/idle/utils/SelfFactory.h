#pragma once

#include "zentho/config/RowMap.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::idle::utils {

// A record class that keeps its own registry keyed by the table's "ID", in row order.
// `create` keeps the first record of an id and ignores later rows with that id.
template <class T> class SelfFactory {
public:
    static T* create(const zentho::config::RowMap& row) {
        const std::string id = zentho::config::cellText(row, "ID");
        auto& all = registry();
        if (auto it = all.find(id); it != all.end()) return it->second.get();
        auto record = std::make_unique<T>(row); // may throw on a bad cell; nothing is stored then
        T* raw = record.get();
        all.emplace(id, std::move(record));
        return raw;
    }
    static T* get(const std::string& id) {
        auto& all = registry();
        auto it = all.find(id);
        return it == all.end() ? nullptr : it->second.get();
    }
    static std::vector<std::string> getIds() {
        std::vector<std::string> ids;
        for (const auto& [id, record] : registry())
            ids.push_back(id);
        return ids;
    }
    // Sorted by `order`; equal orders keep row order.
    static std::vector<T*> getOrderedList() {
        std::vector<T*> list;
        for (const auto& [id, record] : registry())
            list.push_back(record.get());
        std::stable_sort(list.begin(), list.end(),
                         [](const T* a, const T* b) { return a->order < b->order; });
        return list;
    }
    static std::size_t count() { return registry().size(); }
    static void reset() { registry() = Registry(); }

protected:
    SelfFactory() = default;

private:
    using Registry = tsl::ordered_map<std::string, std::unique_ptr<T>>;
    static Registry& registry() {
        static Registry instances;
        return instances;
    }
};

} // namespace currentGame::idle::utils
