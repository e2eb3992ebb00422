/*
 * Turns errors into JSON files along two separate paths. Ordinary errors go through report, which
 * drops repeats, builds the body, writes it to the crash folder and posts it when an endpoint is
 * set. Fatal signals go to a handler that works from global buffers filled at installation, since
 * building strings or JSON there is not async-signal-safe. Those globals serve one reporter at a
 * time, so installing for a second one first uninstalls the other.
 */
#include "platform/CrashReporter.h"

#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/net/HttpPoster.h"

#include <SDL.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>
#include <sys/utsname.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace platform {

namespace {

// Everything the signal handler touches is prepared in advance: it may only call async-signal-safe
// functions (open, write, close, sigaction, raise) and read these fixed buffers.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
char gSignalPath[4096];
char gSignalHeader[2048];
std::size_t gSignalHeaderLength = 0;
struct sigaction gPrevious[sizeof(kFatalSignals) / sizeof(int)];
const CrashReporter* gSignalOwner = nullptr;
std::atomic<std::uint64_t> gFrame{0};

void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

// Formats by hand because the usual formatting functions are not async-signal-safe. Digits come
// out lowest first and are then reversed: 305 gives 5, 0, 3 and is written as 305. The do loop
// still yields one digit for zero, and a 64-bit value needs at most 20.
void writeNumber(int fd, std::uint64_t value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 24);
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    writeAll(fd, text, static_cast<std::size_t>(n));
}

// The signal is blocked while its handler runs, so the raise at the end takes effect once the
// handler returns. When the file cannot be opened the report is skipped, but the process still
// ends by the signal.
void onFatalSignal(int signal) {
    const int fd = ::open(gSignalPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        writeAll(fd, gSignalHeader, gSignalHeaderLength);
        writeNumber(fd, static_cast<std::uint64_t>(signal));
        static const char frame[] = ",\n  \"frame\": ";
        writeAll(fd, frame, sizeof(frame) - 1);
        writeNumber(fd, gFrame.load(std::memory_order_relaxed));
        writeAll(fd, "\n}\n", 3);
        ::close(fd);
    }
    // Back to the default action and deliver again, so the process ends as the signal says.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(signal, &dfl, nullptr);
    ::raise(signal);
}

std::string systemText() {
    struct utsname u {};
    std::string os = SDL_GetPlatform();
    if (::uname(&u) == 0) os += std::string(" ") + u.sysname + " " + u.release + " " + u.machine;
    return os;
}

// Keeps the low 32 bits as eight digits, filled from the right: 255 gives 000000ff.
std::string hexOf(std::uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = digits[v & 0xf];
    return s;
}

} // namespace

// Reads the service clock and random source, so both must be in place first. The salt makes it
// unlikely that two runs begun in the same second share file names.
CrashReporter::CrashReporter(Settings settings) : _settings(std::move(settings)) {
    const auto seconds = static_cast<long long>(Services::clock().wallSeconds());
    const auto salt = static_cast<std::uint64_t>(Services::random().next() * 4294967296.0);
    _runId = _settings.appId + "-" + std::to_string(seconds) + "-" + hexOf(salt);
}

void CrashReporter::setFrame(std::uint64_t frame) {
    _frame = frame;
    // The signal handler reads this copy, not the reporter. Relaxed order is enough because no
    // other data is published through it.
    if (_signalsInstalled) gFrame.store(frame, std::memory_order_relaxed);
}

CrashReporter::~CrashReporter() {
    uninstallSignalHandlers();
}

