// Draws a scenario's campaign map armature with the signs of its gateways headless, to look at
// them without the map screen:
//   gateway_shot MAIN shot.png
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/provinces/Gateway.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "platform/Trace.h"
#include "HeadlessTool.h"
#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"

#include <cstdio>
#include <memory>
#include <vector>

// Exit code 2 means wrong arguments or an unknown scenario id, 1 that the picture could not be
// made.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <scenario id> <picture.png>\n", argv[0]);
        return 2;
    }
    auto app = tools::startHeadless();
    if (!app) return 1;
    tools::loadInterfaceAssets();
    using namespace currentGame;
    // The tables are loaded first because the scenario is looked up in them by its id.
    config::ScenariosConfig::get_instance().load(config::ScenariosConfig::PATH);
    config::UnitsConfig::get_instance().load(config::UnitsConfig::PATH);
    config::IdleResourcesConfig::get_instance().load(config::IdleResourcesConfig::PATH);
    auto* scenario = scenarios::Scenario::get(argv[1]);
    if (!scenario) {
        std::fprintf(stderr, "no scenario %s\n", argv[1]);
        return 2;
    }
    scenario->loadConfig();
    auto& armatures = zentho::skeletal::factorys::ArmatureManager::get_instance();
    // buildArmature() below can only build what has been parsed, so the scenario's map armature
    // has to be in this set or in one loaded earlier.
    armatures.parseData("img/MAIN_output/skeleton.xml", "img/MAIN_output/texture.xml",
                        "img/MAIN_output/texture.png");

    auto map = armatures.buildArmature(scenario->mapArmature);
    if (!map) {
        std::fprintf(stderr, "no armature %s\n", scenario->mapArmature.c_str());
        return 1;
    }
    map->animation().gotoAndPlay("idle");
    // Playing an animation does not pose the bones until time advances, so this step comes before
    // the provinces are looked up.
    map->advanceTime(0.1);
    auto* provincesBone = map->getBone("Provinces");
    // Without this armature the loop below skips every province and the map is drawn without
    // signs.
    auto provinces = provincesBone ? provincesBone->childArmature() : nullptr;
    std::vector<std::unique_ptr<provinces::Gateway>> gateways;
    for (auto* province : provinces::ProvincesManager::get_instance().allProvincesIterator()) {
        if (province->gatewayTo.empty() || !provinces) continue;
        // The bone's name is built from the province id: "P2" looks for "P2Gateway". The sign
        // itself is the armature inside that bone.
        auto* bone = provinces->getBone(province->id + "Gateway");
        if (!bone || !bone->childArmature()) {
            // A missing bone is traced and passed over; it does not change the exit code.
            platform::trace("gateway_shot: " + province->id + " has no gateway bone");
            continue;
        }
        // The gateways are kept in the vector so that they live until the picture has been saved.
        gateways.push_back(std::make_unique<provinces::Gateway>(bone->childArmature(), province->gatewayTo));
        std::printf("%s: gateway to %s \"%s\"\n", province->id.c_str(), province->gatewayTo.c_str(),
                    gateways.back()->get_gatewayName().c_str());
    }
    // A second step, after the gateways were made, lets what they changed on their armatures reach
    // the picture.
    map->advanceTime(0.1);
    auto root = std::make_shared<platform::Sprite>();
    map->display()->setPosition(400, 240);
    root->addChild(map->display());
    app->setRoot(root);
    // A frame has to be drawn before there is anything to save.
    app->runFrame();
    return app->saveScreenshot(argv[2]) ? 0 : 1;
}
