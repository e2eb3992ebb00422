#pragma once

#include "platform/Event.h"
#include "zentho/states/base/LayoutState.h"

#include <memory>
#include <string>
#include <vector>

namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::states {

// The dialog over a battle that has been won: it applies the outcome to the campaign when it opens,
// and its OK button leaves the battle for the campaign, or for the scenario the player invaded from.
class StateLevelFinished : public zentho::states::base::LayoutState {
public:
    using Member = factions::FactionMember;

    // `destroyedUnits` is kept for the statistics panel, which no dialog shows.
    StateLevelFinished(std::string layoutPath, Member* attacker, Member* defender, Member* winner,
                       std::string provinceId, std::vector<mapElements::units::Unit*> destroyedUnits = {});

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    void onOk(platform::Event& event);
    // The OK button's effect; only the first call counts, since the next state is chosen from the
    // game record, which that state's construction changes.
    void leave();

    Member* get_attacker() const { return _attacker; }
    Member* get_defender() const { return _defender; }
    Member* get_winner() const { return _winner; }
    const std::string& get_provinceId() const { return _provinceId; }

protected:
    // What the battle changes on the campaign; run once, at `init`.
    virtual void applyOutcome() = 0;
    bool attackerWon() const { return _winner && _winner == _attacker; }
    // The province's name followed by "(" + id + ")", or the id alone for an unknown province.
    std::string provinceText() const;

    Member* _attacker;
    Member* _defender;
    Member* _winner;
    std::string _provinceId;
    std::vector<mapElements::units::Unit*> _destroyedUnits;

private:
    bool _left = false;
};

} // namespace currentGame::states
