#pragma once

#include "currentGame/provinces/Province.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::provinces {

// The current scenario's provinces, in table order, and the place where provinces change hands.
class ProvincesManager {
public:
    static ProvincesManager& get_instance();
    static void reset();

    // Stores the province under its id; a province with the same id replaces the earlier one.
    Province* addProvince(std::unique_ptr<Province> province);
    Province* getProvinceById(const std::string& id) const;
    std::vector<Province*> allProvincesIterator() const;
    std::vector<std::string> allProvincesIds() const;

    // The first member, in the factions registry's order, that owns the province; null for none.
    factions::FactionMember* getOwner(const std::string& provinceId) const;
    // Takes the province from every holder (the receiver included), then gives it to `member`.
    void assignProvince(factions::FactionMember* member, const std::string& provinceId, bool save = true);
    static bool isTutorial(const std::string& provinceId) { return provinceId == "P1"; }

private:
    tsl::ordered_map<std::string, std::unique_ptr<Province>> _provinces;
};

} // namespace currentGame::provinces