// _count is raised only after this returns, so the index is one ahead of it and matches the number
// in the file name.
std::string CrashReporter::buildReport(const std::string& message, const std::string& where) const {
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    nlohmann::json report = {{"runId", _runId},
                             {"message", message},
                             {"where", where},
                             {"system",
                              {{"os", systemText()},
                               {"cpuCount", SDL_GetCPUCount()},
                               {"ramMb", SDL_GetSystemRAM()},
                               {"sdl", std::to_string(sdl.major) + "." + std::to_string(sdl.minor) + "." +
                                           std::to_string(sdl.patch)}}},
                             {"run",
                              {{"app", _settings.appId},
                               {"version", _settings.version},
                               {"programMs", formatDouble(Services::clock().programMs())},
                               {"wallSeconds", formatDouble(Services::clock().wallSeconds())},
                               {"frame", _frame},
                               {"reportIndex", _count + 1}}}};
    // An error's text may quote bytes that are not UTF-8 (a path, a broken file); a strict dump
    // would throw from inside the handler that reports the first error.
    return report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::filesystem::path CrashReporter::report(const std::string& message, const std::string& where) {
    // The limit is tested first, so once it is reached nothing more is added to _reported. insert
    // answers false for a place and message seen before.
    if (_count >= kMaxReports || !_reported.insert(where + '\n' + message).second) {
        if (++_repeats == 1)
            trace("Crash reported again (" + where + "): " + message + "; repeats are not written");
        return {};
    }
    const std::string body = buildReport(message, where);
    ++_count;
    trace("Crash reported (" + where + "): " + message);
    std::error_code ec;
    std::filesystem::create_directories(_settings.folder, ec);
    const auto file = _settings.folder / (_runId + "-" + std::to_string(_count) + ".json");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << body << '\n';
    // Closing flushes the buffer, so a full disk shows in the stream state tested next.
    out.close();
    std::filesystem::path written = out ? file : std::filesystem::path{};
    if (written.empty()) trace("Cannot write the crash report " + file.string());
    // Posting does not depend on the file: the body is sent even when it could not be written to
    // disk.
    if (!_settings.endpoint.empty() && !post(body))
        trace("Cannot post the crash report to " + HttpPoster::traceableAddress(_settings.endpoint));
    return written;
}

bool CrashReporter::post(const std::string& body) const {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, _settings.endpoint.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    // The caller waits for the transfer, so this bounds the delay to 5 seconds.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Makes an HTTP status of 400 or above count as a failure.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}

void CrashReporter::installSignalHandlers() {
    if (_signalsInstalled) return;
    // Otherwise gPrevious would save onFatalSignal itself as the earlier action, and uninstalling
    // would put it back.
    if (gSignalOwner) const_cast<CrashReporter*>(gSignalOwner)->uninstallSignalHandlers();
    std::error_code ec;
    // The handler only opens the file, so its folder has to exist beforehand.
    std::filesystem::create_directories(_settings.folder, ec);
    const std::string path = (_settings.folder / (_runId + "-signal.json")).string();
    // A JSON object whose last member, the signal number, the handler appends.
    using nlohmann::json;
    const auto text = [](const std::string& s) {
        return json(s).dump(-1, ' ', false, json::error_handler_t::replace);
    };
    const std::string open = "{\n  \"runId\": " + text(_runId) + ",\n  \"app\": " + text(_settings.appId) +
                             ",\n  \"version\": " + text(_settings.version) +
                             ",\n  \"system\": " + text(systemText()) +
                             ",\n  \"message\": \"fatal signal\",\n  \"signal\": ";
    // The path needs one more byte for its terminating zero; the header is written by its length.
    // When either does not fit, no handler is installed.
    if (path.size() >= sizeof(gSignalPath) || open.size() >= sizeof(gSignalHeader)) {
        trace("Crash folder path too long for signal reports: " + path);
        return;
    }
    // The buffers are filled before the handlers go in, as a signal may arrive right after the
    // first sigaction call.
    std::memcpy(gSignalPath, path.c_str(), path.size() + 1);
    std::memcpy(gSignalHeader, open.data(), open.size());
    gSignalHeaderLength = open.size();
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        ::sigaction(kFatalSignals[i], &action, &gPrevious[i]);
    gSignalOwner = this;
    _signalsInstalled = true;
}

// Restores the actions saved at installation. The destructor calls this too, so gSignalOwner does
// not outlive its reporter.
void CrashReporter::uninstallSignalHandlers() {
    if (!_signalsInstalled) return;
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        ::sigaction(kFatalSignals[i], &gPrevious[i], nullptr);
    gSignalOwner = nullptr;
    _signalsInstalled = false;
}

} // namespace platform
