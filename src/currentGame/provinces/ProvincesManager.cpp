/*
 * Owns the provinces by id and answers who holds them. Ownership is not stored here: it lives in
 * each member's strategic info, so getOwner and assignProvince go through the factions registry
 * every time. Pointers handed out stay owned by the map and end with reset or with a replacement
 * under the same id.
 */
#include "currentGame/provinces/ProvincesManager.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"

namespace currentGame::provinces {

namespace {
std::unique_ptr<ProvincesManager>& slot() {
    static std::unique_ptr<ProvincesManager> instance;
    return instance;
}
} // namespace

ProvincesManager& ProvincesManager::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<ProvincesManager>();
    return *s;
}

void ProvincesManager::reset() {
    slot().reset();
}

Province* ProvincesManager::addProvince(std::unique_ptr<Province> province) {
    if (!province) return nullptr;
    auto* raw = province.get();
    // A repeated id keeps its place in the order but destroys the earlier province.
    _provinces[raw->id] = std::move(province);
    return raw;
}

Province* ProvincesManager::getProvinceById(const std::string& id) const {
    auto it = _provinces.find(id);
    return it == _provinces.end() ? nullptr : it->second.get();
}

std::vector<Province*> ProvincesManager::allProvincesIterator() const {
    std::vector<Province*> all;
    for (const auto& [id, province] : _provinces)
        all.push_back(province.get());
    return all;
}

std::vector<std::string> ProvincesManager::allProvincesIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, province] : _provinces)
        ids.push_back(id);
    return ids;
}

factions::FactionMember* ProvincesManager::getOwner(const std::string& provinceId) const {
    for (auto* member : factions::FactionsManager::get_instance().getAllMembers())
        if (member->strategicInfo && member->strategicInfo->ownsProvince(provinceId)) return member;
    return nullptr;
}

// A null member, or one without strategic info, leaves the province with no owner.
void ProvincesManager::assignProvince(factions::FactionMember* member, const std::string& provinceId,
                                      bool save) {
    // Goes through every member instead of stopping at getOwner's first hit, so the province ends
    // with at most one holder even if several had it.
    for (auto* holder : factions::FactionsManager::get_instance().getAllMembers())
        if (holder->strategicInfo && holder->strategicInfo->ownsProvince(provinceId))
            holder->strategicInfo->unAssignProvince(provinceId, save);
    if (member && member->strategicInfo) member->strategicInfo->assignProvince(provinceId, save);
}

} // namespace currentGame::provinces
