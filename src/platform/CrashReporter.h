#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace platform {

// Writes a report for every error that escapes a frame, and for a fatal signal, into a crash folder
// of the player's data directory; posts it to the crash-report endpoint only when one is set.
class CrashReporter {
public:
    struct Settings {
        std::string appId = "Tarnovel";
        std::string version;
        std::filesystem::path folder; // where the reports go
        std::string endpoint;         // empty: reports stay on disk
    };

    explicit CrashReporter(Settings settings);
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;
    ~CrashReporter();

    // Writes (and maybe posts) one report; returns the file written, empty when it could not be.
    // An error that repeats (the same text from the same place) is written once per run, and at
    // most kMaxReports are written: an error raised every frame must not fill the disk or stall
    // every frame on a post.
    std::filesystem::path report(const std::string& message, const std::string& where);
    static constexpr int kMaxReports = 50;

    // From now on SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGBUS write a short report before the process ends.
    // Only one reporter holds the signals at a time.
    void installSignalHandlers();
    void uninstallSignalHandlers();

    // Run data that goes into every report.
    void setFrame(std::uint64_t frame);
    const std::string& runId() const { return _runId; }
    const std::filesystem::path& folder() const { return _settings.folder; }
    int reportCount() const { return _count; }
    // Errors heard but not written: repeats, and any past the limit.
    int repeatCount() const { return _repeats; }

    // The report as it is written and posted (JSON).
    std::string buildReport(const std::string& message, const std::string& where) const;

private:
    bool post(const std::string& body) const;

    Settings _settings;
    std::string _runId;
    std::uint64_t _frame = 0;
    int _count = 0;
    int _repeats = 0;
    std::set<std::string> _reported; // where and message of each report written
    bool _signalsInstalled = false;
};

} // namespace platform
