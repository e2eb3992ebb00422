#pragma once

#include "currentGame/idle/utils/SelfFactory.h"

#include <string>

namespace currentGame::idle::resources {

// A kind of stock a member holds: the money ("MONEY") or one kind of unit.
class IdleResource : public utils::SelfFactory<IdleResource> {
public:
    static constexpr const char* MONEY = "MONEY";

    explicit IdleResource(const zentho::config::RowMap& row);

    std::string id;
    std::string name;
    bool isUnit;
    std::string icon;
    int order = 0;
};

} // namespace currentGame::idle::resources
