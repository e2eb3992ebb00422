// The busiest battle frame, headless: a 20 x 20 shipped map with 40 units, one selected with its
// movement range, the reach from a hovered cell and the path repainted every frame, and effects
// playing over the units. CPU per frame of the battle's update and paint plus the display tree's
// vertex building; then the same with drawing in the software renderer. Goal: under 1 ms without
// drawing.
#include "CountingTarget.h"
#include "MedianTime.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/HeadlessBattle.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/IStateGameSubState.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"
#include "platform/GpuRenderer.h"
#include "platform/UserDataDir.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using currentGame::states::HeadlessBattle;

int main() {
    char folder[] = "/tmp/bench_battle_XXXXXX";
    if (!mkdtemp(folder)) return 1;
    platform::UserDataDir::setOverride(folder);
    auto stage = std::make_shared<platform::Stage>(800, 480);
    int result = 0;
    {
        HeadlessBattle::Setup setup;
        setup.province = "P3";
        setup.attackers = {"player1"};
        setup.defenders = {"cpu1"};
        setup.armies["player1"] = {{"SOLDIER", 1}};
        setup.armies["cpu1"] = {{"PEASANT", 1}};
        HeadlessBattle battle(setup, stage.get());
        battle.script("cpu1", HeadlessBattle::passive());
        if (!battle.start()) return 1;
        // Two blocks of 20 facing each other across the middle of the map.
        int placed = 0;
        for (int row = 6; row <= 10; ++row)
            for (int column = 4; column <= 15; ++column) {
                const bool mine = column < 10;
                if (column == 9 || column == 10 || placed >= 40) continue;
                if (battle.placeUnit(mine ? "player1" : "cpu1", mine ? "SOLDIER" : "PEASANT",
                                     battle.cellAt(column, row)))
                    ++placed;
            }
        battle.runUntil([&] { return battle.trigger("EndTurnButton"); }, 5);
        battle.runUntil([&] { return battle.subStateName() == "StateGame_UnitSelectedToMove"; }, 10);
        auto* game = battle.battle();
        auto* unit = game->get__selectedUnit();
        if (!unit) {
            std::printf("no unit selected (%s)\n", battle.subStateName().c_str());
            return 1;
        }
        const auto range = game->get_levelMap()->getMovementRange(*unit);
        graph::Center* hovered = range.empty() ? unit->get_positionNode() : range.back();
        game->get_subState()->processOverOnCenter(hovered);
        std::vector<graph::Center*> enemies;
        for (const auto& u : game->get_tacticBattleModel()->get_allUnits())
            if (u->get_owner() == std::optional<std::string>("cpu1"))
                enemies.push_back(u->get_positionNode());
        auto& bus = currentGame::events::MainEventDispatcher::get_instance();
        int frameIndex = 0;
        // Every few frames new effects start over the enemies; they play and end by themselves.
        const auto busyFrame = [&] {
            if (frameIndex++ % 6 == 0)
                for (std::size_t i = 0; i < 4; ++i) {
                    currentGame::ui::events::SfxEvent damage(
                        currentGame::ui::events::SfxEvent::EVENT_DAMAGE_TAKEN,
                        enemies[(frameIndex + i) % enemies.size()], -2);
                    bus.dispatchEvent(damage);
                }
            battle.frame();
        };
        for (int i = 0; i < 120; ++i)
            busyFrame(); // warm: pools filled, pictures decoded
        CountingTarget counting;
        const double update = medianMs(600, busyFrame);
        const double tree = medianMs(600, [&] {
            busyFrame();
            stage->render(counting, platform::RenderState{});
        });
        std::printf("battle frame, %d units, %zu range cells: update %.3f ms, update + display tree %.3f ms "
                    "(goal under 1 ms), %ld vertices per frame\n",
                    placed, range.size(), update, tree, counting.vertices / 600);

        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdl) {
            {
                platform::GpuRenderer renderer(sdl);
                renderer.renderStage(*stage, {0, 0, 800, 480});
                const double drawn = medianMs(120, [&] {
                    busyFrame();
                    renderer.renderStage(*stage, {0, 0, 800, 480});
                });
                std::printf("with drawing in the software renderer: %.3f ms per frame, %d draw calls\n",
                            drawn, renderer.drawCalls());
            }
            SDL_DestroyRenderer(sdl);
        } else {
            std::printf("no software renderer: %s\n", SDL_GetError());
            result = 1;
        }
        if (surface) SDL_FreeSurface(surface);
    }
    std::filesystem::remove_all(folder);
    return result;
}
