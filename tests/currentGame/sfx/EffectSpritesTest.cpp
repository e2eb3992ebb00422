// Effect sprites run "show", "idle" and "hide" from the shipped skeleton data and then leave; the
// banner's digits, the target marker's hide request, the path arrow's six directions.

#include "../support/BattleFixture.h"

#include "currentGame/events/SfxSpriteEvent.h"
#include "currentGame/map/CubicCoordinate.h"
#include "currentGame/sfx/ExplosionSprite.h"
#include "currentGame/sfx/PathArrow.h"
#include "currentGame/sfx/TurnMessageSprite.h"

#include <gtest/gtest.h>

using namespace currentGame;
using namespace currentGame::sfx;
using zentho::skeletal::animation::WorldClock;

namespace {

// Adds two things to the battle fixture: a log entry for each destroyed effect sprite, and a
// parent that sprites can be seen to leave.
struct EffectSpritesTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        // The returned text ends up after the bar in the log, as in
        // SfxSprite::EVENT_DESTROYED|sprite. The cast relies on this event type being sent as an
        // SfxSpriteEvent.
        logBus(events::SfxSpriteEvent::EVENT_DESTROYED, [](platform::Event& e) {
            auto* sprite = static_cast<events::SfxSpriteEvent&>(e).sfxSprite;
            return sprite ? std::string("sprite") : std::string("none");
        });
        parent = std::make_shared<platform::Sprite>();
    }
    // The test keeps its own pointer, so the sprite can still be questioned after it has left the
    // parent.
    template <class S> std::shared_ptr<S> onParent(std::shared_ptr<S> sprite) {
        parent->addChild(sprite);
        return sprite;
    }
    // The movements the armature plays, each once in order of first appearance, frame by frame.
    std::vector<std::string> runRecording(SfxSprite& sprite, double seconds) {
        std::vector<std::string> seen;
        // The time is only an upper limit, as the loop ends as soon as the sprite gives up its
        // armature.
        for (double t = 0; t < seconds && sprite.get_armature(); t += 1.0 / 60) {
            const auto m = movementOf(sprite.get_armature());
            // Only the last entry is compared, so the frames show, show, idle give show, idle; a
            // movement that came back later would be listed again.
            if (seen.empty() || seen.back() != m) seen.push_back(m);
            advance(1.0 / 60);
        }
        return seen;
    }
    static std::string childMovement(SfxSprite& sprite, const std::string& bone) {
        auto* b = sprite.get_armature()->getBone(bone);
        // A missing bone and a bone without a child armature give the same marker. It differs from
        // none, which is a real movement that the banner uses for an empty digit.
        return b && b->childArmature() ? b->childArmature()->animation().movementID() : "<none>";
    }
    // The armature has to be fetched while the sprite still has it, since the sprite returns null
    // afterwards; here it serves to look it up in the clock.
    void expectGone(SfxSprite& sprite, const zentho::skeletal::Armature* armature) {
        EXPECT_TRUE(sprite.isDestroyed());
        EXPECT_EQ(sprite.get_armature(), nullptr);
        EXPECT_EQ(sprite.parent(), nullptr);
        EXPECT_FALSE(WorldClock::clock().contains(armature));
    }

    std::shared_ptr<platform::Sprite> parent;
};

TEST_F(EffectSpritesTest, BannerShowsUpToTwoDigits) {
    // Below ten the second place stays empty, 10 still shows its zero, and 150 is held at 99 and
    // so shows two nines.
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, "0", "none"}, {7, "7", "none"}, {12, "1", "2"}, {99, "9", "9"}, {150, "9", "9"}, {10, "1", "0"}};
    for (const auto& [turn, first, second] : cases) {
        EXPECT_EQ(TurnMessageSprite::digitsFor(turn), std::pair(first, second)) << turn;
        TurnMessageSprite banner(turn);
        ASSERT_TRUE(banner.get_armature());
        EXPECT_EQ(childMovement(banner, "FirstNumber"), first) << turn;
        EXPECT_EQ(childMovement(banner, "SecondNumber"), second) << turn;
    }
}

