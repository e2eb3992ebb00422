#pragma once

#include "currentGame/types/UnitRole.h"
#include "zentho/config/CSVConfig.h"
#include "zentho/config/TableSingleton.h"

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace currentGame::config {

// One number for a unit kind's overall strength.
struct UnitRating {
    std::string id;
    double rating = 0;
    types::UnitRole role = types::UnitRole::INFANTRY;
    std::string toString() const;
};

// The kinds a unit kind beats, and those that beat it, from ideal attacks between fresh units.
struct UnitRelations {
    std::vector<std::string> strongAgainst;
    std::vector<std::string> weakAgainst;
    std::vector<std::string> veryWeakAgainst;
};

// The global table of battle unit kinds, with each kind's rating and strong and weak lists.
class UnitsConfig : public zentho::config::CSVConfig, public zentho::config::TableSingleton<UnitsConfig> {
public:
    static constexpr const char* PATH = "assets/config/Units.csv";
    static constexpr const char* STRONG_AGAINST = "STRONG_AGAINST";
    static constexpr const char* WEAK_AGAINST = "WEAK_AGAINST";
    static constexpr const char* VERY_WEAK_AGAINST = "VERY_WEAK_AGAINST";

    // (ATK_SOFT + 2 × ATK_HARD + 3 × ATK_MAGIC + 2 × DEF_GROUND) × (1 + CRITICAL).
    static UnitRating calculateRating(const zentho::config::RowMap& row);
    void calculateWeakness();

    const zentho::config::RowMap* getConfigForUnitId(const std::string& id) const { return getRow(id); }
    const UnitRating* getUnitRatingFor(const std::string& id) const;
    const UnitRelations* getRelationsFor(const std::string& id) const;
    bool isStrongAgainst(const std::string& a, const std::string& b) const;
    bool isWeakAgainst(const std::string& a, const std::string& b) const;
    bool isVeryWeakAgainst(const std::string& a, const std::string& b) const;
    const tsl::ordered_map<std::string, UnitRating>& get_unitRatings() const { return _unitRatings; }

protected:
    void processRows(zentho::csvparser::csv::StringReader& reader,
                     const std::string& keyColumn = "ID") override;

private:
    tsl::ordered_map<std::string, UnitRating> _unitRatings;
    tsl::ordered_map<std::string, UnitRelations> _relations;
};

} // namespace currentGame::config
