#pragma once

#include "currentGame/tacticBattle/objectives/IObjective.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace currentGame::tacticBattle::objectives {

// An objective text read apart: "destroy->defender*20" is DESTROY, "defender", 20.
struct ObjectiveText {
    ObjectiveType type = ObjectiveType::DESTROY;
    std::string target;
    int turns = -1; // -1 without "*"; 0 or less means no limit
};

// The two sides' objective texts of a battle map's "objectives" property.
struct ObjectiveSides {
    std::vector<std::string> attacker;
    std::vector<std::string> defender;
};

// Turns objective texts into objectives, resolving the target by name: a member, a faction, a unit
// of the battle, a building of the battle, in that order.
class ObjectiveFactory {
public:
    using TargetMapper = std::function<std::string(const std::string&)>;

    static ObjectiveFactory& get_instance();

    // Null when the text has no "->" (traced) or its target resolves to nothing.
    std::unique_ptr<IObjective> buildObjectiveFromString(const std::string& text, int order,
                                                         const TargetMapper& mapper = {}) const;
    // Null when the name resolves to nothing.
    std::unique_ptr<IObjective> buildObjective(int order, ObjectiveType type, const std::string& targetName,
                                               int turns) const;

    // None for a text without "->". Any type word but "capture" and "defend" is DESTROY.
    static std::optional<ObjectiveText> parse(const std::string& text);
    // Entries "side:text;text" split at ","; an entry with another side word than "attacker" or
    // "defender" adds to the side chosen before it, and texts before any side is chosen are dropped (traced).
    static ObjectiveSides parseSides(const std::string& property);
};

} // namespace currentGame::tacticBattle::objectives
