// A unit's armature, health panel and sounds, and the ends of "attack" and "die" that drive a battle.

#include "../../support/BattleFixture.h"

#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "zentho/skeletal/events/AnimationEvent.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace currentGame;
using mapElements::units::Unit;
using mapElements::units::events::UnitEvent;
using zentho::config::RowMap;
using zentho::skeletal::animation::WorldClock;

namespace {

// The movement type decides which movement sound the unit plays; the armature is the same for all.
RowMap peasantRow(const std::string& movementType = "FOOT") {
    RowMap r = testsupport::HexGrid::unitRow("PEASANT", movementType);
    r["ARMATURE"] = "Units/Peasant";
    return r;
}

struct UnitAnimationTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        addMember("red1", "reds", "red");
        addMember("blue1", "blues", "blue");
    }
    static std::string backgroundOf(Unit& u) {
        auto* bone = u.get_animation().get_healthPanel()->getBone("Background");
        return bone && bone->childArmature() ? bone->childArmature()->animation().movementID() : "<none>";
    }
    // Acts as the battle registry does on a death: destroys the unit and lets it go.
    void releaseTheDead() {
        subscriptions += events::MainEventDispatcher::get_instance().addEventListener(
            UnitEvent::EVENT_UNIT_DEAD, [this](platform::Event& e) {
                Unit* dead = static_cast<UnitEvent&>(e).unit;
                // The entry records the state at the moment of death: the movement the armature
                // was playing and whether the attack's handler had already run.
                log.push_back("dead " + dead->get_owner().value_or("") + " after " +
                              movementOf(dead->get_armature()) +
                              (dead->get_animation().attackEnded ? ", attack ended" : ""));
                // The unit must be destroyed before it is erased, since erasing it from the list
                // frees it. From then on the pointer may not be used.
                dead->destroy();
                std::erase_if(units, [dead](const auto& u) { return u.get() == dead; });
            });
    }
};

TEST_F(UnitAnimationTest, SkinFacesItsSideWithThePanelBehind) {
    double rightFacingPanelX = 0;
    // The right-facing pass has to come first, because it stores the panel position that the
    // left-facing pass compares with.
    for (bool faceLeft : {false, true}) {
        Unit& u = unitOn(peasantRow(), "red1", grid.at(1, 1));
        u.skin("blue", "avatar", faceLeft);
        auto& animation = u.get_animation();
        ASSERT_TRUE(u.get_armature());
        EXPECT_EQ(u.get_armature(), animation.get_armature());
        EXPECT_EQ(u.get_armature()->display()->scaleX(), faceLeft ? -1 : 1);
        // The panel's name gives the side opposite to the one faced: a unit facing left has the
        // right-hand panel.
        EXPECT_EQ(animation.get_healthPanel()->name,
                  faceLeft ? "Sprites/UI/HealthPanelRight" : "Sprites/UI/HealthPanelLeft");
        // Child 0 is drawn first, which puts the panel behind the armature.
        EXPECT_EQ(u.getChildAt(0), animation.get_healthPanel()->display());
        // At the armature's "HealthPanel" bone, which the mirror takes to the other side.
        const double panelX = animation.get_healthPanel()->display()->x();
        if (faceLeft)
            EXPECT_DOUBLE_EQ(panelX, -rightFacingPanelX);
        else
            rightFacingPanelX = panelX;
        // Without this check a panel left at 0 would pass the mirror test, as 0 equals its own
        // negative.
        EXPECT_NE(panelX, 0);
        EXPECT_EQ(u.numChildren(), 2); // a second skin replaced the first
        EXPECT_EQ(movementOf(animation.get_healthPanel()), "10");
        EXPECT_EQ(backgroundOf(u), "inactive");
        EXPECT_EQ(movementOf(u.get_armature()), "inactive");
        // Both armatures must be on the shared clock to be animated, the panel as well as the
        // body.
        EXPECT_TRUE(WorldClock::clock().contains(u.get_armature().get()));
        EXPECT_TRUE(WorldClock::clock().contains(animation.get_healthPanel().get()));

        // Starting and ending a turn switches the body and the panel's background together, so
        // both are checked at each step.
        u.startTurn();
        EXPECT_EQ(movementOf(u.get_armature()), "idle");
        EXPECT_EQ(backgroundOf(u), "active");
        u.endTurn();
        EXPECT_EQ(movementOf(u.get_armature()), "inactive");
        EXPECT_EQ(backgroundOf(u), "inactive");
    }
}

