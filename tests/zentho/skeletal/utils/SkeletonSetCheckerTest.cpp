/*
 * Runs the checker over a folder of skeleton sets and looks at the list of problems it returns.
 * One test uses a fixture with known defects and expects each to be named; the other uses the real
 * assets and expects an empty list. Both go through one helper that points the asset root at the
 * files, loads the sets into the shared armature manager, gathers the requirements and runs the
 * check.
 */
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include "platform/AssetFiles.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace zentho::skeletal;
using utils::SkeletonSetChecker;

namespace {

struct CheckerTest : ::testing::Test {
    platform::TraceCapture quiet;
    // The asset root and the armature manager are shared by the whole process. Without this the
    // fixture's root would still be set when the next test asks for root().
    void TearDown() override {
        platform::AssetFiles::resetRoot();
        factorys::ArmatureManager::reset();
    }
    // With retargetUnits the requirements are fitted to the small fixture: fixed ones stay only if
    // the "ui" set has their armature, and data ones for atlas "red" are looked up in "ui".
    // Without it the full list is checked as it stands.
    static std::vector<std::string> run(const std::string& root, bool retargetUnits) {
        platform::AssetFiles::setRoot(root);
        auto& factory = factorys::ArmatureManager::get_instance();
        factorys::ArmatureManager::reset();
        SkeletonSetChecker::loadSets(factory, "img");
        factory.clearErrors(); // the sets the fixture leaves out
        std::vector<utils::ArmatureRequirement> requirements;
        for (const auto& r : SkeletonSetChecker::fixedRequirements())
            if (!retargetUnits || factory.getSkeletonData("ui")->getArmatureData(r.armature))
                requirements.push_back(r);
        for (auto r : SkeletonSetChecker::dataRequirements(SkeletonSetChecker::readDataNames("config"))) {
            if (retargetUnits && r.atlas == "red") r.atlas = "ui";
            requirements.push_back(r);
        }
        return SkeletonSetChecker::check(factory, requirements);
    }
};

} // namespace

TEST_F(CheckerTest, ReportsWhatTheGameWouldMiss) {
    const auto problems = run(std::string(TARNOVEL_TEST_DATA) + "/zentho/skeletal/checker", true);
    const char* expected[] = {
        "\"Sprites/UI/Target\" (shown effect): movement \"show\" loops",
        "\"Sprites/UI/Target\" (shown effect): movement \"hide\" has no length",
        "\"Sprites/UI/Target\" (shown effect): missing movement \"idle\"",
        "\"Sprites/UI/HealthPanelLeft\" (unit health panel): missing movement \"5\"",
        ("\"Sprites/UI/HealthPanelLeft\" Background (unit health panel): nested armature "
         "\"Panel/Back\" has movements the game plays on its parent: \"10\""),
        "\"Sprites/UI/TurnMessage\" (turn banner): bone \"FirstNumber\" holds no nested armature",
        "\"Sprites/UI/TurnMessage\" (turn banner): missing bone \"SecondNumber\"",
        "Flat Blank bones breaks batching!",
        "atlas \"ui\": region \"Flat\" has a zero size",
        "\"Units/Walker\" (unit): missing armature",
        "\"Maps/S\" Provinces (campaign map): missing bone \"AButton\"",
        "\"Maps/S\" Provinces/A (campaign map): missing movement \"red\"",
        "\"Maps/S\" Provinces/A (campaign map): bone \"Border\" holds no nested armature",
        "\"Maps/S\" Provinces/AArrows (campaign map): bone \"B\" holds no nested armature",
        "\"Maps/S\" Provinces (campaign map): missing bone \"BGateway\"",
    };
    for (const char* fragment : expected)
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(fragment) != std::string::npos; }))
            << "not reported: " << fragment;
    // The search above accepts extra problems, so false reports need a check of their own.
    for (const auto& p : problems) {
        EXPECT_EQ(p.find("Units/Runner"), std::string::npos) << p; // a complete unit, read once
        EXPECT_EQ(p.find("AGateway"), std::string::npos) << p;     // optional without a gateway
    }
}

TEST_F(CheckerTest, ShippedSetsMeetTheGamesNeeds) {
    const auto root = platform::AssetFiles::root();
    // Without the unit skeleton file the test is skipped, not failed.
    if (!std::filesystem::exists(root / "img" / "units_output" / "skeleton.xml"))
        GTEST_SKIP() << "no skeleton sets under " << root;
    const auto problems = run(root.string(), false);
    for (const auto& p : problems)
        ADD_FAILURE() << p;
}
