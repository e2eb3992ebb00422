#pragma once

// The tables that build the campaign model: scenarios, factions, members and provinces.
#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/config/FactionsConfig.h"
#include "currentGame/config/ProvincesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
