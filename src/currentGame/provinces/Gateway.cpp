#include "currentGame/provinces/Gateway.h"

#include "currentGame/scenarios/Scenario.h"
#include "platform/Trace.h"

namespace currentGame::provinces {

Gateway::Gateway(std::shared_ptr<zentho::skeletal::Armature> armature, std::string scenarioId)
    : armature(std::move(armature)), gotoScenario(std::move(scenarioId)) {
    const auto* target = scenarios::Scenario::get(gotoScenario);
    if (!target) {
        platform::trace("Gateway to unknown scenario " + gotoScenario + " skipped");
        return;
    }
    _leadsSomewhere = true;
    _gatewayName = target->name;
}

} // namespace currentGame::provinces
