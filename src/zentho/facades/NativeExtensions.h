#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace zentho::facades {

// The advertising and offers network's native extension.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void showInterstitial(const std::string& placement) = 0;
    virtual void showRewardedAd(const std::string& placement, std::function<void()> onGranted,
                                std::function<void()> onDeclined, std::function<void()> onUnavailable) = 0;
    // Logs a named event with no parameter.
    virtual void logEvent(const std::string& name) = 0;
};

// The social network's native extension: login, sharing and its standard app events.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual bool supportsLogin() const = 0;
    virtual void initLogin(const std::string& applicationId, const std::string& second) = 0;
    virtual bool supportsImageSharing() const = 0;
    // Draws `display` into a transparent bitmap of width × height (clipped, smoothed) and shares it.
    virtual void shareImage(const platform::DisplayObject& display, int width, int height,
                            const std::string& title, const std::string& message) = 0;
    virtual void logCompletedTutorial(const std::string& contentType, const std::string& contentId,
                                      bool success) = 0;
    virtual void logAchievedLevel(const std::string& level) = 0;
};

// Which native extensions the platform offers. On the desktop there is no ad network and no social
// network, so both are null; tests install recording ones.
class NativeExtensions {
public:
    static AdNetwork* adNetwork();
    static SocialNetwork* socialNetwork();
    static void setAdNetwork(std::shared_ptr<AdNetwork> network);
    static void setSocialNetwork(std::shared_ptr<SocialNetwork> network);
    static void reset();
};

} // namespace zentho::facades
