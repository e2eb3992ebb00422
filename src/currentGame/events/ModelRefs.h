#pragma once

// The model objects that events refer to; events hold plain references to live objects.
namespace currentGame::factions {
class Faction;
class FactionMember;
} // namespace currentGame::factions

namespace currentGame::sfx {
class SfxSprite;
} // namespace currentGame::sfx

namespace graph {
class Center;
} // namespace graph

namespace currentGame::mapElements::units {
class Unit;
} // namespace currentGame::mapElements::units
