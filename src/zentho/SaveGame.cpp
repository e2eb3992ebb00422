#include "zentho/SaveGame.h"

namespace zentho {

SaveGame::SaveGame(const std::string& name) : _store(name) {}

SaveGame::SaveGame(const std::string& name, const std::filesystem::path& folder) : _store(name, folder) {}

void SaveGame::save(const platform::Value& object) {
    _store.set(SLOT, object);
    _store.flush();
}

std::optional<platform::Value> SaveGame::load() const {
    const platform::Value* value = _store.get(SLOT);
    if (!value || value->isNull()) return std::nullopt;
    return *value;
}

bool SaveGame::isFirstTime() const {
    const platform::Value* value = _store.get(SLOT);
    return !value || value->isNull();
}

} // namespace zentho
