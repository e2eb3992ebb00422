#pragma once

// A battle without a screen: members of two or three factions, units of a unit table placed on a
// small hex grid and skinned from the shipped skeleton sets, the animation clock and the tweens
// driven by hand, the seeded random source, and a recording mixer under the sound player. Bus
// events and sound ids are logged in the order they happen.

#include "../../platform/audio/FakeMixer.h"
#include "HexGridFixture.h"
#include "SoundsPlayed.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/media/SoundIds.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "platform/AssetFiles.h"
#include "platform/Services.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tweener.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class BattleFixture : public ::testing::Test {
protected:
    using Unit = currentGame::mapElements::units::Unit;
    using Building = currentGame::mapElements::buildings::Building;
    using BuildingType = currentGame::mapElements::buildings::attributes::BuildingType;

    // The shipped skeleton sets, loaded once for the suite.
    static void SetUpTestSuite() {
        auto& factory = zentho::skeletal::factorys::ArmatureManager::get_instance();
        zentho::skeletal::utils::SkeletonSetChecker::loadSets(factory, "img");
    }
    static void TearDownTestSuite() { zentho::skeletal::factorys::ArmatureManager::reset(); }

    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>();
        platform::Services::setClock(clock);
        platform::Services::setRandom(std::make_shared<platform::SeededRandom>(5));
        currentGame::events::MainEventDispatcher::reset();
        zentho::skeletal::animation::WorldClock::reset();
        platform::Tweener::reset();
        mixer = std::make_shared<testing_audio::FakeMixer>();
        platform::audio::AudioSystem::setMixer(mixer);
        currentGame::media::MediaPlayer::reset();
        currentGame::factions::FactionsManager::reset();
        currentGame::mapElements::units::UnitFactory::reset();
        currentGame::config::UnitsConfig::reset();
        currentGame::tacticBattle::TacticBattleHelper::reset();
    }

    void TearDown() override {
        for (auto& u : units)
            u->destroy();
        units.clear();
        buildings.clear();
        zentho::skeletal::animation::WorldClock::reset();
        platform::Tweener::reset();
        currentGame::media::MediaPlayer::reset();
        platform::audio::AudioSystem::reset();
        currentGame::factions::FactionsManager::reset();
        currentGame::mapElements::units::UnitFactory::reset();
        currentGame::config::UnitsConfig::reset();
        currentGame::events::MainEventDispatcher::reset();
        currentGame::tacticBattle::TacticBattleHelper::reset();
        platform::Services::reset();
    }

    void loadShippedUnits() {
        currentGame::config::UnitsConfig::get_instance().load(currentGame::config::UnitsConfig::PATH);
    }
    void loadUnits(const std::string& csv) { currentGame::config::UnitsConfig::get_instance().loadData(csv); }

    // A computer member of the faction in the given colour.
    currentGame::factions::FactionMember& addMember(const std::string& id, const std::string& faction,
                                                    const std::string& colour = "red") {
        grid.addMember(id, faction);
        auto& member = *currentGame::factions::FactionsManager::get_instance().getMemberByName(id);
        member.color = colour;
        return member;
    }

    // A unit of the table's kind for the member, standing on the cell and skinned in the member's colour.
    Unit& unitOn(const std::string& kind, const std::string& owner, graph::Center& cell) {
        return place(currentGame::mapElements::units::UnitFactory::get_instance().createUnitById(kind), owner,
                     cell);
    }
    // The same for a unit of a row of the grid's unit columns.
    Unit& unitOn(const zentho::config::RowMap& row, const std::string& owner, graph::Center& cell) {
        return place(std::make_shared<Unit>(row), owner, cell);
    }
    Unit& place(std::shared_ptr<Unit> unit, const std::string& owner, graph::Center& cell) {
        EXPECT_TRUE(unit);
        unit->set_owner(owner);
        unit->set_positionNode(&cell);
        auto* member = currentGame::factions::FactionsManager::get_instance().getMemberByName(owner);
        if (member) member->tacticalInfo->addUnit(unit.get());
        units.push_back(unit);
        return *unit;
    }

    Building& buildingOn(BuildingType type, const std::optional<std::string>& owner, graph::Center& cell) {
        buildings.push_back(std::make_shared<Building>(type, owner, std::nullopt));
        buildings.back()->set_positionNode(&cell);
        return *buildings.back();
    }

    // Steps the animation clock and the tweens by frames of 1/60 s.
    void advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            zentho::skeletal::animation::WorldClock::clock().advanceTime(1.0 / 60);
            platform::Tweener::instance().advanceTime(1.0 / 60);
        }
    }

    // "type|detail" for each event of the types, in order.
    void logBus(const std::string& type, std::function<std::string(platform::Event&)> detail = {}) {
        subscriptions += currentGame::events::MainEventDispatcher::get_instance().addEventListener(
            type, [this, type, detail](platform::Event& e) {
                log.push_back(type + (detail ? "|" + detail(e) : ""));
            });
    }

    std::vector<std::string> soundsPlayed() const { return testsupport::soundsPlayed(*mixer); }
    bool soundPlaying(const std::string& id) const { return testsupport::soundPlaying(*mixer, id); }

    static std::string movementOf(const std::shared_ptr<zentho::skeletal::Armature>& armature) {
        return armature ? armature->animation().movementID() : std::string("<none>");
    }

    HexGrid grid{6, 5};
    std::shared_ptr<platform::ManualClock> clock;
    std::shared_ptr<testing_audio::FakeMixer> mixer;
    std::vector<std::shared_ptr<Unit>> units;
    std::vector<std::shared_ptr<Building>> buildings;
    std::vector<std::string> log;
    platform::Subscriptions subscriptions;
};

} // namespace testsupport
