/*
 * Drives the strategic map state without a window and checks what a player would see, hear and
 * trigger by tapping. A test prepares members, units and provinces first, then calls open(), which
 * builds and shows the map on a fresh root sprite. From there time moves when the test advances
 * the tweener, the animation clock or the fixture's clock, so delays can be checked just before
 * and just after they end. Input arrives as taps on the root or as events on the main dispatcher;
 * results are read from the map's armatures, its tooltip, its next state and the code returned by
 * update(). Much of the surrounding state lives in singletons, which SetUp and TearDown reset
 * between tests.
 */
#include "currentGame/states/StateStrategicMap.h"

#include "../../support/FingerTap.h"
#include "../support/CampaignFixture.h"
#include "../support/SoundsPlayed.h"
#include "app/StateInitScenario.h"
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/StrategicAttackEndedEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/provinces/Gateway.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/sfx/CastleActivity.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_MemberDetailTooltipController.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "currentGame/ui/events/UIFlowEvent.h"
#include "platform/Trace.h"
#include "platform/audio/AudioSystem.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/SkeletonSetChecker.h"
#include "zentho/statelib/StateManager.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <cmath>

using namespace currentGame;
using factions::events::FactionMemberEvent;
using states::StateStrategicMap;
using zentho::skeletal::animation::WorldClock;
using zentho::statelib::State;

namespace {

// The campaign fixture's four provinces on the shipped "Maps/MAIN" armature, with the interface
// atlas, the font and the layouts: P1 the human's, P2 its ally cpuA's, P3 and P4 the enemy cpuB's.
// Taps go through the display tree as a finger's would.
class StateStrategicMapTest : public testsupport::CampaignFixture {
protected:
    // The skeleton sets are loaded once for the whole suite and kept in the ArmatureManager
    // singleton, so the per-test TearDown leaves that manager alone and TearDownTestSuite resets
    // it.
    static void SetUpTestSuite() {
        zentho::skeletal::utils::SkeletonSetChecker::loadSets(
            zentho::skeletal::factorys::ArmatureManager::get_instance(), "img");
    }
    static void TearDownTestSuite() { zentho::skeletal::factorys::ArmatureManager::reset(); }

    // The base fixture comes first, since the members used below belong to it. Each member's
    // strategicInfo is initialised before the provinces are pre-assigned. Textures, font and the
    // layout builder are in place when SetUp ends, because open() builds the map straight away.
    void SetUp() override {
        CampaignFixture::SetUp();
        buildMembersWithUnits(
            {{.id = "SOLDIER", .soft = 4, .defence = 3}, {.id = "ARCHER", .soft = 9, .defence = 3}});
        auto& factions = factions::FactionsManager::get_instance();
        for (auto* member : factions.getAllMembers())
            member->strategicInfo->init();
        factions.preAssignProvinces();
        config::ScenariosConfig::get_instance().load(config::ScenariosConfig::PATH);
        auto& assets = zentho::media::GameAssetsManager::get_instance();
        // Picture and description of an atlas share its name: "ui" gives screens/textures/ui.png
        // and screens/textures/ui.xml.
        for (const char* atlas : {"ui", "maps"})
            assets.enqueueTextureAtlas(atlas, std::string("screens/textures/") + atlas + ".png",
                                       std::string("screens/textures/") + atlas + ".xml");
        assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
        assets.loadQueue(nullptr);
        zentho::controller::LayoutController::uiBuilder =
            std::make_shared<platform::LayoutLoader>(std::make_shared<zentho::media::AssetMediator>());
        // The fixture keeps its own reference to the mixer that the audio system plays into, so a
        // test can ask afterwards which sounds are playing.
        mixer = std::make_shared<testing_audio::FakeMixer>();
        platform::audio::AudioSystem::setMixer(mixer);
        // These are process-wide, so an armature still on the clock, a started tutorial or a
        // paused state from an earlier test would otherwise show up in this one.
        media::MediaPlayer::reset();
        WorldClock::reset();
        tutorial::TutorialManager::reset();
        State::resetPause();
    }
    // The map goes first, while the clock, the assets and the configuration it was built with
    // still exist; the base fixture is torn down last, the reverse of SetUp. The map is null here
    // when a test never opened one or has already released it.
    void TearDown() override {
        if (map) map->destroy();
        map.reset();
        WorldClock::reset();
        tutorial::TutorialManager::reset();
        zentho::controller::LayoutController::uiBuilder.reset();
        zentho::media::GameAssetsManager::reset();
        platform::FontRegistry::reset();
        scenarios::Scenario::reset();
        config::ScenariosConfig::reset();
        media::MediaPlayer::reset();
        platform::audio::AudioSystem::reset();
        CampaignFixture::TearDown();
    }

