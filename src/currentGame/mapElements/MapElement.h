#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <optional>
#include <string>

namespace graph {
class Center;
}
namespace zentho::skeletal {
class Armature;
}

namespace currentGame::mapElements {

// Everything that stands on a battle cell and is drawn in the element layer: units, buildings and
// the halves of raised terrain. The cell link is not owning; the battle owns its elements.
class MapElement : public platform::Sprite {
public:
    // Where an element that stands on no cell is drawn: far off the map.
    static constexpr double OFF_MAP = -10000;

    ~MapElement() override;

    // A cell: stands there, the sprite at the cell's point rounded down. None: leaves the old cell
    // (clearing its occupant when that is this element) and goes off the map.
    virtual void set_positionNode(graph::Center* cell);
    // A member id, or a text that names no member ("objective"), or none.
    virtual void set_owner(const std::optional<std::string>& id);
    virtual graph::Center* get_positionNode() const { return positionNode; }
    virtual const std::optional<std::string>& get_owner() const { return owner; }
    virtual const std::shared_ptr<zentho::skeletal::Armature>& get_armature() const { return armature; }

    std::optional<std::string> objectiveName; // name for objectives, deploy zones and look-ups
    int depthPriority = 0;                    // drawn later than others at the same y when higher
    int depth = 0;                            // child index given by the element layer's last sort

protected:
    graph::Center* positionNode = nullptr;
    std::optional<std::string> owner;
    std::shared_ptr<zentho::skeletal::Armature> armature;
};

} // namespace currentGame::mapElements
