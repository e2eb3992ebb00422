/*
 * Gives infrastructures a status type of their own, which adds no fields to the shared building
 * status, only a class name.
 */
#pragma once

#include "currentGame/idle/status/IdleBuldingStatus.h"

namespace currentGame::idle::status {

// An infrastructure's level and flags.
class IdleInfrastructureStatus : public IdleBuldingStatus {
public:
    static constexpr const char* CLASS_NAME = "currentGame.idle.status.IdleInfrastructureStatus";
    using IdleBuldingStatus::IdleBuldingStatus;
};

} // namespace currentGame::idle::status