    // May be called repeatedly in one test, each time with a new, empty root. Call destroy() on
    // the previous map before that, because the assignment merely drops the fixture's reference to
    // it. No time passes in here: on return the loading picture still covers the map and attacks
    // are not yet allowed.
    void open(const char* scenario = "MAIN") {
        root = std::make_shared<platform::Sprite>();
        map = std::make_shared<StateStrategicMap>(human, scenarios::Scenario::get(scenario));
        map->init(root);
        map->show();
    }
    // Frames of 1/60 s: the map's update, the tweens and the animation clock.
    void frames(int count) {
        // The code returned by update() is dropped here, so a test that expects a change of state
        // calls update() itself. 30 frames make 0.5 s, 90 frames 1.5 s.
        for (int i = 0; i < count; ++i) {
            map->update();
            platform::Tweener::instance().advanceTime(1.0 / 60);
            WorldClock::clock().advanceTime(1.0 / 60);
        }
    }
    // Past the loading fade and the 3 s in which the player may not attack yet.
    void waitUntilAttacksAllowed() {
        // One jump of the tweener, with neither an update() of the map nor a step of the animation
        // clock: delayed calls fire, but armatures do not move on.
        platform::Tweener::instance().advanceTime(StateStrategicMap::ARROWS_DELAY + 0.1);
    }

