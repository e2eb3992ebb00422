#pragma once

#include "currentGame/idle/status/IdleBuldingStatus.h"

namespace currentGame::idle::status {

// A factory's level and flags; the class name alone tells it from an infrastructure in a save.
class IdleFactoryStatus : public IdleBuldingStatus {
public:
    static constexpr const char* CLASS_NAME = "currentGame.idle.status.IdleFactoryStatus";
    using IdleBuldingStatus::IdleBuldingStatus;
};

} // namespace currentGame::idle::status
