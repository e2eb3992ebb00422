#pragma once

#include <memory>
#include <string>

namespace currentGame::idle {

// The member's status maps hold their records by value; these helpers keep the engine's code
// independent of that choice.
template <class T> T& statusRef(T& status) {
    return status;
}
template <class T> T& statusRef(std::unique_ptr<T>& status) {
    if (!status) status = std::make_unique<T>();
    return *status;
}

template <class Map> auto* findStatus(Map& map, const std::string& id) {
    auto it = map.find(id);
    using Ref = decltype(statusRef(it.value()));
    using Ptr = std::remove_reference_t<Ref>*;
    if (it == map.end()) return Ptr{nullptr};
    return Ptr{&statusRef(it.value())};
}

} // namespace currentGame::idle
