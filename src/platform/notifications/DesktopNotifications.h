#pragma once

#include "platform/notifications/DeviceNotifications.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Local notifications on the desktop. What is scheduled and cancelled is traced and kept in a file in
// the user's data folder; a notification that falls due while the game still runs is shown through the
// desktop's notification command when there is one. Nothing fires once the game has ended.
class DesktopNotifications final : public DeviceNotifications {
public:
    // Shows one notification; the default runs `notify-send` with an argument vector.
    using Presenter = std::function<bool(const std::string& title, const std::string& message)>;

    struct Pending {
        int id = 0;
        std::string title;
        std::string message;
        double dueAt = 0;
        nlohmann::ordered_json payload;
    };

    explicit DesktopNotifications(std::filesystem::path file, Presenter presenter = {});
    // The file "notifications.json" in the user's data folder, presented with notify-send.
    static std::shared_ptr<DesktopNotifications> createForDesktop();
    static bool showWithNotifySend(const std::string& title, const std::string& message);

    void schedule(int id, const std::string& title, const std::string& message, double dueAtSeconds,
                  const std::string& extra, const nlohmann::ordered_json& payload) override;
    void cancelAll() override;
    void setResumeHandler(ResumeHandler handler) override { _resume = std::move(handler); }
    void update() override;

    const std::map<int, Pending>& pending() const { return _pending; }
    const std::filesystem::path& file() const { return _file; }

private:
    void writeFile();

    std::filesystem::path _file;
    Presenter _presenter;
    ResumeHandler _resume;
    std::map<int, Pending> _pending;
    bool _writeFailed = false;
};

} // namespace platform