    // Measures the castle as it is currently placed, without a target space, and returns the
    // centre as a point on the root, ready for tapAt(). The province must have a castle on the
    // map, as castleOf() returns null for one whose bone is missing.
    platform::Point castleCentre(const std::string& province) const {
        const auto box = map->castleOf(province)->display()->getBounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tapAt(platform::Point at) { testsupport::fingerTap(*root, at); }
    void tap(const std::string& province) { tapAt(castleCentre(province)); }
    // Open sea at the lower left, away from every castle and the buttons.
    void tapGround() { tapAt({40, 440}); }

    // Puts units straight into the member's idle engine, one per pass. A count of 0 adds nothing,
    // which is how the case without an army is set up.
    void give(factions::FactionMember* member, const char* unit, int count) {
        for (int i = 0; i < count; ++i)
            member->strategicInfo->idleEngine->forceProductCreation(unit);
    }
    void send(platform::Event& event) { events::MainEventDispatcher::get_instance().dispatchEvent(event); }
    void announceAttack(const char* province, factions::FactionMember* attacker,
                        factions::FactionMember* defender) {
        ai::strategic::StrategicAttackEvent attack(province, attacker, defender);
        send(attack);
    }
    // The texts and tutorial steps sent on the bus from now on.
    void logMessagesAndSteps() {
        // Each call starts an empty log and discards the previous one. Call it after open() to
        // leave out what the map sends while being built, or before open() to catch it. A line
        // reads as the event type, a bar and the text returned by the lambda.
        messages = std::make_unique<testsupport::BusLog>();
        messages->listen(events::TextMessageEvent::EVENT_TEXT_MESSAGE, [](platform::Event& e) {
            return static_cast<events::TextMessageEvent&>(e).message;
        });
        messages->listen(tutorial::TutorialStepEvent::EVENT_UNLOCK, [](platform::Event& e) {
            return static_cast<tutorial::TutorialStepEvent&>(e).get_step();
        });
    }
    // Looks for a whole line, not a part of one, and is false as long as no log was started.
    bool logged(const std::string& line) const {
        return messages &&
               std::find(messages->lines.begin(), messages->lines.end(), line) != messages->lines.end();
    }
    static std::string movementOf(const zentho::skeletal::ArmaturePtr& armature) {
        return armature ? armature->animation().movementID() : std::string("<none>");
    }
    std::string tooltipText(const char* name) const {
        auto* tooltip = map->get_tooltip();
        auto label = std::dynamic_pointer_cast<platform::TextField>(tooltip->findChild(name));
        return label ? label->text() : "<none>";
    }
    // A null armature counts as not being on the clock, so a false result alone does not prove
    // that the part exists.
    bool onClock(const zentho::skeletal::ArmaturePtr& armature) const {
        return armature && WorldClock::clock().contains(armature.get());
    }
    // Buttons and gateways are nested two levels deep: the map armature has a "Provinces" bone
    // whose child armature holds bones such as "P2Button" or "P9Gateway". Returns null when that
    // inner bone is missing; the "Provinces" bone itself is taken for granted.
    zentho::skeletal::ArmaturePtr partOf(const std::string& bone) const {
        auto* provinces = map->get_mapArmature()->getBone("Provinces")->childArmature().get();
        auto* found = provinces->getBone(bone);
        return found ? found->childArmature() : nullptr;
    }
    // Registers a province without an owner; assignProvince() gives it one. Links are province ids
    // separated by commas, and the name equals the id, so the tooltip is expected to show the id.
    // The tests call this before open(), so that the map is built with the province.
    void addProvince(const char* id, const char* links, const char* gateway = "") {
        provinces::ProvincesManager::get_instance().addProvince(
            std::make_unique<provinces::Province>(testsupport::row({{"ID", id},
                                                                    {"NAME", id},
                                                                    {"MAP", "maps/x.tmx"},
                                                                    {"CONNECTS_TO", links},
                                                                    {"STRATEGIC_RESOURCES", "ROCK:1"},
                                                                    {"OWNER", ""},
                                                                    {"GATEWAY_TO", gateway}})));
    }

    std::shared_ptr<platform::Sprite> root;
    std::shared_ptr<StateStrategicMap> map;
    std::shared_ptr<testing_audio::FakeMixer> mixer;
    // Null until logMessagesAndSteps() is called.
    std::unique_ptr<testsupport::BusLog> messages;
};

TEST_F(StateStrategicMapTest, BuildsTheMapCentredAndStillWithOnlyThePlayersCastlesAnimated) {
    // Capturing starts before open(), since the traces of interest are written while the map is
    // being built.
    platform::TraceCapture traces;
    open();
    // The streamed text is evaluated only if the check fails, and then at least one line exists,
    // so front() is valid.
    EXPECT_FALSE(traces.contains("StateStrategicMap")) << traces.lines().front();
    const auto& armature = map->get_mapArmature();
    ASSERT_NE(armature, nullptr);
    // The centre of the 800 x 480 stage.
    EXPECT_EQ(armature->display()->x(), 400);
    EXPECT_EQ(armature->display()->y(), 240);
    EXPECT_FALSE(onClock(armature));
    EXPECT_FALSE(armature->animation().isPlaying());
    // Castles in their owners' colours; only the player's runs on the clock.
    EXPECT_TRUE(onClock(map->castleOf("P1")));
    // The movement shows the colour even though the castle is off the clock. The ally's P2 is red
    // just like the enemy's two provinces; being an ally does not change the colour.
    for (const char* p : {"P2", "P3", "P4"}) {
        EXPECT_FALSE(onClock(map->castleOf(p))) << p;
        EXPECT_EQ(movementOf(map->castleOf(p)), "red") << p;
    }
    // The layout's buttons lie above the map; the map's layers are map, info, texts, effects.
    ASSERT_EQ(root->numChildren(), 2);
    EXPECT_EQ(root->getChildAt(1), map->get__uiView());
    const auto layers = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root->getChildAt(0));
    ASSERT_NE(layers, nullptr);
    // The armature is not a direct child of the layers' container, but sits inside its first
    // layer. The activity gauges sit in the fourth, above it.
    EXPECT_EQ(layers->getChildIndex(armature->display().get()), -1);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layers->getChildAt(0))
                    ->contains(armature->display().get()));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layers->getChildAt(3))
                    ->contains(map->activityOf("P1")));
    // No arrow shows before the player may attack; P1's arrow toward the enemy P3 exists.
    EXPECT_EQ(movementOf(map->arrowOf("P1", "P3")), "start");
    // P2 is left out as an ally's province, and P4, though the enemy's, does not border P1.
    EXPECT_EQ(map->get_attackableProvinces(), std::vector<std::string>{"P3"});
    EXPECT_TRUE(testsupport::soundPlaying(*mixer, "MUSIC_STRATEGIC"));
    // The loading picture covers the map until it has faded; the tooltip lies above it.
    const auto& view = map->get__uiView();
    // Counted while the loading picture is still a child of the view, so exactly one child fewer
    // is expected once the fade is over.
    const int shown = view->numChildren();
    EXPECT_EQ(view->getChildAt(shown - 1), map->get_tooltip()->get_view());
    platform::Tweener::instance().advanceTime(StateStrategicMap::LOADING_FADE_SECONDS + 0.01);
    EXPECT_EQ(view->numChildren(), shown - 1);
    EXPECT_TRUE(map->findChild("SettingsButton")->visible());
}

