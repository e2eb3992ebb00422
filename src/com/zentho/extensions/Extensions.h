#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace com::zentho::extensions {

// A picture handed to the maker's extension: RGBA pixels, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

using ExtensionArgument = std::variant<std::string, Bitmap>;

// A live context of a native extension: named calls with arguments and an optional text result.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    virtual std::optional<std::string> call(const std::string& function,
                                            const std::vector<ExtensionArgument>& arguments) = 0;
    virtual void dispose() = 0;
};

// The maker's own native extension. Nothing in the game calls it; on the desktop the extension is
// absent, so every call does nothing and `normalizeSavegame` gives an empty text.
class Extensions {
public:
    static constexpr const char* EXTENSION_ID = "com.zentho.extensions.Extensions";
    // Creates the context for an extension id with no context type; null when the platform lacks it.
    using ContextFactory = std::function<std::unique_ptr<ExtensionContext>(const std::string& extensionId)>;

    static void shareText(const std::string& title, const std::string& message);
    static void shareImage(const Bitmap& bmp, const std::string& title, const std::string& message = "");
    static void openRatings(const std::string& packageName);
    static std::string normalizeSavegame();
    static void dispose();

    static bool hasContext();
    static void setContextFactory(ContextFactory factory);
    static void reset();

private:
    static ExtensionContext* context();
};

} // namespace com::zentho::extensions