// The attacker's "attack" is cut short by its own "die" when the counter kills it: the one
// "complete" then runs the attack's handler and the death's, each once, and the death hands the
// unit to the registry, which frees it.
TEST_F(UnitAnimationTest, ACounterKilledAttackerEndsItsAttackThenDiesOnce) {
    releaseTheDead();
    RowMap fragile = peasantRow();
    // With no defence the attacker cannot survive the counter: 30 × 0.7 = 21 is the least an
    // almost spent defender strikes with, against 10 points of health.
    fragile["DEF_GROUND"] = "0";
    Unit& attacker = unitOn(fragile, "red1", grid.at(1, 1));
    RowMap brute = peasantRow();
    brute["ATK_SOFT"] = "30";
    Unit& defender = unitOn(brute, "blue1", grid.at(2, 1));
    // Gives the defender the range it needs for a counter.
    defender.startAttack({&grid.at(1, 1)});

    attacker.attack(defender);
    // The unit counts as dead at once, while the death event waits until the "die" movement has
    // ended.
    EXPECT_TRUE(attacker.isDead());
    EXPECT_EQ(movementOf(attacker.get_armature()), "die");
    advance(0.5);
    EXPECT_EQ(log, std::vector<std::string>{}); // the death has not ended yet
    // The attacker is freed during this call, so its reference is invalid afterwards. The checks
    // that follow use only the log, the list, the grid and the defender.
    advance(3);
    // "inactive" shows the order of the two handlers: the attack's ran first and set that
    // movement, then the death's sent the event.
    EXPECT_EQ(log, std::vector<std::string>{"dead red1 after inactive, attack ended"});
    EXPECT_EQ(units.size(), 1u);
    EXPECT_EQ(grid.at(1, 1).content, nullptr);
    // The defender's own counter movement ended normally.
    EXPECT_TRUE(defender.get_animation().attackEnded);
    EXPECT_EQ(movementOf(defender.get_armature()), "inactive");
    // More time passes to show that the death is not reported a second time.
    advance(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(UnitAnimationTest, DestroyStopsListeningToTheArmatures) {
    releaseTheDead();
    Unit& attacker = unitOn(peasantRow(), "red1", grid.at(1, 1));
    Unit& victim = unitOn(peasantRow(), "blue1", grid.at(2, 1));
    // 50 points are far more than the victim's health, so its death movement is under way when the
    // attack starts.
    victim.damage(attacker, 50); // "die" starts
    attacker.attack(victim);     // "attack" starts
    // Copies of the pointers are kept because destroy() clears the unit's own, and the armatures
    // are still examined after that.
    auto attackerArmature = attacker.get_armature();
    auto victimArmature = victim.get_armature();
    // The listeners have to be present first, or their absence after destroy() would prove
    // nothing.
    ASSERT_TRUE(attackerArmature->hasEventListener(zentho::skeletal::events::AnimationEvent::COMPLETE));
    ASSERT_TRUE(victimArmature->hasEventListener(zentho::skeletal::events::AnimationEvent::COMPLETE));

    attacker.destroy();
    victim.destroy();
    EXPECT_FALSE(attackerArmature->hasEventListener(zentho::skeletal::events::AnimationEvent::COMPLETE));
    EXPECT_FALSE(victimArmature->hasEventListener(zentho::skeletal::events::AnimationEvent::COMPLETE));
    EXPECT_FALSE(WorldClock::clock().contains(attackerArmature.get()));
    EXPECT_EQ(attacker.numChildren(), 0);
    EXPECT_EQ(attacker.get_armature(), nullptr);
    // The units are freed while the test still holds their armatures. A listener left behind would
    // now run on a freed unit or log a death as time goes on.
    units.clear();
    advance(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(UnitAnimationTest, MovementAndDeathSounds) {
    Unit& foot = unitOn(peasantRow("FOOT"), "red1", grid.at(1, 1));
    foot.proceedMovement();
    EXPECT_EQ(movementOf(foot.get_armature()), "move");
    EXPECT_TRUE(soundPlaying("SND_MOV_FOOT"));
    // The restart counts as another play, which is why the foot sound appears twice in the final
    // tally.
    mixer->finish(mixer->last()); // a looped sound starts again at its end
    platform::audio::AudioSystem::pump();
    EXPECT_TRUE(soundPlaying("SND_MOV_FOOT"));
    foot.endMovement(&grid.at(0, 1));
    advance(0.6);
    EXPECT_FALSE(soundPlaying("SND_MOV_FOOT"));

    Unit& tank = unitOn(peasantRow("TANK"), "red1", grid.at(3, 1));
    tank.proceedMovement();
    // Unlike the foot sound, this one plays once and stays silent after its end.
    mixer->finish(mixer->last());
    platform::audio::AudioSystem::pump();
    EXPECT_FALSE(soundPlaying("SND_MOV_TANK"));

    // An unknown movement sound must be passed over quietly, so the count of played sounds may not
    // change through the jet's whole move.
    const auto before = soundsPlayed().size();
    Unit& jet = unitOn(peasantRow("JET"), "red1", grid.at(4, 1));
    jet.proceedMovement(); // no such sound in the table
    jet.endMovement(&grid.at(4, 2));
    EXPECT_EQ(soundsPlayed().size(), before);

    // 99 points kill the jet, and the explosion has to be the last sound played.
    jet.damage(tank, 99);
    const auto sounds = soundsPlayed();
    EXPECT_EQ(sounds.back(), "SND_EXPLOSION_LIGHT");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SND_MOV_FOOT"), 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SND_MOV_TANK"), 1);
}

} // namespace
