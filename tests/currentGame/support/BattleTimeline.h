#pragma once

// Reading a headless battle's record as a timeline: when things happened, in which order.

#include "currentGame/states/HeadlessBattle.h"

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class BattleTimeline {
public:
    using Record = currentGame::states::HeadlessBattle::Record;

    explicit BattleTimeline(const currentGame::states::HeadlessBattle& battle) : _battle(battle) {}

    // The first record of the type (and payload) at or after `from`, as its index.
    std::optional<std::size_t> find(const std::string& type, const std::optional<std::string>& payload = {},
                                    std::size_t from = 0) const {
        const auto& all = _battle.records();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].type == type && (!payload || all[i].payload == *payload)) return i;
        return std::nullopt;
    }
    std::optional<std::size_t> last(const std::string& type,
                                    const std::optional<std::string>& payload = {}) const {
        const auto& all = _battle.records();
        for (std::size_t i = all.size(); i-- > 0;)
            if (all[i].type == type && (!payload || all[i].payload == *payload)) return i;
        return std::nullopt;
    }
    double at(std::size_t index) const { return _battle.records().at(index).time; }
    // Seconds from the record `from` to the first one of the type after it; -1 when there is none.
    double after(std::size_t from, const std::string& type,
                 const std::optional<std::string>& payload = {}) const {
        auto found = find(type, payload, from + 1);
        return found ? at(*found) - at(from) : -1;
    }
    std::vector<double> timesOf(const std::string& type, std::size_t from = 0) const {
        std::vector<double> times;
        const auto& all = _battle.records();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].type == type) times.push_back(all[i].time);
        return times;
    }
    std::size_t size() const { return _battle.records().size(); }

private:
    const currentGame::states::HeadlessBattle& _battle;
};

} // namespace testsupport
