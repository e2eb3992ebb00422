#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace currentGame::ai::tactic::inference {

// One line of a rule table: a is X and b is Y gives Z; an empty input matches every value.
template <class A, class B, class Out> struct Rule {
    std::optional<A> a;
    std::optional<B> b;
    Out out;
};

// The output of the first rule that matches, in the table's order; none when no rule does.
template <class A, class B, class Out, std::size_t N>
constexpr std::optional<Out> firstMatch(const std::array<Rule<A, B, Out>, N>& rules, A a, B b) {
    for (const auto& rule : rules)
        if ((!rule.a || *rule.a == a) && (!rule.b || *rule.b == b)) return rule.out;
    return std::nullopt;
}

} // namespace currentGame::ai::tactic::inference
