/*
 * Declares the engine that runs one member's economy: lifecycle calls, calls that buy buildings
 * and train units, and queries on stock and the training queue. The object itself holds little
 * more than its owner, settings, two income rates and clock values. Everything else is reached
 * through the owner, with `info` as the private way in.
 */
#pragma once

#include "currentGame/idle/UpgradeMode.h"

#include <string>
#include <vector>

namespace currentGame::factions {
class FactionMember;
class StrategicInfo;
} // namespace currentGame::factions

namespace currentGame::idle::buildings {
class IdleUpgradableBuilding;
}
namespace currentGame::idle::status {
// Forward declarations are enough because these types appear below only as pointers and
// references; code that reads through a returned status must include that status's header.
class IdleBuldingStatus;
class IdleFactoryStatus;
class IdleInfrastructureStatus;
class IdleResourceStatus;
} // namespace currentGame::idle::status

namespace currentGame::idle {

// A member's economy in wall-clock time: income from infrastructure levels, building purchases,
// the training queue and the stock of units. Its records live in the member's campaign state.
class IdleEngine {
public:
    IdleEngine(factions::FactionMember* owner, int productionSpots, double baseMoney);

    void init();
    void update();
    void sleep();
    // Waking does nothing of its own, so calling it changes no engine state.
    void wake() {}
    void destroy();

    double get_money() const;
    double set_money(double value);
    void resetMoney(double multiplier);

    bool upgradeInfrastructure(const std::string& id, bool free = false);
    bool upgradeFactory(const std::string& id, bool free = false);
    // The caller supplies both halves, the catalogue record and the member's status, and they must
    // describe the same building; only the status can be changed through its parameter.
    bool upgradeBuilding(const buildings::IdleUpgradableBuilding& record, status::IdleBuldingStatus& status,
                         bool free = false);
    int produce(const std::string& productId);
    void forceProductCreation(const std::string& productId);
    void resetFactory(const std::string& factoryId);
    bool removeResource(const std::string& id, int count);

    bool get_hasArmy() const;
    bool hasAnyDeployableUnit() const;
    std::vector<std::string> getAllUnits() const;
    bool hasAvailableProductionSpots() const;
    int getProducingCount(const std::string& productId) const;
    double getTrainingTimeLeft() const;

    status::IdleFactoryStatus* getFactoryStatus(const std::string& id) const;
    status::IdleInfrastructureStatus* getInfrastructureStatus(const std::string& id) const;
    status::IdleResourceStatus* getResourceStatus(const std::string& id) const;

    std::string toString() const;

    // The engine's clock: wall-clock time of `init` carried forward by the program clock (ms).
    double currentTimeMs() const;

    // Unlike the rates below, this and the upgrade mode have no initializer, so their first values
    // must come from the constructor.
    int maxProductionSpots;
    UpgradeMode upgradeMode;
    double globalNetIncomeRate = 0;
    double globalIncomeRate = 0;

private:
    // Const, yet it hands out a mutable reference: const methods can still change the member's
    // state through it.
    factions::StrategicInfo& info() const;
    bool isHuman() const;
    void finishProduct(const std::string& productId);
    void updateInfrastructures(double money);
    void updateFactories(double money);
    void advanceQueue(double timeUnits);

    factions::FactionMember* _owner;
    double _baseMoney;
    double _lastTime = -1;
    double _startTime = 0;
    double _startSeconds = 0;
};

} // namespace currentGame::idle
