/*
 * Holds named slots in memory and mirrors them to one record file. Construction reads and checks
 * that file; one that fails the checks is moved or copied away. If that fails too, `_writable`
 * turns false and both flush methods refuse to write for as long as the object lives. Changed
 * slots reach the disk only through a flush, which hands a snapshot to the background writer.
 */
#include "platform/LocalStore.h"

#include "platform/AtomicFile.h"
#include "platform/Numbers.h"
#include "platform/RecordText.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"

#include <ctime>
#include <system_error>

namespace platform {

namespace {
// Compared for equality when a store is opened, so changing it makes every file written before
// count as unreadable and be set aside.
constexpr int kFormatVersion = 1;

// "20261230-021500" in UTC, from the injectable wall clock.
std::string stamp() {
    // A clock gone wild (non-finite or out of range) names the copy after the epoch instead.
    std::time_t t = static_cast<std::time_t>(toIntOr(Services::clock().wallSeconds(), 0));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y%m%d-%H%M%S", &tm);
    return buffer;
}
} // namespace

LocalStore::LocalStore(std::string name) : LocalStore(name, UserDataDir::get()) {}

// `_path` is built from `_name`, so `_name` must stay declared before it: members are initialised
// in the order of their declaration.
LocalStore::LocalStore(std::string name, std::filesystem::path folder)
    : _name(std::move(name)), _path(std::move(folder) / (_name + ".json")) {
    open();
}

LocalStore::~LocalStore() = default;

void LocalStore::open() {
    std::error_code ec;
    // exists() answers false both for a missing file and for a failed look; only `ec` tells them
    // apart. A missing file is an ordinary first run and leaves the store writable.
    if (!std::filesystem::exists(_path, ec)) {
        if (ec) {
            // Whatever is there stays untouched: a save we cannot see must not be written over.
            _writable = false;
            trace("Cannot look for the saved game " + _path.string() + " (" + ec.message() +
                  "); starting fresh without writing over it in this run");
        }
        return;
    }
    const RecordLimits limits;
    std::string error;
    auto content = AtomicFile::read(_path, &error, limits.maxBytes);
    if (!content) {
        setAside(error);
        return;
    }
    try {
        Value file = RecordText::read(*content, limits);
        const Record* record = file.asRecord();
        const Value* name = record ? record->fields.find("store") : nullptr;
        const Value* version = record ? record->fields.find("version") : nullptr;
        const Value* slots = record ? record->fields.find("slots") : nullptr;
        // The stored name is checked too, so another store's file put at this path is not taken
        // for this one. The throw shares the handler below with the parser's errors.
        if (!name || !(*name == Value(_name)) || !version || !(*version == Value(kFormatVersion)) || !slots ||
            !slots->asRecord())
            throw RecordReadError("it is not a store of this game");
        _slots = std::move(slots->asRecord()->fields);
    } catch (const RecordReadError& e) {
        setAside(e.what());
    }
}

// Looks for a free name: first the plain stamp, then the stamp with "-1", "-2" and so on, for
// files set aside within the same second.
std::filesystem::path LocalStore::asidePath() const {
    const std::string when = stamp();
    auto aside = _path;
    aside += ".damaged-" + when;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = _path;
        aside += ".damaged-" + when + "-" + std::to_string(n);
    }
    return aside;
}

bool LocalStore::keepCopy(const std::string& reason) {
    // No write was asked for since that copy, so a second one would only repeat it.
    if (!_copySinceLastWrite.empty()) {
        trace("The saved game " + _path.string() + " cannot be used as it is (" + reason +
              "); its copy is kept as " + _copySinceLastWrite.string());
        return true;
    }
    waitForWrites(); // the copy shows the file as the last write left it
    std::error_code ec;
    // When the look itself fails, the code goes on to the copy, whose own failure then closes the
    // store for writing.
    if (!std::filesystem::exists(_path, ec) && !ec) return true; // nothing on disk to lose
    const auto aside = asidePath();
    std::filesystem::copy_file(_path, aside, ec);
    if (ec) {
        _writable = false;
        trace("The saved game " + _path.string() + " cannot be used as it is (" + reason +
              ") nor copied aside (" + ec.message() + "); nothing is written over it in this run");
        return false;
    }
    _copySinceLastWrite = aside;
    trace("The saved game " + _path.string() + " cannot be used as it is (" + reason + "); kept a copy as " +
          aside.string() + " before it is written over");
    return true;
}

// A rename is tried first and a copy second. After a copy the damaged file is still at `_path`,
// where the next write may replace it. Only when both fail is the store closed for writing.
void LocalStore::setAside(const std::string& reason) {
    _slots = Fields();
    const auto aside = asidePath();
    std::error_code ec;
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        std::error_code copyError;
        std::filesystem::copy_file(_path, aside, copyError);
        if (copyError) {
            _writable = false;
            trace("The saved game " + _path.string() + " cannot be read (" + reason + ") nor copied aside (" +
                  copyError.message() + "); starting fresh without writing over it in this run");
            return;
        }
    }
    trace("The saved game " + _path.string() + " cannot be read (" + reason + "); kept it as " +
          aside.string() + " and starting fresh");
}

bool LocalStore::flush() {
    // Tested here although flushInBackground tests it as well: that method returns nothing, and
    // without a writer waitForWrites would report success.
    if (!_writable) {
        trace("The saved game " + _path.string() + " was not written: the unreadable file there is kept");
        return false;
    }
    flushInBackground();
    return waitForWrites();
}

void LocalStore::flushInBackground() {
    if (!_writable) {
        trace("The saved game " + _path.string() + " was not written: the unreadable file there is kept");
        return;
    }
    // Made at the first write, so a store that is only read never has a writer. The callback holds
    // its own copy of the path text and so touches no member of the store from the writer's
    // thread.
    if (!_writer) {
        _writer = std::make_unique<BackgroundWriter>(_path, [path =
                                                                 _path.string()](const std::string& error) {
            trace("The saved game " + path + " was not written (" + error + "); the previous save is kept");
        });
    }
    // Text building and the durable write happen on the writer thread, from this copy of the slots.
    Record file{{{"store", _name}, {"version", kFormatVersion}, {"slots", Record{_slots}}}};
    _writer->request([file = std::move(file)] { return RecordText::write(file); });
    // The file is about to change, so the kept copy no longer stands for it and the next keepCopy
    // has to make a new one.
    _copySinceLastWrite.clear();
}

bool LocalStore::waitForWrites() {
    // Without a writer no write was ever asked for, which counts as success.
    return _writer ? _writer->wait() : true;
}

} // namespace platform