// Each row plays its taps on a newly opened map and compares the code of the next update(), the
// messages and the tooltip. Members and their units outlive the row's map, so the end of the loop
// has to undo what the row added.
TEST_F(StateStrategicMapTest, TapSequences) {
    enum class Outcome { NOTHING, BATTLE, MESSAGE, SWITCH };
    enum class Before { NOTHING, ATTACK_ON_P3 };
    const struct {
        const char* name;
        int soldiers;
        bool waited; // past the 3 s after the map was built
        Before before;
        std::vector<const char*> taps; // provinces, or "-" for open ground
        Outcome outcome;
        // The province the tooltip should show after the taps, or nullopt if it should be hidden.
        // Not compared for rows that end in a battle.
        std::optional<std::string> tooltip;
    } cases[] = {
        {"a first tap on an enemy only shows it", 2, true, Before::NOTHING, {"P3"}, Outcome::NOTHING, "P3"},
        {"a second tap attacks it", 2, true, Before::NOTHING, {"P3", "P3"}, Outcome::BATTLE, "P3"},
        {"without an army", 0, true, Before::NOTHING, {"P3", "P3"}, Outcome::MESSAGE, "P3"},
        {"before attacks are allowed", 2, false, Before::NOTHING, {"P3", "P3"}, Outcome::NOTHING, "P3"},
        {"an ally's province is no target", 2, true, Before::NOTHING, {"P2", "P2"}, Outcome::NOTHING, "P2"},
        {"the own castle twice opens its management",
         2,
         true,
         Before::NOTHING,
         {"P1", "P1"},
         Outcome::SWITCH,
         "P1"},
        {"open ground between makes it a first tap again",
         2,
         true,
         Before::NOTHING,
         {"P3", "-", "P3"},
         Outcome::NOTHING,
         "P3"},
        {"open ground hides the tooltip",
         2,
         true,
         Before::NOTHING,
         {"P3", "-"},
         Outcome::NOTHING,
         std::nullopt},
        {"another province after a first tap is a first tap",
         2,
         true,
         Before::NOTHING,
         {"P2", "P3"},
         Outcome::NOTHING,
         "P3"},
        {"the province under attack is ignored",
         2,
         true,
         Before::ATTACK_ON_P3,
         {"P3", "P3"},
         Outcome::NOTHING,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        give(human, "SOLDIER", c.soldiers);
        open();
        if (c.waited) waitUntilAttacksAllowed();
        // Started after the map is open and before the attack is announced. In the row with P3
        // under attack the log must stay empty, so neither the announcement nor the ignored taps
        // may send a text or a step.
        logMessagesAndSteps();
        if (c.before == Before::ATTACK_ON_P3) announceAttack("P3", cpuA, cpuB);
        for (const char* t : c.taps)
            std::string(t) == "-" ? tapGround() : tap(t);
        // Read before update(): the second tap itself has already prepared the battle, and
        // update() then reports the change. The cast gives null when there is no next state or
        // when it is of another type.
        const auto battle = std::dynamic_pointer_cast<states::StateGame>(map->get_nextState());
        const int code = map->update();
        switch (c.outcome) {
        case Outcome::BATTLE:
            EXPECT_EQ(code, State::NEXT_AND_DESTROY);
            ASSERT_NE(battle, nullptr);
            EXPECT_EQ(battle->get_provinceId(), "P3");
            break;
        // The whole log is compared, so two taps on P1 must send exactly one step. It is sent
        // although the tutorial was not started here, while the popup step seen in the tutorial
        // test after a first tap on P1 must be absent.
        case Outcome::SWITCH:
            EXPECT_EQ(code, State::SWITCH_WITH_PREVIOUS);
            EXPECT_EQ(messages->lines,
                      std::vector<std::string>{std::string(tutorial::TutorialStepEvent::EVENT_UNLOCK) + "|" +
                                               tutorial::TutorialStepEvent::STEP_OPEN_CASTLE});
            break;
        // Without soldiers the attack ends in a text and the map stays current. This looks for the
        // line among the others rather than comparing the whole log.
        case Outcome::MESSAGE:
            EXPECT_EQ(code, State::CONTINUE);
            EXPECT_TRUE(logged(std::string(events::TextMessageEvent::EVENT_TEXT_MESSAGE) + "|" +
                               StateStrategicMap::NO_ARMY_MESSAGE));
            break;
        case Outcome::NOTHING:
            EXPECT_EQ(code, State::CONTINUE);
            EXPECT_EQ(battle, nullptr);
            EXPECT_TRUE(messages->lines.empty()) << messages->lines.front();
        }
        // Holds for all outcomes in which the player stays with the map or can come back to it.
        if (c.outcome != Outcome::BATTLE) {
            EXPECT_EQ(map->get_tooltip()->get_currentProvinceId(), c.tooltip);
            if (c.tooltip) {
                EXPECT_EQ(tooltipText("ProvinceName"), *c.tooltip);
            }
        }
        map->destroy();
        map.reset();
        // Removes soldiers until none is left, so a row has just its own number. Otherwise the
        // third row, which gives 0, would still find soldiers from the two rows before it and
        // could not test the missing army.
        while (human->strategicInfo->removeUnit("SOLDIER")) {
        }
    }
}

TEST_F(StateStrategicMapTest, TheTooltipNamesOwnerAndProvinceBesideTheTapAndStaysOnTheStage) {
    open();
    // One point for each quarter of the 800 x 480 stage. At {790, 100} only 10 pixels remain to
    // the right, so the tooltip has to go to the left; at {100, 475} only 5 remain below, so it
    // has to go above.
    const struct {
        platform::Point at;
        bool right, below; // where the tooltip lies from the point
    } taps[] = {
        {{100, 100}, true, true},
        {{790, 100}, false, true},
        {{100, 475}, true, false},
        {{795, 478}, false, false},
    };
    auto* tooltip = map->get_tooltip();
    const auto& view = tooltip->get_view();
    for (const auto& t : taps) {
        // The tooltip is refreshed directly with a made-up touch, so the points can be chosen
        // freely without a castle having to lie under them.
        platform::TouchEvent began(platform::TouchPhase::BEGAN, t.at);
        tooltip->refresh(std::string("P3"), &began);
        const auto box = view->getBounds(nullptr);
        EXPECT_TRUE(view->visible());
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.right(), 800);
        EXPECT_LE(box.bottom(), 480);
        // A second tap on the same spot reaches the map, not the tooltip.
        EXPECT_FALSE(box.contains(t.at.x, t.at.y));
        // The left edge lies beyond the point only if the whole box is to its right; the next line
        // does the same for below.
        EXPECT_EQ(box.x > t.at.x, t.right);
        EXPECT_EQ(box.y > t.at.y, t.below);
    }
    EXPECT_EQ(tooltipText("MemberName"), "cpuB");
    EXPECT_EQ(tooltipText("ProvinceName"), "P3");
    // Its buttons act for any province: the tab, the castle screen, and the tooltip hides.
    logMessagesAndSteps();
    testsupport::BusLog flow;
    // The log keeps both types in the order of arrival: the tab is chosen first, then the screen
    // is requested. The lambda returns nothing to add, so each line ends at the bar.
    for (const char* type :
         {ui::events::UIFlowEvent::EVENT_SHOW_TRAIN_TAB, ui::events::UIFlowEvent::EVENT_SHOW_IDLE_TECH_TREE})
        flow.listen(type, [](platform::Event&) { return std::string(); });
    const auto button = tooltip->findChild("PlayerTrainButton");
    // A point 10 pixels inside the button in its own coordinates, converted to the stage because
    // the tooltip is still where the last refresh put it.
    tapAt(button->localToGlobal({10, 10}));
    EXPECT_EQ(flow.lines, (std::vector<std::string>{
                              std::string(ui::events::UIFlowEvent::EVENT_SHOW_TRAIN_TAB) + "|",
                              std::string(ui::events::UIFlowEvent::EVENT_SHOW_IDLE_TECH_TREE) + "|"}));
    EXPECT_TRUE(logged(std::string(tutorial::TutorialStepEvent::EVENT_UNLOCK) + "|" +
                       tutorial::TutorialStepEvent::STEP_OPEN_CASTLE));
    EXPECT_EQ(map->update(), State::SWITCH_WITH_PREVIOUS);
    EXPECT_FALSE(view->visible());
    EXPECT_EQ(tooltip->get_currentProvinceId(), std::nullopt);
}

