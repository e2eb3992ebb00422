/*
 * Hangs real name signs into armatures built from the shipped campaign-map art and checks what the
 * player would see. Before each test the registries are emptied and refilled with the scenario
 * table, the skeleton data, the interface atlas and the font, so a gateway can look up its target
 * and lay out its sign. The tests reach that sign from two sides, through the armature's Text bone
 * and through the view the gateway reports, and expect both to agree. Traces are captured from
 * before the gateway is constructed, so its warnings, or their absence, are checked too.
 */
#include "currentGame/provinces/Gateway.h"

#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/scenarios/Scenario.h"
#include "platform/Trace.h"
#include "platform/text/BitmapFont.h"
#include "platform/ui/Panel.h"
#include "platform/ui/XmlView.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"

#include <gtest/gtest.h>

using currentGame::provinces::Gateway;
using zentho::skeletal::factorys::ArmatureManager;

namespace {

// The shipped campaign-map armatures, interface atlas, font and scenario table.
class GatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These registries live as long as the process, so clearing them here also covers whatever
        // a test outside this fixture left behind.
        resetAll();
        currentGame::config::ScenariosConfig::get_instance().load(currentGame::config::ScenariosConfig::PATH);
        ArmatureManager::get_instance().parseData(
            "img/MAIN_output/skeleton.xml", "img/MAIN_output/texture.xml", "img/MAIN_output/texture.png");
        auto& assets = zentho::media::GameAssetsManager::get_instance();
        assets.enqueueTextureAtlas("ui", "screens/textures/ui.png", "screens/textures/ui.xml");
        assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
        // The enqueue calls have to come first, as this call works through what they queued. No
        // callback is passed and the tests use the assets straight away, so loading must be
        // finished when it returns.
        assets.loadQueue(nullptr);
    }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        currentGame::scenarios::Scenario::reset();
        currentGame::config::ScenariosConfig::reset();
        ArmatureManager::reset();
        zentho::media::GameAssetsManager::reset();
        platform::FontRegistry::reset();
    }
    static std::shared_ptr<zentho::skeletal::Armature> gatewayArmature() {
        return ArmatureManager::get_instance().buildArmature("Map/Gateway");
    }
    // Only for armatures that have a Text bone, because the bone is used without a null check.
    static std::shared_ptr<zentho::skeletal::Armature> textOf(const zentho::skeletal::Armature& armature) {
        return armature.getBone("Text")->childArmature();
    }
    // The view is tested first because it is null for a gateway without a sign and after
    // destroy().
    static bool shows(const zentho::skeletal::Armature& text, const Gateway& gateway) {
        return gateway.get_view() && text.display()->contains(gateway.get_view()->sprite().get());
    }
};

TEST_F(GatewayTest, HangsTheTargetScenariosNameUnderTheGateway) {
    platform::TraceCapture traces;
    auto armature = gatewayArmature();
    ASSERT_NE(armature, nullptr);
    Gateway gateway(armature, "FROZEN");
    // The message after the expectation is evaluated only on failure, so front() is not called on
    // an empty list.
    EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();
    EXPECT_TRUE(gateway.leadsSomewhere());
    EXPECT_EQ(gateway.gotoScenario, "FROZEN");
    const auto text = textOf(*armature);
    EXPECT_FALSE(text->display()->touchable()); // taps reach the gateway's castle, not its sign
    ASSERT_TRUE(shows(*text, gateway));
    const auto& view = *gateway.get_view();
    EXPECT_EQ(view.findText(Gateway::NAME_CONTROL)->text(), "The Frozen North");
    // The plate has grown around the laid-out name and hangs centred from the bone.
    const auto* name = view.findText(Gateway::NAME_CONTROL);
    const auto* plate = view.find<platform::Panel>("Plate");
    ASSERT_NE(plate, nullptr);
    // Both boxes are measured in the view's own space, so they can be compared with each other and
    // with its pivot.
    const auto nameBox = name->getBounds(view.sprite().get());
    const auto plateBox = plate->getBounds(view.sprite().get());
    EXPECT_GT(nameBox.width, 50);
    EXPECT_GT(plateBox.width, nameBox.right());
    EXPECT_GT(plateBox.bottom(), nameBox.bottom());
    // A plate 120 wide, for example, needs a pivot of 60 to hang centred.
    EXPECT_DOUBLE_EQ(view.sprite()->pivotX(), plateBox.width / 2);
    // The armature rebuilds its display when its bones change depth: the sign stays.
    text->updateBonesZ();
    EXPECT_TRUE(shows(*text, gateway));
    gateway.destroy();
    EXPECT_EQ(gateway.get_view(), nullptr);
    EXPECT_EQ(text->display()->numChildren(), 1); // the bone's own picture only
    // A rebuild after destroy() must get through without the sign.
    text->updateBonesZ();
}

TEST_F(GatewayTest, LeadsNowhereWithoutAScenarioAndShowsNothingWithoutATextArmature) {
    platform::TraceCapture traces;
    auto armature = gatewayArmature();
    Gateway nowhere(armature, "ATLANTIS");
    EXPECT_FALSE(nowhere.leadsSomewhere());
    EXPECT_EQ(nowhere.get_view(), nullptr);
    EXPECT_TRUE(traces.contains("Gateway to unknown scenario ATLANTIS skipped"));
    // A map armature without the bone, or no armature at all: the gateway still leads on.
    for (auto bare : {ArmatureManager::get_instance().buildArmature("Map/Arrow"),
                      std::shared_ptr<zentho::skeletal::Armature>()}) {
        // Both passes expect the same text, so the first pass's trace must not satisfy the second.
        traces.clear();
        Gateway signless(bare, "MAIN");
        EXPECT_TRUE(signless.leadsSomewhere());
        EXPECT_EQ(signless.get_gatewayName(), "The Vardoms");
        EXPECT_EQ(signless.get_view(), nullptr);
        EXPECT_TRUE(traces.contains("has no bone \"Text\""));
    }
}

} // namespace
