#pragma once

#include <memory>
#include <vector>

namespace platform {

// Something the frame loop advances once per frame with the elapsed seconds.
class FrameClient {
public:
    virtual ~FrameClient() = default;
    virtual void advanceTime(double seconds) = 0;
};

// The clients advanced every frame, in the order they were added. Clients are held weakly: one that
// is freed simply drops out.
class FrameClock {
public:
    void add(const std::shared_ptr<FrameClient>& client);
    void remove(const FrameClient* client);
    bool contains(const FrameClient* client) const;
    void advanceTime(double seconds);
    std::size_t size() const { return _clients.size(); }

private:
    std::vector<std::weak_ptr<FrameClient>> _clients;
};

} // namespace platform
