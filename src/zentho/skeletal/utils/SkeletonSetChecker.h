#pragma once

#include "zentho/skeletal/factorys/ArmatureManager.h"

#include <string>
#include <vector>

namespace zentho::skeletal::utils {

// What the game needs of one armature, or of the nested armature on one of its bones.
struct ArmatureNeed {
    std::string bone;                   // for a nested need: the bone that shows it
    std::vector<std::string> movements; // must exist
    std::vector<std::string> awaited;   // must exist, play once and have a length: the game waits for them
    std::vector<std::string> bones;     // must exist
    std::vector<ArmatureNeed> nested;   // bones whose slot holds a nested armature
    bool optional = false;              // a nested need that may be absent altogether
};

struct ArmatureRequirement {
    std::string armature;
    std::string atlas; // empty: the skeleton's own
    std::string usedBy;
    ArmatureNeed need;
};

// The game's skeleton folders, in loading order; the units set is registered once per colour.
struct SkeletonSet {
    std::string folder;
    bool perColour;
};

// Names the game's data files add to the fixed table: unit armatures and campaign maps.
struct DataNames {
    struct Province {
        std::string id;
        std::vector<std::string> neighbours;
        bool hasGateway = false;
    };
    struct Map {
        std::string armature;
        std::vector<Province> provinces;
    };
    std::vector<std::string> unitArmatures;
    std::vector<Map> maps;
};

// Loads the shipped skeleton sets with their atlases and reports, for every armature name the game
// builds, what it lacks or has broken.
class SkeletonSetChecker {
public:
    static const std::vector<SkeletonSet>& skeletonSets();
    static const std::vector<std::string>& colours();
    // The armatures built by fixed names.
    static const std::vector<ArmatureRequirement>& fixedRequirements();
    // Those named by the unit and scenario tables.
    static std::vector<ArmatureRequirement> dataRequirements(const DataNames& names);
    // Reads the unit table, the scenario table and each scenario's provinces under `configFolder`;
    // what is missing stays out.
    static DataNames readDataNames(const std::string& configFolder);

    // Registers every set found under the image folder ("img/" of the assets).
    static void loadSets(factorys::ArmatureManager& factory, const std::string& imageFolder);
    // One line per problem; empty when every requirement is met.
    static std::vector<std::string> check(factorys::BaseFactory& factory,
                                          const std::vector<ArmatureRequirement>& requirements);
};

} // namespace zentho::skeletal::utils
