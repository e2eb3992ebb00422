#pragma once

#include "currentGame/settings/DifficultyMode.h"
#include "platform/Event.h"
#include "zentho/states/base/LayoutState.h"

#include <string>

namespace currentGame::states {

// The first screen of a new game: four buttons, one per difficulty. A choice stores the mode,
// resets the campaign part of the game record to a fresh start in "MAIN", saves, and opens the
// campaign.
class StateSelectDifficulty : public zentho::states::base::LayoutState {
public:
    static constexpr const char* LAYOUT = "screens/layouts/StateSelectDifficulty.json";

    StateSelectDifficulty();

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    void onChoose(platform::Event& event);
    void selectDifficulty(settings::DifficultyMode mode);

    // The mode a button stands for; an unknown name gives the easy mode.
    static settings::DifficultyMode modeForButton(const std::string& buttonName);
};

} // namespace currentGame::states
