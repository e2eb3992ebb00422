#pragma once

#include "currentGame/idle/utils/SelfFactory.h"
#include "platform/EventDispatcher.h"
#include "zentho/config/RowMap.h"

#include <string>

namespace currentGame::scenarios {

// One campaign: the record of its row in the scenarios table, and the loader of its seven tables.
// Loading rebuilds the scenario's factions, members, provinces and catalogue from scratch and
// announces the end with a "complete" event, before `loadConfig` returns.
class Scenario : public platform::EventDispatcher, public idle::utils::SelfFactory<Scenario> {
public:
    static constexpr const char* TUTORIAL = "MAIN";
    static constexpr const char* EVENT_COMPLETE = "complete";

    explicit Scenario(const zentho::config::RowMap& row);

    void loadConfig();
    void onConfigLoaded(platform::Event& event);
    void init2();
    void onConfig2Loaded(platform::Event& event);

    std::string id;
    std::string name;
    std::string mapArmature;
    std::string localPath;
    std::string mapBackground;
    std::string urlPath;
    int order = 0;

private:
    void stopListeningToFirstTables();

    int _initedCount = 0;
};

} // namespace currentGame::scenarios
