#pragma once

#include "platform/Event.h"
#include "platform/EventDispatcher.h"
#include "zentho/states/base/LayoutState.h"

#include <memory>
#include <string>

namespace graph {
class Center;
}
namespace platform {
class Button;
class List;
class TextField;
} // namespace platform
namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::states {

// The dialog over the battle in which the member whose turn it is picks the unit type to bring onto
// an empty cell of its deploy zone: each type it still has in this battle that may stand on the
// cell, with its icon and count. OK deploys one unit of the pick there; Cancel changes nothing.
class StateDeployUnit : public zentho::states::base::LayoutState {
public:
    using Member = factions::FactionMember;
    static constexpr const char* LAYOUT = "screens/layouts/StateDeployUnit.json";

    explicit StateDeployUnit(graph::Center* deployCenter);

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    void destroy() override;

    void onOk(platform::Event& event);
    void onCancel(platform::Event& event);
    void populateUnitList();
    void onListChanged(platform::Event& event);
    void updateStats();

    graph::Center* get_deployCenter() const { return _deployCenter; }
    Member* get_factionMember() const { return _factionMember; }
    const std::string& get_selectedId() const { return _selectedId; }

private:
    // The member's units of that type still to deploy in this battle.
    int battleCount(const std::string& unitId) const;
    bool hasDeployPoints() const;
    void deploy();

    graph::Center* _deployCenter;
    Member* _factionMember = nullptr;
    std::string _selectedId;
    std::shared_ptr<platform::List> _itemListContainer;
    std::shared_ptr<platform::TextField> _unitName;
    std::shared_ptr<platform::Button> _okButton;
    platform::Subscriptions _listListener;
    bool _closing = false;
};

} // namespace currentGame::states
