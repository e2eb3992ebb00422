#pragma once

// A battle for the computer opponents on a small written map: "player1" (Kingdom, blue) against
// "cpu1" (Horde, red) and "ally1" (Horde, green), the registry on a fresh bus, the map's units and
// buildings taken in, and a scripted random source. The unit table holds foot kinds that differ
// only where a test needs them to.

#include "../../support/ScriptedRandom.h"
#include "MapBattleFixture.h"
#include "currentGame/factions/info/StrategicInfo.h"

#include <memory>
#include <string>

namespace testsupport {

class AIBattleFixture : public MapBattleFixture {
protected:
    // SOLDIER captures; GUARD does not; ARCHER strikes only two cells away; HERO is no infantry;
    // BRUTE crushes PEON, which barely scratches it; SENTRY never moves.
    static constexpr const char* UNITS =
        "ID,NAME,ROLE,UNIT_TYPE,CATEGORY,ARMATURE,ATK_SOFT,ATK_HARD,ATK_MAGIC,ATK_TYPE,ARMOR_TYPE,DEF_GROUND,"
        "CRITICAL,FIRST_ATTACK,MIN_ATK_RNG,MAX_ATK_RNG,AMMO,MOV_RNG,FUEL,MOV_TYPE,ABILITIES\r\n"
        "SOLDIER,Soldier,INFANTRY,GROUND,INFANTRY,Units/Soldier,4,4,4,SWORD,SOFT,2,0,0,0,1,10,3,99,FOOT,"
        "CaptureCity\r\n"
        "GUARD,Guard,INFANTRY,GROUND,INFANTRY,Units/Soldier,4,4,4,SWORD,SOFT,2,0,0,0,1,10,3,99,FOOT,\r\n"
        "ARCHER,Archer,INFANTRY,GROUND,INFANTRY,Units/Archer,4,4,4,ARROW,SOFT,2,0,0,1,2,10,3,99,FOOT,\r\n"
        "HERO,Hero,HERO,GROUND,INFANTRY,Units/Soldier,4,4,4,SWORD,SOFT,2,0,0,0,1,10,3,99,FOOT,CaptureCity\r\n"
        "BRUTE,Brute,INFANTRY,GROUND,INFANTRY,Units/Soldier,9,9,9,SWORD,SOFT,6,0,0,0,1,10,3,99,FOOT,\r\n"
        "PEON,Peon,INFANTRY,GROUND,INFANTRY,Units/Soldier,1,1,1,SWORD,SOFT,0,0,0,0,1,10,3,99,FOOT,\r\n"
        "SENTRY,Sentry,INFANTRY,GROUND,INFANTRY,Units/Soldier,4,4,4,SWORD,SOFT,2,0,0,0,1,10,0,99,FOOT,";

    void SetUp() override {
        MapBattleFixture::SetUp();
        addMember("ally1", "Horde", "green");
        random = std::make_shared<ScriptedRandom>(0.5);
        platform::Services::setRandom(random);
        loadUnits(UNITS);
    }

    // The map loaded as the battle screen loads it for a province held by `owner`.
    currentGame::map::LevelMap& load(const MapFile& file, const std::string& owner = "cpu1") {
        level = std::make_shared<currentGame::map::LevelMap>();
        EXPECT_TRUE(level->init(layer, folder.write(file), owner)) << level->get_loadError();
        model->init(level.get());
        width = file.width;
        return *level;
    }
    graph::Center& cell(int column, int row) {
        return *level->get_map()->centers[static_cast<std::size_t>(row * width + column)];
    }
    Unit& unitAt(int column, int row) { return *cell(column, row).content; }
    Building& buildingAt(int column, int row) { return *cell(column, row).building; }
    currentGame::factions::FactionMember& member(const std::string& id) {
        return *currentGame::factions::FactionsManager::get_instance().getMemberByName(id);
    }
    currentGame::factions::TacticalInfo& battleState(const std::string& id) {
        return *member(id).tacticalInfo;
    }
    // The unit's attack range from where it stands, stored as its attack choice stores it.
    void storeAttackRange(Unit& unit) { unit.startAttack(level->getAttackRange(unit)); }

    std::shared_ptr<ScriptedRandom> random;
    int width = 0;
};

} // namespace testsupport