TEST_F(StateStrategicMapTest, ArrowsComeThreeSecondsAfterTheMapAndGoWhenAnAttackIsAnnounced) {
    open();
    const auto arrow = map->arrowOf("P1", "P3");
    // The border is an armature nested in the castle's "Border" bone and has its own movement,
    // separate from the castle's colour.
    auto border = [&](const char* p) {
        return movementOf(map->castleOf(p)->getBone("Border")->childArmature());
    };
    // 2.9 s and then 0.2 s more place the two checks on either side of the 3 s delay.
    platform::Tweener::instance().advanceTime(2.9);
    EXPECT_EQ(movementOf(arrow), "start");
    EXPECT_FALSE(testsupport::soundPlaying(*mixer, "SND_CAN_ATTACK"));
    platform::Tweener::instance().advanceTime(0.2);
    // Only toward the attackable neighbour, whose border lights up.
    EXPECT_EQ(movementOf(arrow), "show");
    EXPECT_TRUE(onClock(arrow));
    EXPECT_EQ(movementOf(map->arrowOf("P1", "P2")), "start");
    EXPECT_EQ(border("P3"), "on");
    EXPECT_NE(border("P2"), "on");
    EXPECT_TRUE(testsupport::soundPlaying(*mixer, "SND_CAN_ATTACK"));
    // Half a second of frames lets "show" run out and change to "idle". The arrow has to be on the
    // clock for that, which is checked above.
    frames(30);
    EXPECT_EQ(movementOf(arrow), "idle");

    // An attack of cpuB from P4 on the ally's P2: the player's arrows go, the attacker's arrow
    // shows for 3 s, the target's button and a battle icon mark it until it is settled.
    announceAttack("P2", cpuB, cpuA);
    EXPECT_EQ(movementOf(arrow), "start");
    EXPECT_FALSE(onClock(arrow));
    EXPECT_EQ(border("P3"), "off");
    EXPECT_EQ(map->get_provinceUnderAttack(), "P2");
    EXPECT_EQ(movementOf(partOf("P2Button")), "over");
    // The event names the target and the two members but not where the attack starts; the map
    // picks the arrow from the attacker's P4 itself.
    const auto attackArrow = map->arrowOf("P4", "P2");
    EXPECT_EQ(movementOf(attackArrow), "show");
    // The arrow goes by time, while the mark on P2 stays until the end of the attack is announced
    // below.
    platform::Tweener::instance().advanceTime(3.1);
    EXPECT_EQ(movementOf(attackArrow), "start");
    ai::strategic::StrategicAttackEndedEvent ended("P2", cpuB, cpuA, cpuA);
    send(ended);
    EXPECT_EQ(map->get_provinceUnderAttack(), std::nullopt);
    EXPECT_EQ(movementOf(partOf("P2Button")), "idle");
}

