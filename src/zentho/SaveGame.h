#pragma once

#include "platform/LocalStore.h"
#include "platform/RecordValue.h"

#include <filesystem>
#include <string>

namespace zentho {

// One named local store with the single slot "payload".
class SaveGame {
public:
    static constexpr const char* SLOT = "payload";

    // Opens, or creates when absent, the store of that name in the user's data folder.
    explicit SaveGame(const std::string& name);
    SaveGame(const std::string& name, const std::filesystem::path& folder);

    // Puts the object into the slot and flushes the store at once: the slot holds it on return, the
    // durable write runs on the store's writer thread. A failed write is only traced.
    void save(platform::Value object);
    // Waits until every save so far is on disk (or failed); false when the last one failed.
    bool waitForWrites() { return _store.waitForWrites(); }
    // Keeps a dated copy of the file before the next save writes over data that cannot be used.
    void keepCopy(const std::string& reason) { _store.keepCopy(reason); }
    // The slot's value; null while the slot is empty or holds null. Valid until the next save.
    const platform::Value* load() const;
    bool isFirstTime() const;

    const std::string& name() const { return _store.name(); }
    const std::filesystem::path& path() const { return _store.path(); }

private:
    void checkPayload();

    platform::LocalStore _store;
};

} // namespace zentho
