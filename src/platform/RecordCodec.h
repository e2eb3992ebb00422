/*
 * Converts C++ values to and from Value, with the conversion picked at compile time from the
 * static type. toValue and fromValue are the entry points. Container codecs recurse into the codec
 * of their element, while classes and enumerations go to RecordRegistry, whose field readers come
 * back to these codecs. Containers put the failing index or key in front of a nested error, so the
 * message grows into a path as it unwinds. Classes and containers are decoded into a fresh object
 * that replaces the destination at the end, so a failed read leaves the old contents in place.
 */
#pragma once

#include "platform/RecordRegistry.h"
#include "platform/RecordValue.h"

#include <tsl/ordered_map.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// A class or enumeration may register itself on first use: declare `void registerRecordTypes(T*)` in
// its namespace (found by argument-dependent lookup); it should also register the types it holds.
template <class T>
concept SelfRegisteringRecordType = requires(T* p) {
    registerRecordTypes(p);
};

// Does nothing for a type without the hook; such a type has to be registered explicitly
// beforehand, or the registry lookup throws std::logic_error.
template <class T> void ensureRegistered() {
    if constexpr (SelfRegisteringRecordType<T>) {
        // The null pointer carries just the type for overload lookup. Asking knows() first keeps
        // an existing registration from being replaced, and lets the type register again after
        // RecordRegistry::reset.
        if (!RecordRegistry::instance().knows<T>()) registerRecordTypes(static_cast<T*>(nullptr));
    }
}

// How one C++ type travels as a Value: `encode`, `decode` (throws RecordReadError on the wrong kind),
// `zero` (the type's zero value for a field the text lacks) and `prepare` (registers the classes and
// enumerations it holds that register themselves, so a text naming them can be read).

// Registered classes.
template <class F, class Enable> struct RecordCodec {
    static void prepare() { ensureRegistered<F>(); }
    static Value encode(const F& v) {
        prepare();
        return RecordRegistry::instance().write(v);
    }
    static void decode(const Value& v, F& out) {
        prepare();
        // The registry fills the object field by field and may throw halfway, so the work is done
        // on a fresh default-constructed object.
        F fresh{};
        RecordRegistry::instance().read(v, fresh);
        out = std::move(fresh);
    }
    static void zero(F& out) { out = F{}; }
};

template <> struct RecordCodec<bool> {
    static void prepare() {}
    static Value encode(bool v) { return v; }
    static void decode(const Value& v, bool& out) {
        if (const bool* b = v.asBool())
            out = *b;
        else
            throw RecordReadError(std::string("expected a boolean, found ") + kindName(v.kind()));
    }
    static void zero(bool& out) { out = false; }
};

// Integers also accept a finite real of range, keeping its whole part; never NaN or an infinity.
template <class F>
struct RecordCodec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
    static void prepare() {}
    static Value encode(F v) { return static_cast<long long>(v); }
    // Both accepted kinds are brought to a whole long double first, so one range check serves them
    // and runs before the cast to F.
    static void decode(const Value& v, F& out) {
        long double whole;
        if (const auto* i = v.asInt())
            whole = static_cast<long double>(*i);
        else if (const auto* r = v.asReal(); r && std::isfinite(*r))
            whole = std::trunc(static_cast<long double>(*r));
        else
            throw RecordReadError(std::string("expected an integer, found ") + describe(v));
        // The fraction is already gone here: for an unsigned 8-bit F, 255.9 passes as 255 and -0.5
        // passes as 0, while 256 and -1 throw.
        if (whole < static_cast<long double>(std::numeric_limits<F>::min()) ||
            whole > static_cast<long double>(std::numeric_limits<F>::max()))
            throw RecordReadError("integer out of range");
        out = static_cast<F>(whole);
    }
    static void zero(F& out) { out = 0; }

private:
    // Called when the value is neither an integer nor a finite real, so a real that gets here is
    // NaN or infinite. Naming its kind alone would mislead, because finite reals are accepted.
    static std::string describe(const Value& v) {
        if (v.asReal()) return "a non-finite real";
        return kindName(v.kind());
    }
};

template <class F> struct RecordCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void prepare() {}
    static Value encode(F v) { return static_cast<double>(v); }
    static void decode(const Value& v, F& out) {
        // An integer is taken as well, so a number written without a fraction still fills a real
        // field.
        if (const auto* r = v.asReal())
            out = static_cast<F>(*r);
        else if (const auto* i = v.asInt())
            out = static_cast<F>(*i);
        else
            throw RecordReadError(std::string("expected a real, found ") + kindName(v.kind()));
    }
    // A missing real becomes NaN, not 0, so it can't pass for a stored zero.
    static void zero(F& out) { out = std::numeric_limits<F>::quiet_NaN(); }
};

// A plain text reads null as the empty text; use std::optional<std::string> where null matters.
template <> struct RecordCodec<std::string> {
    static void prepare() {}
    static Value encode(const std::string& v) { return v; }
    static void decode(const Value& v, std::string& out) {
        if (const auto* t = v.asText())
            out = *t;
        else if (v.isNull())
            out.clear();
        else
            throw RecordReadError(std::string("expected a text, found ") + kindName(v.kind()));
    }
    static void zero(std::string& out) { out.clear(); }
};

