#include "zentho/SaveGame.h"

namespace zentho {

SaveGame::SaveGame(const std::string& name) : _store(name) {}

SaveGame::SaveGame(const std::string& name, const std::filesystem::path& folder) : _store(name, folder) {}

void SaveGame::save(const platform::Value& object) {
    _store.set(SLOT, object);
    _store.flush();
}

const platform::Value* SaveGame::load() const {
    const platform::Value* value = _store.get(SLOT);
    return value && !value->isNull() ? value : nullptr;
}

bool SaveGame::isFirstTime() const {
    return load() == nullptr;
}

} // namespace zentho
