/*
 * Turns the "ABILITIES" cell into ability objects and relays the unit's turn events to them. The
 * constructor cuts the cell at ';', looks each name up in a table and lets the table's function
 * create the object for this unit. Creation order is kept, so forEach() and descriptions() run
 * through the abilities as the cell lists them.
 */
#include "currentGame/mapElements/units/unit/SpecialAbilities.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/mapElements/units/abilities/CaptureCityAbility.h"
#include "currentGame/mapElements/units/abilities/PrepareToAttackAbility.h"

#include <algorithm>
#include <iterator>

namespace currentGame::mapElements::units::unit {

namespace cells = currentGame::config::cells;

namespace {
// The only abilities there are; a cell names one of these or the row is refused.
struct AbilityKind {
    const char* name;
    std::unique_ptr<abilities::ISpecialAbility> (*make)(Unit&);
    bool captures;
};
template <class A> std::unique_ptr<abilities::ISpecialAbility> make(Unit& unit) {
    return std::make_unique<A>(unit);
}
constexpr AbilityKind kAbilityKinds[] = {
    {abilities::CaptureCityAbility::NAME, &make<abilities::CaptureCityAbility>, true},
    {abilities::PrepareToAttackAbility::NAME, &make<abilities::PrepareToAttackAbility>, false},
};
} // namespace

SpecialAbilities::SpecialAbilities(const zentho::config::RowMap& row, Unit& unit) {
    const std::string cell = cells::text(row, "ABILITIES");
    // An empty cell means no abilities; without this return the empty name would be looked up and
    // refused.
    if (cell.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = cell.find(';', start);
        const std::string name =
            cell.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const auto* kind = std::find_if(std::begin(kAbilityKinds), std::end(kAbilityKinds),
                                        [&](const AbilityKind& k) { return name == k.name; });
        // Empty pieces are refused too, so a trailing ';' throws.
        if (kind == std::end(kAbilityKinds))
            throw config::CellError("\"" + name + "\" of \"" + cell +
                                    "\" in column \"ABILITIES\" names no ability");
        _abilities.push_back(kind->make(unit));
        // One capturing ability is enough; later ones can't clear the flag.
        _canCaptureBuildings = _canCaptureBuildings || kind->captures;
        // Leaves before the step below, where npos + 1 would wrap to 0 and read the cell again.
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::vector<std::string> SpecialAbilities::descriptions() const {
    std::vector<std::string> texts;
    for (const auto& a : _abilities)
        texts.push_back(a->toString());
    return texts;
}

// The hook is a pointer to a virtual method, so each ability's own override runs, such as
// PrepareToAttackAbility's unitHasMoved().
void SpecialAbilities::forEach(void (abilities::ISpecialAbility::*hook)()) {
    for (const auto& a : _abilities)
        (a.get()->*hook)();
}

} // namespace currentGame::mapElements::units::unit
