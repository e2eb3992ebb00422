/*
 * Implements the ordered name/value list behind maps, records and objects, together with equality
 * over whole value trees. Lookup, replacement and comparison share a linear find that returns the
 * first entry of a name.
 */
#include "platform/RecordValue.h"

#include <cmath>

namespace platform {

Fields::Fields(std::initializer_list<Entry> entries) {
    _entries.reserve(entries.size());
    // Going through set lets a repeated name keep its first position and take the last value: a=1,
    // b=2, a=3 becomes a=3, b=2.
    for (const auto& e : entries)
        set(e.first, e.second);
}

// The returned reference holds only until another entry is added, which may move the vector's
// storage.
Value& Fields::set(std::string name, Value value) {
    if (auto* existing = find(name)) {
        *existing = std::move(value);
        return *existing;
    }
    _entries.emplace_back(std::move(name), std::move(value));
    return _entries.back().second;
}

void Fields::append(std::string name, Value value) {
    _entries.emplace_back(std::move(name), std::move(value));
}

const Value* Fields::find(std::string_view name) const {
    for (const auto& e : _entries)
        if (e.first == name) return &e.second;
    return nullptr;
}

Value* Fields::find(std::string_view name) {
    for (auto& e : _entries)
        if (e.first == name) return &e.second;
    return nullptr;
}

bool Fields::operator==(const Fields& other) const {
    // Order is ignored: with unique names on both sides, equal sizes and a match for every name
    // leave no extra name in the other.
    if (size() != other.size()) return false;
    for (const auto& [name, value] : _entries) {
        const Value* theirs = other.find(name);
        if (!theirs || !(*theirs == value)) return false;
    }
    return true;
}

namespace {
bool sameReal(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}
} // namespace

bool Value::operator==(const Value& other) const {
    // Equal indexes make the dereferences of the other side below valid. Integer 1 and real 1.0
    // therefore differ.
    if (_data.index() != other._data.index()) return false;
    if (const auto* r = asReal()) return sameReal(*r, *other.asReal());
    // Date's own equality would make two NaN dates differ.
    if (const auto* d = asDate()) return sameReal(d->ms, other.asDate()->ms);
    return _data == other._data;
}

const char* kindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Bool:
        return "boolean";
    case Value::Kind::Int:
        return "integer";
    case Value::Kind::Real:
        return "real";
    case Value::Kind::Text:
        return "text";
    case Value::Kind::Date:
        return "date";
    case Value::Kind::Array:
        return "array";
    case Value::Kind::Map:
        return "map";
    case Value::Kind::Record:
        return "record";
    case Value::Kind::Instance:
        return "object";
    case Value::Kind::Enumerator:
        return "enumerator";
    }
    return "unknown";
}

} // namespace platform
