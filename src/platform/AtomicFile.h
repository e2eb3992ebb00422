#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and crash-safe replacement of a file.
class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `path`, syncs it to disk, renames it over `path` and
    // syncs the folder. On failure `path` keeps its old content and `error` says why.
    static bool write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

    // The whole content, or none (with `error`) when the file cannot be opened or read, or holds
    // more than `maxBytes` (reading stops there, so a huge file costs no more memory than that).
    static std::optional<std::string> read(const std::filesystem::path& path, std::string* error = nullptr,
                                           std::size_t maxBytes = static_cast<std::size_t>(-1));

    static std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

    // For tests: makes every write stop after the temporary file is synced, as if the program had
    // died before the rename. The write reports failure.
    static void setInterruptBeforeRename(bool interrupt);
};

} // namespace platform
