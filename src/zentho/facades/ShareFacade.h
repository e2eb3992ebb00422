#pragma once

#include <string>

namespace platform {
class DisplayObject;
}

namespace zentho::facades {

// Social sharing through the social network's extension; where the platform has none, nothing happens.
class ShareFacade {
public:
    // The game's application id on the social network when the deployment sets none.
    static constexpr const char* SOCIAL_APPLICATION_ID = "0000000000000000";
    // The deployment's application id from TARNOVEL_SOCIAL_APP_ID when it is 16 digits, else the
    // default above (a malformed setting is traced).
    static std::string applicationId();

    static ShareFacade& get_instance();
    static void reset();

    // Whether this platform offers the sharing extension (the desktop does not).
    static bool isSupported();

    void init();
    bool inited() const { return _inited; }
    // Shares a picture of `display` over the stage's size with the title and the message.
    void shareScreenshot(const platform::DisplayObject& display, const std::string& title,
                         const std::string& message);

private:
    bool _inited = false;
};

} // namespace zentho::facades
