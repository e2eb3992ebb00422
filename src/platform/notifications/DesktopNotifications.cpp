/*
 * Keeps scheduled notifications in a map by id and shows them when their wall-clock time has
 * passed. Nothing runs on a timer: update() has to be called regularly, compares each due time
 * with Services::clock() and hands what is due to the presenter. The JSON file mirrors the map and
 * is rewritten after each schedule, each cancelAll and each update that found something due.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "platform/AtomicFile.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/process/ProcessLauncher.h"

namespace platform {

DesktopNotifications::DesktopNotifications(std::filesystem::path file, Presenter presenter)
    : _file(std::move(file)), _presenter(std::move(presenter)) {
    // Calling an empty std::function throws, so update() relies on a presenter being set here.
    if (!_presenter) _presenter = &DesktopNotifications::showWithNotifySend;
}

std::shared_ptr<DesktopNotifications> DesktopNotifications::createForDesktop() {
    return std::make_shared<DesktopNotifications>(UserDataDir::get() / "notifications.json");
}

bool DesktopNotifications::showWithNotifySend(const std::string& title, const std::string& message) {
    // PATH is searched on the first call only, and the answer holds for the rest of the process.
    static const bool available = findExecutable("notify-send").has_value();
    if (!available) return false;
    // "--" ends the options, so a title beginning with a dash is still shown as text.
    return launchDetached("notify-send", {"--app-name=Tarnovel", "--", title, message});
}

void DesktopNotifications::schedule(int id, const std::string& title, const std::string& message,
                                    double dueAtSeconds, const std::string&,
                                    const nlohmann::ordered_json& payload) {
    // A second schedule of an id overwrites the first, so each id has one entry at most.
    _pending[id] = Pending{id, title, message, dueAtSeconds, payload};
    // Negative when the time has already passed; the next update() then shows it.
    const double in = dueAtSeconds - Services::clock().wallSeconds();
    trace("Local notification " + std::to_string(id) + " scheduled in " + formatDouble(in) + " s: " + title);
    writeFile();
}

void DesktopNotifications::cancelAll() {
    trace("Local notifications cancelled: " + std::to_string(_pending.size()) + " pending");
    _pending.clear();
    writeFile();
}

void DesktopNotifications::update() {
    if (_pending.empty()) return;
    const double now = Services::clock().wallSeconds();
    // Due entries leave the map before any presenter runs, so a presenter that schedules or
    // cancels cannot invalidate the iteration.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->second.dueAt <= now) {
            due.push_back(std::move(it->second));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    for (const auto& n : due) {
        // The entry is already gone from the map, so one that could not be shown is not tried
        // again.
        const bool shown = _presenter(n.title, n.message);
        trace("Local notification " + std::to_string(n.id) +
              (shown ? " shown: " : " due, no desktop service: ") + n.title);
    }
    writeFile();
}

void DesktopNotifications::writeFile() {
    if (_file.empty()) return;
    // Starting from an array makes an empty map come out as [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, n] : _pending)
        list.push_back({{"id", id},
                        {"title", n.title},
                        {"message", n.message},
                        {"dueAt", n.dueAt},
                        {"payload", n.payload}});
    nlohmann::ordered_json doc = {{"pending", list}};
    // Written whole or not at all: a full disk leaves the previous list in place.
    std::string error;
    // The replace handler turns invalid UTF-8 in a title into U+FFFD where dump() would otherwise
    // throw.
    const bool ok = AtomicFile::write(
        _file, doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n", &error);
    // Only the first of a run of failures is traced; a successful write arms the trace again.
    if (!ok && !_writeFailed) trace("Cannot write the notification list " + _file.string() + ": " + error);
    _writeFailed = !ok;
}

} // namespace platform
