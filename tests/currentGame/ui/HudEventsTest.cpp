// The HUD's request events: fixed types, defaults, and the unit an effect lands on.

#include "../support/HexGridFixture.h"

#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "currentGame/ui/events/GameUIPanelVisibilityEvent.h"
#include "currentGame/ui/events/GameUISfxEvent.h"
#include "currentGame/ui/events/GameUISpriteVisibilityEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "platform/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

using namespace currentGame::ui;
using namespace currentGame::ui::events;

TEST(HudEvents, FixedTypesAndDefaults) {
    GameUIMessageEvent message("No more moves");
    EXPECT_EQ(message.type(), "GameUIMessageEvent::SHOW_MESSAGE");
    EXPECT_EQ(message.time, 0.7);

    GameUIPanelVisibilityEvent panel(true, UIComponent::EXPLORE_PANEL, UIHideDirection::LEFT);
    EXPECT_EQ(panel.type(), "GameUIPanelVisibilityEvent::CHANGE_PANEL_VISIBILITY");
    EXPECT_TRUE(panel.bubbles());
    EXPECT_EQ(std::tuple(panel.time, panel.hidePercent, panel.disableMouse), std::tuple(1.5, 0.8, true));
    EXPECT_FALSE(GameUIPanelVisibilityEvent().visible);

    auto sprite = std::make_shared<platform::Sprite>();
    GameUISpriteVisibilityEvent slide(false, sprite, UIHideDirection::TOP, 0.5);
    EXPECT_EQ(slide.type(), "GameUISpriteVisibilityEvent::CHANGE_SPRITE_VISIBILITY");
    EXPECT_TRUE(slide.bubbles());
    auto copy = slide.clone();
    EXPECT_EQ(static_cast<GameUISpriteVisibilityEvent&>(*copy).sprite, sprite);
    EXPECT_EQ(static_cast<GameUISpriteVisibilityEvent&>(*copy).time, 0.5);

    GameUIEvent turn(GameUIEvent::SHOW_TURN_MESSAGE, std::nullopt, false, 3);
    EXPECT_EQ(std::get<int>(turn.data), 3);
    EXPECT_EQ(GameUIEvent(GameUIEvent::ACTIVATE_BUTTON, UIComponent::BUTTON_PAUSE).componentId,
              UIComponent::BUTTON_PAUSE);
    EXPECT_EQ(layoutChildName(UIComponent::LOWER_BUTTON_PANEL), "ButtonLowerBackground");
    EXPECT_EQ(std::string(GameUISfxEvent::EXPLOSION), "GameUIShowSfxEvent::EXPLOSION");
}

TEST(HudEvents, AnEffectNamesTheUnitStandingOnItsCell) {
    testsupport::HexGrid grid(2, 2);
    auto& unit = grid.place(0, 0, "p1");
    EXPECT_EQ(SfxEvent(SfxEvent::EVENT_HEAL_UNIT, &grid.at(0, 0)).targetUnit(), &unit);
    SfxEvent empty(SfxEvent::EVENT_ATTACK_NO_BONUS, &grid.at(1, 1));
    EXPECT_EQ(empty.targetUnit(), nullptr);
    EXPECT_EQ(empty.amount, 0);
    EXPECT_EQ(SfxEvent(SfxEvent::EVENT_DAMAGE_TAKEN).targetUnit(), nullptr);
    EXPECT_EQ(std::string(SfxEvent::EVENT_DAMAGE_TAKEN), "UnitEvent::EVENT_DAMAGE_TAKEN");
}
