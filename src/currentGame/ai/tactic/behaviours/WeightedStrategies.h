#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace currentGame::ai::tactic::behaviours {

// The scored form of a battle decision: score functions with their weights, in the order added.
// A candidate scores the sum of weight × score; the best starts at -1000 with no choice and only a
// strictly greater score replaces it, so the first of equal candidates wins and a candidate must
// beat -1000 to be chosen at all.
template <class Candidate, class... Context> class WeightedStrategies {
public:
    using Strategy = double (*)(Context..., Candidate);
    static constexpr double NO_CHOICE = -1000;

    struct Entry {
        Strategy strategy;
        double weight;
        std::string name;
    };

    void addStrategy(Strategy strategy, double weight = 1, std::string name = {}) {
        _entries.push_back({strategy, weight, std::move(name)});
    }
    const std::vector<Entry>& entries() const { return _entries; }

    double score(Context... context, Candidate candidate) const {
        double sum = 0;
        for (const auto& e : _entries)
            sum += e.weight * e.strategy(context..., candidate);
        return sum;
    }

    // The index of the chosen candidate, or none when nothing beats -1000.
    std::optional<std::size_t> choose(const std::vector<Candidate>& candidates, Context... context) const {
        double best = NO_CHOICE;
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const double s = score(context..., candidates[i]);
            if (s > best) {
                best = s;
                chosen = i;
            }
        }
        return chosen;
    }

private:
    std::vector<Entry> _entries;
};

} // namespace currentGame::ai::tactic::behaviours
