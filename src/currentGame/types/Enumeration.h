/*
 * Turns one list of identifiers into an enum class and a compile-time table of the same
 * identifiers as text, so values and names cannot drift apart. The macros stringise the list,
 * split it at the commas and store the pieces in an EnumNames specialisation; the templates read
 * that table to count, name, look up and list values. They all rely on a value's number being its
 * place in the table. A list must therefore hold plain identifiers: an initialiser such as A = 5
 * would become part of the name and shift the numbers away from the indexes.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace currentGame::types {

// Every enumeration of the game names its values and numbers them in declaration order.
// A specialisation of EnumNames<E> lists the names in index order.
template <class E> struct EnumNames;

// Usable in constant expressions. E needs an EnumNames specialisation, otherwise the call does not
// compile because the primary template has no body.
template <class E> constexpr std::size_t enumCount() {
    return EnumNames<E>::names.size();
}

// Does no range check. For MissionStatus, DRAW is third in the list and gives 2.
template <class E> constexpr int enumIndex(E value) {
    return static_cast<int>(value);
}

// A number outside the table, for instance one cast from stored data, gives an empty string rather
// than a read past the array.
template <class E> std::string enumName(E value) {
    // A negative value wraps to a huge unsigned number here, so the single comparison below
    // rejects both ends of the range.
    const auto index = static_cast<std::size_t>(value);
    return index < enumCount<E>() ? std::string(EnumNames<E>::names[index]) : std::string();
}

// The value with exactly this name (case counts), or none.
template <class E> std::optional<E> enumFromName(std::string_view name) {
    // A linear scan from index 0. For AttackProbability, "LOW" matches at index 1, while "low"
    // runs through all four names and yields no value.
    for (std::size_t i = 0; i < enumCount<E>(); ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// All values in index order.
template <class E> constexpr std::array<E, EnumNames<E>::names.size()> enumValues() {
    // Sized by the name table, so adding a name to the list lengthens the result and loops over it
    // pick up the new value.
    std::array<E, EnumNames<E>::names.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(i);
    return values;
}

} // namespace currentGame::types

// Declares an enumeration and its names; the values are listed once.
#define TARNOVEL_ENUM_NAMES(Enum, ...)                                                                       \
    template <> struct EnumNames<Enum> {                                                                     \
        static constexpr auto names = [] {                                                                   \
            constexpr std::string_view all = #__VA_ARGS__;                                                   \
            std::array<std::string_view, ::currentGame::types::detail::countNames(all)> out{};               \
            std::size_t start = 0, n = 0;                                                                    \
            for (std::size_t i = 0; i <= all.size(); ++i) {                                                  \
                if (i == all.size() || all[i] == ',') {                                                      \
                    std::size_t b = start, e = i;                                                            \
                    while (b < e && all[b] == ' ')                                                           \
                        ++b;                                                                                 \
                    while (e > b && all[e - 1] == ' ')                                                       \
                        --e;                                                                                 \
                    out[n++] = all.substr(b, e - b);                                                         \
                    start = i + 1;                                                                           \
                }                                                                                            \
            }                                                                                                \
            return out;                                                                                      \
        }();                                                                                                 \
    };

// For TargetType the list becomes the text "SOFT, HARD, MAGIC": two commas make three slots, and
// the spaces around each piece are trimmed. A list wrapped over several source lines works too,
// since stringising turns a line break into one space. Use it inside currentGame::types, because
// it opens no namespace and the specialisation has to sit beside its template.
#define TARNOVEL_ENUM(Enum, ...)                                                                             \
    enum class Enum { __VA_ARGS__ };                                                                         \
    TARNOVEL_ENUM_NAMES(Enum, __VA_ARGS__)

// The same for an enumeration of another package; used at global scope.
#define TARNOVEL_ENUM_IN(Namespace, Enum, ...)                                                               \
    namespace Namespace {                                                                                    \
    enum class Enum { __VA_ARGS__ };                                                                         \
    }                                                                                                        \
    namespace currentGame::types {                                                                           \
    TARNOVEL_ENUM_NAMES(Namespace::Enum, __VA_ARGS__)                                                        \
    }

// The same with a given underlying type.
#define TARNOVEL_ENUM_IN_AS(Namespace, Enum, Type, ...)                                                      \
    namespace Namespace {                                                                                    \
    enum class Enum : Type { __VA_ARGS__ };                                                                  \
    }                                                                                                        \
    namespace currentGame::types {                                                                           \
    TARNOVEL_ENUM_NAMES(Namespace::Enum, __VA_ARGS__)                                                        \
    }

namespace currentGame::types::detail {
// Sizes the name array, so it must agree with the splitting loop in TARNOVEL_ENUM_NAMES, which
// fills one slot at each comma and one more at the end of the text. It stays constexpr because the
// result is a template argument.
constexpr std::size_t countNames(std::string_view all) {
    std::size_t n = 1;
    for (char c : all)
        if (c == ',') ++n;
    return n;
}
} // namespace currentGame::types::detail
