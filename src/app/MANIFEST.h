#pragma once

#include "platform/Trace.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace app {

// Creates objects of `Base` from their qualified class names (package path with dots, then the
// class name). The first registration of a name wins.
template <class Base> class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    static ClassRegistry& instance() {
        static ClassRegistry registry;
        return registry;
    }

    bool add(const std::string& qualifiedName, Factory factory) {
        if (!factory || _factories.count(qualifiedName)) return false;
        _factories.emplace(qualifiedName, std::move(factory));
        return true;
    }
    template <class T> bool add(const std::string& qualifiedName) {
        return add(qualifiedName, [] { return std::make_unique<T>(); });
    }
    bool contains(const std::string& qualifiedName) const { return _factories.count(qualifiedName) != 0; }
    // None, with a trace, for a name nobody registered.
    std::unique_ptr<Base> create(const std::string& qualifiedName) const {
        const auto it = _factories.find(qualifiedName);
        if (it == _factories.end()) {
            platform::trace("No class registered under the name \"" + qualifiedName + "\"");
            return nullptr;
        }
        return it->second();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, factory] : _factories)
            out.push_back(name);
        return out;
    }
    void reset() { _factories.clear(); }

private:
    tsl::ordered_map<std::string, Factory> _factories;
};

// The classes the program creates only from their names; each must be registered in the registry
// of its base before it is asked for.
struct MANIFEST {
    // Unit abilities, named in the unit table; a unit creates "<ABILITY_PACKAGE><name>Ability".
    static constexpr const char* ABILITY_PACKAGE = "currentGame.mapElements.units.abilities.";
    static const std::vector<std::string>& abilityClasses();

    // The names of `required` that `registry` cannot create.
    template <class Base>
    static std::vector<std::string> missing(const ClassRegistry<Base>& registry,
                                            const std::vector<std::string>& required) {
        std::vector<std::string> out;
        for (const auto& name : required)
            if (!registry.contains(name)) out.push_back(name);
        return out;
    }
};

} // namespace app
