#pragma once

#include "platform/RecordValue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// One named store of the local key-value storage: a file "<name>.json" in the user's data folder
// holding named slots of Values. Every kind comes back as it went in (an integer as an integer,
// a date as a date). A file that cannot be read is moved aside under a dated name before the store
// starts empty, so nothing the player saved is overwritten without a copy.
class LocalStore {
public:
    // Opens the store in UserDataDir::get().
    explicit LocalStore(std::string name);
    LocalStore(std::string name, std::filesystem::path folder);

    const std::string& name() const { return _name; }
    const std::filesystem::path& path() const { return _path; }

    // The slot's value, or null when the store lacks the slot.
    const Value* get(std::string_view slot) const { return _slots.find(slot); }
    void set(const std::string& slot, Value value) { _slots.set(slot, std::move(value)); }

    // Writes every slot to disk at once, atomically. Failures are traced and leave the old file whole.
    bool flush();

    // False when a damaged file could not be moved aside, or the file could not even be looked
    // for: writes are refused so it is not lost.
    bool writable() const { return _writable; }

    // Copies the file as it is to a dated name beside it (for a slot its owner cannot use), and
    // returns whether the copy exists. The file itself stays; when the copy fails, writes are refused.
    bool keepCopy(const std::string& reason);

private:
    void open();
    void setAside(const std::string& reason);
    std::filesystem::path asidePath() const;

    std::string _name;
    std::filesystem::path _path;
    Fields _slots;
    bool _writable = true;
};

} // namespace platform
