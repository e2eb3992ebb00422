/*
 * Turns the unit table into three linked sets of data: the usable rows, a rating per kind and the
 * relations between kinds. `processRows` drives the whole sequence on load, and the query methods
 * then only look results up. Ratings and relations are derived from the filtered rows, so the
 * filter has to run before both.
 */
#include "currentGame/config/UnitsConfig.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/idle/utils/IdleUtils.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

#include <algorithm>
#include <memory>

namespace currentGame::config {

using currentGame::idle::utils::IdleUtils;
using currentGame::mapElements::units::Unit;

std::string UnitRating::toString() const {
    return "{id: " + id + ", rating: " + platform::formatDouble(rating) + ", role: " + types::enumName(role) +
           "}";
}

// Attacks of 4 soft, 3 hard and 0 magic with ground defence 5 sum to 4 + 6 + 0 + 10 = 20; a
// critical value parsed as 0.2 makes the rating 24.
UnitRating UnitsConfig::calculateRating(const zentho::config::RowMap& row) {
    auto plain = [&](const char* column) { return IdleUtils::parseLeadingReal(cells::text(row, column)); };
    UnitRating record;
    record.id = cells::text(row, "ID");
    record.rating =
        (plain("ATK_SOFT") + 2 * plain("ATK_HARD") + 3 * plain("ATK_MAGIC") + 2 * plain("DEF_GROUND")) *
        (1 + IdleUtils::parseFloatValue(cells::text(row, "CRITICAL")));
    record.role = cells::enumeration<types::UnitRole>(row, "ROLE");
    return record;
}

void UnitsConfig::processRows(zentho::csvparser::csv::StringReader& reader, const std::string& keyColumn) {
    // The base class fills `_config`, which everything below reads.
    CSVConfig::processRows(reader, keyColumn);
    // A row no unit can be built from is reported and dropped, so nothing downstream meets it.
    std::vector<std::string> bad;
    for (const auto& [id, row] : _config) {
        // Both calls run only for their exceptions and their results are discarded. Only
        // `CellError` drops a row; any other exception leaves the load.
        try {
            Unit probe(row);
            calculateRating(row);
        } catch (const CellError& e) {
            platform::trace("ERROR: " + whereIs(id) + ": " + e.what() + ", unit \"" + id + "\" skipped");
            bad.push_back(id);
        }
    }
    // Ids are collected first and erased here, because erasing inside the loop above would disturb
    // the map being iterated.
    for (const auto& id : bad)
        _config.erase(id);

    _unitRatings.clear();
    for (const auto& [id, row] : _config)
        _unitRatings[id] = calculateRating(row);
    platform::trace("------ RATINGS -----");
    for (const auto& [id, rating] : _unitRatings)
        platform::trace("\t" + id + "\t\t" + rating.toString());
    calculateWeakness();
}

// Runs every ordered pair, including a kind against itself, so the work grows with the square of
// the number of kinds.
void UnitsConfig::calculateWeakness() {
    _relations.clear();
    // Fresh units are never changed by a simulated attack, so one unit per kind serves every pair.
    std::vector<std::unique_ptr<Unit>> units;
    for (const auto& [id, row] : _config) {
        _relations[id] = UnitRelations{};
        units.push_back(std::make_unique<Unit>(row));
    }
    for (const auto& a : units) {
        UnitRelations& lists = _relations[a->id];
        for (const auto& b : units) {
            const double ab = a->simulateIdealAttack(*b, 1, 1);
            const double ba = b->simulateIdealAttack(*a, 1, 1);
            // Strength needs `ab` above 3 and above the return blow scaled by what `ab` leaves out
            // of 10. With `ab` 5 and `ba` 4 the bar is 4 × 5 / 10 = 2, so b is listed; with `ab` 4
            // and `ba` 7 it is 4.2, so b is not.
            if (ab > 3 && ab > ba * (10 - ab) / 10) lists.strongAgainst.push_back(b->id);
            // This test is independent of the one above: `ab` 5 and `ba` 4 puts b in both the
            // strong and the weak list.
            if (ba >= 6)
                lists.veryWeakAgainst.push_back(b->id);
            else if (ba >= 3)
                lists.weakAgainst.push_back(b->id);
        }
    }
}

// Null means the kind is not in the table or its row was dropped. Do not keep the pointer across a
// reload, which clears the map.
const UnitRating* UnitsConfig::getUnitRatingFor(const std::string& id) const {
    auto it = _unitRatings.find(id);
    return it == _unitRatings.end() ? nullptr : &it->second;
}

const UnitRelations* UnitsConfig::getRelationsFor(const std::string& id) const {
    auto it = _relations.find(id);
    return it == _relations.end() ? nullptr : &it->second;
}

namespace {
bool listed(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

bool UnitsConfig::isStrongAgainst(const std::string& a, const std::string& b) const {
    auto* r = getRelationsFor(a);
    return r && listed(r->strongAgainst, b);
}

// False for a very weak match-up, since the two weak lists never share a kind; ask
// `isVeryWeakAgainst` as well to cover both.
bool UnitsConfig::isWeakAgainst(const std::string& a, const std::string& b) const {
    auto* r = getRelationsFor(a);
    return r && listed(r->weakAgainst, b);
}

bool UnitsConfig::isVeryWeakAgainst(const std::string& a, const std::string& b) const {
    auto* r = getRelationsFor(a);
    return r && listed(r->veryWeakAgainst, b);
}

} // namespace currentGame::config
