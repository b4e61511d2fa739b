#pragma once

#include "server/world.h"

namespace bench {

// Many players on loopback, all driven from one thread. Players go by the order in which they
// joined. Anything that the server refuses, and a lost connection, is thrown.
class Crowd {
public:
    Crowd();
    ~Crowd();

    void Join(int port, const Account& account);

    // `fields` is the inside of a JSON object. `onAnswer` is called from `RunUntil`.
    void Ask(int player, std::string_view fields, std::function<void()> onAnswer = {});
    void Listen(int player, std::string_view kind, std::string_view path,
                std::string_view query = "null");
    // One batch that gives new values to paths below the player's own node.
    void Write(int player, std::span<const std::string> paths, std::function<void()> onAnswer);

    void RunUntil(Clock::time_point time);
    void RunUntilAnswered();

    std::function<void(std::string_view)> onEvent;

private:
    struct Player;
    struct Network;

    void Read(Player& player);

    std::unique_ptr<Network> network;
    int unanswered = 0;
};

}  // namespace bench
