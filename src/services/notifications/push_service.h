#pragma once

#include <functional>
#include <string>

namespace engine {
class Lifetime;
}

namespace services {

struct PushMessage {
    std::string sender;
    std::string text;
};

struct PushHandlers {
    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const PushMessage&)> messageReceived;
};

// Messages sent to this device from outside the game.
class PushService {
public:
    virtual ~PushService() = default;

    // The device's token arrives on the next frame. The handlers end with their owner.
    virtual void Subscribe(const engine::Lifetime* owner, PushHandlers handlers) = 0;
};

}  // namespace services