TEST_F(StateStrategicMapTest, GaugesStepTowardTheOrganisationOfBorderProvincesEveryNinetyFrames) {
    // P2 goes to cpuB: P4's neighbours are all cpuB's, P3 still borders the human.
    provinces::ProvincesManager::get_instance().assignProvince(cpuB, "P2", false);
    auto& timer = cpuB->strategicInfo->get_actionTimer();
    // Sets cpuB's timer to 55 % of its run. frames() does not advance this clock itself, so the
    // value the gauges aim at stays put during the 720 frames of the loop.
    timer.start(1);
    clock->advanceMs(timer.get_totalSeconds() * 0.55 * 1000);
    open();
    std::vector<int> p3, p4;
    for (int cycle = 0; cycle < 8; ++cycle) {
        // A step falls on the first frame of each cycle, that is on frames 1, 91, 181 and so on.
        // The other 89 frames must leave the gauge as it was.
        frames(1);
        p3.push_back(map->activityOf("P3")->get_currentActivity());
        p4.push_back(map->activityOf("P4")->get_currentActivity());
        frames(StateStrategicMap::ACTIVITY_PERIOD - 1);
        EXPECT_EQ(map->activityOf("P3")->get_currentActivity(), p3.back()) << "only every 90th frame";
    }
    // One step per cycle from 0 up to 6, the level shown for 55 %, where it stays for the last two
    // cycles instead of overshooting.
    EXPECT_EQ(p3, (std::vector<int>{1, 2, 3, 4, 5, 6, 6, 6}));
    EXPECT_EQ(p4, (std::vector<int>(8, 0)));
    EXPECT_EQ(movementOf(map->activityOf("P3")->get_armature()), "6");
}

