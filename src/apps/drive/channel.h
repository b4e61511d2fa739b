#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <optional>
#include <string>

namespace apps {

// The line between the driver and a game that it runs: one JSON text a line over a socket. The
// driver asks and the game answers.
class Channel {
public:
    // The descriptor under which the game finds its end.
    static constexpr int GAME_END = 3;

    explicit Channel(int socket) : socket(socket) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void Send(const nlohmann::json& message) const;

    // Whether something arrives, or the other end goes, within that time.
    bool StirsWithin(std::chrono::milliseconds time) const;

    // Empty once the other end is gone.
    std::optional<nlohmann::json> Receive();

private:
    int socket;
    std::string unread;
};

}  // namespace apps
