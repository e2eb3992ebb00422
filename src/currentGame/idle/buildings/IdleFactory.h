#pragma once

#include "currentGame/idle/buildings/IdleUpgradableBuilding.h"
#include "currentGame/idle/utils/SelfFactory.h"

#include <tsl/ordered_map.h>

namespace currentGame::idle::buildings {

// A building whose level makes its products trainable.
class IdleFactory : public IdleUpgradableBuilding, public utils::SelfFactory<IdleFactory> {
public:
    using Products = tsl::ordered_map<std::string, int>;

    explicit IdleFactory(const zentho::config::RowMap& row);

    // Sets the level the product needs; the highest such level is kept in maxProductNeededLevel.
    void addProduct(const std::string& productId, int level);
    const Products& get_products() const { return _products; }

    int order;
    int maxProductNeededLevel = 0;

private:
    Products _products;
};

} // namespace currentGame::idle::buildings
