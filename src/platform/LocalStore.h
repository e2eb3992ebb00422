#pragma once

#include "platform/BackgroundWriter.h"
#include "platform/RecordValue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// One named store of the local key-value storage: a file "<name>.json" in the user's data folder
// holding named slots of Values. Every kind comes back as it went in (an integer as an integer,
// a date as a date). A file that cannot be read is moved aside under a dated name before the store
// starts empty, so nothing the player saved is overwritten without a copy. Writes run on a thread of
// the store's own; the last one asked for is finished before the store goes.
class LocalStore {
public:
    // Opens the store in UserDataDir::get().
    explicit LocalStore(std::string name);
    LocalStore(std::string name, std::filesystem::path folder);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    const std::string& name() const { return _name; }
    const std::filesystem::path& path() const { return _path; }

    // The slot's value, or null when the store lacks the slot.
    const Value* get(std::string_view slot) const { return _slots.find(slot); }
    void set(const std::string& slot, Value value) { _slots.set(slot, std::move(value)); }

    // Writes every slot to disk at once, atomically, and waits for it. Failures are traced and leave
    // the old file whole.
    bool flush();
    // The same write, returning as soon as the slots are copied for the writer thread. Asked for while
    // another write is under way, it is merged into the latest. A failure is traced from that thread.
    void flushInBackground();
    // Waits for every write asked for so far; false when the last one failed.
    bool waitForWrites();

    // False when a damaged file could not be moved aside, or the file could not even be looked
    // for: writes are refused so it is not lost.
    bool writable() const { return _writable; }

    // Copies the file as it is to a dated name beside it, before the next write replaces data its owner
    // cannot use, and returns whether a copy exists. One copy serves every such call until the next
    // write. The file itself stays; when the copy fails, writes are refused.
    bool keepCopy(const std::string& reason);

private:
    void open();
    void setAside(const std::string& reason);
    std::filesystem::path asidePath() const;

    std::string _name;
    std::filesystem::path _path;
    Fields _slots;
    bool _writable = true;
    std::filesystem::path _copySinceLastWrite; // empty when no copy was kept since the last write
    std::unique_ptr<BackgroundWriter> _writer; // last: it finishes its work before the rest goes
};

} // namespace platform