template <> struct RecordCodec<Date> {
    static void prepare() {}
    static Value encode(Date v) { return v; }
    static void decode(const Value& v, Date& out) {
        if (const auto* d = v.asDate())
            out = *d;
        else
            throw RecordReadError(std::string("expected a date, found ") + kindName(v.kind()));
    }
    // A missing date holds NaN milliseconds, which the writers send as a text under the date tag
    // instead of a number.
    static void zero(Date& out) { out = Date{std::numeric_limits<double>::quiet_NaN()}; }
};

// Passes a Value through unchanged, so a field of this type may hold whatever kind the text has,
// and a missing field becomes null.
template <> struct RecordCodec<Value> {
    static void prepare() {}
    static Value encode(const Value& v) { return v; }
    static void decode(const Value& v, Value& out) { out = v; }
    static void zero(Value& out) { out = Value(); }
};

template <class E> struct RecordCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void prepare() { ensureRegistered<E>(); }
    // A value absent from the registered list throws std::logic_error, not RecordReadError, since
    // there is no name to write for it.
    static Value encode(E v) {
        prepare();
        return RecordRegistry::instance().enumerator(v);
    }
    static void decode(const Value& v, E& out) {
        prepare();
        out = RecordRegistry::instance().enumValue<E>(v);
    }
    // An enumerator field has no zero of its own; use std::optional<E> where a missing value matters.
    static void zero(E& out) { out = E{}; }
};

// Empty and null share one form, so an optional that holds a null Value comes back empty. X must
// be default-constructible, because decoding starts from X{}.
template <class X> struct RecordCodec<std::optional<X>> {
    static void prepare() { RecordCodec<X>::prepare(); }
    static Value encode(const std::optional<X>& v) { return v ? RecordCodec<X>::encode(*v) : Value(); }
    static void decode(const Value& v, std::optional<X>& out) {
        if (v.isNull()) {
            out.reset();
            return;
        }
        X item{};
        RecordCodec<X>::decode(v, item);
        out = std::move(item);
    }
    static void zero(std::optional<X>& out) { out.reset(); }
};

// Writes the pointed-to object in place, by the static type X. Two pointers to one object come
// back as two separate objects, fields that a derived class adds are not written, and objects that
// point at each other in a ring would recurse without end.
template <class X> struct RecordCodec<std::shared_ptr<X>> {
    static void prepare() { RecordCodec<X>::prepare(); }
    static Value encode(const std::shared_ptr<X>& v) { return v ? RecordCodec<X>::encode(*v) : Value(); }
    static void decode(const Value& v, std::shared_ptr<X>& out) {
        if (v.isNull()) {
            out.reset();
            return;
        }
        auto item = std::make_shared<X>();
        RecordCodec<X>::decode(v, *item);
        out = std::move(item);
    }
    static void zero(std::shared_ptr<X>& out) { out.reset(); }
};

template <class X> struct RecordCodec<std::vector<X>> {
    static void prepare() { RecordCodec<X>::prepare(); }
    static Value encode(const std::vector<X>& v) {
        Array items;
        items.reserve(v.size());
        for (const auto& x : v)
            items.push_back(RecordCodec<X>::encode(x));
        return items;
    }
    static void decode(const Value& v, std::vector<X>& out) {
        const Array* items = v.asArray();
        if (!items) throw RecordReadError(std::string("expected an array, found ") + kindName(v.kind()));
        std::vector<X> fresh;
        fresh.reserve(items->size());
        for (std::size_t i = 0; i < items->size(); ++i) {
            X item{};
            try {
                RecordCodec<X>::decode((*items)[i], item);
            } catch (const RecordReadError& e) {
                // Rethrown with the position in front, so nested arrays give a path such as "[2]:
                // [0]: expected a text". Other exception types, such as the registry's
                // std::logic_error, pass through without a path.
                throw RecordReadError("[" + std::to_string(i) + "]: " + e.what());
            }
            fresh.push_back(std::move(item));
        }
        out = std::move(fresh);
    }
    static void zero(std::vector<X>& out) { out.clear(); }
};

// The game's string maps travel as maps, never as plain records.
template <class X> struct RecordCodec<tsl::ordered_map<std::string, X>> {
    using Map = tsl::ordered_map<std::string, X>;
    static void prepare() { RecordCodec<X>::prepare(); }
    static Value encode(const Map& v) {
        StringMap map;
        // Entries are set in the map's insertion order.
        map.entries.reserve(v.size());
        for (const auto& [k, x] : v)
            map.entries.set(k, RecordCodec<X>::encode(x));
        return map;
    }
    static void decode(const Value& v, Map& out) {
        const StringMap* map = v.asMap();
        if (!map) throw RecordReadError(std::string("expected a map, found ") + kindName(v.kind()));
        Map fresh;
        fresh.reserve(map->entries.size());
        for (const auto& [k, x] : map->entries) {
            X item{};
            try {
                RecordCodec<X>::decode(x, item);
            } catch (const RecordReadError& e) {
                // The key is quoted inside the brackets, which tells a map key "3" from an array
                // index 3 in the message.
                throw RecordReadError("[\"" + k + "\"]: " + e.what());
            }
            fresh.insert_or_assign(k, std::move(item));
        }
        out = std::move(fresh);
    }
    static void zero(Map& out) { out.clear(); }
};

template <class T> Value toValue(const T& v) {
    return RecordCodec<T>::encode(v);
}
// T can't be deduced from the argument and has to be named by the caller. It needs a default
// constructor, and a RecordReadError from decoding reaches the caller.
template <class T> T fromValue(const Value& v) {
    T out{};
    RecordCodec<T>::decode(v, out);
    return out;
}

} // namespace platform
