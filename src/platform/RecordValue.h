#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Value;

// A point in time as milliseconds since the epoch (fractions allowed).
struct Date {
    double ms = 0;
    bool operator==(const Date&) const = default;
};

// Named values in insertion order. Small and linear: records and string maps hold tens of entries.
// The members that touch the entries are defined below `Value`, where it is complete.
class Fields {
public:
    using Entry = std::pair<std::string, Value>;

    Fields() = default;
    Fields(std::initializer_list<Entry> entries);

    // Adds the name at the end, or replaces the value in place when the name is already there.
    Value& set(std::string name, Value value);
    // Adds at the end without looking for the name: the caller knows it is new.
    void append(std::string name, Value value);
    const Value* find(std::string_view name) const;
    Value* find(std::string_view name);
    bool contains(std::string_view name) const;
    std::size_t size() const;
    bool empty() const;
    void reserve(std::size_t n);

    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    bool operator==(const Fields& other) const;

private:
    std::vector<Entry> _entries;
};

// A map keyed by text (the game's string maps), kept apart from a plain record.
struct StringMap {
    Fields entries;
    bool operator==(const StringMap&) const = default;
};

// A plain record with named fields.
struct Record {
    Fields fields;
    bool operator==(const Record&) const = default;
};

// An instance of one of the game's registered classes, named by its qualified name.
struct Instance {
    std::string className;
    Fields fields;
    bool operator==(const Instance&) const = default;
};

// One value of a registered enumeration, by the enumeration's qualified name and the value's name.
struct Enumerator {
    std::string enumName;
    std::string valueName;
    bool operator==(const Enumerator&) const = default;
};

using Array = std::vector<Value>;

// The in-memory values that travel through the saved game: the store's payload and the record texts.
class Value {
public:
    enum class Kind { Null, Bool, Int, Real, Text, Date, Array, Map, Record, Instance, Enumerator };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : _data(v) {}
    Value(int v) : _data(static_cast<std::int64_t>(v)) {}
    Value(long v) : _data(static_cast<std::int64_t>(v)) {}
    Value(long long v) : _data(static_cast<std::int64_t>(v)) {}
    Value(double v) : _data(v) {}
    Value(const char* v) : _data(std::string(v)) {}
    Value(std::string v) : _data(std::move(v)) {}
    Value(Date v) : _data(v) {}
    Value(Array v) : _data(std::move(v)) {}
    Value(StringMap v) : _data(std::move(v)) {}
    Value(Record v) : _data(std::move(v)) {}
    Value(Instance v) : _data(std::move(v)) {}
    Value(Enumerator v) : _data(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool is(Kind k) const { return kind() == k; }

    // Typed access; each returns null when the value is of another kind.
    const bool* asBool() const { return std::get_if<bool>(&_data); }
    const std::int64_t* asInt() const { return std::get_if<std::int64_t>(&_data); }
    const double* asReal() const { return std::get_if<double>(&_data); }
    const std::string* asText() const { return std::get_if<std::string>(&_data); }
    const Date* asDate() const { return std::get_if<Date>(&_data); }
    const Array* asArray() const { return std::get_if<Array>(&_data); }
    const StringMap* asMap() const { return std::get_if<StringMap>(&_data); }
    const Record* asRecord() const { return std::get_if<Record>(&_data); }
    const Instance* asInstance() const { return std::get_if<Instance>(&_data); }
    const Enumerator* asEnumerator() const { return std::get_if<Enumerator>(&_data); }
    Array* asArray() { return std::get_if<Array>(&_data); }
    StringMap* asMap() { return std::get_if<StringMap>(&_data); }
    Record* asRecord() { return std::get_if<Record>(&_data); }
    Instance* asInstance() { return std::get_if<Instance>(&_data); }

    // Equal kinds and values; reals compare bit-for-bit in meaning, so NaN equals NaN here.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, Array, StringMap, Record,
                 Instance, Enumerator>
        _data;
};

inline bool Fields::contains(std::string_view name) const {
    return find(name) != nullptr;
}
inline std::size_t Fields::size() const {
    return _entries.size();
}
inline bool Fields::empty() const {
    return _entries.empty();
}
inline void Fields::reserve(std::size_t n) {
    _entries.reserve(n);
}
inline std::vector<Fields::Entry>::const_iterator Fields::begin() const {
    return _entries.begin();
}
inline std::vector<Fields::Entry>::const_iterator Fields::end() const {
    return _entries.end();
}

// "integer", "real", "map", ...: the kind's name for traces.
const char* kindName(Value::Kind kind);

} // namespace platform
