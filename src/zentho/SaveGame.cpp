#include "zentho/SaveGame.h"

namespace zentho {

SaveGame::SaveGame(const std::string& name) : _store(name) {
    checkPayload();
}

SaveGame::SaveGame(const std::string& name, const std::filesystem::path& folder) : _store(name, folder) {
    checkPayload();
}

void SaveGame::checkPayload() {
    const platform::Value* value = _store.get(SLOT);
    if (!value || value->isNull() || value->asRecord() || value->asMap()) return;
    // Not a record of named values: nothing can be taken from it. Keep the file as it is beside the
    // store, then start as on a first run, so the defaults written next replace only a copy.
    _store.keepCopy(std::string("its payload is of kind ") + platform::kindName(value->kind()) +
                    " instead of a record");
    _store.set(SLOT, platform::Value());
}

void SaveGame::save(platform::Value object) {
    _store.set(SLOT, std::move(object));
    _store.flushInBackground();
}

const platform::Value* SaveGame::load() const {
    const platform::Value* value = _store.get(SLOT);
    return value && !value->isNull() ? value : nullptr;
}

bool SaveGame::isFirstTime() const {
    return load() == nullptr;
}

} // namespace zentho
