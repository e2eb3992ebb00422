#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and crash-safe replacement of a file.
class AtomicFile {
public:
    // Writes `bytes` to a temporary file of its own beside `path` (created exclusively, so two writers,
    // even in two processes, never share one), syncs it to disk, renames it over `path` and syncs the
    // folder. On failure `path` keeps its old content and `error` says why. Thread-safe.
    static bool write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

    // The whole content, or none (with `error`) when the file cannot be opened or read, or holds
    // more than `maxBytes` (reading stops there, so a huge file costs no more memory than that).
    static std::optional<std::string> read(const std::filesystem::path& path, std::string* error = nullptr,
                                           std::size_t maxBytes = static_cast<std::size_t>(-1));

    // The temporary name this process's next write beside `path` tries first,
    // "<path>.tmp-<process id>-<sequence>". Whatever is found there is passed over for the next name.
    static std::filesystem::path temporaryPathFor(const std::filesystem::path& path);
    // Whether a file name is one of those temporary names (also the older fixed "<name>.json.tmp").
    static bool isTemporaryName(const std::string& fileName);
    // Removes the temporary files left in `folder` by writes that never reached their rename (a
    // killed process). Only for a folder no other process writes in; folders found at such names are
    // left alone. Returns how many files were removed.
    static int removeTemporaries(const std::filesystem::path& folder);

    // For tests: makes every write stop after the temporary file is synced, as if the program had
    // died before the rename. The write reports failure.
    static void setInterruptBeforeRename(bool interrupt);
};

} // namespace platform
