#include "currentGame/mapElements/units/UnitFactory.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/config/UnitsConfig.h"
#include "platform/Trace.h"

namespace currentGame::mapElements::units {

namespace {
std::unique_ptr<UnitFactory>& slot() {
    static std::unique_ptr<UnitFactory> instance;
    return instance;
}
} // namespace

UnitFactory& UnitFactory::get_instance() {
    if (!slot()) slot() = std::make_unique<UnitFactory>();
    return *slot();
}

void UnitFactory::reset() {
    slot().reset();
}

std::unique_ptr<Unit> UnitFactory::createUnitById(const std::string& id) const {
    const auto* row = config::UnitsConfig::get_instance().getConfigForUnitId(id);
    if (!row) return nullptr;
    try {
        return std::make_unique<Unit>(*row);
    } catch (const config::CellError& e) {
        platform::trace("Unit \"" + id + "\" cannot be built: " + e.what());
        return nullptr;
    }
}

const Unit* UnitFactory::getPrototypeFor(const std::string& id) {
    auto it = _prototypes.find(id);
    if (it == _prototypes.end()) it = _prototypes.emplace(id, createUnitById(id)).first;
    return it->second.get();
}

} // namespace currentGame::mapElements::units