TEST_F(StateStrategicMapTest, AProvinceNobodyHoldsIsGreyWithoutActivityOrOwnerName) {
    addProvince("P5", "P2,P4");
    cpuB->strategicInfo->get_actionTimer().start(1);
    clock->advanceMs(1e9); // fully organised neighbours all round
    open();
    // Long enough for three steps, so a gauge that counted here would stand at 3 and not at 0.
    frames(StateStrategicMap::ACTIVITY_PERIOD * 3);
    EXPECT_EQ(movementOf(map->castleOf("P5")), "neutral");
    EXPECT_FALSE(onClock(map->castleOf("P5")));
    EXPECT_EQ(map->activityOf("P5")->get_currentActivity(), 0);
    tap("P5");
    EXPECT_EQ(tooltipText("MemberName"), "");
    EXPECT_EQ(tooltipText("ProvinceName"), "P5");
}

TEST_F(StateStrategicMapTest, ProvincesWithMissingBonesAreLeftOutWithATrace) {
    // P42 has no castle on the map armature; P5 names an empty neighbour and a gateway the map
    // armature does not draw; P6 names a neighbour it has no arrow toward.
    addProvince("P42", "P1");
    addProvince("P5", "P2,,P4", "FROZEN");
    addProvince("P6", "P1,P3");
    // Held by the human, P5 meets the condition for opening its gateway, so the empty gateway list
    // below is due to the missing bone. It also makes P4 an enemy neighbour of P5, whose arrow
    // must appear later.
    provinces::ProvincesManager::get_instance().assignProvince(human, "P5", false);
    platform::TraceCapture traces;
    open();
    EXPECT_TRUE(traces.contains("province P42 has no bone \"P42\""));
    EXPECT_EQ(map->castleOf("P42"), nullptr);
    EXPECT_TRUE(traces.contains("province P5 has no arrow toward \"\""));
    EXPECT_TRUE(traces.contains("province P6 has no arrow toward \"P1\""));
    EXPECT_NE(map->arrowOf("P6", "P3"), nullptr);
    EXPECT_TRUE(traces.contains("has no bone \"P5Gateway\""));
    EXPECT_TRUE(map->get_gateways().empty());
    // The rest of the map works: a tap on the ghost's spot finds nothing, the arrows come.
    waitUntilAttacksAllowed();
    EXPECT_EQ(movementOf(map->arrowOf("P5", "P4")), "show");
    // 91 frames include two gauge steps, on frames 1 and 91, so the periodic update also runs with
    // the incomplete provinces present. Nothing is compared; it has to get through.
    frames(StateStrategicMap::ACTIVITY_PERIOD + 1);
}

TEST_F(StateStrategicMapTest, AHeldGatewayLeadsToItsScenarioWithTheCampaignSaved) {
    addProvince("P9", "P6,P7,P8", "FROZEN");
    auto& registry = provinces::ProvincesManager::get_instance();
    // Held by another member: the gateway is not drawn and leads nowhere.
    registry.assignProvince(cpuB, "P9", false);
    open();
    EXPECT_TRUE(map->get_gateways().empty());
    // The gateway's part is still in the armature but hidden.
    EXPECT_FALSE(partOf("P9Gateway")->display()->visible());
    map->destroy();

    // The owner changes between two maps, and the gateway list is checked on the second one, which
    // is built after the change.
    registry.assignProvince(human, "P9", false);
    open();
    // Stops the test if the list is empty, as front() on the next line needs an element.
    ASSERT_EQ(map->get_gateways().size(), 1u);
    const auto& gateway = *map->get_gateways().front();
    EXPECT_EQ(gateway.gotoScenario, "FROZEN");
    EXPECT_TRUE(gateway.armature->display()->visible());
    const auto box = gateway.armature->getBone("Castle")->display()->getBounds(nullptr);
    const platform::Point at{box.x + box.width / 2, box.y + box.height / 2};
    // The same point belongs to the gateway and to no province, so a tap there cannot be taken for
    // a tap on a castle.
    EXPECT_EQ(map->determineGatewayId(at.x, at.y), "FROZEN");
    EXPECT_EQ(map->determineProvinceId(at.x, at.y), std::nullopt);
    give(human, "SOLDIER", 1); // known so far only to the member, not to the saved game
    // One tap is enough for a gateway, unlike a castle, which needs a second one. No tooltip
    // appears for it either.
    tapAt(at);
    EXPECT_EQ(map->update(), State::NEXT_AND_DESTROY);
    EXPECT_NE(std::dynamic_pointer_cast<app::StateInitScenario>(map->get_nextState()), nullptr);
    EXPECT_EQ(map->get_tooltip()->get_currentProvinceId(), std::nullopt);
    // The store holds the campaign as it was left, and the scenario to come.
    gamestate::GameState stored;
    // Reads the store into a separate state, so the comparison concerns what was really written
    // and not the record in memory.
    stored.fromObject(*zentho::gamestate::GameStateManager::get_instance().store().load());
    EXPECT_EQ(stored.get_currentScenario(), "FROZEN");
    // Brings the record in memory up to date for the comparison. The stored state was read before
    // this, so the new soldier can be in it only if the map saved the member on its own.
    human->strategicInfo->save();
    const auto& now = record()->getScenarioIdleInfo("MAIN");
    const auto& kept = stored.getScenarioIdleInfo("MAIN");
    ASSERT_NE(kept.find("human"), kept.end());
    EXPECT_EQ(kept.at("human"), now.at("human"));
}

