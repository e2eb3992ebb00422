// Loads the shipped skeleton sets with their atlases and reports, for every armature the game builds
// by name, what is missing or broken. Usage: check_skeletons [assets folder]. Exit code 1 on problems.
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include <cstdio>
#include <iostream>

using zentho::skeletal::utils::SkeletonSetChecker;

int main(int argc, char** argv) {
    if (argc > 1) platform::AssetFiles::setRoot(argv[1]);
    platform::TraceCapture quiet; // every refusal is also in the report below
    auto& factory = zentho::skeletal::factorys::ArmatureManager::get_instance();
    SkeletonSetChecker::loadSets(factory, "img");
    auto requirements = SkeletonSetChecker::fixedRequirements();
    const auto names = SkeletonSetChecker::readDataNames("config");
    for (auto& r : SkeletonSetChecker::dataRequirements(names))
        requirements.push_back(std::move(r));
    const auto problems = SkeletonSetChecker::check(factory, requirements);
    std::cout << "Checked " << requirements.size() << " armatures (" << names.unitArmatures.size()
              << " units, " << names.maps.size() << " campaign maps) in " << factory.skeletonNames().size()
              << " skeleton files under " << platform::AssetFiles::root().string() << "\n";
    for (const auto& p : problems)
        std::cout << p << "\n";
    std::cout << (problems.empty() ? "No problems.\n" : std::to_string(problems.size()) + " problems.\n");
    return problems.empty() ? 0 : 1;
}