TEST_F(EffectSpritesTest, BannerRunsShowIdleHideThenLeavesOnce) {
    auto banner = onParent(std::make_shared<TurnMessageSprite>(12));
    const auto* armature = banner->get_armature().get();
    // The armature is on the clock from construction, before show() is called.
    EXPECT_TRUE(WorldClock::clock().contains(armature));
    EXPECT_FALSE(banner->get_armature()->display()->visible()); // made hidden
    banner->show();
    EXPECT_TRUE(banner->get_armature()->display()->visible());
    // The digits stay while the banner's own movements change.
    advance(0.2);
    EXPECT_EQ(childMovement(*banner, "SecondNumber"), "2");
    EXPECT_EQ(runRecording(*banner, 10), (std::vector<std::string>{"show", "idle", "hide"}));
    expectGone(*banner, armature);
    EXPECT_EQ(log, std::vector<std::string>{"SfxSprite::EVENT_DESTROYED|sprite"});
    // Calls on a banner that has already left must do nothing; a second destroyed event would
    // raise the log to two entries.
    banner->hide();
    banner->destroy();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EffectSpritesTest, ShownOnceGoesAfterShowAndOnlyTheStayingExplosionSounds) {
    auto once = onParent(std::make_shared<ExplosionSprite>());
    const auto* armature = once->get_armature().get();
    once->showAndDestroy();
    // Neither idle nor hide appears: the sprite goes as soon as show has ended.
    EXPECT_EQ(runRecording(*once, 5), std::vector<std::string>{"show"});
    expectGone(*once, armature);
    EXPECT_TRUE(soundsPlayed().empty());

    auto staying = onParent(std::make_shared<ExplosionSprite>());
    staying->show();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"SND_EXPLOSION_LIGHT"});
    // Long enough for show to end, so the sprite has settled into idle by the check.
    advance(3);
    EXPECT_EQ(movementOf(staying->get_armature()), "idle"); // until someone hides it
    staying->hide();
    advance(2);
    EXPECT_TRUE(staying->isDestroyed());
}

TEST_F(EffectSpritesTest, TargetMarkerHearsTheHideRequestOnlyOnceShown) {
    auto& bus = events::MainEventDispatcher::get_instance();
    auto early = onParent(std::make_shared<TargetSprite>());
    // One event object serves both dispatches: the first finds no listener, the second reaches the
    // marker that is still shown.
    platform::Event hide(TargetSprite::HIDE_TARGETS);
    bus.dispatchEvent(hide);
    advance(1);
    EXPECT_FALSE(early->isDestroyed());
    EXPECT_FALSE(bus.hasEventListener(TargetSprite::HIDE_TARGETS));

    early->show();
    auto second = onParent(std::make_shared<TargetSprite>());
    second->show();
    EXPECT_TRUE(bus.hasEventListener(TargetSprite::HIDE_TARGETS));
    // Destroyed by its owner before the request: it stops listening.
    second->destroy();
    advance(1);
    EXPECT_EQ(movementOf(early->get_armature()), "idle");
    bus.dispatchEvent(hide);
    // The marker stops listening at once, while its hide movement has yet to play, so a repeated
    // request cannot start it again.
    EXPECT_FALSE(bus.hasEventListener(TargetSprite::HIDE_TARGETS));
    EXPECT_EQ(runRecording(*early, 2), std::vector<std::string>{"hide"});
    EXPECT_TRUE(early->isDestroyed());
}

TEST_F(EffectSpritesTest, DirectorModeShowsAndHidesOnBusEventsAndDestroyCancelsBoth) {
    auto& bus = events::MainEventDispatcher::get_instance();
    // With these arguments the sprite is driven by the two named bus events, and the test never
    // calls show() or hide() itself.
    auto icon = onParent(std::make_shared<SfxSprite>(std::string("Sprites/UI/BattleIcon"), true,
                                                     std::string("Test::SHOW"), std::string("Test::HIDE")));
    EXPECT_TRUE(bus.hasEventListener("Test::SHOW"));
    // The sprite listens for one event at a time: the hide event counts only after the show event
    // has arrived and its listener has been dropped.
    EXPECT_FALSE(bus.hasEventListener("Test::HIDE"));
    platform::Event show("Test::SHOW"), hide("Test::HIDE");
    bus.dispatchEvent(show);
    EXPECT_EQ(movementOf(icon->get_armature()), "show");
    EXPECT_FALSE(bus.hasEventListener("Test::SHOW"));
    EXPECT_TRUE(bus.hasEventListener("Test::HIDE"));
    bus.dispatchEvent(hide);
    EXPECT_EQ(movementOf(icon->get_armature()), "hide");
    advance(2);
    EXPECT_TRUE(icon->isDestroyed());

    auto waiting = onParent(std::make_shared<SfxSprite>(
        std::string("Sprites/UI/BattleIcon"), true, std::string("Test::SHOW"), std::string("Test::HIDE")));
    // Destroyed while still waiting for its show event, so that listener has to go with it.
    waiting->destroy();
    EXPECT_FALSE(bus.hasEventListener("Test::SHOW"));
}