TEST_F(StateStrategicMapTest, DestroyCancelsEverythingTheMapStartedLater) {
    open();
    // Keeps the view after the map is destroyed, so that its children can still be counted.
    const auto view = map->get__uiView();
    const int shown = view->numChildren();
    platform::Tweener::instance().advanceTime(0.2); // the loading picture is fading
    announceAttack("P2", cpuB, cpuA);               // the attacker's arrows hide 3 s later
    map->destroy();
    // The loading fade would have ended and taken its picture out before the view's own fade-out.
    platform::Tweener::instance().advanceTime(0.4);
    EXPECT_EQ(view->numChildren(), shown);
    // Nothing of the destroyed map runs, while it is kept or once it is gone: under the
    // sanitizers a late arrow hide would touch freed controllers.
    platform::Tweener::instance().advanceTime(3);
    map.reset();
    platform::Tweener::instance().advanceTime(3);
    WorldClock::clock().advanceTime(1);
    // No armature of the map may be left on the clock, not even the player's castle that ran on it
    // from the start.
    EXPECT_EQ(WorldClock::clock().size(), 0u);
}

TEST_F(StateStrategicMapTest, TheWonCampaignIsAnnouncedInThreeLines) {
    open();
    logMessagesAndSteps();
    FactionMemberEvent won(FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES, human);
    // The map must answer this one event with three separate texts, compared in order and with
    // nothing between them.
    send(won);
    const std::string text = std::string(events::TextMessageEvent::EVENT_TEXT_MESSAGE) + "|";
    EXPECT_EQ(messages->lines,
              (std::vector<std::string>{text + "Has crushed all his opponents!",
                                        text + "Conquered The Vardoms!", text + "New vardoms are waiting!"}));
}

TEST_F(StateStrategicMapTest, TutorialStepsOfTheMainScenario) {
    // Tutorial and log both start before open(), because the first step is sent while the map is
    // being opened.
    tutorial::TutorialManager::get_instance().start();
    logMessagesAndSteps();
    open();
    const std::string step = std::string(tutorial::TutorialStepEvent::EVENT_UNLOCK) + "|";
    EXPECT_EQ(messages->lines,
              std::vector<std::string>{step + tutorial::TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP});
    // Emptied so that the next comparison sees just what the tap sends.
    messages->lines.clear();
    tap("P1");
    EXPECT_EQ(messages->lines,
              std::vector<std::string>{step + tutorial::TutorialStepEvent::STEP_OPEN_CASTLE_POPUP});
    map->destroy();
    // With P2 held: each show says so, and the tutorial ends 3 s later.
    provinces::ProvincesManager::get_instance().assignProvince(human, "P2", false);
    // Starts a new log, so the steps of the first map are not counted for the second.
    logMessagesAndSteps();
    open();
    EXPECT_EQ(messages->lines,
              std::vector<std::string>{step + tutorial::TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2});
    platform::Tweener::instance().advanceTime(3.1);
    // Looks at the last line only, since the step sent on opening is still in the log.
    EXPECT_EQ(messages->lines.back(), step + tutorial::TutorialStepEvent::STEP_END);
    // A battle for P2 reports its attack before the battle replaces the bus.
    messages->lines.clear();
    map->gotoTacticaBattle(human, {cpuB}, {human}, "P2");
    EXPECT_EQ(messages->lines, std::vector<std::string>{step + tutorial::TutorialStepEvent::STEP_ATTACK_P2});
}

} // namespace
