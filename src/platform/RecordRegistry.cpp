/*
 * Keeps the registry's lookup tables in step. Classes and enumerations are found by qualified
 * name, to check what a text names, and by C++ type, to convert objects. Adding an entry first
 * removes whatever holds its type or its name. The one registry is made on first use, and reset
 * destroys it, so references from instance() must not be kept across a reset.
 */
#include "platform/RecordRegistry.h"

namespace platform {

namespace {
// A local static is built on the first call, so registration may run during the static
// initialization of other source files.
std::unique_ptr<RecordRegistry>& slot() {
    static std::unique_ptr<RecordRegistry> registry;
    return registry;
}
} // namespace

RecordRegistry& RecordRegistry::instance() {
    if (!slot()) slot() = std::make_unique<RecordRegistry>();
    return *slot();
}

void RecordRegistry::reset() {
    slot().reset();
}

void RecordRegistry::addClass(std::type_index type, std::unique_ptr<ClassEntryBase> entry) {
    if (auto old = _classByType.find(type); old != _classByType.end()) {
        // Copied because erasing from _classes destroys the entry that owns the string.
        std::string oldName = old->second->name;
        _classByType.erase(old);
        _classes.erase(oldName);
    }
    if (auto clash = _classes.find(entry->name); clash != _classes.end()) {
        // The name may belong to another type. That type's pointer has to go before the entry it
        // points to is destroyed, or it would dangle.
        for (auto it = _classByType.begin(); it != _classByType.end(); ++it)
            if (it->second == clash->second.get()) {
                _classByType.erase(it);
                break;
            }
        _classes.erase(clash);
    }
    // The entry stays at its heap address when the pointer moves into the map, so this pointer and
    // the one held by ClassBuilder remain valid.
    const ClassEntryBase* raw = entry.get();
    _classes.emplace(entry->name, std::move(entry));
    _classByType[type] = raw;
}

void RecordRegistry::addEnum(std::type_index type, EnumEntry entry) {
    if (auto old = _enumByType.find(type); old != _enumByType.end()) _enums.erase(old->second);
    for (auto it = _enumByType.begin(); it != _enumByType.end(); ++it)
        if (it->second == entry.name) {
            _enumByType.erase(it);
            break;
        }
    // The name is copied here before the next statement moves the entry away.
    _enumByType[type] = entry.name;
    _enums[entry.name] = std::move(entry);
}

bool RecordRegistry::hasClass(std::string_view qualifiedName) const {
    return _classes.find(std::string(qualifiedName)) != _classes.end();
}

bool RecordRegistry::hasEnum(std::string_view qualifiedName) const {
    return _enums.find(std::string(qualifiedName)) != _enums.end();
}

bool RecordRegistry::hasEnumerator(std::string_view enumName, std::string_view valueName) const {
    auto it = _enums.find(std::string(enumName));
    if (it == _enums.end()) return false;
    for (const auto& [v, n] : it->second.values)
        if (n == valueName) return true;
    return false;
}

const RecordRegistry::ClassEntryBase& RecordRegistry::classByType(std::type_index type,
                                                                  const char* typeName) const {
    auto it = _classByType.find(type);
    if (it == _classByType.end())
        throw std::logic_error(std::string("record class not registered: ") + typeName);
    return *it->second;
}

const RecordRegistry::EnumEntry& RecordRegistry::enumByType(std::type_index type,
                                                            const char* typeName) const {
    auto it = _enumByType.find(type);
    if (it == _enumByType.end())
        throw std::logic_error(std::string("enumeration not registered: ") + typeName);
    return _enums.at(it->second);
}

} // namespace platform
