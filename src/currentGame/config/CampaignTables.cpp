/*
 * Fills the campaign model from its tables. Each processRows lets the CSV base store the rows,
 * then has buildEach turn them into objects one at a time, and factions, members and provinces are
 * handed to their managers. Members also depend on a static scenario id that must be set
 * beforehand.
 */
#include "currentGame/config/CampaignTables.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/factions/Faction.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"

namespace currentGame::config {

using zentho::config::RowMap;
using zentho::csvparser::csv::StringReader;

// One value for the whole program, read again for each row, so it must not change while a member
// table is being processed.
std::string FactionMembersConfig::scenarioId;

void ScenariosConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    // Has to come first: buildEach walks the rows that this call stores.
    CSVConfig::processRows(reader, keyColumn);
    buildEach([](const std::string&, const RowMap& row) { scenarios::Scenario::create(row); });
}

void FactionsConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach([](const std::string&, const RowMap& row) {
        factions::FactionsManager::get_instance().addFaction(
            std::make_unique<factions::Faction>(cells::text(row, "ID"), cells::text(row, "ICON")));
    });
}

void FactionMembersConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach([](const std::string&, const RowMap& row) {
        // The member is complete before its ownership moves on, so a CellError from its
        // constructor leaves the faction untouched.
        auto member = std::make_unique<factions::FactionMember>(row, scenarioId);
        factions::FactionsManager::get_instance().addMemberToFaction(std::move(member),
                                                                     cells::text(row, "FACTION"));
    });
}

void ProvincesConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach([](const std::string&, const RowMap& row) {
        provinces::ProvincesManager::get_instance().addProvince(std::make_unique<provinces::Province>(row));
    });
}

} // namespace currentGame::config
