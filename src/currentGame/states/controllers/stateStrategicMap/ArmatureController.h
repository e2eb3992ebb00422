#pragma once

#include "zentho/skeletal/Armature.h"

#include <memory>

namespace currentGame::states::controllers::stateStrategicMap {

// Drives one armature of the campaign map; the map armature that nests it owns it.
class ArmatureController {
public:
    explicit ArmatureController(zentho::skeletal::ArmaturePtr armature) : _armature(std::move(armature)) {}
    virtual ~ArmatureController() = default;
    ArmatureController(const ArmatureController&) = delete;
    ArmatureController& operator=(const ArmatureController&) = delete;

    const zentho::skeletal::ArmaturePtr& get_armature() const { return _armature; }

protected:
    zentho::skeletal::ArmaturePtr _armature;
};

} // namespace currentGame::states::controllers::stateStrategicMap
