/*
 * Reads objective texts and builds the matching objective objects. A map property is first divided
 * by parseSides into texts for each side; buildObjectiveFromString then parses one text, lets an
 * optional mapper replace the target name, and passes the parts to buildObjective. That step looks
 * names up in the factions and the current battle model, so units and buildings must be on the
 * roster before objectives naming them are built.
 */
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "currentGame/tacticBattle/objectives/BuildingObjective.h"
#include "currentGame/tacticBattle/objectives/FactionMemberObjective.h"
#include "currentGame/tacticBattle/objectives/FactionObjective.h"
#include "currentGame/tacticBattle/objectives/UnitObjective.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

#include <cmath>

namespace currentGame::tacticBattle::objectives {

namespace {
// Keeps empty pieces, so the result has at least one entry: "" gives one empty piece and "a,,b"
// gives three. The separator must not be empty, or the search would never advance.
std::vector<std::string> splitAt(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// The comparison is exact, so "Capture" with a capital falls through to DESTROY.
ObjectiveType typeFromWord(const std::string& word) {
    if (word == "capture") return ObjectiveType::CAPTURE;
    if (word == "defend") return ObjectiveType::DEFEND;
    return ObjectiveType::DESTROY;
}

int turnCount(const std::string& piece) {
    const double value = platform::parseLeadingDouble(piece);
    // The fraction is cut towards zero, 12.7 becoming 12. The fallback -1 is what Objective's
    // constructor turns into NO_LIMIT.
    return static_cast<int>(platform::toIntOr(std::trunc(value), -1));
}
} // namespace

ObjectiveFactory& ObjectiveFactory::get_instance() {
    static ObjectiveFactory instance;
    return instance;
}

std::optional<ObjectiveText> ObjectiveFactory::parse(const std::string& text) {
    const auto pieces = splitAt(text, "->");
    if (pieces.size() < 2) return std::nullopt;
    ObjectiveText parsed;
    parsed.type = typeFromWord(pieces[0]);
    // Pieces after the second are ignored, as are those after a second "*": "defend->mill*20*5"
    // gives the target "mill" and 20 turns.
    const std::string& targetPart = pieces[1];
    if (targetPart.find('*') == std::string::npos) {
        parsed.target = targetPart;
        return parsed;
    }
    const auto targetPieces = splitAt(targetPart, "*");
    parsed.target = targetPieces[0];
    parsed.turns = turnCount(targetPieces[1]);
    return parsed;
}

ObjectiveSides ObjectiveFactory::parseSides(const std::string& property) {
    ObjectiveSides sides;
    std::vector<std::string>* selected = nullptr;
    for (const std::string& entry : splitAt(property, ",")) {
        const std::size_t colon = entry.find(':');
        // Without a colon, substr takes the whole entry, so a bare "attacker" still selects that
        // side for later entries but adds no text itself.
        const std::string side = entry.substr(0, colon);
        if (side == "attacker")
            selected = &sides.attacker;
        else if (side == "defender")
            selected = &sides.defender;
        if (colon == std::string::npos) continue;
        if (!selected) {
            platform::trace("Objectives \"" + entry + "\" name no side before them; dropped");
            continue;
        }
        // Only the first colon divides the entry, so a text may contain more of them.
        // "attacker:a->b;c->d" adds two texts to the attacker; "attacker:" adds one empty text,
        // which parse later rejects.
        for (const std::string& text : splitAt(entry.substr(colon + 1), ";"))
            selected->push_back(text);
    }
    return sides;
}

std::unique_ptr<IObjective> ObjectiveFactory::buildObjectiveFromString(const std::string& text, int order,
                                                                       const TargetMapper& mapper) const {
    auto parsed = parse(text);
    if (!parsed) {
        platform::trace("Objective \"" + text + "\" has no \"->\" and no target; ignored");
        return nullptr;
    }
    // An empty std::function tests false, so without a mapper the name is used as written.
    const std::string target = mapper ? mapper(parsed->target) : parsed->target;
    return buildObjective(order, parsed->type, target, parsed->turns);
}

// The order of the look-ups decides when names clash: a building that shares a member's name
// cannot be reached here. Members and factions are passed as plain pointers, units and buildings
// as shared ones.
std::unique_ptr<IObjective> ObjectiveFactory::buildObjective(int order, ObjectiveType type,
                                                             const std::string& targetName, int turns) const {
    auto& factions = factions::FactionsManager::get_instance();
    if (auto* member = factions.getMemberByName(targetName))
        return std::make_unique<FactionMemberObjective>(order, type, turns, member);
    if (auto* faction = factions.getFactionByName(targetName))
        return std::make_unique<FactionObjective>(order, type, turns, faction);
    auto& battle = TacticBattleHelper::get_instance();
    if (auto unit = battle.getUnitByName(targetName))
        return std::make_unique<UnitObjective>(order, type, turns, std::move(unit));
    if (auto building = battle.getBuildingByName(targetName))
        return std::make_unique<BuildingObjective>(order, type, turns, std::move(building));
    return nullptr;
}

} // namespace currentGame::tacticBattle::objectives
