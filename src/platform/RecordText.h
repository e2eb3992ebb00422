#pragma once

#include "platform/RecordRegistry.h"
#include "platform/RecordValue.h"

#include <string>
#include <string_view>

namespace platform {

// Bounds on what a text may hold, so a damaged or hostile file cannot exhaust the program.
struct RecordLimits {
    std::size_t maxBytes = 64u * 1024u * 1024u;
    int maxDepth = 128; // JSON nesting levels; every map, record and object takes two
};

// The record text serialization of the saved game: tagged JSON (docs/serialization.md). Plain JSON
// carries null, booleans, integers, finite reals (always written with a fraction or exponent), texts
// and arrays; the other kinds are tagged objects: {"$real":"NaN"}, {"$date":ms}, {"$map":{...}},
// {"$record":{...}}, {"$class":"pkg.Name","fields":{...}}, {"$enum":"pkg.Enum","value":"NAME"}.
class RecordText {
public:
    static std::string write(const Value& value);
    // Reads a whole text back. Throws RecordReadError when it is malformed, too large or too deep,
    // or names a class or enumerator outside the registry.
    static Value read(std::string_view text);
    static Value read(std::string_view text, const RecordLimits& limits);
};

// Reads a text whose classes are those the C++ types `Holds` contain (registering them first), such as
// an anonymous record of status maps: readText<tsl::ordered_map<std::string, IdleFactoryStatus>>(text).
template <class... Holds> Value readText(std::string_view text) {
    (RecordCodec<Holds>::prepare(), ...);
    return RecordText::read(text);
}

template <class T> std::string serialize(const T& value) {
    return RecordText::write(toValue(value));
}

// Reads a text back into a T; throws RecordReadError (the caller's previous value stays untouched).
template <class T> T unserialize(std::string_view text) {
    RecordCodec<T>::prepare();
    return fromValue<T>(RecordText::read(text));
}

} // namespace platform