TEST_F(EffectSpritesTest, ChangeBoneReachesOnlyABoneWithAChildArmature) {
    SfxSprite damage(std::string("Sprites/UI/DamageTaken"));
    damage.changeBone("Numbers", "-3");
    EXPECT_EQ(childMovement(damage, "Numbers"), "-3");
    // An unknown bone is ignored, and so is the picture bone below. Both calls pass -1, so the -3
    // still found afterwards shows that neither reached Numbers.
    damage.changeBone("NoSuchBone", "-1");
    damage.changeBone("Burst", "-1"); // a picture, no armature
    EXPECT_EQ(childMovement(damage, "Numbers"), "-3");

    // An unknown armature name leaves the sprite without an armature, and the calls below must
    // then return without effect.
    SfxSprite none(std::string("Sprites/UI/NoSuchEffect"));
    EXPECT_EQ(none.get_armature(), nullptr);
    none.changeBone("Numbers", "1");
    none.showAndDestroy();
    none.show();
    none.hide();

    AttackPredictionSprite prediction(7, 3);
    EXPECT_EQ(childMovement(prediction, "Attacker"), "7");
    EXPECT_EQ(childMovement(prediction, "Defender"), "3");
    // The number is a still frame chosen by name, so its animation must not be running.
    EXPECT_FALSE(prediction.get_armature()->getBone("Attacker")->childArmature()->animation().isPlaying());
}

TEST_F(EffectSpritesTest, PathArrowPointsAlongEachOfTheSixSteps) {
    using currentGame::map::CubicCoordinate;
    using currentGame::map::HexaCoordinate;
    const std::string expected[] = {"E", "SE", "SW", "W", "NW", "NE"}; // DIRECTIONS order
    // On a hex grid stored in rows, the column of a diagonal neighbour depends on whether the row
    // is odd or even, so one row alone could hide a wrong conversion.
    for (int row : {1, 2}) {                                           // an odd and an even row
        auto& from = grid.at(2, row);
        for (std::size_t i = 0; i < 6; ++i) {
            auto* to =
                grid.find(HexaCoordinate::fromCubic(from.coordinate.cubic + CubicCoordinate::DIRECTIONS[i]));
            // The starting cells lie far enough inside the grid to have all six neighbours; a null
            // here would mean that the grid no longer fits the test.
            ASSERT_TRUE(to);
            PathArrow arrow;
            arrow.aimTo(from, *to);
            EXPECT_EQ(movementOf(arrow.get_armature()), expected[i]) << "row " << row << " step " << i;
        }
    }
    PathArrow arrow;
    EXPECT_EQ(arrow.alpha(), 0.5);
    // The arrow's armature is not on the world clock, so time passing does not move it on from the
    // pose it was given.
    EXPECT_FALSE(WorldClock::clock().contains(arrow.get_armature().get()));
    // Aiming at the starting cell gives no difference at all and falls to E.
    arrow.aimTo(grid.at(1, 1), grid.at(1, 1));
    EXPECT_EQ(movementOf(arrow.get_armature()), "E");
    arrow.endPoint();
    EXPECT_EQ(movementOf(arrow.get_armature()), "End");
    EXPECT_EQ(PathArrow::directionFor(2, -1, -1), "E"); // two cells away: the first rule that holds
    // The arguments are the differences along the three cube axes, which add up to zero, as in 0,
    // 2 and -2.
    EXPECT_EQ(PathArrow::directionFor(0, 2, -2), "NW");
    // This arrow was never put on a parent, and destroy() must still remove its picture and its
    // armature.
    arrow.destroy();
    EXPECT_EQ(arrow.numChildren(), 0);
    EXPECT_EQ(arrow.get_armature(), nullptr);
}

} // namespace
