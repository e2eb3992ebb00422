#pragma once

#include "platform/RecordValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace platform {

// Bounds on what a saved text may hold, so a damaged or hostile file cannot exhaust the program.
struct RecordLimits {
    std::size_t maxBytes = 64u * 1024u * 1024u;
    int maxDepth = 128; // JSON nesting levels; every map, record and object takes two
};

// The tagged JSON form of a Value. Plain JSON carries null, booleans, integers, finite reals
// (always written with a fraction or exponent), texts and arrays; the other kinds are one-key
// objects: {"$real":"NaN"}, {"$date":ms}, {"$map":{...}}, {"$record":{...}},
// {"$class":"pkg.Name","fields":{...}}, {"$enum":"pkg.Enum","value":"NAME"}.
nlohmann::ordered_json toJson(const Value& value);

// Reads the tagged form; classes and enumerators must be registered. Throws RecordReadError.
Value fromJson(const nlohmann::ordered_json& json);

// Parses a JSON text within the limits. Throws RecordReadError with the parser's message.
nlohmann::ordered_json parseJson(std::string_view text, const RecordLimits& limits = {});

} // namespace platform
