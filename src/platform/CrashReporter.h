#pragma once

#include <cstdint>
#include <filesystem>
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
    std::filesystem::path report(const std::string& message, const std::string& where);

    // From now on SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGBUS write a short report before the process ends.
    // Only one reporter holds the signals at a time.
    void installSignalHandlers();
    void uninstallSignalHandlers();

    // Run data that goes into every report.
    void setFrame(std::uint64_t frame);
    const std::string& runId() const { return _runId; }
    const std::filesystem::path& folder() const { return _settings.folder; }
    int reportCount() const { return _count; }

    // The report as it is written and posted (JSON).
    std::string buildReport(const std::string& message, const std::string& where) const;

private:
    bool post(const std::string& body) const;

    Settings _settings;
    std::string _runId;
    std::uint64_t _frame = 0;
    int _count = 0;
    bool _signalsInstalled = false;
};

} // namespace platform
