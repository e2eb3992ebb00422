/*
 * Builds one campaign side from a table row and answers where it may deploy and which units it can
 * field. Both answers draw on the two state objects it owns: the campaign state supplies provinces
 * and unit stock, the battle state supplies captured or held buildings. `destroy` releases both,
 * so the queries check the pointers before use.
 */
#include "currentGame/factions/FactionMember.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "platform/Services.h"
#include "zentho/utils/RandomHelper.h"

#include <cmath>

namespace currentGame::factions {

namespace cells = currentGame::config::cells;

const std::array<std::string, 8> FactionMember::COLORS = {"neutral", "red",     "blue",  "yellow",
                                                          "cyan",    "magenta", "black", "green"};

FactionMember::FactionMember(const zentho::config::RowMap& row, const std::string& scenarioId)
    : id(cells::text(row, "ID")), name(cells::text(row, "NAME")), color(cells::text(row, "COLOR")),
      icolor(cells::integer(row, "ICOLOR")), avatar(cells::text(row, "AVATAR")),
      cpuControlled(cells::flag(row, "CPU", "TRUE")), isPrimaryPlayer(cells::flag(row, "PRIMARY", "TRUE")),
      _aiType(cells::text(row, "AI")) {
    // The initializer list has already set `cpuControlled` and `_aiType`, which this call reads.
    resetTacticalInfo();
    strategicInfo = std::make_unique<StrategicInfo>(this, row, scenarioId);
}

// Defined here because the header only forward-declares the two state classes, and `unique_ptr`
// needs their full types to delete them.
FactionMember::~FactionMember() = default;

// Raw pointers to the earlier battle state dangle after this call.
void FactionMember::resetTacticalInfo() {
    tacticalInfo = std::make_unique<TacticalInfo>(this, cpuControlled, _aiType);
}

// A zone is open if it is the objective name of one of the member's buildings, a province it owns,
// the tutorial zone, or the member's own id. The last two hold even when both state objects are
// gone.
bool FactionMember::canDeployIn(const std::string& zone) const {
    if (tacticalInfo)
        for (const auto* building : tacticalInfo->get_buildings())
            if (building && building->objectiveName && *building->objectiveName == zone) return true;
    if (strategicInfo && strategicInfo->ownsProvince(zone)) return true;
    return zone == "PTutorial" || zone == id;
}

// Draws without replacement from the units in stock, so a kind appears at most as often as it is
// stocked. The result may hold fewer than `count` kinds and is empty when nothing can be fielded.
std::vector<std::string> FactionMember::getRandomAvailableUnits(int count, bool, bool pureRandom) const {
    struct Entry {
        std::string kind;
        double weight;
    };
    std::vector<Entry> pool;
    if (strategicInfo) {
        auto& units = config::UnitsConfig::get_instance();
        for (const auto& kind : strategicInfo->get_deployableUnits()) {
            const auto* rating = units.getUnitRatingFor(kind);
            if (!rating) continue; // a kind the unit table cannot rate cannot be fielded
            const int stock = strategicInfo->getResourceCount(kind);
            // One entry per unit in stock: three units rated 24 weigh 72 together in the weighted
            // draw.
            for (int i = 0; i < stock; ++i)
                pool.push_back({kind, rating->rating});
        }
    }
    std::vector<std::string> result;
    // Must precede the casts below, where a negative count would become a huge unsigned number.
    if (count <= 0) return result;
    if (pureRandom) {
        zentho::utils::RandomHelper::shuffle(pool);
        for (std::size_t i = 0; i < pool.size() && result.size() < static_cast<std::size_t>(count); ++i)
            result.push_back(pool[i].kind);
        return result;
    }
    double total = 0;
    for (const auto& e : pool)
        total += e.weight;
    const std::size_t rounds = std::min<std::size_t>(count, pool.size());
    for (std::size_t round = 0; round < rounds; ++round) {
        const double whole = std::floor(total);
        // For a random number from 0 up to but excluding 1, the margins let rounding yield every
        // whole number from 0 to `whole`, each about equally likely.
        const double draw = -0.4999 + platform::Services::random().next() * (whole + 0.9998);
        double r = std::floor(draw + 0.5);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            // Walks the pool until the drawn number is used up. With weights 24 and 10 and a draw
            // of 30, the first leaves 6 and the second -4, so the second is picked.
            r -= pool[i].weight;
            if (r < 0) {
                result.push_back(pool[i].kind);
                // The total shrinks with the pool, so the next draw covers only the units still
                // left.
                total -= pool[i].weight;
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    return result;
}

void FactionMember::destroy() {
    if (strategicInfo) strategicInfo->destroy();
    if (tacticalInfo) tacticalInfo->destroy();
    strategicInfo.reset();
    tacticalInfo.reset();
}

} // namespace currentGame::factions
